#pragma once
// Rain outage of a path: how often rain attenuation exceeds the fading margin, and the
// conversion of a rain unavailability into a percentage of rain fading.
#include <ostream>

#include "formulas/FFormula.h"

// Percentage of time that rain attenuation exceeds the fading margin: the ITU-R P.530 scaling
// A_p / A_0.01 = 0.12 p^-(0.546 + 0.043 log10 p) solved for p (technical paper BNE 5201/1,
// formula 39).
//
// Inputs: fading in dB (the fading margin), rainAttenuation in dB (attenuation exceeded for
// 0.01 % of the time). Result: %.
class FRainFadingProbability : public FFormula {
 public:
  FRainFadingProbability() = default;
  FRainFadingProbability(const double& fading, const double& rainAttenuation, std::ostream* log);

  // Errors, in check order: 2160 fading <= 0; 2161 and 2162 guard the logarithm and the square
  // root (the lower limit of the ratio keeps both in range).
  const double& Calculate() override;

  double _fading = 0;           // dB
  double _rainAttenuation = 0;  // dB
};

// Rain fading from a rain unavailability (technical paper BNE 5201/1, formula 40).
//
// Input: unavailability in %. Result: %.
class FRainFading : public FFormula {
 public:
  FRainFading() = default;
  FRainFading(const double& unavailability, std::ostream* log);

  // Error 2150: a negative unavailability.
  const double& Calculate() override;

  double _unavailability = 0;  // %
};
