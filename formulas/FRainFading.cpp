#include "formulas/FRainFading.h"

#include <cmath>

#include "formulas/FLog.h"

FRainFadingProbability::FRainFadingProbability(const double& fading, const double& rainAttenuation,
                                               std::ostream* log)
    : FFormula(log), _fading(fading), _rainAttenuation(rainAttenuation) {}

const double& FRainFadingProbability::Calculate() {
  const FLog log(_log, 26);
  log.Title("Calculating Rain Fading Probability, Formula 39 page 10 technical paper BNE 5201/1", 82);
  log.Line("Fading", _fading, "dB");
  log.Line("Rain attenuation", _rainAttenuation, "dB");
  log.Empty();

  if (_fading <= 0) throw FXError(this, 2160);
  double r = _rainAttenuation / _fading;  // A_0.01 / A_p [-]
  // Below this ratio the inverted scaling has no real solution; the outage is then taken at
  // the edge of its range.
  if (r < 0.154023) r = 0.155;
  const double x = 0.12 * r;
  if (x <= 0) throw FXError(this, 2161);
  const double y = 0.172 * std::log10(x) + 0.29812;  // discriminant of the quadratic in log10 p [-]
  if (y < 0) throw FXError(this, 2162);
  _result = std::pow(10, 11.628 * (-0.546 + std::sqrt(y)));  // p = 10^(11.628 (-0.546 + sqrt(y))) [%]

  log.Line("Rain Fading Probability", _result, "%");
  log.Empty();
  return _result;
}

FRainFading::FRainFading(const double& unavailability, std::ostream* log)
    : FFormula(log), _unavailability(unavailability) {}

const double& FRainFading::Calculate() {
  const FLog log(_log, 17);
  log.Title("Calculating Rain Fading Probability, Formula 40 page 10 technical paper BNE 5201/1", 82);
  log.Line("Unavailability", _unavailability, "%");
  log.Empty();

  const double t = 3.33 * _unavailability;
  if (t < 0) throw FXError(this, 2150);
  _result = std::pow(t, 0.87);  // formula 40: (3.33 U)^0.87 [%]

  log.Line("Rain Fading", _result, "%");
  log.Empty();
  return _result;
}
