#pragma once
// The gain of a plane passive reflector path (negative for a loss): the gain in the far field, or
// the loss read off the near-field curves when the nearer antenna is in the reflector's near
// field (far/near-field parameter below 2.5).
//
// Inputs: distanceA, distanceB in km (horizontal distances from the reflector; the nearer one
// decides the field), frequency in GHz, reflector area in m², angle in plane projection in
// degrees, diameter of the near antenna in m, heights of A, B and the reflector in m.
// Result: dB.
#include <ostream>

#include "formulas/FFormula.h"

class FRepeaterGainOrLoss : public FFormula {
 public:
  FRepeaterGainOrLoss() = default;
  FRepeaterGainOrLoss(const double& distanceA, const double& distanceB, const double& frequency,
                      const double& reflectorArea, const double& angleInPlaneProjection,
                      const double& diameter, const double& heightA, const double& heightB,
                      const double& heightR, std::ostream* log);

  // Evaluates FAngleInSpace, FFarNearFieldCheck and then FRepeaterLossInNearField or
  // FRepeaterGainInFarField, none of them with a log. Has no checks of its own: the first inner
  // error or warning is raised again with its code, on this formula.
  const double& Calculate() override;

  double _distanceA = 0;               // km
  double _distanceB = 0;               // km
  double _frequency = 0;               // GHz
  double _reflectorArea = 0;           // m²
  double _angleInPlaneProjection = 0;  // degrees
  double _diameter = 0;                // m
  double _heightA = 0;                 // m
  double _heightB = 0;                 // m
  double _heightR = 0;                 // m
  double _farNearField = 0;            // a result: the far/near-field parameter
  double _parameterNz = 0;             // a result in the near field; unchanged in the far field
  double _angleInSpace = 0;            // degrees; a result
};
