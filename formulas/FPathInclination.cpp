#include "formulas/FPathInclination.h"

#include <cmath>

#include "formulas/FAngleUnits.h"
#include "formulas/FLog.h"

namespace {
constexpr std::size_t kLabelWidth = 17;
}  // namespace

FPathInclination::FPathInclination(const double& distance, const double& heightA, const double& heightB,
                                   const double& altitudeA, const double& altitudeB, std::ostream* log)
    : FFormula(log),
      _distance(distance),
      _heightA(heightA),
      _heightB(heightB),
      _altitudeA(altitudeA),
      _altitudeB(altitudeB) {}

void FPathInclination::LogInputs(const FLog& log) const {
  log.Line("Distance", _distance, "km");
  log.Line("Antenna height A", _heightA, "m");
  log.Line("Antenna height B", _heightB, "m");
  log.Line("Altitude A", _altitudeA, "m");
  log.Line("Altitude B", _altitudeB, "m");
  log.Empty();
}

const double& FPathInclination::Calculate() {
  const FLog log(_log, kLabelWidth);
  log.Title("Calculating Path Inclination, Formula 27 page 8 technical paper BNE 5201/1", 74);
  LogInputs(log);

  if (_distance <= 0) throw FXError(this, 2522);
  // Formula 27: height difference of the antenna tops over the distance, m/km = mrad.
  _result = std::fabs((_heightA + _altitudeA) - (_heightB + _altitudeB)) / _distance;

  log.Line("Path inclination", _result, "mrad");
  log.Empty();
  return _result;
}

const double& FElevationAngle::Calculate() {
  const FLog log(_log, kLabelWidth);
  log.Title("Calculating Elevation Angle", 34);
  LogInputs(log);

  const double inclination = FPathInclination::Calculate();     // mrad
  _result = std::atan(0.001 * inclination) * 180 * kOneOverPi;  // deg

  log.Line("Elevation angle", _result, "deg");
  log.Empty();
  return _result;
}
