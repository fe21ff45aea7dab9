#pragma once
// Diversity improvement of a path against multipath fading (the ITU-R P.530 diversity method):
// the flat and selective fading probabilities of the path turned into those with frequency
// diversity or space diversity. The combined space and frequency formulas are in
// FCombinedDiversity.h; they derive from both, so the common part is a virtual base.
//
// Inputs shared by every class: distance in km, frequency in GHz, fadingMargin in dB (flat fading
// margin F), flatProbability and selectiveProbability in % (P_ns and P_s without diversity).
// After Calculate() callers read _improvement, _flatImproved and _selectiveImproved (%);
// Calculate() returns the improvement factor.
#include <optional>
#include <ostream>
#include <string_view>

#include "formulas/FFormula.h"
#include "formulas/FMultipath.h"

// The common inputs and the shared computation, which the subclasses run after they have set
// _improvement (and _frequencyMode).
class FDiversity : public FFormula {
 public:
  FDiversity() = default;
  FDiversity(const double& distance, const double& frequency, const double& fadingMargin,
             const double& flatProbability, const double& selectiveProbability, std::ostream* log);

  // The shared computation. Errors, in check order: 2050 an improvement of 0 (outside frequency
  // mode); 2051 an activity factor of 0; 2052 a selective correlation k_s^2 of 1.
  const double& Calculate() override;

  // The rule from a squared correlation k of the non-selective fading to the correlation r_w of
  // the relative amplitudes and on to the squared correlation k_s^2 of the selective fading.
  static double RelativeAmplitudeCorrelation(const double& k);  // r_w
  static double SelectiveCorrelation(const double& rw);         // k_s^2

  double _improvement = 0;                // improvement factor I
  double _distance = 0;                   // km
  double _frequency = 0;                  // GHz
  double _fadingMargin = 0;               // dB, F
  double _flatProbability = 0;            // %, P_ns
  double _selectiveProbability = 0;       // %, P_s
  double _p0 = 0;                         // multipath occurrence factor
  double _n = 0;                          // multipath activity factor eta
  bool _p0Known = false;                  // _p0 was computed by the derived formula's Calculate()
  bool _frequencyMode = false;            // an improvement below 1 counts as none
  double _k = 0;                          // squared correlation k_ns^2 of the non-selective fading
  double _flatImproved = 0;               // %
  double _selectiveImproved = 0;          // %
  FMultipathFactors* _factors = nullptr;  // the path's shared multipath factors, or none; not owned

 protected:
  // 10^(F/10) of the fading margin.
  double marginFactor() const;
  // Title, underline and the input lines of a diversity block; the separations are logged when
  // given.
  void logInputs(std::string_view title, std::size_t underline, std::optional<double> frequencySeparation,
                 std::optional<double> antennaSeparation) const;
  // The two lines of the improved probabilities that close a block.
  void logImproved() const;
  // k_s^2 from k through r_w, logging both. Error 2052: k_s^2 = 1.
  double selectiveCorrelation(double k);
  // Selective fading probability with two-branch diversity for a given k_s^2 [%].
  double twoBranchSelective(double ks2) const;
};

// Frequency diversity. Input: frequencySeparation in GHz.
class FFrequencyDiversity : public virtual FDiversity {
 public:
  FFrequencyDiversity() = default;
  FFrequencyDiversity(const double& distance, const double& frequency, const double& frequencySeparation,
                      const double& fadingMargin, const double& flatProbability,
                      const double& selectiveProbability, std::ostream* log);

  // Errors, in check order: 2511 frequency <= 0; 2522 distance <= 0; 2110 flat probability <= 0;
  // then those of the shared computation.
  const double& Calculate() override;

  double _frequencySeparation = 0;  // GHz
};

// Space diversity. Input: antennaSeparation in m (vertical spacing of the two antennas);
// Calculate() limits it to 80/f.
class FSpaceDiversity : public virtual FDiversity {
 public:
  FSpaceDiversity() = default;
  FSpaceDiversity(const double& distance, const double& frequency, const double& antennaSeparation,
                  const double& fadingMargin, const double& flatProbability,
                  const double& selectiveProbability, std::ostream* log);

  // Errors, in check order: 2511 frequency <= 0; 2522 distance <= 0; 2220 flat probability <= 0;
  // 2506 antenna separation <= 0; then those of the shared computation.
  // Calculate() may run again after the inputs were changed: the factor of the spacing, the
  // frequency and the distance is then taken from the run before while those three stay.
  const double& Calculate() override;

  double _antennaSeparation = 0;  // m

 private:
  // -3.34e-4 S^0.87 f^-0.12 d^0.48 and the S, f, d it was computed from.
  bool _spacingKnown = false;
  double _spacingInputs[3] = {0, 0, 0};
  double _spacingFactor = 0;
};

// How well an antenna spacing works against a ground reflection: the path difference between the
// two antennas in half wavelengths. No improvement is computed.
//
// Inputs: distance in km, reflectionDistance in km (reflection point from the antennas), frequency
// in GHz, antennaSeparation in m, kFactor (effective earth radius factor), height in m (of the
// antennas above the reflecting ground).
class FEffectivnessSpaceDiversity : public FSpaceDiversity {
 public:
  FEffectivnessSpaceDiversity() = default;
  FEffectivnessSpaceDiversity(const double& distance, const double& reflectionDistance,
                              const double& frequency, const double& antennaSeparation, const double& kFactor,
                              const double& height, std::ostream* log);

  // Errors, in check order: 2506 antenna separation <= 0; 2511 frequency <= 0; 2522 distance <= 0;
  // 2518 k factor <= 0.
  const double& Calculate() override;

  double _kFactor = 0;
  double _height = 0;              // m
  double _reflectionDistance = 0;  // km
};
