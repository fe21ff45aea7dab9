#pragma once
// Straight-line length of the beam between the two antenna tops.
//
// Inputs: distance in km; heightA, heightB in m (antenna heights above ground); altitudeA,
// altitudeB in m (ground altitudes above sea level).
// Result: the beam path length in km.
// Errors: 2522 (distance <= 0), 2501 (heightA < 0), 2502 (heightB < 0).
#include <ostream>

#include "formulas/FFormula.h"

class FBeamPath : public FFormula {
 public:
  FBeamPath() = default;
  FBeamPath(const double& distance, const double& heightA, const double& heightB, const double& altitudeA,
            const double& altitudeB, std::ostream* log);

  const double& Calculate() override;

  double _distance = 0;   // km
  double _heightA = 0;    // m
  double _heightB = 0;    // m
  double _altitudeA = 0;  // m
  double _altitudeB = 0;  // m
};
