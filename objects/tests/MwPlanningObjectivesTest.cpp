#include <gtest/gtest.h>

#include "objects/MwPlanningObjectives.h"

namespace {

// Values a user entered before choosing a preset: every preset must overwrite all of them.
MwPlanningObjectives entered() { return MwPlanningObjectives(9.0, 9.0, 9.0, 9.0); }

struct GradeCase {
  const char* grade;
  MwPlanningObjectives result;
  double highBer;
  double lowBer;
  double rber;
  double unavailability;
};

// Expected values are the presets' coefficients scaled by hand: e.g. high grade at 280 km is
// 0.054 × 280 / 2500 = 0.006048. The products are formed in extended precision and rounded once,
// so they must land exactly on the double nearest the decimal value; plain double arithmetic
// misses several of them (0.3 × 280 / 2500, 0.006 × 140 / 280, ...).
TEST(MwPlanningObjectives, GradePresetsSetAllFourObjectives) {
  const GradeCase cases[] = {
      {"HighGradeLess280km()", entered().HighGradeLess280km(), 0.006, 0.045, 5.6e-10, 0.033},
      {"HighGrade(2500)", entered().HighGrade(2500), 0.054, 0.4, 5.6e-10, 0.3},
      {"HighGrade(280)", entered().HighGrade(280), 0.006048, 0.0448, 5.6e-10, 0.0336},
      {"HighGrade(0)", entered().HighGrade(0), 0.0, 0.0, 5.6e-10, 0.0},
      {"MediumGrade(1250)", entered().MediumGrade(1250), 0.04, 1.5, 2.5e-9, 0.3},
      {"MediumGrade1(1250)", entered().MediumGrade1(1250), 0.04, 1.5, 2.5e-9, 0.3},
      {"MediumGrade2(1250)", entered().MediumGrade2(1250), 0.04, 1.5, 2.5e-9, 0.3},
      {"MediumGrade(500)", entered().MediumGrade(500), 0.016, 0.6, 1e-9, 0.12},
      {"MediumGrade1(500)", entered().MediumGrade1(500), 0.016, 0.6, 1e-9, 0.12},
      {"MediumGrade2(500)", entered().MediumGrade2(500), 0.016, 0.6, 1e-9, 0.12},
      {"MediumGrade1Less280km()", entered().MediumGrade1Less280km(), 0.006, 0.045, 5.6e-10, 0.033},
      {"MediumGrade1Less280km(280)", entered().MediumGrade1Less280km(280), 0.006, 0.045, 5.6e-10, 0.033},
      {"MediumGrade1Less280km(140)", entered().MediumGrade1Less280km(140), 0.003, 0.0225, 2.8e-10, 0.0165},
      {"MediumGrade2Less280km()", entered().MediumGrade2Less280km(), 0.0075, 0.2, 7e-10, 0.05},
      {"MediumGrade2Less280km(280)", entered().MediumGrade2Less280km(280), 0.0075, 0.2, 7e-10, 0.05},
      {"MediumGrade2Less280km(140)", entered().MediumGrade2Less280km(140), 0.00375, 0.1, 3.5e-10, 0.025},
      {"MediumGrade3()", entered().MediumGrade3(), 0.002, 0.2, 1e-9, 0.05},
      {"MediumGrade3(50)", entered().MediumGrade3(50), 0.002, 0.2, 1e-9, 0.05},
      {"MediumGrade3(25)", entered().MediumGrade3(25), 0.001, 0.1, 5e-10, 0.025},
      {"MediumGrade4()", entered().MediumGrade4(), 0.005, 0.5, 2e-9, 0.1},
      {"MediumGrade4(50)", entered().MediumGrade4(50), 0.005, 0.5, 2e-9, 0.1},
      {"MediumGrade4(100)", entered().MediumGrade4(100), 0.01, 1.0, 4e-9, 0.2},
      {"LocalGrade()", entered().LocalGrade(), 0.015, 1.5, 1e-8, 0.1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.result.highBerObjective, c.highBer) << c.grade;
    EXPECT_EQ(c.result.lowBerObjective, c.lowBer) << c.grade;
    EXPECT_EQ(c.result.rberObjective, c.rber) << c.grade;
    EXPECT_EQ(c.result.unavailabilityObjective, c.unavailability) << c.grade;
  }
}

TEST(MwPlanningObjectives, PresetsReturnTheRecordItself) {
  MwPlanningObjectives objectives;
  EXPECT_EQ(&objectives.MediumGrade4(100), &objectives);
  EXPECT_EQ(objectives.lowBerObjective, 1.0);
}

TEST(MwPlanningObjectives, StartsEmptyOrWithTheGivenValues) {
  const MwPlanningObjectives none;
  EXPECT_EQ(none.highBerObjective, 0.0);
  EXPECT_EQ(none.lowBerObjective, 0.0);
  EXPECT_EQ(none.rberObjective, 0.0);
  EXPECT_EQ(none.unavailabilityObjective, 0.0);

  const MwPlanningObjectives given(0.1, 0.2, 0.3, 0.4);
  EXPECT_EQ(given.highBerObjective, 0.1);
  EXPECT_EQ(given.lowBerObjective, 0.2);
  EXPECT_EQ(given.rberObjective, 0.3);
  EXPECT_EQ(given.unavailabilityObjective, 0.4);
}

}  // namespace
