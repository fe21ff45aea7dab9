#pragma once
// Radius of the first Fresnel zone at an obstacle (vol 3, formula 27):
// 17.3 * sqrt(d1 * (d - d1) / (d * f)) m.
//
// Inputs: frequency in GHz; distance in km (path length); obstacleDistance in km from site A.
// Result: the radius in m, also in _fresnelZone; 0 at the path ends.
// Errors: 2511 (frequency <= 0), 2522 (distance <= 0), 2120 (obstacle outside the path).
#include <ostream>

#include "formulas/FFormula.h"

class FFresnelZone : public FFormula {
 public:
  FFresnelZone() = default;
  FFresnelZone(const double& frequency, const double& distance, const double& obstacleDistance,
               std::ostream* log);

  const double& Calculate() override;

  double _frequency = 0;         // GHz
  double _distance = 0;          // km
  double _obstacleDistance = 0;  // km
  double _fresnelZone = 0;       // m
};
