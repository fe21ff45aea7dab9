// The calculation run on small fixture projects. Link budget figures are worked out by hand in
// the comments; where a step hands its inputs to a larger formula (flat fading, repeater gain,
// rain), the test builds that formula with the inputs the step must pass and compares the stored
// result, so that a wrong argument order or a wrong record shows.
#include "calc/MwCalculation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/GeoclimaticCoefficients.h"
#include "formulas/FDiversity.h"
#include "formulas/FFlatFadingPrediction.h"
#include "formulas/FRainAttenuation.h"
#include "formulas/FRainFading.h"
#include "formulas/FRepeaterGainOrLoss.h"
#include "formulas/FSelectiveFading.h"
#include "formulas/FSpaceAttenuation.h"
#include "formulas/FUnavailability.h"

namespace {

// Sites at 100 m, antennas 30 m above ground, 7.2/7.4 GHz (band 7.5 GHz), 38 dBi antennas,
// feeders of 5 dB/100 m over height + 10 m (2 dB each).
void equip(MwPath& p, double distance) {
  p.geo.distance = distance;
  p.system.frequency.frequency = 7.2;
  p.system.frequency.frequency2 = 7.4;
  p.system.tx.outputPowerA = 30.0;
  p.system.tx.outputPowerB = 29.0;
  p.system.rx.thresholdHighBer = -80.0;
  p.system.rx.thresholdLowBer = -76.0;
  p.system.thresholdDegradationA = 1.0;
  p.system.thresholdDegradationB = 2.0;
  p.system.branchingAttenuation = 3.0;
  p.system.selectiveProbability = {};
  p.system.selectiveProbability.signatureWidthHighBer = 20.0;
  p.system.selectiveProbability.signatureWidthLowBer = 25.0;
  p.system.selectiveProbability.notchDepthHighBer = 15.0;
  p.system.selectiveProbability.notchDepthLowBer = 12.0;
  p.system.failureRate.txModulator = 2e-5;
  p.system.failureRate.rxDemodulator = 2e-5;
  p.system.failureRate.powerSupply = 1e-5;
  for (MwAntenna* a : {&p.antennaA, &p.antennaB, &p.diversityAntennaA, &p.diversityAntennaB}) {
    a->height = 30.0;
    a->gain = 38.0;
    a->diameter = 2.4;
  }
  for (MwFeeder* f : {&p.feederA, &p.feederB, &p.diversityFeederA, &p.diversityFeederB}) f->lossPer100m = 5.0;
  p.att.additionalAttenuationA = 1.0;
  p.att.additionalAttenuationB = 0.5;
  p.att.additionalAttenuation = 2.0;
}

class CalculationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    project.projectData.reflectionAnalysisMode = 0;
    project.layoutCentre = MwPosition(10.7, 59.9, MwDatum());
    for (const char* name : {"Oslo", "Drammen", "Kongsberg"}) project.Add(new MwNormalSite(name, 100.0, MwPosition()));
    project.Add(new MwBackToBackSite("Haukeli", 100.0, MwPosition()));
    project.Add(new MwPlaneReflectorSite("Vikersund", 100.0, MwPosition()));
  }

  MwNormalPath* normal(const char* a = "Oslo", const char* b = "Drammen", double distance = 30.0) {
    auto* p = new MwNormalPath;
    p->siteAName = a;
    p->siteBName = b;
    equip(*p, distance);
    project.Add(p);
    return p;
  }

  template <class Path>
  Path* repeater(const char* r, double legA, double legB) {
    auto* p = new Path;
    p->siteAName = "Drammen";
    p->repeaterSiteName = r;
    p->siteBName = "Kongsberg";
    equip(*p, legA + legB);
    p->geoA.distance = legA;
    p->geoB.distance = legB;
    project.Add(p);
    return p;
  }

  MwLink* linkOf(std::initializer_list<MwPath*> paths) {
    auto* link = new MwLink;
    for (MwPath* p : paths) link->Add(p);
    project.Add(link);
    return link;
  }

  std::string run(MwPath* path = nullptr, MwLink* link = nullptr) {
    MwCalculation calculation(&messages, &project, path, link);
    calculation.Calculate();
    return calculation.FinalStatus();
  }

  MwProject project;
  MessageList messages;
};

constexpr double kFreeSpace30km = 92.4 + 29.54242509439325 + 17.501225267834002;  // 92.4 + 20 lg 30 + 20 lg 7.5

TEST_F(CalculationTest, NormalPathLinkBudget) {
  MwNormalPath* p = normal();
  project.projectData.generateReturnPath = 1;
  EXPECT_EQ(run(), MwCalculation::kSuccess) << (messages.IsEmpty() ? "" : messages.GetString(0));

  EXPECT_EQ(p->system.frequency.bandFrequency, 7.5);
  EXPECT_EQ(p->feederA.usedLength, 40.0);
  EXPECT_DOUBLE_EQ(p->feederA.attenuation, 2.0);
  EXPECT_DOUBLE_EQ(p->att.waveguideAttenuation, 4.0);
  EXPECT_DOUBLE_EQ(p->geo.beamPathLength, 30.0) << "equal antenna tops: the beam runs level";
  EXPECT_EQ(p->att.gasAttenuation, 0.0) << "below 13 GHz";
  EXPECT_DOUBLE_EQ(p->att.totalAntennaGain, 76.0);
  EXPECT_NEAR(p->att.freeSpaceAttenuation, kFreeSpace30km, 1e-9);
  // net = FSL + gas + 1 (A) + 2 + 3 (branching) + 4 (feeders) - 76; return with 0.5 at B
  EXPECT_NEAR(p->att.netPathAttenuation, kFreeSpace30km - 66.0, 1e-9);
  EXPECT_NEAR(p->att.netPathAttenuationReturn, kFreeSpace30km - 66.5, 1e-9);
  EXPECT_NEAR(p->att.rxInputLevel, 30.0 - (kFreeSpace30km - 66.0), 1e-9);
  EXPECT_NEAR(p->att.rxInputLevelReturn, 29.0 - (kFreeSpace30km - 66.5), 1e-9);
  // margins: level - threshold - degradation
  EXPECT_NEAR(p->fade3.flatFadingMargin, p->att.rxInputLevel + 80.0 - 1.0, 1e-9);
  EXPECT_NEAR(p->fade6.flatFadingMargin, p->att.rxInputLevel + 76.0 - 1.0, 1e-9);
  EXPECT_NEAR(p->fade6b.flatFadingMargin, p->att.rxInputLevelReturn + 76.0 - 2.0, 1e-9);
  EXPECT_EQ(p->geo.pathInclination, 0.0);
  EXPECT_EQ(p->geo.elevationAngle, 0.0);
}

TEST_F(CalculationTest, NormalPathMultipathRainAndLinkTotals) {
  MwNormalPath* p = normal();
  MwLink* link = linkOf({p});
  ASSERT_EQ(run(), MwCalculation::kSuccess);

  // Oslo: Europe, 59.9 degrees north; unknown terrain below 400 m; inland path.
  EXPECT_EQ(project.cLon, 3.0);
  EXPECT_NEAR(project.cLat, 6.9, 1e-12);
  auto flat = [&](double margin) {
    return FFlatFadingPrediction(30.0, 7.5, 5.0, margin, 0.0, 0.0, 1.7, 3.0, project.cLat, 59.9, 0,
                                 &p->geo.grazingAngle.profile, nullptr)
        .Calculate();
  };
  EXPECT_DOUBLE_EQ(p->fade3.multipath.flat, flat(p->fade3.flatFadingMargin));
  EXPECT_DOUBLE_EQ(p->fade6.multipath.flat, flat(p->fade6.flatFadingMargin));
  EXPECT_EQ(p->fade3b.multipath.flat, 0.0) << "no return path";
  const double selective3 =
      FSelectiveFadingProbability(p->fade3.multipath.flat, 20.0, 15.0, 6.3, 30.0, p->fade3.flatFadingMargin, nullptr)
          .Calculate();
  EXPECT_DOUBLE_EQ(p->fade3.multipath.selective, std::max(0.0, selective3));

  // Rain at 7.5 GHz, horizontal polarization, 32 mm/h.
  const double a = FRainAttenuation(30.0, 7.5, 32.0, 0, nullptr).Calculate();
  const double raw = FRainFadingProbability(p->fade3.flatFadingMargin, a, nullptr).Calculate();
  EXPECT_DOUBLE_EQ(p->unavail.rainRaw, raw);
  EXPECT_DOUBLE_EQ(p->unavail.rainHighBer, FRainFading(raw, nullptr).Calculate());
  EXPECT_DOUBLE_EQ(p->unavail.rainDifference, p->unavail.rainLowBer - p->unavail.rainHighBer);

  // One path without diversity: outage = flat + selective at the high BER.
  const MwLinkData& d = link->linkData;
  EXPECT_DOUBLE_EQ(d.totalLength, 30.0);
  EXPECT_DOUBLE_EQ(d.residualBerSum, 1e-12);
  EXPECT_DOUBLE_EQ(d.outageHighBer, p->fade3.multipath.flat + p->fade3.multipath.selective);
  EXPECT_DOUBLE_EQ(d.outageLowBer, std::max(0.0, p->fade6.multipath.selective - p->fade3.multipath.selective) +
                                       std::max(0.0, p->fade6.multipath.flat - p->fade3.multipath.flat) +
                                       std::max(0.0, p->unavail.rainLowBer - p->unavail.rainHighBer));
  EXPECT_DOUBLE_EQ(d.rainUnavailability, raw);
  // 1+0: twice the single structure of 5e-5 failures per hour repaired in 8 h.
  const double x = 8.0 * 5e-5;
  EXPECT_DOUBLE_EQ(d.unavailability, 2.0 * x / (1 + x) * 100);
  // Medium grade class 2 below 280 km, not by distance.
  EXPECT_EQ(d.objectives.highBerObjective, 0.0075);
  EXPECT_EQ(d.objectives.unavailabilityObjective, 0.05);
}

TEST_F(CalculationTest, ABackToBackPathAddsFourAntennasAndItsLegs) {
  // Back-to-back repeaters pay the free-space loss twice: short legs and large repeater antennas.
  auto* p = repeater<MwBackToBackPath>("Haukeli", 5.0, 1.0);
  p->repeaterAntennaA.height = 30.0;
  p->repeaterAntennaB.height = 30.0;
  p->repeaterAntennaA.gain = 44.0;
  p->repeaterAntennaB.gain = 45.0;
  ASSERT_EQ(run(), MwCalculation::kSuccess) << (messages.IsEmpty() ? "" : messages.GetString(0));
  EXPECT_DOUBLE_EQ(p->att.totalAntennaGain, 38.0 + 38.0 + 44.0 + 45.0);
  EXPECT_DOUBLE_EQ(p->geo.beamPathLength, 6.0);
  const double legA = 92.4 + 20 * std::log10(5.0) + 20 * std::log10(7.5);
  const double legB = 92.4 + 20 * std::log10(7.5);
  EXPECT_NEAR(p->attA.freeSpaceAttenuation, legA, 1e-9);
  EXPECT_NEAR(p->att.freeSpaceAttenuation, legA + legB, 1e-9);
  EXPECT_EQ(p->geo.elevationAngle, 0.0) << "only the legs get angles";
  // The path's outage is the sum of its legs.
  EXPECT_DOUBLE_EQ(p->fade3.multipath.flat, p->fadeA3.multipath.flat + p->fadeB3.multipath.flat);
  EXPECT_GT(p->fadeB3.multipath.flat, 0.0);
}

TEST_F(CalculationTest, APlaneReflectorInItsFarAndNearField) {
  struct Case {
    double legA, legB;
    bool farField;
  } cases[] = {{20.0, 3.0, true}, {20.0, 0.5, false}, {0.5, 0.5, false}};
  for (const auto& c : cases) {
    project.Clear();
    SetUp();
    auto* p = repeater<MwPlaneReflectorPath>("Vikersund", c.legA, c.legB);
    p->reflector.height = 30.0;
    p->reflector.area = 36.0;
    p->reflector.largestSide = 6.0;
    p->reflector.projectionAngle = 90.0;
    run();
    // The near leg (the shorter, leg A on ties) is given second, its antenna's diameter and
    // altitude before the far antenna's.
    const bool nearIsB = c.legA > c.legB;
    FRepeaterGainOrLoss expected(c.legA + c.legB, nearIsB ? c.legB : c.legA, 7.5, 36.0, 90.0, 2.4, 130.0, 130.0, 100.0,
                                 nullptr);
    const double gain = expected.Calculate();
    EXPECT_DOUBLE_EQ(p->att.repeaterGain, gain) << c.legA << " " << c.legB;
    EXPECT_EQ(expected._farNearField >= 2.5, c.farField) << c.legA << " " << c.legB;
    EXPECT_DOUBLE_EQ(p->att.totalAntennaGain, 76.0 + gain);
    EXPECT_GT(p->reflector.beamwidth, 0.0);
    const double fslA = FSpaceAttenuation(c.legA, 7.5, nullptr).Calculate();
    const double fslB = FSpaceAttenuation(c.legB, 7.5, nullptr).Calculate();
    if (c.farField) {
      EXPECT_DOUBLE_EQ(p->att.freeSpaceAttenuation, fslA + fslB);
    } else {
      // Near field: only the longer leg, leg A on equal legs.
      EXPECT_DOUBLE_EQ(p->attA.freeSpaceAttenuation, fslA);
      EXPECT_EQ(p->attB.freeSpaceAttenuation, 0.0);
      EXPECT_DOUBLE_EQ(p->att.freeSpaceAttenuation, fslA);
    }
  }
}

TEST_F(CalculationTest, SpaceDiversityChoosesTheSpacingAndGainDifference) {
  // The diversity antenna at A has 2 dB less gain; at B the gain difference is 0.
  struct Case {
    double spacingA, spacingB;
    bool returnPath;
    bool forwardAtA, backwardAtA;
  } cases[] = {
      {10.0, 15.0, false, true, false},  // without a return path the smaller spacing
      {10.0, 15.0, true, false, true},   // forward at B, return at A
      {0.0, 12.0, true, false, false},   // only B has a spacing
      {12.0, 0.0, false, true, false},   // only A has a spacing
  };
  for (const auto& c : cases) {
    project.Clear();
    SetUp();
    MwNormalPath* p = normal();
    p->system.configSpaceDiversity = 1;
    p->system.diversitySpacingA = c.spacingA;
    p->system.diversitySpacingB = c.spacingB;
    p->diversityAntennaA.gain = 36.0;
    project.projectData.generateReturnPath = c.returnPath;
    run();
    auto expected = [&](const MwFadingMargins& r, bool atA) {
      FSpaceDiversity formula(30.0, 7.5, atA ? c.spacingA : c.spacingB, r.flatFadingMargin - (atA ? 2.0 : 0.0),
                              r.multipath.flat, r.multipath.selective, nullptr);
      formula.Calculate();
      return std::pair{formula._flatImproved, formula._selectiveImproved};
    };
    const auto forward = expected(p->fade6, c.forwardAtA);
    EXPECT_DOUBLE_EQ(p->fade6.multipath.spaceDiversityFlat, forward.first) << c.spacingA << " " << c.returnPath;
    EXPECT_DOUBLE_EQ(p->fade6.multipath.spaceDiversitySelective, forward.second) << c.spacingA;
    if (c.returnPath) {
      EXPECT_DOUBLE_EQ(p->fade3b.multipath.spaceDiversityFlat, expected(p->fade3b, c.backwardAtA).first) << c.spacingA;
    }
    // The received level carries the smaller gain difference of the two ends (0 dB at B).
    EXPECT_NEAR(p->att.rxInputLevel, 30.0 - (kFreeSpace30km - 66.0), 1e-9);
  }
}

TEST_F(CalculationTest, RainBelowSevenGigahertzKeepsTheConvertedZero) {
  MwNormalPath* p = normal();
  p->system.frequency.frequency = p->system.frequency.frequency2 = 6.2;
  ASSERT_EQ(run(), MwCalculation::kSuccess);
  EXPECT_EQ(p->unavail.rainRaw, 0.0);
  EXPECT_DOUBLE_EQ(p->unavail.rainHighBer, FRainFading(0.0, nullptr).Calculate());
}

TEST_F(CalculationTest, SetUpFailuresEndThePathAndTheRunGoesOn) {
  auto* broken = new MwNormalPath;
  broken->siteAName = "Nowhere";
  broken->siteBName = "Oslo";
  project.mwoList.emplace_back(broken);  // Add would accept it too; Update would drop it
  auto* wrongRepeater = repeater<MwBackToBackPath>("Oslo", 10.0, 10.0);
  MwNormalPath* good = normal();
  EXPECT_EQ(run(), MwCalculation::kErrors);
  ASSERT_EQ(messages.GetCount(), 2);
  EXPECT_EQ(messages.GetString(0), "ERROR: Nowhere - Oslo, Incomplete path");
  EXPECT_EQ(messages.GetString(1), "ERROR: Drammen - Kongsberg, Must have a passive site!");
  EXPECT_EQ(wrongRepeater->att.freeSpaceAttenuation, 0.0);
  EXPECT_NE(good->att.rxInputLevel, 0.0);
}

// A value that is not a number, taken in by an edit, reaches no stored result: the path fails
// with an error that names it, and what it holds is no result to show.
TEST_F(CalculationTest, AResultThatIsNotANumberIsAnErrorAndNotKept) {
  MwNormalPath* broken = normal();
  broken->antennaA.gain = std::nan("");
  MwNormalPath* good = normal("Drammen", "Kongsberg");
  EXPECT_EQ(run(), MwCalculation::kErrors);
  MwCalculation calculation(&messages, &project);
  calculation.Calculate();
  EXPECT_TRUE(calculation.Failed(broken));
  EXPECT_FALSE(calculation.Failed(good));
  ASSERT_GE(messages.GetCount(), 1);
  EXPECT_EQ(messages.GetString(0),
            "ERROR: Oslo - Drammen, the result total antenna gain is not a finite number (nan)");
  for (double value : {broken->att.totalAntennaGain, broken->att.rxInputLevel, broken->att.rxInputLevelReturn,
                       broken->fade3.flatFadingMargin, broken->fade6.flatFadingMargin,
                       broken->fade3.multipath.flat, broken->unavail.rainHighBer})
    EXPECT_TRUE(std::isfinite(value)) << value;
  EXPECT_NE(good->att.rxInputLevel, 0.0);
}

TEST_F(CalculationTest, TerrainErrorsEndThePath) {
  MwNormalPath* p = normal();
  p->geo.terrainNotKnown = 0;
  p->geo.terrainMountains = 1;
  EXPECT_EQ(run(), MwCalculation::kErrors);
  EXPECT_EQ(messages.GetString(0), "ERROR: Oslo - Drammen, Invalid antenna height for path type Hills");
  EXPECT_EQ(p->unavail.rainRaw, 0.0) << "later steps did not run";
  EXPECT_EQ(project.cLon, 0.0) << "raised before the coefficients are stored";
}

TEST_F(CalculationTest, MessagesAreListedOnceAndCounted) {
  MwNormalPath* p = normal();
  p->feederA.heightPlus10 = 0;
  MwCalculation calculation(&messages, &project, p);
  calculation.Calculate();
  calculation.LoggError("Invalid feeder configuration for site A");  // path is still the given one
  EXPECT_EQ(messages.GetCount(), 1);
  EXPECT_EQ(messages.GetString(0), "ERROR: Oslo - Drammen, Invalid feeder configuration for site A");
  EXPECT_EQ(calculation.ErrorCount(), 1);
  EXPECT_TRUE(calculation.Error());
  EXPECT_EQ(p->feederA.attenuation, 0.0);
}

TEST_F(CalculationTest, AnEmptyProjectSucceeds) {
  MwProject empty;
  MwCalculation calculation(&messages, &empty);
  calculation.Calculate();
  EXPECT_EQ(calculation.FinalStatus(), "Success");
  EXPECT_FALSE(calculation.Error());
  EXPECT_THROW(MwCalculation(nullptr, &empty), XMsg);
  EXPECT_THROW(MwCalculation(&messages, nullptr), XMsg);
}

TEST_F(CalculationTest, LinkGradesWarnAtTheirLengthLimits) {
  struct Case {
    std::int32_t MwLinkData::*grade;
    double distance;
    const char* warning;
    double highBerObjective;
  } cases[] = {
      {&MwLinkData::mediumGradeClass3, 50.0, "Total distance for link is greater than 50 km", 0.002},
      {&MwLinkData::mediumGradeClass3, 49.9, nullptr, 0.002},
      {&MwLinkData::mediumGradeClass1, 280.0, "Total distance for link is greater than 280 km", 0.04 * 280 * 0.0008},
      {&MwLinkData::highGrade, 280.0, nullptr, 0.054 * 280 * 0.0004},
      {&MwLinkData::highGrade, 279.0, nullptr, 0.006},
  };
  for (const auto& c : cases) {
    project.Clear();
    SetUp();
    MwNormalPath* p = normal("Oslo", "Drammen", c.distance);
    MwLink* link = linkOf({p});
    link->linkData.mediumGradeClass2 = 0;
    link->linkData.*c.grade = 1;
    run();
    const std::string warning = std::string("WARNING: Oslo - Drammen, ") + (c.warning ? c.warning : "");
    EXPECT_EQ(messages.Contains(warning), c.warning != nullptr) << c.distance;
    EXPECT_NEAR(link->linkData.objectives.highBerObjective, c.highBerObjective, 1e-15) << c.distance;
  }
}

TEST_F(CalculationTest, ALinkOfAMissingPathWarnsAndLeavesItOut) {
  MwNormalPath* p = normal();
  MwLink* link = linkOf({p});
  link->pathNames.push_back("Gone - Oslo");
  EXPECT_EQ(run(), MwCalculation::kWarnings);
  EXPECT_TRUE(messages.Contains("WARNING: Oslo - Drammen, Path Gone - Oslo is not in the project and is left out of "
                                "the link totals"));
  EXPECT_DOUBLE_EQ(link->linkData.totalLength, 30.0);
}

TEST_F(CalculationTest, CalculatingOneLinkLeavesThePathsAlone) {
  MwNormalPath* p = normal();
  MwLink* link = linkOf({p});
  run();
  const double level = p->att.rxInputLevel;
  p->att.rxInputLevel = 1.0;  // marks the path: a path calculation would overwrite it
  link->linkData.mediumGradeClass2 = 0;
  link->linkData.mediumGradeClass3 = 1;
  p->geo.beamPathLength = 60.0;
  EXPECT_EQ(run(nullptr, link), MwCalculation::kWarnings);
  EXPECT_EQ(p->att.rxInputLevel, 1.0);
  EXPECT_NE(level, 1.0);
  EXPECT_EQ(messages.GetString(0), "WARNING: Oslo - Drammen, Total distance for link is greater than 50 km");
}

TEST(GeoclimaticCoefficients, RegionsAndLatitudes) {
  struct Case {
    double lat, lon, cLon, cLat;
  } cases[] = {{55, 10, 3, 2}, {40, -100, -3, 0}, {-10, -87, 0, 0}, {-20, -60, -3, 0}, {65, 70, 0, 7}, {-57, 20, 3, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(longitudeCoefficient(c.lon, c.lat), c.cLon) << c.lat << " " << c.lon;
    EXPECT_NEAR(latitudeCoefficient(c.lat), c.cLat, 1e-12) << c.lat;
  }
}

TEST(GeoclimaticCoefficients, TerrainCoefficientByFlagsAndAltitude) {
  MwGeographical g;
  g.terrainNotKnown = 0;
  g.terrainPlains = 1;
  EXPECT_EQ(terrainCoefficient(399.9, g), 0.0);
  EXPECT_EQ(terrainCoefficient(400.0, g), 2.5);
  EXPECT_EQ(terrainCoefficient(700.0, g), 5.5);
  g.terrainHills = 1;
  EXPECT_EQ(terrainCoefficient(100.0, g), 1.75);
  g.terrainMountains = 1;
  EXPECT_THROW(terrainCoefficient(100.0, g), XMsg);
  g.terrainPlains = 0;
  EXPECT_EQ(terrainCoefficient(800.0, g), 9.25);
  g.terrainHills = 0;
  EXPECT_EQ(terrainCoefficient(700.0, g), 10.5);
  g.terrainNotKnown = 1;
  EXPECT_EQ(terrainCoefficient(500.0, g), 4.2);
}

}  // namespace
