#pragma once
// Inclination of the line between two antennas (technical paper BNE 5201/1, formula 27) and the
// elevation angle that belongs to it.
//
// Inputs: distance in km; heightA, heightB in m (antenna heights above ground); altitudeA,
// altitudeB in m (ground altitudes above sea level).
// Error: 2522 (distance <= 0).
#include <ostream>

#include "formulas/FFormula.h"

class FLog;

// Result: the path inclination in mrad (m per km), never negative.
class FPathInclination : public FFormula {
 public:
  FPathInclination() = default;
  FPathInclination(const double& distance, const double& heightA, const double& heightB,
                   const double& altitudeA, const double& altitudeB, std::ostream* log);

  const double& Calculate() override;

  double _distance = 0;   // km
  double _heightA = 0;    // m
  double _heightB = 0;    // m
  double _altitudeA = 0;  // m
  double _altitudeB = 0;  // m

 protected:
  // The five input lines and the empty line after them; both formulas log them.
  void LogInputs(const FLog& log) const;
};

// Result: the elevation angle in degrees, never negative. Calculate() evaluates the inclination
// first (with its own log block); a caller that needs both calls FPathInclination::Calculate()
// on the same object for the inclination.
class FElevationAngle : public FPathInclination {
 public:
  using FPathInclination::FPathInclination;

  const double& Calculate() override;
};
