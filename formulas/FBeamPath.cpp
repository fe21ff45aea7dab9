#include "formulas/FBeamPath.h"

#include <cmath>

#include "formulas/FLog.h"

FBeamPath::FBeamPath(const double& distance, const double& heightA, const double& heightB,
                     const double& altitudeA, const double& altitudeB, std::ostream* log)
    : FFormula(log),
      _distance(distance),
      _heightA(heightA),
      _heightB(heightB),
      _altitudeA(altitudeA),
      _altitudeB(altitudeB) {}

const double& FBeamPath::Calculate() {
  const FLog log(_log, 19);
  log.Title("Calculating Beam Path", 21);
  log.Line("Distance", _distance, "km");
  log.Line("Height A", _heightA, "m");
  log.Line("Height B", _heightB, "m");
  log.Line("Altitude A", _altitudeA, "m");
  log.Line("Altitude B", _altitudeB, "m");
  log.Empty();

  if (_distance <= 0) throw FXError(this, 2522);
  if (_heightA < 0) throw FXError(this, 2501);
  if (_heightB < 0) throw FXError(this, 2502);
  // Pythagoras over the flat path: height difference of the antenna tops in km and the distance.
  const double rise = std::fabs((_altitudeA + _heightA) - (_altitudeB + _heightB)) / 1000;  // km
  _result = std::sqrt(rise * rise + _distance * _distance);                                 // km

  log.Line("Beam path distance", _result, "km");
  log.Empty();
  return _result;
}
