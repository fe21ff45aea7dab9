#pragma once
// The effective earth-radius factor k for a path, and the earth bulge that it gives.
//
// Distances in km from the path ends; k dimensionless; bulge in m.
#include <ostream>

#include "formulas/FFormula.h"

// Earth bulge d1 * d2 / (12.74 * k) in m at distances d1, d2 (km) from the two ends, for an
// effective earth radius of k * 6370 km. No checks; FEarthBulge checks its inputs.
inline double EarthBulge(double distance1, double distance2, double kFactor) {
  return distance1 * distance2 * 0.07849293563579278 / kFactor;
}

// The minimum k factor that a path of the given length (km) meets for most of the time, in four
// straight pieces joining at 20, 32 and 50 km.
// Error: 2522 (distance <= 0).
class FKFactor : public FFormula {
 public:
  FKFactor() = default;
  FKFactor(const double& distance, std::ostream* log);

  const double& Calculate() override;

  double _distance = 0;  // km
};

// Earth bulge in m at distance1 and distance2 (km) from the ends; zero distances are accepted.
// Errors: 2070 (distance1 < 0), 2071 (distance2 < 0), 2518 (kFactor <= 0).
class FEarthBulge : public FFormula {
 public:
  FEarthBulge() = default;
  FEarthBulge(const double& distance1, const double& distance2, const double& kFactor, std::ostream* log);

  const double& Calculate() override;

  double _distance1 = 0;  // km
  double _distance2 = 0;  // km
  double _kFactor = 0;
};
