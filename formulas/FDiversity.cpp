#include "formulas/FDiversity.h"

#include <algorithm>
#include <cmath>

#include "formulas/FLog.h"
#include "formulas/FMultipath.h"

namespace {
constexpr std::size_t kWidth = 47;  // every diversity label, up to its "="
}  // namespace

FDiversity::FDiversity(const double& distance, const double& frequency, const double& fadingMargin,
                       const double& flatProbability, const double& selectiveProbability, std::ostream* log)
    : FFormula(log),
      _distance(distance),
      _frequency(frequency),
      _fadingMargin(fadingMargin),
      _flatProbability(flatProbability),
      _selectiveProbability(selectiveProbability) {}

const double& FDiversity::Calculate() {
  const FLog log(_log, kWidth);
  // Frequency diversity that would make things worse is not used at all.
  const bool noImprovement = _frequencyMode && _improvement < 1;
  if (noImprovement) {
    _flatImproved = _flatProbability;
  } else {
    if (_improvement == 0) throw FXError(this, 2050);
    _flatImproved = _flatProbability / _improvement;  // P_d = P_ns / I [%]
  }
  // The space diversity has P0 already, from the same margin and probability.
  if (!_p0Known) _p0 = marginFactor() * 0.01 * _flatProbability;  // P0 = 10^(F/10) * p / 100 [-]
  _n = _factors ? _factors->Activity(_p0) : MultipathActivity(_p0);
  log.Line("p0", _p0);
  log.Line("_n", _n);
  if (_n == 0) throw FXError(this, 2051);
  const double improvement = noImprovement ? 1 : _improvement;
  _k = 1 - improvement * _flatProbability * 0.01 / _n;  // k_ns^2 = 1 - I P_ns / eta [-]
  log.Line("_k", _k);
  _selectiveImproved = twoBranchSelective(selectiveCorrelation(_k));
  _result = _improvement;
  return _result;
}

double FDiversity::marginFactor() const {
  return _factors ? _factors->MarginFactor(_fadingMargin) : std::pow(10, _fadingMargin / 10);
}

double FDiversity::RelativeAmplitudeCorrelation(const double& k) {
  // ITU-R P.530 diversity: r_w from k_ns^2, two fits meeting at k_ns^2 = 0.26 [-]
  return k <= 0.26 ? 1 - 0.9746 * std::pow(1 - k, 2.17) : 1 - 0.6921 * std::pow(1 - k, 1.034);
}

double FDiversity::SelectiveCorrelation(const double& rw) {
  // ITU-R P.530 diversity: k_s^2 from r_w, three fits with limits at r_w = 0.5 and 0.9628 [-]
  if (rw <= 0.5) return 0.8238;
  if (rw <= 0.9628) return 1 - 0.195 * std::pow(1 - rw, 0.109 - 0.13 * std::log10(1 - rw));
  return 1 - 0.3957 * std::pow(1 - rw, 0.5136);
}

void FDiversity::logInputs(std::string_view title, std::size_t underline,
                           std::optional<double> frequencySeparation,
                           std::optional<double> antennaSeparation) const {
  const FLog log(_log, kWidth);
  log.Title(title, underline);
  log.Line("Distance", _distance, "km");
  log.Line("Frequency", _frequency, "GHz");
  if (frequencySeparation) log.Line("Frequency separation", *frequencySeparation, "GHz");
  if (antennaSeparation) log.Line("Antenna separation", *antennaSeparation, "m");
  log.Line("Flat fading margin", _fadingMargin, "dB");
  log.Line("Flat fading margin probability", _flatProbability, "%");
  log.Line("Selective fading margin probability", _selectiveProbability, "%");
  log.Empty();
}

void FDiversity::logImproved() const {
  const FLog log(_log, kWidth);
  log.Line("Flat fading margin probability improvment", _flatImproved, "%");
  log.Line("Selective fading margin probability improvment", _selectiveImproved, "%");
  log.Empty();
}

double FDiversity::selectiveCorrelation(double k) {
  const FLog log(_log, kWidth);
  const double rw = RelativeAmplitudeCorrelation(k);
  log.Line("r_w", rw);
  const double ks2 = SelectiveCorrelation(rw);
  log.Line("_k_2_ss", ks2);
  // Only a correlation k that rounds to 1 gets here (r_w = 1); every use divides by 1 - k_s^2.
  if (ks2 == 1) throw FXError(this, 2052);
  return ks2;
}

double FDiversity::twoBranchSelective(double ks2) const {
  // ITU-R P.530 diversity: P_ds = P_s^2 / (eta (1 - k_s^2)), P_s in % [%]
  return _selectiveProbability * _selectiveProbability / _n / (1 - ks2) * 0.01;
}

FFrequencyDiversity::FFrequencyDiversity(const double& distance, const double& frequency,
                                         const double& frequencySeparation, const double& fadingMargin,
                                         const double& flatProbability, const double& selectiveProbability,
                                         std::ostream* log)
    : FDiversity(distance, frequency, fadingMargin, flatProbability, selectiveProbability, log),
      _frequencySeparation(frequencySeparation) {}

const double& FFrequencyDiversity::Calculate() {
  logInputs("Calculating Frequency Diversity", 31, std::nullopt, std::nullopt);
  if (_frequency <= 0) throw FXError(this, 2511);
  if (_distance <= 0) throw FXError(this, 2522);
  if (_flatProbability <= 0) throw FXError(this, 2110);
  // The improvement is known up to a relative spacing of 5 %; wider spacings count as 5 %.
  const double separation =
      _frequencySeparation / _frequency > 0.05 ? 0.05 * _frequency : _frequencySeparation;  // GHz
  // ITU-R P.530 frequency diversity: I = 80 / (f d) (df / f) 10^(F/10) [-]
  const double factor = marginFactor();
  _improvement = 80 * separation * factor / (_frequency * _frequency) / _distance;
  FLog(_log, kWidth).Line("improvment", _improvement);
  _frequencyMode = true;
  // P0 = 10^(F/10) p / 100, from the factor above.
  _p0 = factor * 0.01 * _flatProbability;
  _p0Known = true;
  FDiversity::Calculate();
  logImproved();
  return _result;
}

FSpaceDiversity::FSpaceDiversity(const double& distance, const double& frequency,
                                 const double& antennaSeparation, const double& fadingMargin,
                                 const double& flatProbability, const double& selectiveProbability,
                                 std::ostream* log)
    : FDiversity(distance, frequency, fadingMargin, flatProbability, selectiveProbability, log),
      _antennaSeparation(antennaSeparation) {}

const double& FSpaceDiversity::Calculate() {
  const FLog log(_log, kWidth);
  logInputs("Calculating Space Diversity", 27, std::nullopt, _antennaSeparation);
  if (_frequency <= 0) throw FXError(this, 2511);
  if (_distance <= 0) throw FXError(this, 2522);
  if (_flatProbability <= 0) throw FXError(this, 2220);
  if (_antennaSeparation <= 0) throw FXError(this, 2506);
  // The improvement is known up to a spacing of 80/f m; wider spacings count as 80/f.
  if (_antennaSeparation > 80 / _frequency) _antennaSeparation = 80 / _frequency;
  // 10^(F/10) serves P0 = 10^(F/10) p / 100 and the improvement alike.
  const double factor = marginFactor();
  _p0 = factor * 0.01 * _flatProbability;
  _p0Known = true;
  log.Line("p0", _p0);
  // ITU-R P.530 space diversity:
  // I = (1 - exp(-3.34e-4 S^0.87 f^-0.12 d^0.48 p0^-1.04)) 10^(F/10) [-]
  const double inputs[3] = {_antennaSeparation, _frequency, _distance};
  if (!_spacingKnown || !std::equal(inputs, inputs + 3, _spacingInputs)) {
    // The product in the order of the formula, so that it is the same number.
    _spacingFactor = -0.000334 * std::pow(_antennaSeparation, 0.87) * std::pow(_frequency, -0.12) *
                     std::pow(_distance, 0.48);
    std::copy(inputs, inputs + 3, _spacingInputs);
    _spacingKnown = true;
  }
  _improvement = (1 - std::exp(_spacingFactor * std::pow(_p0, -1.04))) * factor;
  log.Line("improvment", _improvement);
  // A second antenna never makes the path worse.
  if (_improvement < 1) {
    _improvement = 1;
    log.Text("improvment < 1, reset to 1");
  }
  FDiversity::Calculate();
  logImproved();
  return _result;
}

FEffectivnessSpaceDiversity::FEffectivnessSpaceDiversity(
    const double& distance, const double& reflectionDistance, const double& frequency,
    const double& antennaSeparation, const double& kFactor, const double& height, std::ostream* log)
    : FDiversity(distance, frequency, 0.0, 0.0, 0.0, log),
      FSpaceDiversity(distance, frequency, antennaSeparation, 0.0, 0.0, 0.0, log),
      _kFactor(kFactor),
      _height(height),
      _reflectionDistance(reflectionDistance) {}

const double& FEffectivnessSpaceDiversity::Calculate() {
  const FLog log(_log, 31);
  log.Title("Calculating Effectivness Of Space Diversity", 43);
  log.Line("Distance", _distance, "km");
  log.Line("Reflection distance", _reflectionDistance, "km");
  log.Line("Frequency", _frequency, "GHz");
  log.Line("Antenna separation", _antennaSeparation, "m");
  log.Line("k factor", _kFactor);
  log.Line("Height", _height, "m");
  log.Empty();

  if (_antennaSeparation <= 0) throw FXError(this, 2506);
  if (_frequency <= 0) throw FXError(this, 2511);
  if (_distance <= 0) throw FXError(this, 2522);
  if (_kFactor <= 0) throw FXError(this, 2518);
  // The height over the reflection point less the fall of the earth's surface over d1,
  // d1^2 / (12.74 k) [m]
  const double clearance = _height - _reflectionDistance * _reflectionDistance / (12.74 * _kFactor);
  // Change 2 h S / d of the reflected path's excess length from one antenna to the other, in
  // wavelengths (lambda = 0.3/f m, d in km): h 0.002 f S (1/0.3) / d [-]
  _result = clearance * (0.002 * _frequency * _antennaSeparation * 3.3333333333333335) / _distance;

  log.Line("Effectivness of space diversity", _result);
  log.Empty();
  return _result;
}
