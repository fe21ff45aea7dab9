#pragma once
// Clearance of the beam over an obstacle on a path over the curved earth, and the inverse: the
// height of antenna B that clears the obstacle by a wanted share of the first Fresnel zone.
//
// Heights (heightA, heightB) are antenna heights above ground in m; altitudes (altitudeA,
// altitudeB) ground altitudes above sea level in m; obstacleHeight is the altitude of the
// obstacle's top above sea level in m; distance and obstacleDistance (from site A) in km;
// frequency in GHz; kFactor dimensionless; clearance in % of the first Fresnel zone radius.
#include <ostream>

#include "formulas/FFormula.h"

// Height in m of the straight line between the antenna tops above the obstacle top raised by the
// earth bulge (technical paper BNE 5202/1, formula 6); negative when the obstacle blocks the line.
// The frequency is only logged.
// Errors: 2522 (distance <= 0), 2521 (obstacleDistance <= 0), 2518 (kFactor <= 0).
class FPathClearance : public FFormula {
 public:
  FPathClearance() = default;
  FPathClearance(const double& frequency, const double& distance, const double& obstacleDistance,
                 const double& altitudeA, const double& altitudeB, const double& heightA,
                 const double& heightB, const double& obstacleHeight, const double& kFactor,
                 std::ostream* log);

  const double& Calculate() override;

  double _frequency = 0;         // GHz
  double _distance = 0;          // km
  double _obstacleDistance = 0;  // km
  double _altitudeA = 0;         // m
  double _altitudeB = 0;         // m
  double _heightA = 0;           // m
  double _heightB = 0;           // m
  double _obstacleHeight = 0;    // m
  double _kFactor = 0;
};

// Height of antenna B in m that clears the obstacle by `clearance` % of the first Fresnel zone
// (vol 3, formula 54); a negative height is returned as it is. Calculate() runs the three steps
// in order; each step stores its value in _result and returns it, so after Calculate() _result
// and _heightB hold the antenna height.
// Errors: those of FFresnelZone (2511, 2522, 2120), raised as this formula's own; then 2521
// (obstacleDistance <= 0), 2518 (kFactor <= 0).
class FAntennaHeight : public FFormula {
 public:
  FAntennaHeight() = default;
  FAntennaHeight(const double& frequency, const double& distance, const double& obstacleDistance,
                 const double& altitudeA, const double& altitudeB, const double& heightA,
                 const double& obstacleHeight, const double& kFactor, const double& clearance,
                 std::ostream* log);

  // Returns _heightB.
  const double& Calculate() override;

  // _fresnelZone from an FFresnelZone that writes its block into this formula's log.
  const double& FresnelZone();
  // _requiredClearance from _fresnelZone and _clearance.
  const double& RequiredClearance();
  // _heightB from _requiredClearance.
  const double& FAntennaHeightB();

  double _frequency = 0;         // GHz
  double _distance = 0;          // km
  double _obstacleDistance = 0;  // km
  double _altitudeA = 0;         // m
  double _altitudeB = 0;         // m
  double _heightA = 0;           // m
  double _heightB = 0;           // m, result
  double _obstacleHeight = 0;    // m
  double _kFactor = 0;
  double _clearance = 0;          // % of the first Fresnel zone radius
  double _requiredClearance = 0;  // m, result
  double _fresnelZone = 0;        // m, result
};
