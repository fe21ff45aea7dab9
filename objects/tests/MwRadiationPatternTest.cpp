#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "objects/MwRadiationPattern.h"

namespace {

using Samples = std::vector<std::pair<double, double>>;

// (angle, value) of every sample, in the pattern's order.
Samples contents(const MwRadiationPattern& pattern) {
  Samples out;
  for (unsigned i = 0; const MwRadiationPatternSample* s = pattern.GetSample(i); ++i)
    out.emplace_back(s->angle, s->value);
  return out;
}

MwRadiationPattern patternOf(const Samples& samples) {
  MwRadiationPattern pattern;
  for (const auto& [angle, value] : samples)
    EXPECT_TRUE(pattern.Add(new MwRadiationPatternSample(angle, value)));
  return pattern;
}

TEST(MwRadiationPattern, AddKeepsAngleOrderAndEqualAnglesInOrderOfAdding) {
  const MwRadiationPattern pattern = patternOf({{10, 1}, {-5, 2}, {10, 3}, {0, 4}});
  EXPECT_EQ(contents(pattern), (Samples{{-5, 2}, {0, 4}, {10, 1}, {10, 3}}));
  EXPECT_EQ(pattern.Count(), 4u);
  EXPECT_EQ(pattern.GetSample(4), nullptr);
}

TEST(MwRadiationPattern, AddRefusesWhatItCannotOwnOrOrder) {
  MwRadiationPattern pattern = patternOf({{0, 0}});
  EXPECT_FALSE(pattern.Add(nullptr));

  // A sample already owned would be destroyed twice.
  EXPECT_FALSE(pattern.Add(pattern.GetSample(0)));

  auto noAngle = std::make_unique<MwRadiationPatternSample>(std::numeric_limits<double>::quiet_NaN(), 1.0);
  EXPECT_FALSE(pattern.Add(noAngle.get()));
  EXPECT_EQ(contents(pattern), (Samples{{0, 0}}));

  // Infinite angles are still ordered.
  EXPECT_TRUE(pattern.Add(new MwRadiationPatternSample(-std::numeric_limits<double>::infinity(), 1)));
  EXPECT_TRUE(std::isinf(pattern.GetSample(0)->angle));
}

TEST(MwRadiationPattern, DeleteByIndexDestroysTheSampleAtThatPlace) {
  MwRadiationPattern pattern = patternOf({{30, 3}, {10, 1}, {20, 2}});
  EXPECT_TRUE(pattern.Delete(1u));
  EXPECT_EQ(contents(pattern), (Samples{{10, 1}, {30, 3}}));
  EXPECT_FALSE(pattern.Delete(2u));
  EXPECT_EQ(pattern.Count(), 2u);
}

TEST(MwRadiationPattern, DeleteBySampleNeedsEqualAngleAndValue) {
  MwRadiationPattern pattern = patternOf({{10, 1}, {10, 2}, {10, 1}});
  const MwRadiationPatternSample sameAngleOtherValue(10, 5);
  EXPECT_FALSE(pattern.Delete(&sameAngleOtherValue));
  EXPECT_EQ(pattern.Count(), 3u);

  // Only the first equal sample goes.
  const MwRadiationPatternSample equal(10, 1);
  EXPECT_TRUE(pattern.Delete(&equal));
  EXPECT_EQ(contents(pattern), (Samples{{10, 2}, {10, 1}}));

  EXPECT_FALSE(pattern.Delete(static_cast<const MwRadiationPatternSample*>(nullptr)));

  // The argument may be the pattern's own sample.
  EXPECT_TRUE(pattern.Delete(pattern.GetSample(1)));
  EXPECT_EQ(contents(pattern), (Samples{{10, 2}}));
}

TEST(MwRadiationPattern, CopiesAreDeepAndIndependent) {
  MwRadiationPattern original = patternOf({{0, 0}, {5, -3}});
  MwRadiationPattern copy(original);
  MwRadiationPattern assigned = patternOf({{90, 40}});
  assigned = original;
  original.GetSample(0)->value = 99;
  original.Flush();

  EXPECT_EQ(original.Count(), 0u);
  EXPECT_EQ(contents(copy), (Samples{{0, 0}, {5, -3}}));
  EXPECT_EQ(contents(assigned), (Samples{{0, 0}, {5, -3}}));
}

TEST(MwRadiationPattern, AppendMergesCopiesInAngleOrder) {
  MwRadiationPattern pattern = patternOf({{0, 1}, {10, 1}});
  const MwRadiationPattern other = patternOf({{5, 2}, {10, 2}});
  pattern.append(other);
  EXPECT_EQ(contents(pattern), (Samples{{0, 1}, {5, 2}, {10, 1}, {10, 2}}));
  EXPECT_EQ(other.Count(), 2u);
}

TEST(MwRadiationPattern, AssignAndAppendWithItself) {
  MwRadiationPattern pattern = patternOf({{0, 1}, {10, 2}});
  pattern.assign(pattern);
  EXPECT_EQ(contents(pattern), (Samples{{0, 1}, {10, 2}}));

  pattern.append(pattern);
  EXPECT_EQ(contents(pattern), (Samples{{0, 1}, {0, 1}, {10, 2}, {10, 2}}));
}

TEST(MwRadiationPatternSample, OrderByAngleEqualityByBoth) {
  const MwRadiationPatternSample a(10, 1), b(10, 2), c(20, 0);
  EXPECT_FALSE(a < b);
  EXPECT_FALSE(b < a);
  EXPECT_TRUE(a < c);
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(a == MwRadiationPatternSample(10, 1));
}

}  // namespace
