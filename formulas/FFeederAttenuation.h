#pragma once
// Attenuation of a feeder (waveguide or cable) of a given length.
//
// Inputs: attenuation in dB per 100 m, length in m. Result: dB.
#include <ostream>

#include "formulas/FFormula.h"

class FFeederAttenuation : public FFormula {
 public:
  FFeederAttenuation() = default;
  FFeederAttenuation(const double& attenuationPer100m, const double& length, std::ostream* log);

  // Errors: 2504 length < 0. A length of 0 gives 0 dB.
  const double& Calculate() override;

  double _attenuation = 0;  // dB per 100 m
  double _length = 0;       // m
};
