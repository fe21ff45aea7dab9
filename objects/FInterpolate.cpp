#include "objects/FInterpolate.h"

double FInterpolate::Calculate() const {
  if (x1 == x2) return y1;
  return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
}
