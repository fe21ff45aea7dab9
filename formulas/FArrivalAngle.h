#pragma once
// Change of the arrival angle of the ray between two values of the effective earth-radius factor
// (vol 3, formula 19): the ray bends by d / (2 a k), with a the earth radius, so the angle seen
// under k refraction differs from the one under the nominal k by (1/kRefraction - 1/kNominal)
// times -0.0045 degrees per km.
//
// Inputs: distance in km; kRefraction, kNominal (dimensionless k factors).
// Result: the arrival angle in degrees.
// Errors: 2522 (distance <= 0), 2520 (kRefraction <= 0), 2519 (kNominal <= 0).
#include <ostream>

#include "formulas/FFormula.h"

class FArrivalAngle : public FFormula {
 public:
  FArrivalAngle() = default;
  FArrivalAngle(const double& distance, const double& kRefraction, const double& kNominal, std::ostream* log);

  const double& Calculate() override;

  double _distance = 0;  // km
  double _kRefraction = 0;
  double _kNominal = 0;
};
