#pragma once
// The outage of a path from its six fading probabilities (flat, selective and rain fading, each
// at the high and the low bit-error-ratio threshold), for protected and unprotected operation.
//
// Inputs: flatHigh, flatLow, selectiveHigh, selectiveLow, rainHigh, rainLow in %; unprotected.
// Results: _ses (severely errored seconds) and _dm (degraded minutes), in %; _result stays 0.
#include <ostream>

#include "formulas/FFormula.h"

class FTotalPathPerformance : public FFormula {
 public:
  FTotalPathPerformance() = default;
  FTotalPathPerformance(const double flatHigh, const double flatLow, const double selectiveHigh,
                        const double selectiveLow, const double rainHigh, const double rainLow,
                        const bool unprotected, std::ostream* log);

  // Errors, in check order, each for a value below 0: 2508 flatHigh; 2509 flatLow;
  // 2526 selectiveHigh; 2527 selectiveLow; 2523 rainHigh; 2524 rainLow.
  const double& Calculate() override;

  double _flatHigh = 0;       // %
  double _flatLow = 0;        // %
  double _selectiveHigh = 0;  // %
  double _selectiveLow = 0;   // %
  double _rainHigh = 0;       // %
  double _rainLow = 0;        // %
  bool _unprotected = false;
  double _ses = 0;  // %
  double _dm = 0;   // %
};
