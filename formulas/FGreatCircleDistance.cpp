#include "formulas/FGreatCircleDistance.h"

#include <cmath>
#include <string>
#include <utility>

#include "formulas/FAngleUnits.h"
#include "formulas/FLog.h"

namespace {

constexpr std::size_t kLabelWidth = 22;

// The latitudes whose cosine the bearing formulas divide by, compared as entered (degrees).
bool atPole(double latitude) { return latitude == 90 || latitude == 270; }

}  // namespace

FGreatCircleDistance::FGreatCircleDistance(MwPosition positionA, MwPosition positionB, std::ostream* log)
    : FFormula(log), _positionA(std::move(positionA)), _positionB(std::move(positionB)) {}

void FGreatCircleDistance::LogPosition(const FLog& log, char name, const MwPosition& position) {
  const std::string prefix = std::string("Posistion ") + name;
  log.Line(prefix + " longitude", position.longitude, "deg");
  log.Line(prefix + " latitude", position.latitude, "deg");
}

const double& FGreatCircleDistance::Calculate() {
  const FLog log(_log, kLabelWidth);
  log.Title("Calculating Great Circle Distance, Formula 49 page 112 vol 3", 60);
  LogPosition(log, 'A', _positionA);
  LogPosition(log, 'B', _positionB);
  log.Empty();

  const double latA = _positionA.latitude * kDegToRad;
  const double latB = _positionB.latitude * kDegToRad;
  const double lonA = _positionA.longitude * kDegToRad;
  const double lonB = _positionB.longitude * kDegToRad;
  // Formula 49: spherical law of cosines for the arc between A and B.
  const double cosArc = SnapToUnitRange(std::sin(latB) * std::sin(latA) +
                                        std::cos(latB) * std::cos(latA) * std::cos(lonB - lonA));
  if (cosArc < -1 || cosArc > 1) throw FXError(this, 2130);
  _distance = std::acos(cosArc) * kKmPerDegree * kRadToDeg;  // km
  _result = _distance;

  log.Line("Great circle distance", _distance, "km");
  log.Empty();
  return _result;
}

FAntennaBearing::FAntennaBearing(const double& distance, const MwPosition& positionA,
                                 const MwPosition& positionB, std::ostream* log)
    : FGreatCircleDistance(positionA, positionB, log) {
  _distance = distance;
}

const double& FAntennaBearing::Calculate() {
  const FLog log(_log, kLabelWidth);
  log.Title("Calculating Antenna Bearing, Formula 50 page 112 vol 3", 60);
  LogPosition(log, 'A', _positionA);
  LogPosition(log, 'B', _positionB);
  log.Line("Distance", _distance, "km");
  log.Empty();

  if (_distance <= 0) throw FXError(this, 2522);
  if (atPole(_positionA.latitude)) throw FXError(this, 2020);
  const double latA = _positionA.latitude * kDegToRad;
  const double latB = _positionB.latitude * kDegToRad;
  const double arc = _distance * kDegreePerKm * kDegToRad;  // rad
  // Formula 50: cosine of the bearing from the spherical triangle pole-A-B.
  const double x = (std::sin(latB) - std::cos(arc) * std::sin(latA)) / std::sin(arc);
  const double cosBearing = SnapToUnitRange(x / std::cos(latA));
  if (cosBearing < -1 || cosBearing > 1) throw FXError(this, 2021);
  _bearing = std::acos(cosBearing) * kRadToDeg;  // deg, 0..180
  // acos gives the eastern half; a site to the west lies on the other side of the meridian.
  if (std::sin(_positionB.longitude * kDegToRad - _positionA.longitude * kDegToRad) < 0)
    _bearing = 360 - _bearing;
  _result = _bearing;

  log.Line("Antenna bearing", _bearing, "deg");
  log.Empty();
  return _result;
}

FCoordinateDetermination::FCoordinateDetermination(const double& distance, const double& bearing,
                                                   const MwPosition& positionA, std::ostream* log)
    : FAntennaBearing(distance, positionA, MwPosition(), log) {
  _bearing = bearing;
}

const double& FCoordinateDetermination::Calculate() {
  const FLog log(_log, kLabelWidth);
  log.Title("Calculating Coordinate Determination, Formula 51 page 113 vol 3", 60);
  LogPosition(log, 'A', _positionA);
  log.Line("Bearing", _bearing, "deg");
  log.Line("Distance", _distance, "km");
  log.Empty();

  if (_distance <= 0) throw FXError(this, 2522);
  const double arc = _distance * kDegreePerKm * kDegToRad;  // rad
  const double bearing = _bearing * kDegToRad;
  const double latA = _positionA.latitude * kDegToRad;
  // Formula 51: sine of the latitude reached, from the spherical triangle pole-A-B.
  const double sinLatB =
      SnapToUnitRange(std::cos(arc) * std::sin(latA) + std::cos(latA) * std::sin(arc) * std::cos(bearing));
  if (sinLatB < -1 || sinLatB > 1) throw FXError(this, 2040);
  const double latB = std::asin(sinLatB);
  _positionB.latitude = latB * kRadToDeg;
  if (atPole(_positionA.latitude)) throw FXError(this, 2041);
  if (atPole(_positionB.latitude)) throw FXError(this, 2042);
  // Formula 51: cosine of the longitude difference, from the same triangle.
  const double cosLonDiff =
      SnapToUnitRange((std::cos(arc) - std::sin(latB) * std::sin(latA)) / std::cos(latA) / std::cos(latB));
  if (cosLonDiff < -1 || cosLonDiff > 1) throw FXError(this, 2043);
  const double lonDiff = std::acos(cosLonDiff) * kRadToDeg;  // deg, 0..180
  // Bearings above 180 degrees lead west of A.
  _positionB.longitude = _bearing > 180 ? _positionA.longitude - lonDiff : _positionA.longitude + lonDiff;
  _result = 0;

  LogPosition(log, 'B', _positionB);
  log.Empty();
  return _result;
}
