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
