#pragma once
// Helpers of the formula tests.
#include <concepts>
#include <string>

#include "formulas/FFormula.h"

// What an evaluation raises, as text that names the kind and the code ("error 2511",
// "warning 2513", "none"), so that a failing check shows both.
template <std::invocable Evaluate>
std::string Raised(Evaluate evaluate) {
  try {
    evaluate();
  } catch (const FFormula::FXError& e) {
    return "error " + std::to_string(e.id());
  } catch (const FFormula::FXWarning& e) {
    return "warning " + std::to_string(e.id());
  }
  return "none";
}

inline std::string Raised(FFormula& formula) {
  return Raised([&] { formula.Calculate(); });
}

// The result a formula holds, without evaluating it again (the base's Calculate() only returns it).
inline const double& StoredResult(FFormula& formula) { return formula.FFormula::Calculate(); }
