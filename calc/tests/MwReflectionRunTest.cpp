// The reflection analysis step of the run: what it gives the analysis for a normal path and for
// each leg of a repeater path, where the records go, and how failures are reported. The
// profiles cross level water at sea level between sites on the shore, so that the reflection
// point of each analysis is the one FReflectionDistance gives for the heights the step must pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "calc/MwCalculation.h"
#include "formulas/FReflectionDistance.h"

namespace {

constexpr int kWater = 0, kForest = 2;

// The status texts of the run, in order.
class Statuses : public MwCalculationObserver {
 public:
  void StatusText(const std::string& text) override { texts.push_back(text); }
  std::vector<std::string> reflection() const {
    std::vector<std::string> found;
    for (const std::string& t : texts)
      if (t.starts_with("Calculating reflection")) found.push_back(t);
    return found;
  }
  std::vector<std::string> texts;
};

// Water samples 0.5 km from either end; the end samples come from the sites.
FSampleList overWater(double distance) {
  FSampleList profile;
  profile.Add(std::make_unique<FSample>(0.5, 0.0, FTerrainType(kWater)));
  profile.Add(std::make_unique<FSample>(distance - 0.5, 0.0, FTerrainType(kWater)));
  return profile;
}

void leg(MwGeographical& g, double distance) {
  g.distance = distance;
  g.grazingAngle.profile = overWater(distance);
}

// 7.2 / 7.4 GHz (band 7.5 GHz), antennas of 1.2 m.
void equip(MwPath& p) {
  p.system.frequency.frequency = 7.2;
  p.system.frequency.frequency2 = 7.4;
  p.system.tx.outputPowerA = p.system.tx.outputPowerB = 30.0;
  p.system.rx.thresholdHighBer = -80.0;
  p.system.rx.thresholdLowBer = -76.0;
  for (MwAntenna* a : {&p.antennaA, &p.antennaB, &p.diversityAntennaA, &p.diversityAntennaB}) {
    a->height = 30.0;
    a->gain = 38.0;
    a->diameter = 1.2;
  }
}

class ReflectionRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Sites at the water's edge, the repeaters on islands: their ground counts as water.
    for (const char* name : {"Horten", "Moss"}) add(new MwNormalSite(name, 0.0, MwPosition()));
    add(new MwBackToBackSite("Bastoy", 0.0, MwPosition()));
    add(new MwPlaneReflectorSite("Rauoy", 0.0, MwPosition()));
  }

  void add(MwSite* site) {
    site->terrainType.type = kWater;
    project.Add(site);
  }

  MwNormalPath* normal(double distance = 10.0) {
    auto* p = new MwNormalPath;
    p->siteAName = "Horten";
    p->siteBName = "Moss";
    equip(*p);
    leg(p->geo, distance);
    project.Add(p);
    return p;
  }

  template <class Path>
  Path* repeater(const char* site, double legA, double legB) {
    auto* p = new Path;
    p->siteAName = "Horten";
    p->repeaterSiteName = site;
    p->siteBName = "Moss";
    equip(*p);
    if constexpr (std::is_same_v<Path, MwBackToBackPath>) {
      for (MwAntenna* a : {&p->repeaterAntennaA, &p->repeaterAntennaB}) {
        a->height = 30.0;
        a->gain = 44.0;
        a->diameter = 1.8;
      }
    }
    leg(p->geoA, legA);
    leg(p->geoB, legB);
    p->geo.distance = legA + legB;
    project.Add(p);
    return p;
  }

  void run() {
    MwCalculation calculation(&messages, &project, nullptr, nullptr, &statuses);
    calculation.Calculate();
  }

  bool hasMessage(const std::string& text) const { return messages.Contains(text); }

  MwProject project;
  MessageList messages;
  Statuses statuses;
};

// Every record holds exactly the one reflection point at `point` km (a water crossing).
void expectPointInEveryRecord(const FReflectionAnalysisDataList& list, double point, std::size_t records,
                              const char* name) {
  ASSERT_EQ(list.entries.size(), records) << name;
  for (const auto& record : list.entries) {
    ASSERT_EQ(record->areas.size(), 1u) << name << " k " << record->kFactor;
    EXPECT_NEAR(record->areas[0]->reflectionPoint.distance, point, 1e-9) << name << " k " << record->kFactor;
  }
}

// The reflection point of level water at sea level for antennas `heightA` and `heightB` above it.
double pointOver(double distance, double heightA, double heightB, double k) {
  return FReflectionDistance(7.5, distance, heightA, heightB, k, nullptr).Calculate();
}

TEST_F(ReflectionRunTest, ANormalPathStoresOneRecordPerKFactor) {
  // Antenna A 60 m, B 20 m: the point lies 7.4 km out, on the water 0.5 .. 9.5 km. The path's
  // k factors 1.33 and 0.6 are both in the listed fourteen.
  MwNormalPath* p = normal();
  p->antennaA.height = 60.0;
  p->antennaB.height = 20.0;
  run();
  EXPECT_TRUE(messages.IsEmpty()) << messages.GetString(0);
  EXPECT_EQ(statuses.reflection(), std::vector<std::string>{"Calculating reflection and critical points..."});
  ASSERT_EQ(p->reflectionAnalysis.entries.size(), 14u);
  for (const auto& record : p->reflectionAnalysis.entries) {
    ASSERT_EQ(record->areas.size(), 1u) << record->kFactor;
    EXPECT_DOUBLE_EQ(record->areas[0]->reflectionPoint.distance, pointOver(10, 60, 20, record->kFactor))
        << record->kFactor;
  }
  // Run again: the lists hold this run's records only.
  run();
  ASSERT_EQ(p->reflectionAnalysis.entries.size(), 14u);
  EXPECT_EQ(p->reflectionAnalysis.entries[0]->areas.size(), 1u);
}

TEST_F(ReflectionRunTest, AnEmptyProfileIsAnalysedBetweenTheSites) {
  // The two end samples alone, with the sites' ground: water at B makes the whole path a water
  // segment with its point in the middle; forest at B makes it land that reflects nothing.
  const struct {
    int terrainB;
    std::size_t areas;
  } cases[] = {{kWater, 1}, {kForest, 0}};
  for (const auto& c : cases) {
    project.Clear();
    SetUp();
    MwNormalPath* p = normal();
    p->geo.grazingAngle.profile.Clear();
    project.GetSite("Moss")->terrainType.type = c.terrainB;
    run();
    ASSERT_EQ(p->reflectionAnalysis.entries.size(), 14u) << c.terrainB;
    for (const auto& record : p->reflectionAnalysis.entries)
      ASSERT_EQ(record->areas.size(), c.areas) << c.terrainB << " k " << record->kFactor;
    if (c.areas) {
      EXPECT_EQ(p->reflectionAnalysis.entries[0]->areas[0]->reflectionPoint.distance, 5.0);
    }
  }
}

TEST_F(ReflectionRunTest, ObstaclesStandOnTheProfile) {
  // A 28 m building 1 km out hides the point at 5 km from antenna A (the ray to it passes at
  // 24.3 m there) while staying below the sight line at 30 m.
  MwNormalPath* p = normal();
  p->geo.grazingAngle.profile.Add(
      std::make_unique<FSampleObject>(1.0, 0.05, 28.0, true, FTerrainType(FTerrainType::kBuildUpArea)));
  run();
  ASSERT_EQ(p->reflectionAnalysis.entries.size(), 14u);
  for (const auto& record : p->reflectionAnalysis.entries)
    for (const auto& area : record->areas) EXPECT_NE(area->reflectionPoint.distance, 5.0) << record->kFactor;
  EXPECT_EQ(p->geo.grazingAngle.profile.samples.size(), 2u) << "the stored profile stays as it was";
}

TEST_F(ReflectionRunTest, BackToBackLegsRunInOrderIntoTheirOwnLists) {
  // Leg A: antenna A 60 m towards the repeater's antenna A at 20 m over 6 km. Leg B: the
  // repeater's antenna B at 50 m towards antenna B at 30 m over 10 km, with its own nominal k
  // 4/3, which adds a fifteenth record to leg B only.
  auto* p = repeater<MwBackToBackPath>("Bastoy", 6.0, 10.0);
  p->antennaA.height = 60.0;
  p->repeaterAntennaA.height = 20.0;
  p->repeaterAntennaB.height = 50.0;
  p->geoB.grazingAngle.profileAnalysis.kFactor1 = 4.0 / 3;
  run();
  EXPECT_EQ(statuses.reflection(),
            (std::vector<std::string>{"Calculating reflection and critical points leg A...",
                                      "Calculating reflection and critical points leg B..."}));
  ASSERT_EQ(p->reflectionAnalysis.entries.size(), 14u);
  ASSERT_EQ(p->reflectionAnalysisB.entries.size(), 15u);
  for (const auto& record : p->reflectionAnalysis.entries)
    EXPECT_DOUBLE_EQ(record->areas.at(0)->reflectionPoint.distance, pointOver(6, 60, 20, record->kFactor));
  for (const auto& record : p->reflectionAnalysisB.entries)
    EXPECT_DOUBLE_EQ(record->areas.at(0)->reflectionPoint.distance, pointOver(10, 50, 30, record->kFactor));
}

TEST_F(ReflectionRunTest, AFailingLegLeavesTheOtherLegToRun) {
  // Without the repeater's antenna towards A, leg A has no antenna at its B side.
  auto* p = repeater<MwBackToBackPath>("Bastoy", 6.0, 10.0);
  p->repeaterAntennaA.diameter = 0.0;
  run();
  EXPECT_TRUE(hasMessage(
      "WARNING: Horten - Moss, The diameter of the antenna of site B is less than or equal to 0 m"));
  EXPECT_TRUE(p->reflectionAnalysis.entries.empty());
  expectPointInEveryRecord(p->reflectionAnalysisB, 5.0, 14, "leg B");
}

TEST_F(ReflectionRunTest, APlaneReflectorHasNoAntennaDiameterOnEitherLeg) {
  auto* p = repeater<MwPlaneReflectorPath>("Rauoy", 6.0, 10.0);
  p->reflector.height = 30.0;
  p->reflector.area = 36.0;
  p->reflector.largestSide = 6.0;
  p->reflector.projectionAngle = 90.0;
  run();
  EXPECT_TRUE(hasMessage(
      "WARNING: Horten - Moss, The diameter of the antenna of site B is less than or equal to 0 m"));
  EXPECT_TRUE(hasMessage(
      "WARNING: Horten - Moss, The diameter of the antenna of site A is less than or equal to 0 m"));
  EXPECT_EQ(statuses.reflection().size(), 2u);
  EXPECT_TRUE(p->reflectionAnalysis.entries.empty());
  EXPECT_TRUE(p->reflectionAnalysisB.entries.empty());
}

TEST_F(ReflectionRunTest, CombinedDiversityCountsOnNormalPathsOnly) {
  // Both kinds of diversity show in the areas: the path difference at frequency 2 and the
  // effectiveness of the spacing.
  const struct {
    const char* name;
    bool backToBack;
    int frequency, space, combined2, combined4;
    bool expected;
  } cases[] = {
      {"normal, 2 receivers", false, 0, 0, 1, 0, true},
      {"normal, 4 receivers", false, 0, 0, 0, 1, true},
      {"normal, without diversity", false, 0, 0, 0, 0, false},
      {"back-to-back, 2 receivers", true, 0, 0, 1, 0, false},
      {"back-to-back, frequency and space diversity", true, 1, 1, 0, 0, true},
  };
  for (const auto& c : cases) {
    project.Clear();
    SetUp();
    MwPath* p =
        c.backToBack ? static_cast<MwPath*>(repeater<MwBackToBackPath>("Bastoy", 10.0, 10.0)) : normal();
    p->system.configFrequencyDiversity = c.frequency;
    p->system.configSpaceDiversity = c.space;
    p->system.configCombined2Rx = c.combined2;
    p->system.configCombined4Rx = c.combined4;
    p->system.diversitySpacingA = p->system.diversitySpacingB = 6.0;
    run();
    ASSERT_FALSE(p->reflectionAnalysis.entries.empty()) << c.name;
    const FReflectionArea& a = *p->reflectionAnalysis.entries[0]->areas.at(0);
    EXPECT_EQ(a.waveDifferenceFactor2 != 0, c.expected) << c.name;
    EXPECT_EQ(a.effectivenessA != 0, c.expected) << c.name;
  }
}

TEST_F(ReflectionRunTest, AShortPathWarnsAndStoresNothing) {
  MwNormalPath* p = normal(0.15);
  p->geo.grazingAngle.profile.Clear();
  run();
  EXPECT_TRUE(hasMessage(
      "WARNING: Horten - Moss, Path distance is shorter than 200 m, no profile analysis or clearance "
      "calculation is performed"));
  EXPECT_TRUE(p->reflectionAnalysis.entries.empty());
}

TEST_F(ReflectionRunTest, WithTheModeOffTheStepDoesNotRun) {
  MwNormalPath* p = normal();
  project.projectData.reflectionAnalysisMode = 0;
  run();
  EXPECT_TRUE(statuses.reflection().empty());
  EXPECT_TRUE(p->reflectionAnalysis.entries.empty());
}

}  // namespace
