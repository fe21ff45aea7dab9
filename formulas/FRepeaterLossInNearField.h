#pragma once
// The loss of a plane reflector when an antenna stands in its near field, read off a family of
// curves over the far/near-field parameter Sz for bands of the aperture parameter Nz.
//
// Inputs: reflector area in m², angle in space in degrees, diameter of the near antenna in m,
// parameter Sz (from FFarNearFieldCheck, no unit). Result: the loss in dB (negative values are
// a gain).
#include <ostream>

#include "formulas/FFormula.h"

class FRepeaterLossInNearField : public FFormula {
 public:
  FRepeaterLossInNearField() = default;
  FRepeaterLossInNearField(const double& reflectorArea, const double& angleInSpace, const double& diameter,
                           const double& parameterSz, std::ostream* log);

  // Errors, in check order: 2505 area <= 0; 2172 angle in space exactly 180; 2173 angle in space
  // beyond 180; 2174 Sz <= 0 where the curve is read. For Nz < 0.3 and Sz <= 0.18 the family
  // has no curve: _loss keeps its value (0 for a new object).
  const double& Calculate() override;

  double _reflectorArea = 0;  // m²
  double _diameter = 0;       // m
  double _parameterSz = 0;
  double _parameterNz = 0;   // a result: √(antenna aperture / effective reflector area)
  double _angleInSpace = 0;  // degrees
  double _loss = 0;          // dB; a result, equal to _result
  // The points (Sz, loss in dB) of the curve piece that was read.
  double _curveX1 = 0;
  double _curveY1 = 0;
  double _curveX2 = 0;
  double _curveY2 = 0;

 private:
  void ParameterNz();
  void loss();
  void Interpolation();
};
