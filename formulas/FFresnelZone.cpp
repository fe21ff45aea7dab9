#include "formulas/FFresnelZone.h"

#include <cmath>

#include "formulas/FLog.h"

FFresnelZone::FFresnelZone(const double& frequency, const double& distance, const double& obstacleDistance,
                           std::ostream* log)
    : FFormula(log), _frequency(frequency), _distance(distance), _obstacleDistance(obstacleDistance) {}

const double& FFresnelZone::Calculate() {
  const FLog log(_log, 18);
  log.Title("Calculating Fresnel Zone, Formula 27 page 76 vol 3", 34);
  log.Line("Frequency", _frequency, "GHz");
  log.Line("Distance", _distance, "km");
  log.Line("Distance obstacle", _obstacleDistance, "km");
  log.Empty();

  if (_frequency <= 0) throw FXError(this, 2511);
  if (_distance <= 0) throw FXError(this, 2522);
  // Formula 27: d2 * d1 / (d * f) in km/GHz, negative for an obstacle outside the path.
  const double x = (_distance - _obstacleDistance) * _obstacleDistance / _distance / _frequency;
  if (x < 0) throw FXError(this, 2120);
  _fresnelZone = 17.3 * std::sqrt(x);  // m
  _result = _fresnelZone;

  log.Line("Fresnel zone", _fresnelZone, "m");
  log.Empty();
  return _result;
}
