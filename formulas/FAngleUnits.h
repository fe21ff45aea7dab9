#pragma once
// Angle and arc conversions of the geometry formulas. The reflector geometry and the elevation
// angle write their conversions with pi, 1/pi and 1/180; the site formulas use the ready factors.
// Each formula keeps its own form so that its results stay bit for bit the same.

inline constexpr double kDegToRad = 0.017453292519943295;  // rad per degree
inline constexpr double kRadToDeg = 57.29577951308232;     // degrees per rad
inline constexpr double kPi = 3.141592653589793;
inline constexpr double kOneOverPi = 0.3183098861837907;
inline constexpr double kOneOver180 = 0.005555555555555556;

// Arc length on the earth: 111.12 km per degree (60 nautical miles of 1.852 km), and its inverse.
inline constexpr double kKmPerDegree = 111.12;
inline constexpr double kDegreePerKm = 0.0089992;

// The cosine or sine that the geometry formulas pass to acos or asin lies within -1..1 in exact
// arithmetic, yet rounding puts it just outside for straight-line and due-north cases (identical
// positions, a bearing of 0 or 180 degrees, a reflector in line with both sites); for the antenna
// bearing the rounded inverse 0.0089992 of 111.12 km per degree adds up to about 2e-5. A value
// within kUnitRangeSlack outside the range is therefore the end of the range; one further out is
// returned unchanged for the formula's range check.
inline constexpr double kUnitRangeSlack = 1e-4;

inline double SnapToUnitRange(double value) {
  if (value > 1 && value <= 1 + kUnitRangeSlack) return 1;
  if (value < -1 && value >= -1 - kUnitRangeSlack) return -1;
  return value;
}
