#include "formulas/FPathClearance.h"

#include "formulas/FEarthBulge.h"
#include "formulas/FFresnelZone.h"
#include "formulas/FLog.h"

FPathClearance::FPathClearance(const double& frequency, const double& distance,
                               const double& obstacleDistance, const double& altitudeA,
                               const double& altitudeB, const double& heightA, const double& heightB,
                               const double& obstacleHeight, const double& kFactor, std::ostream* log)
    : FFormula(log),
      _frequency(frequency),
      _distance(distance),
      _obstacleDistance(obstacleDistance),
      _altitudeA(altitudeA),
      _altitudeB(altitudeB),
      _heightA(heightA),
      _heightB(heightB),
      _obstacleHeight(obstacleHeight),
      _kFactor(kFactor) {}

const double& FPathClearance::Calculate() {
  const FLog log(_log, 19);
  log.Title("Calculating Path Clearance, Formula 6 page 1 technical paper BNE 5202/1", 34);
  log.Line("Distance", _distance, "km");
  log.Line("Frequency", _frequency, "GHz");
  log.Line("Distance obstacle", _obstacleDistance, "km");
  log.Line("Altitude A", _altitudeA, "m");
  log.Line("Altitude B", _altitudeB, "m");
  log.Line("Height A", _heightA, "m");
  log.Line("Height B", _heightB, "m");
  log.Line("Height obstacle", _obstacleHeight, "m");
  log.Line("k factor", _kFactor);
  log.Empty();

  if (_distance <= 0) throw FXError(this, 2522);
  if (_obstacleDistance <= 0) throw FXError(this, 2521);
  if (_kFactor <= 0) throw FXError(this, 2518);
  const double remaining = _distance - _obstacleDistance;  // km from the obstacle to B
  // Formula 6: the sight line at the obstacle, less the obstacle top and the earth bulge there.
  const double sightLine =
      ((_altitudeB + _heightB) * _obstacleDistance + remaining * (_altitudeA + _heightA)) / _distance;
  _result = sightLine - _obstacleHeight - EarthBulge(remaining, _obstacleDistance, _kFactor);  // m

  log.Line("Path clearance", _result, "m");
  log.Empty();
  return _result;
}

FAntennaHeight::FAntennaHeight(const double& frequency, const double& distance,
                               const double& obstacleDistance, const double& altitudeA,
                               const double& altitudeB, const double& heightA, const double& obstacleHeight,
                               const double& kFactor, const double& clearance, std::ostream* log)
    : FFormula(log),
      _frequency(frequency),
      _distance(distance),
      _obstacleDistance(obstacleDistance),
      _altitudeA(altitudeA),
      _altitudeB(altitudeB),
      _heightA(heightA),
      _obstacleHeight(obstacleHeight),
      _kFactor(kFactor),
      _clearance(clearance) {}

const double& FAntennaHeight::Calculate() {
  const FLog log(_log, 22);
  log.Title("Calculating Antenna Height, Formula 54 page 118 vol 3", 53);
  log.Line("Distance", _distance, "km");
  log.Line("Frequency", _frequency, "GHz");
  log.Line("Distance to obstacle", _obstacleDistance, "km");
  log.Line("Altitude A", _altitudeA, "m");
  log.Line("Altitude B", _altitudeB, "m");
  log.Line("Height A", _heightA, "m");
  log.Line("Height of obstacle", _obstacleHeight, "m");
  log.Line("k factor", _kFactor);
  log.Line("Clearance", _clearance, "%");
  log.Empty();

  FresnelZone();
  RequiredClearance();
  log.Line("Required clearance", _requiredClearance);
  FAntennaHeightB();

  log.Line("Antenna height B", _heightB, "m");
  log.Empty();
  return _heightB;
}

const double& FAntennaHeight::FresnelZone() {
  FFresnelZone fresnelZone(_frequency, _distance, _obstacleDistance, _log);
  try {
    _fresnelZone = fresnelZone.Calculate();
  } catch (const FXError& error) {
    // The inner formula ends with this step, so its error is raised again as this formula's:
    // the formula that an exception carries must outlive the exception.
    throw FXError(this, error.id());
  }
  _result = _fresnelZone;
  return _result;
}

const double& FAntennaHeight::RequiredClearance() {
  _requiredClearance = _fresnelZone * _clearance * 0.01;  // m
  _result = _requiredClearance;
  return _result;
}

const double& FAntennaHeight::FAntennaHeightB() {
  if (_obstacleDistance <= 0) throw FXError(this, 2521);
  if (_kFactor <= 0) throw FXError(this, 2518);
  const double remaining = _distance - _obstacleDistance;  // km from the obstacle to B
  // Formula 54: the sight line that passes the bulged obstacle top at the required clearance,
  // extended from antenna A to site B, less the ground altitude of B.
  const double target =
      EarthBulge(remaining, _obstacleDistance, _kFactor) + _requiredClearance + _obstacleHeight;
  _heightB =
      (target * _distance - remaining * (_heightA + _altitudeA)) / _obstacleDistance - _altitudeB;  // m
  _result = _heightB;
  return _result;
}
