#include "formulas/FSpaceAttenuation.h"

#include <cmath>

#include "formulas/FLog.h"

FSpaceAttenuation::FSpaceAttenuation(const double& distance, const double& frequency, std::ostream* log)
    : FFormula(log), _distance(distance), _frequency(frequency) {}

const double& FSpaceAttenuation::Calculate() {
  const FLog log(_log, 23);
  log.Title("Calculating Free Space Attenuation", 34);
  log.Line("Distance", _distance, "km");
  log.Line("Frequency", _frequency, "GHz");
  log.Empty();
  if (_frequency <= 0) throw FXError(this, 2511);
  if (_distance <= 0) throw FXError(this, 2522);
  // ITU-R P.525: 20 log10(4 pi d / lambda), with d in km and f in GHz and the constant rounded to 92.4
  _result = 92.4 + 20 * std::log10(_distance) + 20 * std::log10(_frequency);
  log.Line("Free space attenuation", _result, "dB");
  log.Empty();
  return _result;
}
