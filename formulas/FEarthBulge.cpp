#include "formulas/FEarthBulge.h"

#include "formulas/FLog.h"

FKFactor::FKFactor(const double& distance, std::ostream* log) : FFormula(log), _distance(distance) {}

const double& FKFactor::Calculate() {
  const FLog log(_log, 9);
  log.Title("Calculating k Factor", 34);
  log.Line("Distance", _distance, "km");
  log.Empty();

  if (_distance <= 0) throw FXError(this, 2522);
  // Short paths see the whole range of refraction and need the low k of 0.58; longer paths
  // average over the path, so the k exceeded most of the time grows with the length.
  if (_distance <= 20)
    _result = 0.58;
  else if (_distance <= 32)
    _result = 0.01 * _distance + 0.38;
  else if (_distance <= 50)
    _result = 0.0061 * _distance + 0.505;
  else
    _result = 0.00275 * _distance + 0.672;

  log.Line("k factor", _result);
  log.Empty();
  return _result;
}

FEarthBulge::FEarthBulge(const double& distance1, const double& distance2, const double& kFactor,
                         std::ostream* log)
    : FFormula(log), _distance1(distance1), _distance2(distance2), _kFactor(kFactor) {}

const double& FEarthBulge::Calculate() {
  const FLog log(_log, 12);
  log.Title("Calculating the Bulge", 21);
  log.Line("Distance 1", _distance1, "km");
  log.Line("Distance 2", _distance2, "km");
  log.Line("k factor", _kFactor);
  log.Empty();

  if (_distance1 < 0) throw FXError(this, 2070);
  if (_distance2 < 0) throw FXError(this, 2071);
  if (_kFactor <= 0) throw FXError(this, 2518);
  _result = EarthBulge(_distance1, _distance2, _kFactor);  // m

  log.Line("Bulge", _result, "m");
  log.Empty();
  return _result;
}
