#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "formulas/FUnavailability.h"
#include "formulas/tests/FormulaTesting.h"

namespace {

TEST(UnavailabilitySingleStructure, RepairTimeOverTheWholeCycle) {
  // x = MTTR * failure rate; U = x / (1 + x) * 100 %
  const struct {
    double singleStructure, failureRates, expected;
  } cases[] = {
      {0, 2.5e-5, 0},
      {4, 0.25, 50},             // x = 1
      {4, 2.5e-5, 0.009999000},  // x = 1e-4: 1e-4 / 1.0001 * 100
  };
  for (const auto& c : cases) {
    FUnavailabilitySingleStructure formula(c.singleStructure, c.failureRates, nullptr);
    EXPECT_NEAR(formula.Calculate(), c.expected, 1e-9) << c.singleStructure << " * " << c.failureRates;
    EXPECT_EQ(formula._unavailability, formula.Calculate());
  }
  FUnavailabilitySingleStructure minusOne(-4, 0.25, nullptr);
  EXPECT_EQ(Raised(minusOne), "error 2230");
}

TEST(DuplicatedStructure, Formula55) {
  // D = 2e-5, S = 4, P = 1e-6, T = 2:
  // ((1e-6 * 2) / (4 / 2 + 1) + 2e-5 * 4) * 100 * 2e-5 * 4 = (6.666667e-7 + 8e-5) * 8e-3
  //   = 6.453333e-7
  FDuplicatedStructure formula(2e-5, 4, 1e-6, 2, nullptr);
  EXPECT_NEAR(formula.Calculate(), 6.453333e-7, 1e-12);
  FDuplicatedStructure noDuplicatedFailure(0, 4, 1e-6, 2, nullptr);
  EXPECT_EQ(noDuplicatedFailure.Calculate(), 0);
}

TEST(DuplicatedStructure, GuardsInCheckOrder) {
  const struct {
    double singleFailure, splittingDevicesFailure;
    const char* expected;
  } cases[] = {
      {-2, 0, "error 2528"},  // T = 0 first, although S / T is -1 at any T
      {4, -2, "error 2528"},  // T < 0, S / T = -2
      {-2, 2, "error 2060"},  // S / T = -1
      {-4, 2, "none"},        // S / T = -2
  };
  for (const auto& c : cases) {
    FDuplicatedStructure formula(2e-5, c.singleFailure, 1e-6, c.splittingDevicesFailure, nullptr);
    EXPECT_EQ(Raised(formula), c.expected) << "S " << c.singleFailure << ", T " << c.splittingDevicesFailure;
  }
}

TEST(Unavailability, Logs) {
  std::ostringstream single;
  FUnavailabilitySingleStructure(4, 0.25, &single).Calculate();
  EXPECT_EQ(single.str(),
            "  Calculating Unavailability Of Single Structure\n"
            "  ==============================================\n"
            "\n"
            "    Single structure                   = 4\n"
            "    Failure rates                      = 0.25 1/h\n"
            "\n"
            "    Unavailability of single structure = 50 %\n"
            "\n");
  std::ostringstream duplicated;
  FDuplicatedStructure(2e-5, 4, 1e-6, 2, &duplicated).Calculate();
  EXPECT_EQ(duplicated.str(),
            "  Calculating Duplicated Structure, Formula 55 page 14 technical paper BNE 5201/1\n"
            "  ===============================================================================\n"
            "\n"
            "    Failure, duplicated structure  = 2e-05 1/h\n"
            "    Failure, single equipment      = 4 1/h\n"
            "    Failure, split                 = 1e-06 1/h\n"
            "    Failure, splitting devices     = 2 1/h\n"
            "\n"
            "    Duplicated structure           = 6.45333e-07\n"
            "\n");
}

}  // namespace
