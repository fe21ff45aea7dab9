#pragma once
// The extent of a terrain profile that the program takes in. Profiles run from site A (0 km) to
// site B; the longest radio paths are a few hundred kilometres, so a distance beyond this limit is
// a faulty value, never terrain, and would only make every walk along the profile endless.
constexpr double kMaxProfileDistance = 1000.0;  // km

// A distance along a profile within [0, kMaxProfileDistance].
inline bool IsProfileDistance(double d) { return d >= 0.0 && d <= kMaxProfileDistance; }
