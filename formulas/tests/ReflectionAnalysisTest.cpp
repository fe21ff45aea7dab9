// The reflection and critical point analysis of a terrain profile. Most paths are 10 km long over
// level ground at sea level with antennas 30 m high at 10 GHz; the reflection geometry of such a
// path is worked out in ReflectionDistanceTest (point at 5 km, and its path difference, spacing
// and angles).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "formulas/FEarthBulge.h"
#include "formulas/FReflectionAnalysis.h"
#include "formulas/tests/FormulaTesting.h"

namespace {

constexpr int kWater = 0, kForest = 2, kMeadow = 5, kSand = 6, kRock = 7;
constexpr double kStandardK = 4.0 / 3;

FSampleList profileOf(std::initializer_list<FSample> samples) {
  FSampleList profile;
  for (const FSample& s : samples) profile.Add(std::make_unique<FSample>(s));
  return profile;
}

FSample at(double distance, double height, int terrain) {
  return FSample(distance, height, FTerrainType(terrain));
}

// Level ground over the whole path.
FSampleList level(int terrain) { return profileOf({at(0, 0, terrain), at(10, 0, terrain)}); }

struct Inputs {
  double heightA = 30, heightB = 30;  // m
  double nominalK = 1.33, minimumK = 0.5;
  double diameterA = 1.2, diameterB = 1.2;  // m
  double spacingA = 0, spacingB = 0;        // m
  bool frequencyDiversity = false, spaceDiversity = false;
};

class ReflectionAnalysisTest : public ::testing::Test {
 protected:
  ReflectionAnalysisTest() {
    frequencies.frequency = 10;
    frequencies.frequency2 = 10.5;
    frequencies.bandFrequency = 10;
  }

  // An analysis of the profile over the distance of its last sample.
  FReflectionAnalysis analysis(FSampleList profile, const Inputs& in = {}, std::ostream* log = nullptr) {
    const double distance = profile.samples.empty() ? 10 : profile.samples.back().distance;
    return FReflectionAnalysis(&profile, &results, in.heightA, in.heightB, distance, in.nominalK, in.minimumK,
                               &frequencies, in.diameterA, in.diameterB, in.spacingA, in.spacingB,
                               in.frequencyDiversity, in.spaceDiversity, log);
  }

  // An analysis stopped at one segment and k factor, for the steps that work on its areas: the
  // level 10 km path with the reflection point at 5 km (unless changed), k 4/3.
  FReflectionAnalysis atSegment(FSampleList profile, const Inputs& in = {}) {
    FReflectionAnalysis a = analysis(std::move(profile), in);
    a._x2 = a._distance;
    a._kFactor = kStandardK;
    a._heightA = a._altitudeA + in.heightA;
    a._heightB = a._altitudeB + in.heightB;
    a._reflectionDistance = a._distance / 2;
    return a;
  }

  std::vector<double> kFactors() const {
    std::vector<double> ks;
    for (const auto& r : results.entries) ks.push_back(r->kFactor);
    return ks;
  }

  MwFrequency frequencies;
  FReflectionAnalysisDataList results;
};

FReflectionArea area(double start, double end, double point) {
  FReflectionArea a;
  a.areaStart.distance = start;
  a.areaEnd.distance = end;
  a.reflectionPoint.distance = point;
  return a;
}

void add(FReflectionAnalysisData& data, const FReflectionArea& a) {
  data.Add(std::make_unique<FReflectionArea>(a));
}

TEST_F(ReflectionAnalysisTest, RefusesBeforeAddingAnyRecord) {
  const struct {
    const char* name;
    FSampleList profile;
    double band;
    Inputs in;
    const char* raised;
  } cases[] = {
      {"no band frequency", level(kWater), 0, {}, "error 2511"},
      {"no antenna at A", level(kWater), 10, {.diameterA = 0}, "warning 2532"},
      {"no antenna at B", level(kWater), 10, {.diameterB = 0}, "warning 2533"},
      {"a path of 150 m", profileOf({at(0, 0, kWater), at(0.15, 0, kWater)}), 10, {}, "warning 2196"},
      {"no samples", FSampleList(), 10, {}, "error 2190"},
      // The 40 m hill rises above the level sight line at 30 m.
      {"a hill between the antennas",
       profileOf({at(0, 0, kMeadow), at(5, 40, kForest), at(10, 0, kWater)}),
       10,
       {},
       "warning 2197"},
  };
  for (const auto& c : cases) {
    frequencies.bandFrequency = c.band;
    FReflectionAnalysis a = analysis(c.profile, c.in);
    EXPECT_EQ(Raised(a), c.raised) << c.name;
    EXPECT_TRUE(results.entries.empty()) << c.name;
    EXPECT_EQ(StoredResult(a), 0.0) << c.name;
  }
}

TEST_F(ReflectionAnalysisTest, AnalysesTheListedKFactorsThenTheNominalAndTheMinimum) {
  const std::vector<double> listed = {0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.33, 1.5, 1.75, 2.0, 2.5, 5.0};
  const struct {
    double nominalK, minimumK;
    std::vector<double> added;
  } cases[] = {
      {1.33, 0.5, {}},                  // both listed already: 14 records
      {kStandardK, 0.5, {kStandardK}},  // 4/3 is not 1.33: 15
      {kStandardK, 0.58, {kStandardK, 0.58}},
  };
  for (const auto& c : cases) {
    results.Flush();
    // Two segments: the second finds the list complete and adds to the same records.
    FReflectionAnalysis a = analysis(profileOf({at(0, 0, kWater), at(4, 0, kWater), at(10, 0, kWater)}),
                                     {.nominalK = c.nominalK, .minimumK = c.minimumK});
    a.Calculate();
    std::vector<double> expected = listed;
    expected.insert(expected.end(), c.added.begin(), c.added.end());
    EXPECT_EQ(a._kFactors, expected) << c.nominalK;
    EXPECT_EQ(kFactors(), expected) << c.nominalK;
  }
}

TEST_F(ReflectionAnalysisTest, WaterReflectsAtThePointOfItsOwnSegment) {
  const struct {
    const char* name;
    FSampleList profile;
    bool point;
  } cases[] = {
      // The reflection point at 5 km lies in the water segment 4 .. 10 km.
      {"inside", profileOf({at(0, 0, kForest), at(4, 0, kForest), at(10, 0, kWater)}), true},
      // It lies in the forest, outside the water segment 6 .. 10 km: no record gets an area.
      {"outside", profileOf({at(0, 0, kForest), at(6, 0, kForest), at(10, 0, kWater)}), false},
  };
  for (const auto& c : cases) {
    results.Flush();
    FReflectionAnalysis a = analysis(c.profile);
    a.Calculate();
    ASSERT_EQ(results.entries.size(), 14u) << c.name;
    for (const auto& record : results.entries) {
      ASSERT_EQ(record->areas.size(), c.point ? 1u : 0u) << c.name << " k " << record->kFactor;
      EXPECT_EQ(record->lineOfSight, c.point) << c.name << " k " << record->kFactor;
      if (!c.point) continue;
      const FReflectionArea& p = *record->areas[0];
      EXPECT_EQ(p.areaStart.distance, 5.0);
      EXPECT_EQ(p.areaEnd.distance, 5.0);
      EXPECT_EQ(p.reflectionPoint.distance, 5.0);
      EXPECT_TRUE(p.areaOpen);
      // The point lies on the level sea, raised by the bulge 25 / (12.74 k).
      EXPECT_NEAR(p.reflectionPoint.height, 25 * kBulgePerKm2 / record->kFactor, 1e-9) << record->kFactor;
    }
  }
  // At k = 1.33 (1.475 m of bulge, close to the 4/3 of ReflectionDistanceTest): path difference
  // 28.5245^2 / 150 = 5.42434 wavelengths, spacing 75 / 28.5245 = 2.62931 m, which a 1.2 m
  // antenna fits in; angle (6 - 5 / (12.74 * 1.33)) * 0.0572958 = 0.326867 deg.
  results.Flush();
  analysis(profileOf({at(0, 0, kForest), at(4, 0, kForest), at(10, 0, kWater)})).Calculate();
  const FReflectionArea& p = *results.GetAnalysisDataWithKFactor(1.33)->areas[0];
  EXPECT_NEAR(p.waveDifferenceFactor, 5.42434, 1e-5);
  EXPECT_NEAR(p.optimumSpaceA, 2.62931, 1e-5);
  EXPECT_NEAR(p.optimumSpaceB, 2.62931, 1e-5);
  EXPECT_NEAR(p.reflectionPoint.discriminationA.angle, 0.326867, 1e-6);
  EXPECT_NEAR(p.reflectionPoint.discriminationB.angle, 0.326867, 1e-6);
  EXPECT_EQ(p.waveDifferenceFactor2, 0.0) << "no frequency diversity";
  EXPECT_EQ(p.effectivenessA, 0.0) << "no space diversity";
}

TEST_F(ReflectionAnalysisTest, AHillShieldsThePointFromAnAntenna) {
  // Seen from antenna A (30 m) the ray down to the point at 5 km (bulge 1.47 m at k 4/3) passes
  // 1 km out at 30 - 28.53 / 5 = 24.3 m; a 26 m rock there (bulge 0.53 m) blocks it at every k,
  // a 20 m one at none. The same towards antenna B, 1 km before it. All stay below the sight line.
  const struct {
    double where, hill;  // km, m
    bool shielded;
  } cases[] = {{1, 20, false}, {1, 26, true}, {9, 20, false}, {9, 26, true}};
  for (const auto& c : cases) {
    results.Flush();
    analysis(profileOf({at(0, 0, kWater), at(c.where - 0.1, 0, kWater), at(c.where, c.hill, kRock),
                        at(c.where + 0.1, 0, kRock), at(10, 0, kWater)}))
        .Calculate();
    ASSERT_EQ(results.entries.size(), 14u);
    for (const auto& record : results.entries) {
      const bool point = std::any_of(record->areas.begin(), record->areas.end(),
                                     [](const auto& a) { return a->reflectionPoint.distance == 5.0; });
      EXPECT_EQ(point, !c.shielded) << c.hill << " m at " << c.where << " km, k " << record->kFactor;
    }
  }
}

TEST_F(ReflectionAnalysisTest, TheSightTestsFollowTheSegmentAndTheAntennasAsTheyChange) {
  // One analysis, its segment and antennas changed between the tests: the 10 km level path at k
  // 4/3 (bulge 1.47 m at 5 km), ground at 5 km = y2 / 2 + 1.47 m, sight line at the antenna tops.
  FReflectionAnalysis a = atSegment(level(kWater));
  const struct {
    double y2, antennas;  // m
    bool below;
  } steps[] = {{0, 30, true},  {100, 30, false}, {0, 30, true},
               {40, 30, true}, {40, 10, false},  {0, 10, true}};
  for (const auto& step : steps) {
    a._y2 = step.y2;
    a._antennaHeightA = a._antennaHeightB = step.antennas;
    EXPECT_EQ(a.IsBelowSightLine(5), step.below)
        << "segment end " << step.y2 << " m, antennas " << step.antennas;
  }
}

TEST_F(ReflectionAnalysisTest, ALandAreaSplitsIntoRunsOfReflectiveGround) {
  // Meadow to 1.05 km, forest to 1.55, sand to 2.55, rock to 3.05, meadow to 5. The area 0.2 ..
  // 3.95 is scanned every 0.1 km: a run opens on reflective ground and closes at the first
  // scattering position, widened by one step into it (1.1 -> 1.2, 2.6 -> 2.7); the scan goes on
  // two steps later. The last run is still open at 3.9 and closes at 4.0. A run holds the
  // reflection point only when the point lies on it.
  const struct {
    double point;  // km, the segment's reflection point
    double first, second, third;
  } cases[] = {
      {0.8, 0.8, 0, 0},
      {2.0, 0, 2.0, 0},
      {3.5, 0, 0, 3.5},
  };
  for (const auto& c : cases) {
    FReflectionAnalysis a =
        atSegment(profileOf({at(0, 0, kMeadow), at(1.05, 0, kMeadow), at(1.55, 0, kForest),
                             at(2.55, 0, kSand), at(3.05, 0, kRock), at(5, 0, kMeadow)}));
    a._reflectionDistance = c.point;
    add(a._currentData, area(0.2, 3.95, c.point));
    a.reflectiveTerrain();
    const auto& areas = a._currentData.areas;
    ASSERT_EQ(areas.size(), 3u) << c.point;
    const struct {
      double start, end, point;
      bool open;
    } runs[] = {{0.2, 1.2, c.first, false}, {1.6, 2.7, c.second, false}, {3.1, 4.0, c.third, true}};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_NEAR(areas[i]->areaStart.distance, runs[i].start, 1e-9) << c.point << " run " << i;
      EXPECT_NEAR(areas[i]->areaEnd.distance, runs[i].end, 1e-9) << c.point << " run " << i;
      EXPECT_EQ(areas[i]->reflectionPoint.distance, runs[i].point) << c.point << " run " << i;
      EXPECT_EQ(areas[i]->areaOpen, runs[i].open) << c.point << " run " << i;
    }
  }
}

TEST_F(ReflectionAnalysisTest, PointsAndAreasOfTheReflectiveGround) {
  // Meadow to 4 km, then water.
  const struct {
    const char* name;
    FReflectionArea in;
    bool shielded;
    std::vector<double> kept;  // start, end, point of the area that stays; empty: none
  } cases[] = {
      {"a point on meadow", area(3, 3, 3), false, {3, 3, 3}},
      {"a point at the first sample, where the ground is not known", area(0, 0, 0), false, {}},
      {"a shielded area", area(2, 3, 0), true, {}},
      // Water 0.01 km into the area makes it the reflection point alone.
      {"an area reaching the water", area(3.5, 6, 5), false, {5, 5, 5}},
  };
  for (const auto& c : cases) {
    FReflectionAnalysis a = atSegment(profileOf({at(0, 0, kForest), at(4, 0, kMeadow), at(10, 0, kWater)}));
    FReflectionArea in = c.in;
    in.shielded = c.shielded;
    a._currentData.areas.push_back(std::make_unique<FReflectionArea>(in));
    a.reflectiveTerrain();
    ASSERT_EQ(a._currentData.areas.size(), c.kept.empty() ? 0u : 1u) << c.name;
    if (c.kept.empty()) continue;
    const FReflectionArea& out = *a._currentData.areas[0];
    EXPECT_EQ(out.areaStart.distance, c.kept[0]) << c.name;
    EXPECT_EQ(out.areaEnd.distance, c.kept[1]) << c.name;
    EXPECT_EQ(out.reflectionPoint.distance, c.kept[2]) << c.name;
    EXPECT_TRUE(out.areaOpen) << c.name;
  }
}

TEST_F(ReflectionAnalysisTest, PointsByThePathEndsAndAreasReachingThemAreDropped) {
  const struct {
    const char* name;
    FReflectionArea in;
    bool kept;
  } cases[] = {
      {"a point 50 m from A", area(0.05, 0.05, 0.05), false},
      {"a point 50 m from B", area(9.95, 9.95, 9.95), false},
      {"a point off the reflective ground", area(3, 3, 0), false},
      {"a point 100 m from A", area(0.1, 0.1, 0.1), true},
      {"an area beyond B", area(9.5, 10.05, 0), false},
      {"an area reaching B", area(9.5, 10, 0), false},
      {"an area starting at A", area(0, 0.5, 0), false},
      {"an area with its point beyond B", area(8, 9, 10.05), false},
      {"an area without the point", area(2, 3, 0), true},
  };
  for (const auto& c : cases) {
    FReflectionAnalysis a = atSegment(level(kMeadow));
    add(a._currentData, c.in);
    EXPECT_EQ(Raised([&] { a.reflectionAnalysis(); }), "none") << c.name;
    EXPECT_EQ(a._currentData.areas.size(), c.kept ? 1u : 0u) << c.name;
  }
}

TEST_F(ReflectionAnalysisTest, TheOptimumSpacingIsMultipliedUntilTheAntennaFits) {
  // k = 1/12.74 makes the fall of the surface over x km x^2 m. Antennas 272 m above the level
  // ground of an 8 km path with the point in the middle are 256 m above the tangent plane; at
  // 9.375 GHz (lambda 0.032 m) the optimum spacing is 0.032 * 8000 / (4 * 256) = 0.25 m. It is
  // multiplied by 3, 5, 7 ... while the antenna diameter is larger.
  const struct {
    double diameter, spacing;  // m
  } cases[] = {
      {0.2, 0.25}, {0.25, 0.25},  // fits, also exactly
      {0.7, 0.75}, {0.75, 0.75},  // 0.25 * 3; 0.75 is not larger than 0.75
      {0.8, 3.75}, {3.75, 3.75},  // 0.25 * 3 * 5
      {4, 26.25},  {27, 236.25},  // * 7, * 9
  };
  frequencies.frequency = frequencies.bandFrequency = 9.375;
  for (const auto& c : cases) {
    FReflectionAnalysis a =
        atSegment(profileOf({at(0, 0, kWater), at(8, 0, kWater)}),
                  {.heightA = 272, .heightB = 272, .diameterA = c.diameter, .diameterB = 0.2});
    a._kFactor = kBulgePerKm2;
    add(a._currentData, area(4, 4, 4));
    a.reflectionAnalysis();
    ASSERT_EQ(a._currentData.areas.size(), 1u);
    EXPECT_EQ(a._currentData.areas[0]->optimumSpaceA, c.spacing) << c.diameter;
    EXPECT_EQ(a._currentData.areas[0]->optimumSpaceB, 0.25) << c.diameter;
  }
}

TEST_F(ReflectionAnalysisTest, AnAntennaBelowTheTangentPlaneLeavesNoArea) {
  // As above, but one antenna only 10 m high: 16 m below the tangent plane at the point, so no
  // ray reflected there reaches it and its spacing is negative. The point is dropped and the
  // error raised after the other areas are evaluated: the area 1 .. 2 km without the point gets
  // the heights of the level ground raised by the bulge, 1 * 7 = 7 m and 2 * 6 = 12 m.
  const struct {
    double heightA, heightB;
    const char* raised;
  } cases[] = {{272, 10, "error 2534"}, {10, 272, "error 2535"}};
  frequencies.frequency = frequencies.bandFrequency = 9.375;
  for (const auto& c : cases) {
    FReflectionAnalysis a = atSegment(profileOf({at(0, 0, kWater), at(8, 0, kWater)}),
                                      {.heightA = c.heightA, .heightB = c.heightB});
    a._kFactor = kBulgePerKm2;
    add(a._currentData, area(0.5, 0.5, 0.5));
    add(a._currentData, area(1, 2, 0));
    EXPECT_EQ(Raised([&] { a.reflectionAnalysis(); }), c.raised);
    EXPECT_FALSE(a._currentData.lineOfSight);
    ASSERT_EQ(a._currentData.areas.size(), 1u);
    EXPECT_EQ(a._currentData.areas[0]->areaStart.distance, 1.0);
    EXPECT_NEAR(a._currentData.areas[0]->areaStart.height, 7, 1e-12);
    EXPECT_NEAR(a._currentData.areas[0]->areaEnd.height, 12, 1e-12);
  }
}

TEST_F(ReflectionAnalysisTest, APlaneWithTheAntennasOnEitherSideReflectsNothing) {
  // Antenna tops at 266 + 40 = 306 m and 100 + 40 = 140 m; the level stretch 2 .. 4 km at 223 m
  // lies 83 m below the one and 83 m above the other, as whole-metre elevation data easily gives.
  // No ray between the antennas is reflected by it, and the rest of the path is still analysed.
  FReflectionAnalysis a = analysis(profileOf({at(0, 266, kMeadow), at(2, 223, kMeadow), at(4, 223, kMeadow),
                                              at(6, 150, kWater), at(10, 100, kMeadow)}),
                                   {.heightA = 40, .heightB = 40});
  EXPECT_EQ(Raised(a), "none");
  EXPECT_EQ(results.entries.size(), 14u) << "a record for every k factor";
  for (const auto& record : results.entries)
    for (const auto& found : record->areas) {
      EXPECT_FALSE(found->reflectionPoint.distance > 2 && found->reflectionPoint.distance < 4)
          << "k " << record->kFactor << ": " << found->reflectionPoint.distance << " km";
    }
}

TEST_F(ReflectionAnalysisTest, DiversityAddsTheSecondPathDifferenceAndTheEffectiveness) {
  // The point at 5 km of the level path at k 1.33, tangent heights 28.5245 m. At 10.5 GHz the
  // path difference grows with the frequency: 5.42434 * 1.05 = 5.69556. A 6 m spacing: the
  // effectiveness formula gives 28.5245 * 0.002 * 10 * 6 / 0.3 / 10 = 1.14098, of which the
  // fraction 0.14098 is stored.
  results.Flush();
  analysis(profileOf({at(0, 0, kForest), at(4, 0, kForest), at(10, 0, kWater)}),
           {.spacingA = 6, .spacingB = 6, .frequencyDiversity = true, .spaceDiversity = true})
      .Calculate();
  const FReflectionArea& p = *results.GetAnalysisDataWithKFactor(1.33)->areas[0];
  EXPECT_NEAR(p.waveDifferenceFactor2, 5.42434 * 1.05, 1e-5);
  EXPECT_NEAR(p.effectivenessA, 0.14098, 1e-5);
  EXPECT_NEAR(p.effectivenessB, 0.14098, 1e-5);
}

TEST_F(ReflectionAnalysisTest, TheCriticalPointIsTheSmallestClearanceInFirstZoneRadii) {
  // Forest, with a hill of 10 m at 4 km; resampled every 2 km: 2 km at 5 m, 4 km at 10 m, 6 km at
  // 6.67 m, 8 km at 3.33 m. First zone radius 17.3 sqrt(d1 d2 / (10 * 10)): 6.92 m at 2 and 8 km,
  // 8.4752 m at 4 and 6 km. Clearance in radii (30 - h - bulge) / F1 at k 4/3: 3.48, 2.19, 2.59,
  // 3.72: the hill. Margin 30 - 8.4752 - 10 - 24 / (12.74 k) m.
  const struct {
    const char* name;
    FSampleList profile;
  } cases[] = {
      {"one hill", profileOf({at(0, 0, kForest), at(4, 10, kForest), at(10, 0, kForest)})},
      // 4 m from A, inside the near field of the antenna (14.6 / 300 / 10 km = 4.9 m), the mast
      // foot at 29.9 m is no obstacle.
      {"and a mast foot", profileOf({at(0, 0, kForest), at(0.004, 29.9, kForest), at(0.005, 0, kForest),
                                     at(4, 10, kForest), at(10, 0, kForest)})},
      // The same hill sampled every km, taken as it is: no sample between lies closer to the ray.
      {"sampled every km",
       profileOf({at(0, 0, kForest), at(1, 2.5, kForest), at(2, 5, kForest), at(3, 7.5, kForest),
                  at(4, 10, kForest), at(5, 10 - 10.0 / 6, kForest), at(6, 10 - 20.0 / 6, kForest),
                  at(7, 5, kForest), at(8, 10 - 40.0 / 6, kForest), at(9, 10 - 50.0 / 6, kForest),
                  at(10, 0, kForest)})},
  };
  const struct { double k, margin; } margins[] = {{0.5, 7.757105}, {kStandardK, 10.111893}, {5.0, 11.147999}};
  for (const auto& c : cases) {
    results.Flush();
    analysis(c.profile, {.nominalK = kStandardK}).Calculate();
    for (const auto& m : margins) {
      const FReflectionAnalysisData* record = results.GetAnalysisDataWithKFactor(m.k);
      ASSERT_NE(record, nullptr) << m.k;
      EXPECT_EQ(record->criticalDistance, 4.0) << c.name << " k " << m.k;
      EXPECT_NEAR(record->fresnelRadius, 8.475235, 1e-6) << c.name << " k " << m.k;
      EXPECT_NEAR(record->fresnelMargin, m.margin, 1e-6) << c.name << " k " << m.k;
      EXPECT_FALSE(record->lineOfSight) << "forest reflects nothing";
    }
  }
}

// Every field of the records, numbers as hex floats: equal texts are equal to the last bit.
std::string fields(const FReflectionAnalysisDataList& results) {
  std::ostringstream out;
  out << std::hexfloat;
  const auto point = [&out](const FReflectionPoint& p) {
    out << " " << p.distance << " " << p.height << " " << p.discriminationA.angle << " "
        << p.discriminationB.angle;
  };
  for (const auto& r : results.entries) {
    out << "k " << r->kFactor << " " << r->criticalDistance << " " << r->fresnelRadius << " "
        << r->fresnelMargin << " " << r->lineOfSight << "\n";
    for (const auto& a : r->areas) {
      point(a->areaStart);
      point(a->reflectionPoint);
      point(a->areaEnd);
      out << " " << a->waveDifferenceFactor << " " << a->waveDifferenceFactor2 << " " << a->optimumSpaceA
          << " " << a->optimumSpaceB << " " << a->effectivenessA << " " << a->effectivenessB << " "
          << a->areaOpen << "\n";
    }
  }
  return out.str();
}

TEST_F(ReflectionAnalysisTest, ALogChangesNoResult) {
  // Without a log the analysis spares the steps whose outcome it can tell beforehand (a
  // segment whose reflection area lies outside it); with one it takes every step. Rolling
  // ground between sites on hill tops, as an elevation model gives it, and ground of whole metres
  // with walls.
  const auto rolling = [](double distance, double step) {
    FSampleList profile;
    const int n = int(std::lround(distance / step));
    for (int i = 0; i <= n; ++i) {
      const double x = i == n ? distance : i * step;
      const double edge = std::min(x, distance - x);
      const double hill = std::exp(-edge / 1.5);
      const double wave = 60 * std::sin(x / 3.1) + 25 * std::sin(x / 0.71) + 8 * std::sin(x / 0.13);
      static constexpr int kTerrain[] = {kMeadow, kForest, kWater, kMeadow, kRock, kForest, kSand, kWater};
      const int terrain = edge < 3 ? kMeadow : kTerrain[int(x / 0.9) % 8];
      profile.Add(at(x, terrain == kWater ? 100 : 150 + 450 * hill + wave * (1 - hill), terrain));
    }
    return profile;
  };
  // A valley of whole metres, walls of rock on its sides.
  FSampleList walls;
  unsigned seed = 21;
  for (int i = 0; i <= 300; ++i) {
    seed = seed * 1103515245 + 12345;
    const double x = i * 0.04;
    const double valley = 3 * (x - 6) * (x - 6);
    walls.Add(at(x, std::round(100 + valley) + double(seed >> 16 & 3),
                 int(seed >> 8 & 7) == 2 ? kForest : kMeadow));
    if (i % 37 == 5 && std::fabs(x - 6) > 2)
      walls.Add(at(x, std::round(120 + valley) + double(seed >> 20 & 15), kRock));
  }
  const struct {
    const char* name;
    FSampleList profile;
    Inputs in;
  } cases[] = {
      {"rolling, samples every 34 m",
       rolling(10, 0.034),
       {.heightA = 40, .heightB = 40, .nominalK = kStandardK}},
      // Tilted planes that reflect close to their segment.
      {"rolling, samples every 100 m",
       rolling(10, 0.1),
       {.heightA = 40, .heightB = 35, .nominalK = kStandardK}},
      {"whole metres with walls",
       std::move(walls),
       {.heightA = 60,
        .heightB = 45,
        .spacingA = 12,
        .spacingB = 10,
        .frequencyDiversity = true,
        .spaceDiversity = true}},
  };
  for (const auto& c : cases) {
    results.Flush();
    const double last = analysis(c.profile, c.in).Calculate();  // the last reflection distance
    const std::string unlogged = fields(results);
    std::size_t areas = 0;
    for (const auto& r : results.entries) areas += r->areas.size();
    EXPECT_GT(areas, 0u) << c.name << ": the ground reflects somewhere";
    results.Flush();
    std::ostringstream log;
    EXPECT_EQ(analysis(c.profile, c.in, &log).Calculate(), last) << c.name;
    EXPECT_EQ(unlogged, fields(results)) << c.name;
  }
}

TEST_F(ReflectionAnalysisTest, LogOfALevelSeaPath) {
  // The head, then segment 1 at k 0.5: tangent heights 30 - 25 / 6.37 = 26.0754 m, path
  // difference 26.0754^2 / 150 = 4.53283, spacing 75 / 26.0754 = 2.87628 m, angles
  // (6 - 5 / 6.37) mrad = 0.298802 deg.
  std::ostringstream log;
  analysis(level(kWater), {}, &log).Calculate();
  const std::string head =
      "  Calculating Reflection Analysis\n"
      "  ===============================\n\n"
      "    Distance             = 10 km\n"
      "    Band frequency       = 10 GHz\n"
      "    Frequency 1          = 10 GHz\n"
      "    Frequency 2          = 10.5 GHz\n"
      "    Height A             = 30 m\n"
      "    Height B             = 30 m\n"
      "    Antenna diameter A   = 1.2 m\n"
      "    Antenna diameter B   = 1.2 m\n"
      "    Antenna spacing A    = 0 m\n"
      "    Antenna spacing B    = 0 m\n"
      "    nom k factor         = 1.33\n"
      "    min k factor         = 0.5\n\n"
      "    Space diversity      = 0\n"
      "    Freq diversity       = 0\n"
      "    Number of samples    = 2\n\n"
      "    Calculating segment  = 1\n"
      "    x1 -> x2             = 0 -> 10\n"
      "    y1 -> y2             = 0 -> 0\n\n";
  const std::string area =
      "    A                    = 5 km\n"
      "    Middle               = 5 km\n"
      "    B                    = 5 km\n\n";
  const std::string firstK =
      "\n    k factor             = 0.5\n"
      "    =====================================\n"
      "\n    Calculating antenna heights...\n"
      "    Height A             = 30 m\n"
      "    Height B             = 30 m\n"
      "    Relflection distance = 5 km\n"
      "\n    Non-shielded area\n" +
      area +
      "\n    Analyzing the reflection areas/points...\n"
      "    =========================================\n\n"
      "    Number of areas      = 1\n"
      "    Area number 0 is a single reflection point.\n"
      "    Reflective point     = 5 km\n"
      "\n    Number of areas      = 1\n"
      "\n    Area number          = 0\n" +
      area + "\n    Area\n" + area +
      "    tao                  = 4.53283\n"
      "    Delta height A       = 2.87628\n"
      "    Delta height B       = 2.87628\n"
      "    Ant. descri. A -> site A      =  0.298802 deg\n"
      "    Ant. descri. A -> site B      =  0.298802 deg\n"
      "    Ant. descri. middle -> site A =  0.298802 deg\n"
      "    Ant. descri. middle -> site B =  0.298802 deg\n"
      "    Ant. descri. B -> site A      =  0.298802 deg\n"
      "    Ant. descri. B -> site B      =  0.298802 deg\n\n"
      "\n    k factor             = 0.6\n";
  EXPECT_EQ(log.str().substr(0, head.size() + firstK.size()), head + firstK);
  EXPECT_TRUE(log.str().ends_with("deg\n\n\n\n")) << "the analysis closes with an empty line";
}

TEST_F(ReflectionAnalysisTest, LogSkipsTheWallOfAnObstacle) {
  // Samples 2 and 3 share 5 km: segment 3 is the wall and is not analysed.
  std::ostringstream log;
  analysis(profileOf({at(0, 0, kForest), at(5, 0, kForest), at(5, 8, kForest), at(10, 8, kForest)}), {}, &log)
      .Calculate();
  const std::string text = log.str();
  EXPECT_NE(text.find("    Calculating segment  = 1\n"), std::string::npos);
  EXPECT_EQ(text.find("    Calculating segment  = 2\n"), std::string::npos);
  EXPECT_NE(text.find("    Calculating segment  = 3\n    x1 -> x2             = 5 -> 10\n"),
            std::string::npos);
}

TEST_F(ReflectionAnalysisTest, AWarningLogsTheInputsOnly) {
  std::ostringstream log;
  FReflectionAnalysis a =
      analysis(profileOf({at(0, 0, kMeadow), at(5, 40, kForest), at(10, 0, kWater)}), {}, &log);
  EXPECT_EQ(Raised(a), "warning 2197");
  EXPECT_TRUE(log.str().ends_with("    Number of samples    = 3\n\n")) << log.str();
}

}  // namespace
