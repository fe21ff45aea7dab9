#pragma once
// Cross-over distance of an antenna (vol 3, formula 20): D^2 / lambda, the distance beyond
// which the antenna's far field begins; with lambda = 0.3 / f m it is D^2 * f / 300 km.
//
// Inputs: frequency in GHz; diameter in m.
// Result: the cross-over distance in km.
// Errors: 2500 (diameter <= 0), 2511 (frequency <= 0).
#include <ostream>

#include "formulas/FFormula.h"

class FCrossOverDistance : public FFormula {
 public:
  FCrossOverDistance() = default;
  FCrossOverDistance(const double& frequency, const double& diameter, std::ostream* log);

  const double& Calculate() override;

  double _frequency = 0;  // GHz
  double _diameter = 0;   // m
};
