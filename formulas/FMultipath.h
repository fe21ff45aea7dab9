#pragma once
// The two multipath quantities that the selective fading and the diversity formulas share
// (ITU-R P.530 diversity and selective outage methods).
#include <cmath>

// Multipath occurrence factor P0, as a fraction: the flat fading probability `probability` (%)
// at the fading margin `margin` (dB) referred back to a margin of 0 dB.
inline double MultipathOccurrence(double margin, double probability) {
  return std::pow(10, margin / 10) * 0.01 * probability;  // P0 = 10^(F/10) * p / 100 [-]
}

// Multipath activity factor eta from the occurrence factor P0.
inline double MultipathActivity(double p0) {
  return 1 - std::exp(-0.2 * std::pow(p0, 0.75));  // eta = 1 - exp(-0.2 P0^0.75) [-]
}
