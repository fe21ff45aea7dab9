#pragma once
// The band frequency that stands for a pair of channel frequencies: the centre frequency of the
// first radio band (of 26, 0.14 to 39.5 GHz) that holds both.
//
// Inputs: frequency1, frequency2 in GHz (one frequency stands for both).
// Result: the band frequency in GHz.
// Warning: 2512 when no band holds both frequencies; the result is then frequency1.
#include <ostream>

#include "formulas/FFormula.h"

class FBandFrequency : public FFormula {
 public:
  FBandFrequency() = default;
  FBandFrequency(const double& frequency, std::ostream* log);
  FBandFrequency(const double& frequency1, const double& frequency2, std::ostream* log);

  const double& Calculate() override;

  double _frequency1 = 0;  // GHz
  double _frequency2 = 0;  // GHz
};
