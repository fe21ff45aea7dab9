#include <gtest/gtest.h>

#include "objects/MwPreferences.h"
#include "objects/MwProjectData.h"

namespace {

TEST(MwProjectData, ANewProjectHasThePlanningDefaults) {
  const Date before = Date::Today();
  const MwProjectData data;
  const Date after = Date::Today();
  EXPECT_EQ(data.projectName, "No name");
  EXPECT_EQ(data.signature, "No signature");
  EXPECT_EQ(data.revision, "");
  EXPECT_EQ(data.firstTableNumber, 1);
  EXPECT_EQ(data.environment.rainIntensity, 32.0);
  EXPECT_EQ(data.environment.waterVapourDensity, 7.5);
  EXPECT_EQ(data.environment.lowestTemperature, 0.0);
  EXPECT_EQ(data.environment.airPressure, 1013.0);
  EXPECT_EQ(data.environment.refractivityGradient, 5.0);
  EXPECT_EQ(data.bitError.highBer, 1e-3);
  EXPECT_EQ(data.bitError.lowBer, 1e-6);
  EXPECT_EQ(data.mttr.mttrSwitching, 4380.0);
  EXPECT_EQ(data.mttr.mttrEquipment, 8.0);
  EXPECT_EQ(data.unavailabilityAllowance, 80.0);
  EXPECT_TRUE(data.calculationDate == before || data.calculationDate == after)
      << data.calculationDate.AsString();
  EXPECT_EQ(data.history, "");
  EXPECT_EQ(data.generateReturnPath, 0);
  EXPECT_EQ(data.considerSiteCoordinates, 0);
  EXPECT_EQ(data.reflectionAnalysisMode, 1);
}

TEST(MwPreferences, DefaultsOfAFreshInstallation) {
  const MwPreferences preferences;
  EXPECT_FALSE(preferences.preferenceFlag);
  EXPECT_EQ(preferences.companyName, "Brannick Engineering");
  EXPECT_EQ(preferences.equipmentFile, "sendivo.eqm");
  EXPECT_EQ(preferences.generateAsciiReports, 0);
  EXPECT_EQ(preferences.useDefaultPath, 0);
  EXPECT_EQ(preferences.pathLineWidth, 1);
  EXPECT_EQ(preferences.linkLineWidth, 8);
}

}  // namespace
