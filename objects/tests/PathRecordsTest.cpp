#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include "objects/MwAttenuation.h"
#include "objects/MwDiversity.h"
#include "objects/MwFadingMargins.h"
#include "objects/MwGeographical.h"
#include "objects/MwUnavailability.h"

namespace {

TEST(MwGeographical, DefaultsToAnInlandPathOverTerrainNotKnown) {
  const MwGeographical geo;
  EXPECT_EQ(geo.inlandPath, 1);
  EXPECT_EQ(geo.terrainNotKnown, 1);
  EXPECT_EQ(geo.coastalLargeWater + geo.coastalMediumWater + geo.coastalUncertainWater + geo.inlandManyLakes,
            0);
  EXPECT_EQ(geo.terrainPlains + geo.terrainHills + geo.terrainMountains, 0);
  EXPECT_EQ(geo.pathTypeText(), "Inland paths");
  EXPECT_EQ(geo.terrainTypeText(), "Not known");

  const MwGrazingAngle& grazing = geo.grazingAngle;
  EXPECT_EQ(grazing.mode, MwGrazingAngle::kNotConsidered);
  EXPECT_TRUE(grazing.profile.samples.empty());
  EXPECT_EQ(grazing.profileAnalysis.clearance1, 100.0);
  EXPECT_EQ(grazing.profileAnalysis.clearance2, 60.0);
  EXPECT_EQ(grazing.profileAnalysis.kFactor1, 1.33);
  EXPECT_EQ(grazing.profileAnalysis.kFactor2, 0.6);
}

TEST(MwGeographical, TextsNameTheFirstSetFlag) {
  struct Case {
    std::int32_t MwGeographical::*flag;
    const char* text;
  };
  const Case pathCases[] = {
      {&MwGeographical::inlandPath, "Inland paths"},
      {&MwGeographical::coastalLargeWater, "Coastal paths over or near large bodies of water"},
      {&MwGeographical::coastalMediumWater, "Coastal paths over or near medium-sized bodies of water"},
      {&MwGeographical::coastalUncertainWater, "Coastal paths over or near unceratain bodies of water"},
      {&MwGeographical::inlandManyLakes, "Inland paths over regions with many lakes"},
  };
  const Case terrainCases[] = {
      {&MwGeographical::terrainNotKnown, "Not known"},
      {&MwGeographical::terrainPlains, "Plains"},
      {&MwGeographical::terrainHills, "Hills"},
      {&MwGeographical::terrainMountains, "Mountains"},
  };
  // Setting the flags from the last to the first: each text belongs to the earliest flag set.
  MwGeographical geo;
  geo.inlandPath = 0;
  geo.terrainNotKnown = 0;
  EXPECT_EQ(geo.pathTypeText(), "Unknown path type!");
  EXPECT_EQ(geo.terrainTypeText(), "Unknown terrain type!");
  for (auto c = std::rbegin(pathCases); c != std::rend(pathCases); ++c) {
    geo.*(c->flag) = 1;
    EXPECT_EQ(geo.pathTypeText(), c->text);
  }
  for (auto c = std::rbegin(terrainCases); c != std::rend(terrainCases); ++c) {
    geo.*(c->flag) = 1;
    EXPECT_EQ(geo.terrainTypeText(), c->text);
  }
}

class MwGeographicalFilled : public ::testing::Test {
 protected:
  void SetUp() override {
    geo.distance = 42.5;
    geo.beamPathLength = 42.6;
    geo.elevationAngle = 0.3;
    geo.pathInclination = 5.2;
    geo.meanAltitude = 310;
    geo.coastalLargeWater = 1;
    geo.grazingAngle.value = 7.5;
    geo.grazingAngle.fixedValue = 3.0;
    geo.grazingAngle.profileAnalysis.clearance1 = 80;
    geo.grazingAngle.profileAnalysis.analysisResult = 12;
    geo.grazingAngle.profile.Add(std::make_unique<FSample>(0, 100));
    geo.grazingAngle.profile.Add(std::make_unique<FSample>(42.5, 200));
  }
  MwGeographical geo;
};

TEST_F(MwGeographicalFilled, InitializeClearsResultsAndKeepsInputs) {
  for (std::int32_t mode :
       {MwGrazingAngle::kNotConsidered, MwGrazingAngle::kFixed, MwGrazingAngle::kCalculated}) {
    MwGeographical g = geo;
    g.grazingAngle.mode = mode;
    g.Initialize();
    const bool calculated = mode == MwGrazingAngle::kCalculated;
    EXPECT_EQ(g.beamPathLength, 0) << mode;
    EXPECT_EQ(g.elevationAngle, 0) << mode;
    EXPECT_EQ(g.pathInclination, 0) << mode;
    EXPECT_EQ(g.grazingAngle.value, calculated ? 0 : 7.5) << mode;
    EXPECT_EQ(g.grazingAngle.profileAnalysis.analysisResult, calculated ? 0 : 12) << mode;
    EXPECT_EQ(g.distance, 42.5) << mode;
    EXPECT_EQ(g.meanAltitude, 310) << mode;
    EXPECT_EQ(g.coastalLargeWater, 1) << mode;
    EXPECT_EQ(g.grazingAngle.fixedValue, 3.0) << mode;
    EXPECT_EQ(g.grazingAngle.profileAnalysis.clearance1, 80) << mode;
    EXPECT_EQ(g.grazingAngle.profile.samples.size(), 2u) << mode;
  }
}

TEST_F(MwGeographicalFilled, CopiesCarryAProfileOfTheirOwn) {
  MwGeographical copy(geo);
  EXPECT_EQ(copy.beamPathLength, 42.6);
  EXPECT_EQ(copy.grazingAngle.profileAnalysis.analysisResult, 12);
  copy.grazingAngle.profile.GetSample(1)->height = 0;
  EXPECT_EQ(geo.grazingAngle.profile.GetSample(1)->height, 200);

  MwGeographical assigned;
  assigned = geo;
  EXPECT_EQ(assigned.grazingAngle.profile.GetHeight(42.5), 200);
  assigned.grazingAngle.profile.Flush();
  EXPECT_EQ(geo.grazingAngle.profile.samples.size(), 2u);
}

TEST(MwAttenuation, InitializeKeepsTheEnteredAttenuationsOnly) {
  struct Field {
    double MwAttenuation::*member;
    const char* name;
    bool input;
  };
  const Field fields[] = {
      {&MwAttenuation::totalAntennaGain, "totalAntennaGain", false},
      {&MwAttenuation::repeaterGain, "repeaterGain", false},
      {&MwAttenuation::additionalAttenuationA, "additionalAttenuationA", true},
      {&MwAttenuation::additionalAttenuationB, "additionalAttenuationB", true},
      {&MwAttenuation::additionalAttenuation, "additionalAttenuation", true},
      {&MwAttenuation::waveguideAttenuation, "waveguideAttenuation", false},
      {&MwAttenuation::freeSpaceAttenuation, "freeSpaceAttenuation", false},
      {&MwAttenuation::gasAttenuation, "gasAttenuation", false},
      {&MwAttenuation::netPathAttenuation, "netPathAttenuation", false},
      {&MwAttenuation::netPathAttenuationReturn, "netPathAttenuationReturn", false},
      {&MwAttenuation::rxInputLevel, "rxInputLevel", false},
      {&MwAttenuation::rxInputLevelReturn, "rxInputLevelReturn", false},
  };
  MwAttenuation att;
  for (const Field& f : fields) {
    EXPECT_EQ(att.*f.member, 0) << f.name;
    att.*f.member = 3;
  }
  att.Initialize();
  for (const Field& f : fields) EXPECT_EQ(att.*f.member, f.input ? 3 : 0) << f.name;
}

TEST(MwResultRecords, InitializeClearsEveryValue) {
  MwUnavailability unavail;
  unavail.rainHighBer = 0.01;
  unavail.rainLowBer = 0.02;
  unavail.rainDifference = 0.01;
  unavail.rainRaw = 0.03;
  unavail.Initialize();
  EXPECT_EQ(unavail.rainHighBer + unavail.rainLowBer + unavail.rainDifference + unavail.rainRaw, 0);

  MwFadingMargins fade;
  fade.flatFadingMargin = 38.5;
  double* const outage[] = {&fade.multipath.flat,
                            &fade.multipath.selective,
                            &fade.multipath.spaceDiversityFlat,
                            &fade.multipath.frequencyDiversityFlat,
                            &fade.multipath.combinedFlat,
                            &fade.multipath.spaceDiversitySelective,
                            &fade.multipath.frequencyDiversitySelective,
                            &fade.multipath.combinedSelective};
  for (double* v : outage) *v = 1e-4;
  MwFadingMargins copy(fade);
  fade.Initialize();
  EXPECT_EQ(fade.flatFadingMargin, 0);
  for (double* v : outage) EXPECT_EQ(*v, 0);
  EXPECT_EQ(copy.multipath.combinedSelective, 1e-4);

  MwDiversity diversity;
  diversity.values = {1, 2, 3};
  diversity.Initialize();
  EXPECT_EQ(diversity.values, (std::array<double, 3>{0, 0, 0}));
}

}  // namespace
