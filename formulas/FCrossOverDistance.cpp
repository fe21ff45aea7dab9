#include "formulas/FCrossOverDistance.h"

#include "formulas/FLog.h"

FCrossOverDistance::FCrossOverDistance(const double& frequency, const double& diameter, std::ostream* log)
    : FFormula(log), _frequency(frequency), _diameter(diameter) {}

const double& FCrossOverDistance::Calculate() {
  const FLog log(_log, 20);
  log.Title("Calculating Cross Over Distance, Formula 20 page 48 vol 3", 34);
  log.Line("Diameter", _diameter, "m");
  log.Line("Frequency", _frequency, "GHz");
  log.Empty();

  if (_diameter <= 0) throw FXError(this, 2500);
  // A frequency of 0 or below would give a cross-over distance of 0 or below as if it were valid.
  if (_frequency <= 0) throw FXError(this, 2511);
  _result = _diameter * _diameter * _frequency / 300;  // Formula 20 [km]

  log.Line("Cross over distance", _result, "km");
  log.Empty();
  return _result;
}
