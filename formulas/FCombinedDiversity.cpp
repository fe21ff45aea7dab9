#include "formulas/FCombinedDiversity.h"

#include <cmath>

#include "formulas/FLog.h"

namespace {
constexpr std::size_t kWidth = 47;  // every diversity label, up to its "="
}  // namespace

FCombinedDiversity::FCombinedDiversity(const double& distance, const double& frequency,
                                       const double& frequencySeparation, const double& antennaSeparation,
                                       const double& fadingMargin, const double& flatProbability,
                                       const double& selectiveProbability, std::ostream* log)
    : FDiversity(distance, frequency, fadingMargin, flatProbability, selectiveProbability, log),
      FFrequencyDiversity(distance, frequency, frequencySeparation, fadingMargin, flatProbability,
                          selectiveProbability, log),
      FSpaceDiversity(distance, frequency, antennaSeparation, fadingMargin, flatProbability,
                      selectiveProbability, log) {}

const double& FCombinedDiversity::Calculate() { return _result; }

FCombined2RxDiversity::FCombined2RxDiversity(const double& distance, const double& frequency,
                                             const double& frequencySeparation,
                                             const double& antennaSeparation, const double& fadingMargin,
                                             const double& flatProbability,
                                             const double& selectiveProbability, std::ostream* log)
    : FDiversity(distance, frequency, fadingMargin, flatProbability, selectiveProbability, log),
      FCombinedDiversity(distance, frequency, frequencySeparation, antennaSeparation, fadingMargin,
                         flatProbability, selectiveProbability, log) {}

const double& FCombined2RxDiversity::Calculate() {
  logInputs("Calculating Combined Space & Frequency Diversity 2 Rx", 53, _frequencySeparation,
            _antennaSeparation);
  _frequencyMode = true;
  FFrequencyDiversity::Calculate();
  const double kf = _k;
  _frequencyMode = false;
  FSpaceDiversity::Calculate();
  const double ks = _k;
  // ITU-R P.530 combined diversity, two receivers: the squared correlations of the frequency
  // and the space evaluation multiply, k^2 = k_f^2 k_s^2 [-]
  _k = kf * ks;
  FLog(_log, kWidth).Line("_k", _k);
  // The selective probability with the activity factor of the space evaluation [%]
  _selectiveImproved = twoBranchSelective(selectiveCorrelation(_k));
  logImproved();
  return _result;
}

FCombined4RxDiversity::FCombined4RxDiversity(const double& distance, const double& frequency,
                                             const double& frequencySeparation,
                                             const double& antennaSeparation, const double& fadingMargin,
                                             const double& flatProbability,
                                             const double& selectiveProbability, std::ostream* log)
    : FDiversity(distance, frequency, fadingMargin, flatProbability, selectiveProbability, log),
      FCombinedDiversity(distance, frequency, frequencySeparation, antennaSeparation, fadingMargin,
                         flatProbability, selectiveProbability, log) {}

const double& FCombined4RxDiversity::Calculate() {
  const FLog log(_log, kWidth);
  logInputs("Calculating Combined Space & Frequency Diversity 4 Rx", 53, _frequencySeparation,
            _antennaSeparation);
  _frequencyMode = false;
  FSpaceDiversity::Calculate();
  const double ks = _k;
  _frequencyMode = true;
  FFrequencyDiversity::Calculate();
  const double kf = _k;
  // ITU-R P.530 combined diversity, four receivers: m_D = eta^3 (1 - k_f^2)(1 - k_s^2) [-],
  // eta from the frequency evaluation
  const double md = std::pow(_n, 3) * (1 - kf) * (1 - ks);
  log.Line("md", md);
  if (md <= 0) throw FXError(this, 2030);
  _flatImproved = std::pow(_flatProbability, 4) / md * 1e-6;  // P_d = P_ns^4 / m_D, P_ns in % [%]
  const double k = 1 - std::sqrt(_n) * (1 - kf) * (1 - ks);  // k^2 = 1 - sqrt(eta) (1 - k_f^2)(1 - k_s^2) [-]
  const double ks2 = selectiveCorrelation(k);
  // P_ds = P_s^4 / ((1 - k_s^2) eta)^2, P_s in % [%]
  _selectiveImproved = std::pow(_selectiveProbability, 4) * 1e-6 / std::pow((1 - ks2) * _n, 2);
  logImproved();
  return _result;
}
