#include "formulas/FReflectorFormulas.h"

#include <cmath>

#include "formulas/FAngleUnits.h"
#include "formulas/FLog.h"

double ReflectorHalfAngleCosine(FFormula* formula, const double& angleInSpace, unsigned code) {
  // cos(180 · π / 360) is not exactly 0 in floating point, so the angle itself is tested
  if (angleInSpace == 180) throw FFormula::FXError(formula, code);
  return std::cos(angleInSpace * kPi * 0.002777777777777778);
}

FReflectorAngleFormula::FReflectorAngleFormula(const double& frequency, const double& largestSide,
                                               const double& angleInSpace, std::ostream* log)
    : FFormula(log), _frequency(frequency), _largestSide(largestSide), _angleInSpace(angleInSpace) {}

const double& FReflectorAngleFormula::Evaluate(const Block& block) {
  const FLog log(_log, 27);
  log.Title(block.title, block.underline);
  log.Line("Frequency", _frequency, "GHz");
  log.Line("Largest side", _largestSide, "m");
  log.Line("Angle in space", _angleInSpace, "deg");
  log.Empty();
  if (_frequency <= 0) throw FXError(this, 2511);
  if (_largestSide <= 0) throw FXError(this, 2503);
  const double cosHalfAngle = ReflectorHalfAngleCosine(this, _angleInSpace, block.angleCode);
  // seen from the beam the reflector is an aperture of L' = L · cos(γ/2)
  _result = block.constant / _frequency / _largestSide / cosHalfAngle;
  log.Line(block.result, _result, "deg");
  log.Empty();
  return _result;
}

FReflectorBeamwidth::FReflectorBeamwidth(const double& frequency, const double& largestSide,
                                         const double& angleInSpace, std::ostream* log)
    : FReflectorAngleFormula(frequency, largestSide, angleInSpace, log) {}

const double& FReflectorBeamwidth::Calculate() {
  // half-power beam width of a uniformly lit aperture, 51 λ / L' with λ = 0.3 / f m
  return Evaluate({"Calculating Reflector Beam Width", 32, "Free Reflector beam width", 2180, 15.3});
}

FReflectorDeflectionAngle::FReflectorDeflectionAngle(const double& frequency, const double& largestSide,
                                                     const double& angleInSpace, std::ostream* log)
    : FReflectorAngleFormula(frequency, largestSide, angleInSpace, log) {}

const double& FReflectorDeflectionAngle::Calculate() {
  // 44 λ / L' with λ = 0.3 / f m
  return Evaluate({"Calculating Reflector Deflection Angle", 38, "Reflector deflection angle", 2181, 13.2});
}

FFarNearFieldCheck::FFarNearFieldCheck(const double& distance, const double& frequency,
                                       const double& reflectorArea, const double& angleInSpace,
                                       std::ostream* log)
    : FFormula(log),
      _distance(distance),
      _frequency(frequency),
      _reflectorArea(reflectorArea),
      _angleInSpace(angleInSpace) {}

const double& FFarNearFieldCheck::Calculate() {
  const FLog log(_log, 23);
  log.Title("Calculating Far Near Field Check", 32);
  log.Line("Distance", _distance, "km");
  log.Line("Frequency", _frequency, "GHz");
  log.Line("Reflector area", _reflectorArea, "sqm");
  log.Line("Angle in space", _angleInSpace, "deg");
  log.Empty();
  if (_frequency <= 0) throw FXError(this, 2511);
  if (_reflectorArea <= 0) throw FXError(this, 2505);
  const double cosHalfAngle = ReflectorHalfAngleCosine(this, _angleInSpace, 2090);
  // Sz = π λ d / (4 A cos(γ/2)) with λ = 0.3 / f m and d in km: 75π d / (f A cos(γ/2))
  _result = 235.61944901923448 * _distance / _frequency / _reflectorArea / cosHalfAngle;
  FLog(_log).Line("Far/near field check", _result);
  log.Empty();
  return _result;
}

FRepeaterGainInFarField::FRepeaterGainInFarField(const double& frequency, const double& reflectorArea,
                                                 const double& angleInSpace, std::ostream* log)
    : FFormula(log), _frequency(frequency), _reflectorArea(reflectorArea), _angleInSpace(angleInSpace) {}

const double& FRepeaterGainInFarField::Calculate() {
  const FLog log(_log, 23);
  log.Title("Calculating Repeater Gain In Far Field", 38);
  log.Line("Frequency", _frequency, "GHz");
  log.Line("Reflector area", _reflectorArea, "sqm");
  log.Line("Angle in space", _angleInSpace, "deg");
  log.Empty();
  if (_frequency <= 0) throw FXError(this, 2511);
  if (_reflectorArea <= 0) throw FXError(this, 2505);
  const double cosHalfAngle = ReflectorHalfAngleCosine(this, _angleInSpace, 2170);
  // G = (4π A cos(γ/2) / λ²)² with λ = 0.3 / f m, the factor 4π / 0.09 rounded to 139.5
  const double x = 139.5 * _frequency * _frequency * _reflectorArea * cosHalfAngle;
  if (x <= 0) throw FXError(this, 2171);
  _result = 20 * std::log10(x);
  log.Line("Gain in far field", _result, "dB");
  log.Empty();
  return _result;
}
