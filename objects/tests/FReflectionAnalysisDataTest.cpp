#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "objects/FReflectionAnalysisData.h"
#include "objects/FReflectionAnalysisDataList.h"
#include "platform/XMsg.h"

namespace {

using Span = std::pair<double, double>;  // start and end distance, km

std::unique_ptr<FReflectionArea> area(double start, double end) {
  auto a = std::make_unique<FReflectionArea>();
  a->areaStart.distance = start;
  a->areaEnd.distance = end;
  a->reflectionPoint.distance = (start + end) / 2;
  return a;
}

std::vector<Span> spansOf(const FReflectionAnalysisData& data) {
  std::vector<Span> spans;
  for (const auto& a : data.areas) spans.emplace_back(a->areaStart.distance, a->areaEnd.distance);
  return spans;
}

FReflectionAnalysisData analysis(double kFactor, std::vector<Span> spans, double criticalDistance = 0) {
  FReflectionAnalysisData data;
  data.kFactor = kFactor;
  data.criticalDistance = criticalDistance;
  for (const Span& s : spans) data.Add(area(s.first, s.second));
  return data;
}

TEST(FReflectionAnalysisDataAdd, KeepsAreasInTheOrderOfTheirPlaceOnThePath) {
  const FReflectionAnalysisData data = analysis(1.33, {{6, 7}, {1, 2}, {3, 3}});
  EXPECT_EQ(spansOf(data), (std::vector<Span>{{1, 2}, {3, 3}, {6, 7}}));
}

TEST(FReflectionAnalysisDataAdd, DecidesBetweenAreasAtTheSamePlaceByWidth) {
  struct Case {
    const char* what;
    Span added;
    bool kept;
    std::vector<Span> expected;
  };
  // Stored: [2, 3] and [5, 7].
  const Case cases[] = {
      {"no place at all", {0, 0}, false, {{2, 3}, {5, 7}}},
      {"starting at 0 is a place", {0, 1}, true, {{0, 1}, {2, 3}, {5, 7}}},
      {"same start, wider", {2, 4}, true, {{2, 4}, {5, 7}}},
      {"same start, as wide", {2, 3}, true, {{2, 3}, {5, 7}}},
      {"same start, narrower", {2, 2.5}, false, {{2, 3}, {5, 7}}},
      {"same end, wider", {4, 7}, true, {{2, 3}, {4, 7}}},
      {"same end, narrower", {6, 7}, false, {{2, 3}, {5, 7}}},
      {"start of one and end of the other, wider than both", {2, 7}, true, {{2, 7}}},
      {"overlapping without a common end is kept beside", {2.5, 3.5}, true, {{2, 3}, {2.5, 3.5}, {5, 7}}},
  };
  for (const Case& c : cases) {
    FReflectionAnalysisData data = analysis(1.0, {{2, 3}, {5, 7}});
    const FReflectionArea* stored = data.Add(area(c.added.first, c.added.second));
    EXPECT_EQ(stored != nullptr, c.kept) << c.what;
    EXPECT_EQ(spansOf(data), c.expected) << c.what;
  }
}

TEST(FReflectionAnalysisDataAdd, RefusesNull) {
  FReflectionAnalysisData data;
  try {
    data.Add(nullptr);
    FAIL() << "no exception";
  } catch (const XMsg& e) {
    EXPECT_EQ(e.why(), "Invalid reflection area found");
  }
}

TEST(FReflectionAnalysisData, DefaultsToLineOfSightAndNoAreas) {
  const FReflectionAnalysisData data;
  EXPECT_TRUE(data.lineOfSight);
  EXPECT_EQ(data.kFactor, 0);
  EXPECT_TRUE(data.text.empty());
  EXPECT_TRUE(data.areas.empty());
  EXPECT_EQ(data.GetReflectionArea(0), nullptr);
}

TEST(FReflectionAnalysisData, InitializeClearsAreasAndTextOnly) {
  FReflectionAnalysisData data = analysis(1.33, {{1, 2}}, 4.5);
  data.fresnelRadius = 12;
  data.fresnelMargin = -3;
  data.lineOfSight = false;
  data.text = "note";
  data.Initialize();
  EXPECT_TRUE(data.areas.empty());
  EXPECT_TRUE(data.text.empty());
  EXPECT_EQ(data.kFactor, 1.33);
  EXPECT_EQ(data.criticalDistance, 4.5);
  EXPECT_EQ(data.fresnelRadius, 12);
  EXPECT_EQ(data.fresnelMargin, -3);
  EXPECT_FALSE(data.lineOfSight);
}

TEST(FReflectionAnalysisData, CopiesAreDeepAndAppendMergesAreas) {
  FReflectionAnalysisData original = analysis(0.5, {{1, 2}, {4, 5}}, 3);
  original.text = "first";
  original.GetReflectionArea(0)->shielded = true;

  FReflectionAnalysisData copy(original);
  copy.GetReflectionArea(0)->shielded = false;
  EXPECT_TRUE(original.GetReflectionArea(0)->shielded);
  EXPECT_EQ(copy.text, "first");
  EXPECT_EQ(spansOf(copy), spansOf(original));

  FReflectionAnalysisData assigned = analysis(2, {{8, 9}});
  assigned = original;
  EXPECT_EQ(assigned.kFactor, 0.5);
  EXPECT_EQ(spansOf(assigned), spansOf(original));

  FReflectionAnalysisData other = analysis(9, {{4, 6}, {7, 8}}, 1);
  other.text = "second";
  original.append(other);
  EXPECT_EQ(spansOf(original), (std::vector<Span>{{1, 2}, {4, 6}, {7, 8}}));
  EXPECT_EQ(original.kFactor, 0.5);
  EXPECT_EQ(original.criticalDistance, 3);
  EXPECT_EQ(original.text, "first");

  original.append(original);
  EXPECT_EQ(spansOf(original), (std::vector<Span>{{1, 2}, {4, 6}, {7, 8}}));
}

TEST(FReflectionAnalysisData, DeletesByIndexAndByPlace) {
  FReflectionAnalysisData data = analysis(1, {{1, 2}, {4, 5}, {7, 8}});
  EXPECT_FALSE(data.DeleteReflectionArea(3));
  EXPECT_TRUE(data.DeleteReflectionArea(0));
  EXPECT_FALSE(data.Delete(*area(4.5, 4.8)));
  EXPECT_TRUE(data.Delete(*area(4, 9)));  // same start
  EXPECT_EQ(spansOf(data), (std::vector<Span>{{7, 8}}));
  data.Flush();
  EXPECT_TRUE(data.areas.empty());
}

TEST(FReflectionAnalysisDataList, MergesAnalysesOfTheSameKFactor) {
  FReflectionAnalysisDataList list;
  list.Add(analysis(1.33, {{1, 2}}, 5));
  list.Add(analysis(FReflectionAnalysisData::kInfiniteKFactor, {{3, 4}}));
  FReflectionAnalysisData* merged = list.Add(analysis(1.33, {{6, 7}}, 8));

  ASSERT_EQ(list.entries.size(), 2u);
  EXPECT_EQ(merged, list.GetAnalysisData(0));
  EXPECT_EQ(spansOf(*merged), (std::vector<Span>{{1, 2}, {6, 7}}));
  EXPECT_EQ(merged->criticalDistance, 5);  // the first entry's critical point stays
  EXPECT_EQ(list.GetAnalysisData(1)->kFactor, 5.0);
  EXPECT_EQ(list.GetAnalysisData(2), nullptr);
  EXPECT_EQ(list.GetAnalysisDataWithKFactor(5.0), list.GetAnalysisData(1));
  EXPECT_EQ(list.GetAnalysisDataWithKFactor(0.5), nullptr);
}

TEST(FReflectionAnalysisDataList, CopiesAreDeepAndAssignReplaces) {
  FReflectionAnalysisDataList list;
  list.Add(analysis(0.5, {{1, 2}}));
  list.Add(analysis(1.33, {{3, 4}}));

  FReflectionAnalysisDataList copy(list);
  copy.GetAnalysisData(0)->Flush();
  EXPECT_EQ(list.GetAnalysisData(0)->areas.size(), 1u);

  FReflectionAnalysisDataList assigned;
  assigned.Add(analysis(9, {{5, 6}}));
  assigned = list;
  ASSERT_EQ(assigned.entries.size(), 2u);
  EXPECT_EQ(assigned.GetAnalysisData(0)->kFactor, 0.5);
  EXPECT_EQ(assigned.GetAnalysisData(1)->kFactor, 1.33);

  assigned.append(list);  // same k-factors: merged, nothing new
  EXPECT_EQ(assigned.entries.size(), 2u);
  EXPECT_EQ(spansOf(*assigned.GetAnalysisData(1)), (std::vector<Span>{{3, 4}}));

  FReflectionAnalysisDataList& self = list;
  list = self;
  list.append(self);
  ASSERT_EQ(list.entries.size(), 2u);
  EXPECT_EQ(spansOf(*list.GetAnalysisData(0)), (std::vector<Span>{{1, 2}}));
}

TEST(FReflectionAnalysisDataList, DeletesEntries) {
  FReflectionAnalysisDataList list;
  list.Add(analysis(0.5, {}));
  list.Add(analysis(1.33, {}));
  list.Add(analysis(5, {}));

  const FReflectionAnalysisData stranger;
  EXPECT_FALSE(list.Delete(&stranger));
  EXPECT_TRUE(list.Delete(list.GetAnalysisDataWithKFactor(1.33)));
  EXPECT_FALSE(list.Delete(2u));
  EXPECT_TRUE(list.Delete(0u));
  ASSERT_EQ(list.entries.size(), 1u);
  EXPECT_EQ(list.GetAnalysisData(0)->kFactor, 5.0);

  list.Initialize();
  EXPECT_TRUE(list.entries.empty());
}

}  // namespace
