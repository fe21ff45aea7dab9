#pragma once
// The angle in space at a passive plane reflector R between its directions towards the sites A
// and B (technical paper BNE 5201/1, formulas 4 and 5).
//
// Inputs: distanceA, distanceB in km (horizontal distances R-A and R-B); heightA, heightB,
// heightR in m (heights of A, B and the reflector on a common reference);
// angleInPlaneProjection in degrees (the angle A-R-B seen in the horizontal plane).
// Result: the angle in space, degrees.
//
// Errors: 2010 (negative product under the square root), 2011 (a direction of zero length),
// 2012 (cosine outside -1..1).
#include <ostream>

#include "formulas/FFormula.h"

class FAngleInSpace : public FFormula {
 public:
  FAngleInSpace() = default;
  FAngleInSpace(const double& distanceA, const double& distanceB, const double& heightA,
                const double& heightB, const double& heightR, const double& angleInPlaneProjection,
                std::ostream* log);

  const double& Calculate() override;

  double _distanceA = 0;               // km
  double _distanceB = 0;               // km
  double _heightA = 0;                 // m
  double _heightB = 0;                 // m
  double _heightR = 0;                 // m
  double _angleInPlaneProjection = 0;  // deg
};
