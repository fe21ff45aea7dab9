#pragma once
// The flat reflector of a plane reflector repeater. Its height is the reflector's height.
#include "objects/MwAntenna.h"

class MwPlaneReflector : public MwAntenna {
 public:
  double projectionAngle = 0.0;  // deg, angle of incidence in plane projection, read from a map
  double area = 0.0;             // m²
  double largestSide = 0.0;      // m, the longer side of the reflector
};
