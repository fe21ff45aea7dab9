#include "formulas/FAntennaFormulas.h"

#include <cmath>

#include "formulas/FLog.h"

FAntennaFormula::FAntennaFormula(const double& frequency, const double& diameter, std::ostream* log)
    : FFormula(log), _frequency(frequency), _diameter(diameter) {}

const double& FAntennaFormula::Evaluate(const Block& block,
                                        double (*compute)(double frequency, double diameter)) {
  const FLog log(_log, block.width);
  log.Title(block.title, block.underline);
  log.Line("Diameter", _diameter, "m");
  log.Line("Frequency", _frequency, "GHz");
  log.Empty();
  if (_frequency <= 0) throw FXError(this, 2511);
  if (_diameter <= 0) throw FXError(this, 2500);
  _result = compute(_frequency, _diameter);
  log.Line(block.result, _result, block.unit);
  log.Empty();
  return _result;
}

FAntennaGain::FAntennaGain(const double& frequency, const double& diameter, std::ostream* log)
    : FAntennaFormula(frequency, diameter, log) {}

const double& FAntennaGain::Calculate() {
  return Evaluate({"Calculating Antenna Gain, Formula 19 page 48 vol 3", 50, 13, "Antenna gain", "dB"},
                  [](double f, double d) {
                    // formula 19 vol 3: 10 log10(η (π D f / c)²) with an aperture efficiency of about 0.55
                    return 17.82 + 20 * std::log10(d) + 20 * std::log10(f);
                  });
}

FAntennaBeamwidth::FAntennaBeamwidth(const double& frequency, const double& diameter, std::ostream* log)
    : FAntennaFormula(frequency, diameter, log) {}

const double& FAntennaBeamwidth::Calculate() {
  return Evaluate(
      {"Calculating Antenna Beam Width, Formula 21 page 51 vol 3", 56, 19, "Antenna beam width", "deg"},
      [](double f, double d) { return 21 / f / d; });  // formula 21 vol 3: about 70 λ / D
}

FAntennaDeflectionAngle::FAntennaDeflectionAngle(const double& frequency, const double& diameter,
                                                 std::ostream* log)
    : FAntennaFormula(frequency, diameter, log) {}

const double& FAntennaDeflectionAngle::Calculate() {
  return Evaluate({"Calculating Antenna Deflection Angle, Formula 22 page 51 vol 3", 62, 25,
                   "Antenna deflection angle", "deg"},
                  [](double f, double d) { return 18 / f / d; });  // formula 22 vol 3: 60 λ / D
}
