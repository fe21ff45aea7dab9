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

// The factors 10^(F/10) and eta of the records of one path, each computed once: the selective
// outage and the diversity formulas of a path meet the same margins and occurrence factors. Each
// answer is the number that the expressions above give for the same argument; a formula given
// one (its `_factors`) takes them from it. The last few arguments are kept.
class FMultipathFactors {
 public:
  // 10^(F/10) of a margin F (dB).
  double MarginFactor(double margin) {
    return _margins.Get(margin, [](double f) { return std::pow(10, f / 10); });
  }
  // eta of an occurrence factor P0, as MultipathActivity.
  double Activity(double p0) { return _activities.Get(p0, MultipathActivity); }

 private:
  template <int N>
  class Known {
   public:
    template <class Compute>
    double Get(double argument, Compute compute) {
      for (int i = 0; i < _count; ++i)
        if (_arguments[i] == argument) return _values[i];
      const double value = compute(argument);
      _arguments[_next] = argument;
      _values[_next] = value;
      _next = (_next + 1) % N;
      if (_count < N) ++_count;
      return value;
    }

   private:
    double _arguments[N] = {};
    double _values[N] = {};
    int _count = 0;
    int _next = 0;  // the place the next argument takes
  };
  Known<8> _margins;      // the margins of the four records, with and without a gain difference
  Known<16> _activities;  // the records of both legs of a repeater path
};
