#pragma once
// Unavailability of radio equipment from failure and repair figures: a single (unprotected)
// chain of equipment and a duplicated (protected) structure with splitting devices.
#include <ostream>

#include "formulas/FFormula.h"

// Single structure. Inputs: singleStructure (the mean time to repair, h), failureRates (sum of
// the failure rates of the chain, 1/h). Result: unavailability, %, also in _unavailability.
class FUnavailabilitySingleStructure : public FFormula {
 public:
  FUnavailabilitySingleStructure() = default;
  FUnavailabilitySingleStructure(const double& singleStructure, const double& failureRates,
                                 std::ostream* log);

  // Error 2230: a product of -1.
  const double& Calculate() override;

  double _singleStructure = 0;
  double _failureRates = 0;    // 1/h
  double _unavailability = 0;  // %
};

// Duplicated structure (technical paper BNE 5201/1, formula 55). Inputs D, S, P, T in this
// order: duplicatedFailure, singleFailure, splitFailure, splittingDevicesFailure, each logged in
// 1/h. Result: the unavailability of the duplicated structure.
class FDuplicatedStructure : public FFormula {
 public:
  FDuplicatedStructure() = default;
  FDuplicatedStructure(const double& duplicatedFailure, const double& singleFailure,
                       const double& splitFailure, const double& splittingDevicesFailure, std::ostream* log);

  // Errors, in check order: 2528 T <= 0; 2060 S / T = -1.
  const double& Calculate() override;

  double _duplicatedFailure = 0;        // D
  double _singleFailure = 0;            // S
  double _splitFailure = 0;             // P
  double _splittingDevicesFailure = 0;  // T
};
