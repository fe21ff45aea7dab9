// The profile look-ups bisect; these tests hold them to the answers of a plain scan from the
// first sample, including vertical steps (samples sharing a distance).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>

#include "objects/FInterpolate.h"
#include "objects/FSampleList.h"
#include "platform/XMsg.h"

namespace {

double scanHeight(const FSampleList& list, double d) {
  for (std::size_t i = 1; i < list.samples.size(); ++i) {
    const FSample& q = list.samples[i - 1];
    const FSample& r = list.samples[i];
    if (!(q.distance <= d && d <= r.distance)) continue;
    if (d == q.distance) return q.height;
    if (d == r.distance) return r.height;
    return FInterpolate(d, q.distance, r.distance, q.height, r.height).Calculate();
  }
  return FSampleList::kNoHeight;
}

std::int32_t scanTerrain(const FSampleList& list, double d) {
  for (std::size_t i = 1; i < list.samples.size(); ++i) {
    const FSample& q = list.samples[i - 1];
    const FSample& r = list.samples[i];
    if (q.distance < d && d < r.distance) return r.terrainType.type;
    if (d == r.distance) {
      while (i + 1 < list.samples.size() && list.samples[i + 1].distance == d) ++i;
      return list.samples[i].terrainType.type;
    }
  }
  return FTerrainType::kNotKnown;
}

TEST(FSampleListLookup, BisectionAnswersAsAScan) {
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    FSampleList list;
    const int n = int(random() % 12);
    for (int i = 0; i < n; ++i) {
      // Coarse distances so that steps and exact hits are common.
      const double d = double(random() % 8) * 0.5;
      const double h = double(random() % 5) * 10.0;
      list.Add(std::make_unique<FSample>(d, h, FTerrainType(std::int32_t(random() % 10))));
    }
    for (int k = -2; k <= 18; ++k) {
      const double d = k * 0.25;
      EXPECT_EQ(list.GetHeight(d), scanHeight(list, d)) << "round " << round << " d " << d;
      EXPECT_EQ(list.GetTerrain(d), scanTerrain(list, d)) << "round " << round << " d " << d;
      const FSample* at = list.GetSampleAtDistance(d);
      const FSample* first = nullptr;
      for (const FSample& s : list.samples)
        if (s.distance == d) {
          first = &s;
          break;
        }
      EXPECT_EQ(at, first) << "round " << round << " d " << d;
    }
  }
}

TEST(FSampleListLookup, SamplesThatCannotBeOrderedAreRefused) {
  FSampleList list;
  EXPECT_THROW(list.Add(std::make_unique<FSample>(std::nan(""), 1.0)), XMsg);
  EXPECT_THROW(list.Add(std::make_unique<FSample>(1.0, std::numeric_limits<double>::infinity())), XMsg);
  EXPECT_TRUE(list.samples.empty());
}

}  // namespace
