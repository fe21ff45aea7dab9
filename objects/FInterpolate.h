#pragma once
// Straight-line interpolation between two points (x1, y1) and (x2, y2), evaluated at x. Used for
// terrain heights between profile samples and for straight beams over the profile.
class FInterpolate {
 public:
  FInterpolate() = default;
  FInterpolate(const double& x, const double& x1, const double& x2, const double& y1, const double& y2)
      : y1(y1), y2(y2), x1(x1), x2(x2), x(x) {}

  // y at x; outside [x1, x2] the line is extended, not clamped. When x1 equals x2 the line has
  // no slope to speak of, and y1 is returned so that callers still get a value of the y range.
  double Calculate() const;

  double y1 = 0.0;
  double y2 = 0.0;
  double x1 = 0.0;
  double x2 = 0.0;
  double x = 0.0;
};
