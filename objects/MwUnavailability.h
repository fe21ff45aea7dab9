#pragma once
// Rain-caused unavailability of a path or leg, in % of time; all results.
class MwUnavailability {
 public:
  MwUnavailability() = default;
  MwUnavailability(const MwUnavailability&) = default;
  MwUnavailability& operator=(const MwUnavailability&) = default;
  virtual ~MwUnavailability() = default;

  // Clears all four values.
  virtual void Initialize();

  double rainHighBer = 0.0;     // for the high bit-error-ratio threshold
  double rainLowBer = 0.0;      // for the low bit-error-ratio threshold
  double rainDifference = 0.0;  // between the two
  double rainRaw = 0.0;         // high BER, before conversion
};
