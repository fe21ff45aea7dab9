#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

#include "objects/FInterpolate.h"
#include "objects/FSampleList.h"
#include "objects/FTerrainType.h"
#include "platform/XMsg.h"

namespace {

using ::testing::ElementsAre;

// A sample as the tests write and compare it: distance km, height m, terrain class.
struct Point {
  double distance;
  double height;
  int type;
  bool operator==(const Point& o) const {
    return distance == o.distance && height == o.height && type == o.type;
  }
};
void PrintTo(const Point& p, std::ostream* os) {
  *os << "(" << p.distance << " km, " << p.height << " m, type " << p.type << ")";
}

constexpr int kMeadow = 5;
constexpr int kSea = 0;
constexpr int kForest = FTerrainType::kForest;
constexpr int kBuilt = FTerrainType::kBuildUpArea;

FSampleList profileOf(std::initializer_list<Point> points) {
  FSampleList list;
  for (const Point& p : points)
    list.Add(std::make_unique<FSample>(p.distance, p.height, FTerrainType(p.type)));
  return list;
}

std::vector<Point> pointsOf(const FSampleList& list) {
  std::vector<Point> points;
  for (const auto& s : list.samples) points.push_back({s.distance, s.height, s.terrainType.type});
  return points;
}

std::unique_ptr<FSampleObject> obstacle(double from, double width, double height = 20.0, int type = kBuilt) {
  return std::make_unique<FSampleObject>(from, width, height, width < 0.1, FTerrainType(type));
}

std::vector<double> startsOf(const FSampleList& list) {
  std::vector<double> starts;
  for (const auto& o : list.objects) starts.push_back(o->distance);
  return starts;
}

TEST(FInterpolate, FollowsTheLineThroughBothPointsAlsoOutsideThem) {
  struct Case {
    double x, x1, x2, y1, y2, expected;
  };
  const Case cases[] = {
      {2.0, 0.0, 4.0, 100.0, 140.0, 120.0},  // between
      {0.0, 0.0, 4.0, 100.0, 140.0, 100.0},  // at the first point
      {6.0, 0.0, 4.0, 100.0, 140.0, 160.0},  // beyond: extrapolated, not clamped
      {-2.0, 0.0, 4.0, 100.0, 140.0, 80.0},  // before
      {3.0, 3.0, 3.0, 120.0, 150.0, 120.0},  // no extent: the first y, not a division by zero
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(FInterpolate(c.x, c.x1, c.x2, c.y1, c.y2).Calculate(), c.expected) << "x = " << c.x;
}

TEST(FSampleListAdd, KeepsSamplesSortedByDistanceThenHeight) {
  const FSampleList list = profileOf({{5, 100, 1}, {0, 50, 2}, {5, 80, 3}, {2, 70, 4}});
  EXPECT_THAT(pointsOf(list),
              ElementsAre(Point{0, 50, 2}, Point{2, 70, 4}, Point{5, 80, 3}, Point{5, 100, 1}));
}

TEST(FSampleListAdd, SameDistanceAndHeightReplacesTheStoredSampleAndItsTerrain) {
  FSampleList list = profileOf({{0, 50, kMeadow}, {5, 80, kMeadow}, {5, 100, kMeadow}});
  FSample* stored = list.Add(std::make_unique<FSample>(5, 100, FTerrainType(kSea)));
  EXPECT_EQ(stored, list.GetSample(2));
  EXPECT_THAT(pointsOf(list), ElementsAre(Point{0, 50, kMeadow}, Point{5, 80, kMeadow}, Point{5, 100, kSea}));
}

TEST(FSampleListAdd, RefusesNull) {
  FSampleList list;
  try {
    list.Add(std::unique_ptr<FSample>());
    FAIL() << "no exception";
  } catch (const XMsg& e) {
    EXPECT_EQ(e.why(), "Invalid sample found");
  }
  EXPECT_THROW(list.Add(std::unique_ptr<FSampleObject>()), XMsg);
}

TEST(FSampleListAddObject, ReplacesEveryStoredObstacleItOverlaps) {
  struct Case {
    const char* what;
    double from, width;
    std::vector<double> expectedStarts;
  };
  // Stored: [1, 2] and [3, 5].
  const Case cases[] = {
      {"apart, between them", 2.5, 0.2, {1, 2.5, 3}},
      {"apart, behind them", 6, 1, {1, 3, 6}},
      {"touching the end of one", 5, 1, {1, 5}},
      {"overlapping the start of one", 2.8, 0.5, {1, 2.8}},
      {"inside one", 3.5, 0.5, {1, 3.5}},
      {"containing one", 2.5, 3, {1, 2.5}},
      {"overlapping both", 1.5, 2, {1.5}},
  };
  for (const Case& c : cases) {
    FSampleList list;
    list.Add(obstacle(3, 2));
    list.Add(obstacle(1, 1));
    FSampleObject* stored = list.Add(obstacle(c.from, c.width));
    EXPECT_EQ(stored->distance, c.from) << c.what;
    EXPECT_EQ(startsOf(list), c.expectedStarts) << c.what;
  }
}

TEST(FSampleObject, OverlapIsEqualityInBothDirections) {
  const FSampleObject wide(1, 4, 10, false, FTerrainType(kForest));
  const FSampleObject inner(2, 1, 10, false, FTerrainType(kForest));
  const FSampleObject after(6, 1, 10, false, FTerrainType(kForest));
  EXPECT_TRUE(wide == inner);
  EXPECT_TRUE(inner == wide);
  EXPECT_FALSE(wide == after);
  EXPECT_TRUE(wide < after);
  EXPECT_FALSE(after < wide);
}

TEST(FSampleListDelete, ByIndexByProbeAndByRange) {
  FSampleList list = profileOf({{0, 10, 0}, {1, 11, 0}, {2, 12, 0}, {2, 20, 0}, {3, 13, 0}, {4, 14, 0}});

  EXPECT_FALSE(list.Delete(6u));
  EXPECT_TRUE(list.Delete(0u));
  EXPECT_FALSE(list.Delete(FSample(2, 15)));  // same distance, other height
  EXPECT_TRUE(list.Delete(FSample(2, 20)));
  EXPECT_THAT(pointsOf(list),
              ElementsAre(Point{1, 11, 0}, Point{2, 12, 0}, Point{3, 13, 0}, Point{4, 14, 0}));

  list.Delete(2.0, 3.0);  // both ends included
  EXPECT_THAT(pointsOf(list), ElementsAre(Point{1, 11, 0}, Point{4, 14, 0}));
}

TEST(FSampleListDelete, ObjectsByIndexAndByOverlap) {
  FSampleList list;
  list.Add(obstacle(1, 1));
  list.Add(obstacle(3, 2));
  list.Add(obstacle(7, 1));

  EXPECT_FALSE(list.DeleteObject(3));
  EXPECT_FALSE(list.Delete(*obstacle(5.5, 1)));
  EXPECT_TRUE(list.Delete(*obstacle(4, 0.1)));  // lies inside [3, 5]
  EXPECT_TRUE(list.DeleteObject(0));
  EXPECT_EQ(startsOf(list), std::vector<double>{7});

  list.Add(std::make_unique<FSample>(0, 1));
  list.Clear();
  EXPECT_TRUE(list.samples.empty());
  EXPECT_TRUE(list.objects.empty());
}

TEST(FSampleListEdit, AddHeightTakesTheClosedRangeChangeTerrainTheStretchEndingInIt) {
  FSampleList list = profileOf({{0, 10, kMeadow}, {1, 10, kMeadow}, {2, 10, kMeadow}, {3, 10, kMeadow}});
  list.AddHeight(5, 1, 2);
  list.ChangeTerrain(FTerrainType(kSea), 1, 3);
  EXPECT_THAT(pointsOf(list), ElementsAre(Point{0, 10, kMeadow}, Point{1, 15, kMeadow}, Point{2, 15, kSea},
                                          Point{3, 10, kSea}));
}

TEST(FSampleListLookup, IndexAndDistanceLookupsGiveNullWhenNothingIsThere) {
  FSampleList list = profileOf({{0, 10, 0}, {2, 12, 0}, {2, 20, 0}});
  list.Add(obstacle(1, 0.5));
  EXPECT_EQ(list.GetSample(2)->height, 20);
  EXPECT_EQ(list.GetSample(3), nullptr);
  EXPECT_EQ(list.GetSampleObject(0)->distance, 1);
  EXPECT_EQ(list.GetSampleObject(1), nullptr);
  EXPECT_EQ(list.GetSampleAtDistance(2)->height, 12);  // the first at that distance
  EXPECT_EQ(list.GetSampleAtDistance(1), nullptr);
}

struct HeightCase {
  const char* what;
  std::vector<Point> profile;
  double at;
  double expected;
};

TEST(FSampleListGetHeight, InterpolatesInsideTheProfileOnly) {
  const std::vector<Point> hill = {{0, 100, 0}, {2, 140, 0}, {4, 120, 0}};
  const std::vector<Point> wall = {{0, 100, 0}, {3, 100, 0}, {3, 130, 0}, {5, 130, 0}};
  const HeightCase cases[] = {
      {"empty profile", {}, 0, FSampleList::kNoHeight},
      {"single sample, at it", {{1, 50, 0}}, 1, FSampleList::kNoHeight},
      {"between samples", hill, 1, 120},
      {"between later samples", hill, 3.5, 125},
      {"at the first sample", hill, 0, 100},
      {"at an inner sample", hill, 2, 140},
      {"at the last sample", hill, 4, 120},
      {"before the first", hill, -0.1, FSampleList::kNoHeight},
      {"after the last", hill, 4.1, FSampleList::kNoHeight},
      {"at a vertical step: the lower height", wall, 3, 100},
      {"behind a vertical step", wall, 4, 130},
      {"at a step between the first two samples: the lower", {{0, 80, 0}, {0, 95, 0}, {2, 95, 0}}, 0, 80},
  };
  for (const HeightCase& c : cases) {
    FSampleList list;
    for (const Point& p : c.profile)
      list.Add(std::make_unique<FSample>(p.distance, p.height, FTerrainType(p.type)));
    EXPECT_DOUBLE_EQ(list.GetHeight(c.at), c.expected) << c.what;
  }
}

TEST(FSampleListGetHeight, GivesTheStoredHeightAtASampleWithoutRoundingErrors) {
  const FSampleList list = profileOf({{0, 0.1, 0}, {0.3, 130.7, 0}, {0.7, 0.2, 0}});
  EXPECT_EQ(list.GetHeight(0.3), 130.7);
  EXPECT_EQ(list.GetHeight(0.7), 0.2);
}

TEST(FSampleListGetTerrain, GivesTheClassOfTheStretchEndingAtTheNextSample) {
  const FSampleList list =
      profileOf({{0, 10, 9}, {2, 10, kSea}, {4, 10, kForest}, {4, 30, kBuilt}, {6, 30, 7}});
  struct Case {
    double at;
    int expected;
  } const cases[] = {
      {1, kSea},                     // strictly between: the later sample's class
      {2, kSea},                     // at an inner sample: its class
      {3, kForest},                  // the stretch ends at the first of the step samples
      {4, kBuilt},                   // at a step: the last sample at that distance
      {5, 7},                        //
      {6, 7},                        // at the last sample
      {0, FTerrainType::kNotKnown},  // at the first sample, alone at its distance
      {-1, FTerrainType::kNotKnown},
      {6.5, FTerrainType::kNotKnown},
  };
  for (const Case& c : cases) EXPECT_EQ(list.GetTerrain(c.at), c.expected) << "at " << c.at << " km";
  EXPECT_EQ(list.GetTerrainType(1), FTerrainType(kSea));

  EXPECT_EQ(FSampleList().GetTerrain(0), FTerrainType::kNotKnown);
  EXPECT_EQ(profileOf({{1, 10, kSea}}).GetTerrain(1), FTerrainType::kNotKnown);
}

class FSampleListJoinObjects : public ::testing::Test {
 protected:
  FSampleList list = profileOf({{0, 100, kMeadow}, {10, 100, kMeadow}});
};

TEST_F(FSampleListJoinObjects, RaisesTheGroundWithWallsAtBothEnds) {
  list.Add(obstacle(4, 0.02, 30, kBuilt));
  list.JoinObjects();
  const double end = 4 + 0.02;
  EXPECT_THAT(pointsOf(list),
              ElementsAre(Point{0, 100, kMeadow}, Point{4, 100, kMeadow}, Point{4, 130, kBuilt},
                          Point{end, 130, kBuilt}, Point{end + 0.001, 100, kBuilt}, Point{10, 100, kMeadow}));
  EXPECT_EQ(list.objects.size(), 1u);
}

TEST_F(FSampleListJoinObjects, StandsOnSlopingGroundAndLiftsTheSamplesItCovers) {
  list.Add(std::make_unique<FSample>(5, 110, FTerrainType(kSea)));
  list.Add(std::make_unique<FSample>(6, 120, FTerrainType(kMeadow)));  // the obstacle ends here
  list.Add(obstacle(4, 2, 20, kForest));
  list.JoinObjects();
  // Ground: 100 at 0 km, 110 at 5, 120 at 6 -> 108 at the start (4 km), 120 at the end (6 km).
  const std::vector<Point> actual = pointsOf(list);
  ASSERT_EQ(actual.size(), 7u);
  EXPECT_EQ(actual[1], (Point{4, 108, kSea}));  // the foot keeps the ground's class
  EXPECT_EQ(actual[2], (Point{4, 128, kForest}));
  EXPECT_EQ(actual[3], (Point{5, 130, kForest}));
  EXPECT_EQ(actual[4], (Point{6, 140, kForest}));  // no new end sample: the existing one is raised
  EXPECT_DOUBLE_EQ(actual[5].distance, 6.001);
  EXPECT_EQ(actual[5].height, 120);
  EXPECT_EQ(actual[5].type, kForest);
}

TEST_F(FSampleListJoinObjects, LeavesOutObstaclesWithoutGroundUnderBothEnds) {
  list.Add(obstacle(9.5, 1));   // ends behind the last sample
  list.Add(obstacle(-1, 0.5));  // starts before the first
  list.JoinObjects();
  EXPECT_THAT(pointsOf(list), ElementsAre(Point{0, 100, kMeadow}, Point{10, 100, kMeadow}));

  FSampleList bare;
  bare.Add(obstacle(1, 1));
  bare.JoinObjects();
  EXPECT_TRUE(bare.samples.empty());
}

TEST(FSampleListSegmetize, SubdividesOnlyGapsWiderThanTheStep) {
  FSampleList list = profileOf({{0, 100, kMeadow}, {2.5, 150, kSea}, {3.5, 150, kForest}});
  list.Segmetize(1.0);
  EXPECT_THAT(pointsOf(list), ElementsAre(Point{0, 100, kSea}, Point{1, 120, kSea}, Point{2, 140, kSea},
                                          Point{2.5, 150, kSea}, Point{3.5, 150, kForest}));
}

TEST(FSampleListSegmetize, SpacesTheInsertedSamplesEvenly) {
  FSampleList list = profileOf({{0, 0, 0}, {10, 100, 0}});
  list.Segmetize(0.5);
  ASSERT_EQ(list.samples.size(), 21u);
  for (unsigned i = 0; i < 21; ++i) {
    EXPECT_NEAR(list.GetSample(i)->distance, 0.5 * i, 1e-12) << i;
    EXPECT_NEAR(list.GetSample(i)->height, 5.0 * i, 1e-9) << i;
  }
}

TEST(FSampleListSegmetize, RefusesAStepThatIsNotPositive) {
  for (double step : {0.0, -1.0, std::nan("")}) {
    FSampleList list = profileOf({{0, 0, 0}, {1, 0, 0}});
    EXPECT_THROW(list.Segmetize(step), XMsg) << step;
    EXPECT_EQ(list.samples.size(), 2u);
  }
}

// A damaged distance would make the subdivision endless, or fill the memory: refused before a
// sample is added.
TEST(FSampleListSegmetize, RefusesAProfileThatWouldTakeTooManySamples) {
  for (double far : {1e300, 1e8}) {
    FSampleList list = profileOf({{0, 0, 0}, {1, 0, 0}, {far, 0, 0}});
    EXPECT_THROW(list.Segmetize(2.0), XMsg) << far;
    EXPECT_EQ(list.samples.size(), 3u);
  }
  FSampleList longest = profileOf({{0, 0, 0}, {1000, 0, 0}});
  longest.Segmetize(0.1);
  EXPECT_EQ(longest.samples.size(), 10001u);
}

TEST(FSampleListCopy, CopiesAreDeepAndIndependent) {
  FSampleList original = profileOf({{0, 10, 0}, {1, 20, 0}});
  original.Add(obstacle(0.2, 0.1));
  FSampleList copy(original);
  copy.GetSample(0)->height = 99;
  copy.GetSampleObject(0)->objectHeight = 99;
  EXPECT_EQ(original.GetSample(0)->height, 10);
  EXPECT_EQ(original.GetSampleObject(0)->objectHeight, 20);

  FSampleList assigned = profileOf({{5, 5, 5}});
  assigned = original;
  EXPECT_EQ(pointsOf(assigned), pointsOf(original));
  EXPECT_EQ(startsOf(assigned), startsOf(original));
}

TEST(FSampleListCopy, AppendGoesThroughTheAddRules) {
  FSampleList list = profileOf({{0, 10, kMeadow}, {2, 20, kMeadow}});
  list.Add(obstacle(1, 0.5));
  FSampleList other = profileOf({{2, 20, kSea}, {2, 30, kSea}});
  other.Add(obstacle(1.2, 0.1, 5));
  list.append(other);
  EXPECT_THAT(pointsOf(list), ElementsAre(Point{0, 10, kMeadow}, Point{2, 20, kSea}, Point{2, 30, kSea}));
  ASSERT_EQ(list.objects.size(), 1u);
  EXPECT_EQ(list.GetSampleObject(0)->objectHeight, 5);
}

TEST(FSampleListCopy, AssigningOrAppendingAListToItselfKeepsItsContents) {
  FSampleList list = profileOf({{0, 10, 0}, {1, 20, 0}, {1, 25, 0}});
  list.Add(obstacle(0.2, 0.1));
  const std::vector<Point> before = pointsOf(list);
  FSampleList& self = list;
  list = self;
  EXPECT_EQ(pointsOf(list), before);
  list.append(self);
  EXPECT_EQ(pointsOf(list), before);
  EXPECT_EQ(list.objects.size(), 1u);
}

}  // namespace
