#pragma once
// Combined space and frequency diversity, with two or with four receivers (ITU-R P.530). Both
// run the frequency and the space evaluation on the one shared FDiversity and then combine the
// two correlations.
//
// Inputs: distance in km, frequency in GHz, frequencySeparation in GHz, antennaSeparation in m,
// fadingMargin in dB, flatProbability and selectiveProbability in %. After Calculate() callers
// read _improvement, _flatImproved and _selectiveImproved (%).
#include <ostream>

#include "formulas/FDiversity.h"

// The common base of the two combined formulas; its own Calculate() computes nothing.
class FCombinedDiversity : public FFrequencyDiversity, public FSpaceDiversity {
 public:
  FCombinedDiversity() = default;
  FCombinedDiversity(const double& distance, const double& frequency, const double& frequencySeparation,
                     const double& antennaSeparation, const double& fadingMargin,
                     const double& flatProbability, const double& selectiveProbability, std::ostream* log);

  const double& Calculate() override;
};

// Two receivers: the improvement and the flat probability of the space evaluation, the
// selective probability from the product of the two correlations.
class FCombined2RxDiversity : public FCombinedDiversity {
 public:
  FCombined2RxDiversity() = default;
  FCombined2RxDiversity(const double& distance, const double& frequency, const double& frequencySeparation,
                        const double& antennaSeparation, const double& fadingMargin,
                        const double& flatProbability, const double& selectiveProbability, std::ostream* log);

  // Errors: those of the frequency evaluation, then those of the space evaluation, then 2052
  // for the combined correlation.
  const double& Calculate() override;
};

// Four receivers: the improvement of the frequency evaluation; flat and selective probabilities
// of the fourfold arrangement.
class FCombined4RxDiversity : public FCombinedDiversity {
 public:
  FCombined4RxDiversity() = default;
  FCombined4RxDiversity(const double& distance, const double& frequency, const double& frequencySeparation,
                        const double& antennaSeparation, const double& fadingMargin,
                        const double& flatProbability, const double& selectiveProbability, std::ostream* log);

  // Errors: those of the space evaluation, then those of the frequency evaluation, then 2030
  // m_D <= 0, then 2052 for the combined correlation.
  const double& Calculate() override;
};
