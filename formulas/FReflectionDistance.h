#pragma once
// The point where a smooth, curved reflecting surface reflects the ray from antenna A towards
// antenna B, with what the geometry of that point gives: the path difference of the direct and
// the reflected ray, and the optimum vertical spacing of two diversity antennas at A and at B.
// Also the antenna discrimination angles of a reflection point.
//
// Units: frequency in GHz; distances in km from antenna A; heights in m above the reflecting
// surface; k the effective earth-radius factor; angles in degrees.
#include <ostream>

#include "formulas/FFormula.h"

// Earth bulge factor: the surface falls by d^2 * kBulgePerKm2 / k metres over d km
// (1 / 12.74 = 1 / (2 * 6370 km) in m/km^2).
inline constexpr double kBulgePerKm2 = 0.07849293563579278;

// Results: _reflectionDistance (also the main result), _waveDifference, _optimumSpaceA,
// _optimumSpaceB. Writes no log: the reflection analysis, its main user, evaluates it once per
// segment of the profile and k factor.
class FReflectionDistance : public FFormula {
 public:
  FReflectionDistance() = default;
  // Heights and k factor 0: the reflection analysis sets them for every segment.
  FReflectionDistance(const double& frequency, const double& distance, std::ostream* log);
  FReflectionDistance(const double& frequency, const double& distance, const double& heightA,
                      const double& heightB, const double& kFactor, std::ostream* log);

  // All four results, in the order of the steps below; returns _reflectionDistance.
  // Errors, in check order: 2201 heightA + heightB = 0; 2522 distance <= 0; 2202 k factor = 0;
  // 2203 the parameter Q is -1; 2200 the parameter Z is -1; 2518 k factor < 0; 2511 frequency
  // <= 0.
  const double& Calculate() override;

  // The reflection point alone, as Calculate() finds it, into _reflectionDistance and _result;
  // errors as Calculate() up to 2200.
  const double& ReflectionPoint();

  // The steps. Each overwrites _result with its value and returns it.
  // q = (h1 - h2) / (h1 + h2), the height asymmetry. Error 2201: h1 + h2 = 0.
  const double& parameterLittleQ();
  // Q = 25.5 k (h1 + h2) / d^2, the heights against the bulge of the path. Error 2522: d <= 0.
  const double& parameterBigQ();
  // V = q / (1/Q + 1). Error 2202: Q = 0.
  const double& parameterV();
  // Z, the reflection point's offset from the middle in half path lengths: the series solution
  // of the cubic for the reflection point on a sphere. Error 2203: Q = -1.
  const double& parameterZ();
  // 2 h1' h2' / (lambda d), the path difference in wavelengths, with h1', h2' the heights over
  // the plane tangent to the surface at _reflectionDistance. Errors: 2522 d <= 0; 2518 k <= 0.
  const double& waveDifferenceFactor();
  // lambda d / (4 h2') in m. Errors: 2511 frequency <= 0; 2518 k <= 0. With antenna B in the
  // tangent plane (h2' = 0) there is no optimum spacing and the result is 0.
  const double& optimumSpaceA();
  // lambda d / (4 h1') in m; as optimumSpaceA.
  const double& optimumSpaceB();

  double _frequency = 0;  // GHz
  double _distance = 0;   // km
  double _heightA = 0;    // m, antenna A above the reflecting surface
  double _heightB = 0;    // m, antenna B above the reflecting surface
  double _kFactor = 0;
  double _reflectionDistance = 0;  // km from A
  double _waveDifference = 0;      // wavelengths
  double _optimumSpaceA = 0;       // m
  double _optimumSpaceB = 0;       // m

 private:
  // Height (m) of antenna A, B over the plane tangent to the surface at the reflection point.
  double tangentHeightA() const;
  double tangentHeightB() const;
  // lambda d / (4 h') in m at antenna A (atA) or B, with h' the other antenna's tangent height;
  // 0 when h' is 0.
  double optimumSpace(bool atA);
};

// The angles at antenna A and at antenna B between the direct ray and the ray to a reflection
// point (the antenna discrimination angles), in degrees; _result stays 0.
//
// Inputs: distance in km; obstacleDistance in km from A (the reflection point); heightA, heightB
// in m (the antennas above the reflecting surface); kFactor.
// Errors, in check order: 2522 distance <= 0; 2521 the point not strictly inside the path
// (obstacleDistance <= 0, or >= distance where the angle at B has no value); 2518 k <= 0.
class FAntennaDescrimination : public FFormula {
 public:
  FAntennaDescrimination() = default;
  FAntennaDescrimination(const double& distance, const double& obstacleDistance, const double& heightA,
                         const double& heightB, const double& kFactor, std::ostream* log);

  const double& Calculate() override;

  double _distance = 0;          // km
  double _obstacleDistance = 0;  // km from A
  double _heightA = 0;           // m
  double _heightB = 0;           // m
  double _kFactor = 0;
  double _angleA = 0;  // deg
  double _angleB = 0;  // deg
};
