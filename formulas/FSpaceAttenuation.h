#pragma once
// Free-space attenuation between the two antennas of a path.
//
// Inputs: distance in km, frequency in GHz. Result: dB.
#include <ostream>

#include "formulas/FFormula.h"

class FSpaceAttenuation : public FFormula {
 public:
  FSpaceAttenuation() = default;
  FSpaceAttenuation(const double& distance, const double& frequency, std::ostream* log);

  // Errors, in check order: 2511 frequency <= 0; 2522 distance <= 0.
  const double& Calculate() override;

  double _distance = 0;   // km
  double _frequency = 0;  // GHz
};
