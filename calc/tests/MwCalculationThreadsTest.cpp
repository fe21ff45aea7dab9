// A whole-project run on several threads gives what the run on the calling thread gives: the same
// results in every path and link (compared as saved project files, byte for byte), the same
// message list in the same order, the same counts, failures and final status.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "calc/MwCalculation.h"
#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"
#include "platform/Date.h"

namespace {

std::string siteName(int i) { return "S" + std::to_string(i); }

template <class Path>
Path* equipped(const std::string& a, const std::string& b, double distance, int i) {
  auto* p = new Path;
  p->siteAName = a;
  p->siteBName = b;
  p->geo.distance = distance;
  p->system.frequency.frequency = i % 2 ? 7.2 : 18.0;
  p->system.frequency.frequency2 = i % 2 ? 7.4 : 18.5;
  p->system.tx.outputPowerA = 29.0;
  p->system.tx.outputPowerB = 30.0;
  p->system.rx.thresholdHighBer = -75.0;
  p->system.rx.thresholdLowBer = -71.0;
  p->system.selectiveProbability.signatureWidthHighBer = 24.0;
  p->system.selectiveProbability.signatureWidthLowBer = 28.0;
  p->system.selectiveProbability.notchDepthHighBer = 17.0;
  p->system.selectiveProbability.notchDepthLowBer = 13.0;
  p->system.failureRate.txModulator = 4e-6;
  p->system.diversitySpacingA = p->system.diversitySpacingB = 10.0;
  // Every diversity arrangement in turn.
  p->system.configFrequencyDiversity = i % 5 == 1;
  p->system.configSpaceDiversity = i % 5 == 2;
  p->system.configCombined2Rx = i % 5 == 3;
  p->system.configCombined4Rx = i % 5 == 4;
  for (MwAntenna* antenna : {&p->antennaA, &p->antennaB, &p->diversityAntennaA, &p->diversityAntennaB}) {
    antenna->height = 20.0 + i % 30;
    antenna->gain = 38.0 + i % 4;
    antenna->diameter = 2.4;
  }
  for (MwFeeder* f : {&p->feederA, &p->feederB, &p->diversityFeederA, &p->diversityFeederB})
    f->lossPer100m = 4.6;
  // A short profile with a hill, so that the reflection analysis has terrain to work on.
  for (int s = 0; s <= 40; ++s) {
    const double d = distance * s / 40;
    p->geo.grazingAngle.profile.Add(FSample(d, 40.0 + 15.0 * std::sin(d + i) + s % 3, FTerrainType(s % 10)));
  }
  return p;
}

// A chain of `count` paths of every kind, among them paths that raise errors and warnings: set-up
// failures, an invalid feeder, a frequency outside every band, a result that is not a number. Two
// pairs of paths share their names, far apart in the list, so that their messages are listed once.
std::unique_ptr<MwProject> generated(int count) {
  auto project = std::make_unique<MwProject>();
  MwProjectData& data = project->projectData;
  data.reflectionAnalysisMode = 1;
  data.generateReturnPath = 1;
  project->layoutCentre = MwPosition(10.7, 59.9, MwDatum());
  for (int i = 0; i <= count; ++i)
    project->mwoList.push_back(
        std::make_unique<MwNormalSite>(siteName(i), 80.0 + 7 * (i % 13), MwPosition()));
  project->mwoList.push_back(std::make_unique<MwBackToBackSite>("Back", 300.0, MwPosition()));
  project->mwoList.push_back(std::make_unique<MwPlaneReflectorSite>("Mirror", 250.0, MwPosition()));

  std::vector<MwPath*> paths;
  auto add = [&](MwPath* p) {
    project->mwoList.emplace_back(p);
    paths.push_back(p);
  };
  auto raiseAll = [](MwPath& p, int i) {
    if (i % 17 == 3) p.feederA.heightPlus10 = 0;  // "Invalid feeder configuration for site A"
    if (i % 19 == 5) p.system.frequency.frequency = p.system.frequency.frequency2 = 9.0;  // no band
    if (i % 23 == 7) p.antennaA.gain = std::nan("");
    if (i % 29 == 11) p.siteAName = "Nowhere";  // "Incomplete path"
  };
  for (int i = 0; i < count; ++i) {
    const std::string a = siteName(i), b = siteName(i + 1);
    MwPath* p;
    if (i % 31 == 9) {
      auto* r = equipped<MwBackToBackPath>(a, b, 30.0, i);
      r->repeaterSiteName = i % 62 == 9 ? "Back" : a;  // a normal site: "Must have a passive site!"
      r->geoA.distance = 12.0;
      r->geoB.distance = 18.0;
      r->polarizationVerticalA = 1;
      r->repeaterAntennaA.height = r->repeaterAntennaB.height = 15.0;
      r->repeaterAntennaA.gain = r->repeaterAntennaB.gain = 36.0;
      p = r;
    } else if (i % 37 == 13) {
      auto* r = equipped<MwPlaneReflectorPath>(a, b, 12.0, i);
      r->repeaterSiteName = "Mirror";
      r->geoA.distance = 11.0;
      r->geoB.distance = 1.0;
      r->reflector.height = 10.0;
      r->reflector.largestSide = 10.0;
      r->reflector.area = 80.0;
      r->reflector.projectionAngle = 40.0;
      p = r;
    } else {
      p = equipped<MwNormalPath>(a, b, 15.0 + i % 40, i);
    }
    raiseAll(*p, i);
    add(p);
  }
  // Namesakes of an early path with an invalid feeder and of one without a band.
  for (int i : {3, 5}) {
    MwPath* p = equipped<MwNormalPath>(siteName(i), siteName(i + 1), 20.0, i);
    raiseAll(*p, i);
    add(p);
  }
  // Links of 40 consecutive paths (longer than 280 km: the objectives warn), one with a member
  // that is not in the project.
  for (std::size_t first = 0; first < paths.size(); first += 40) {
    auto* link = new MwLink;
    for (std::size_t i = first; i < first + 40 && i < paths.size(); ++i)
      link->pathNames.push_back(paths[i]->name());
    if (first == 40) link->pathNames.push_back("Ghost - Town");
    project->linkList.emplace_back(link);
  }
  return project;
}

// What a run leaves: the saved project, the messages and the engine's verdicts.
struct Outcome {
  std::string file;
  std::vector<std::string> messages;
  std::string status;
  int errors = 0, warnings = 0;
  std::vector<bool> failed;  // per path, then per link
};

Outcome calculate(MwProject& project, unsigned threads) {
  MessageList list;
  MwCalculation calculation(&list, &project);
  calculation.SetThreads(threads, 1);
  calculation.Calculate();
  Outcome outcome{
      {}, list.GetStrings(), calculation.FinalStatus(), calculation.ErrorCount(), calculation.WarningCount(),
      {}};
  for (const auto& entry : project.mwoList)
    if (auto* p = dynamic_cast<const MwPath*>(entry.get())) outcome.failed.push_back(calculation.Failed(p));
  for (const auto& link : project.linkList) outcome.failed.push_back(calculation.Failed(link.get()));
  // Both runs are dated today; a run across midnight must not count as a difference.
  project.projectData.calculationDate = Date::FromDayNumber(0);
  outcome.file = WriteProjectBytes(project);
  return outcome;
}

void expectSame(const Outcome& one, const Outcome& many, unsigned threads) {
  EXPECT_EQ(many.messages, one.messages) << threads << " threads";
  EXPECT_EQ(many.status, one.status) << threads << " threads";
  EXPECT_EQ(many.errors, one.errors) << threads << " threads";
  EXPECT_EQ(many.warnings, one.warnings) << threads << " threads";
  EXPECT_EQ(many.failed, one.failed) << threads << " threads";
  EXPECT_TRUE(many.file == one.file) << threads << " threads: the saved projects differ";
}

std::size_t countOf(const std::vector<std::string>& messages, const std::string& text) {
  return std::size_t(std::count(messages.begin(), messages.end(), text));
}

TEST(CalculationThreads, AGeneratedProjectCalculatesAlikeOnOneAndOnManyThreads) {
  constexpr int kPaths = 700;
  const Outcome one = calculate(*generated(kPaths), 1);

  // The fixture raises what it claims to raise, once per distinct text.
  const auto& m = one.messages;
  EXPECT_EQ(countOf(m, "ERROR: S3 - S4, Invalid feeder configuration for site A"), 1u);
  EXPECT_EQ(countOf(m, "ERROR: Nowhere - S12, Incomplete path"), 1u);
  EXPECT_EQ(countOf(m, "ERROR: S102 - S103, Must have a passive site!"), 1u);
  EXPECT_EQ(countOf(m, "ERROR: S7 - S8, the result total antenna gain is not a finite number (nan)"), 1u);
  EXPECT_EQ(
      std::count_if(m.begin(), m.end(),
                    [](const std::string& text) {
                      return text.ends_with(
                          ", Path Ghost - Town is not in the project and is left out of the link totals");
                    }),
      1);
  int errors = 0, warnings = 0;
  for (const std::string& text : m) (text.starts_with("ERROR: ") ? errors : warnings) += 1;
  EXPECT_EQ(errors, one.errors);
  EXPECT_EQ(warnings, one.warnings);
  EXPECT_GT(one.warnings, 0);
  EXPECT_EQ(one.status, MwCalculation::kErrors);

  for (unsigned threads : {2u, 4u}) {
    auto project = generated(kPaths);
    MessageList unused;
    MwCalculation probe(&unused, project.get());
    probe.SetThreads(threads, 1);
    ASSERT_EQ(probe.ThreadsFor(kPaths), threads);
    expectSame(one, calculate(*project, threads), threads);
  }
}

// A path that fails in a second run keeps none of the results of the first, on any number of
// threads.
TEST(CalculationThreads, ResultsOfAnEarlierRunAreClearedAlike) {
  constexpr int kPaths = 600;
  auto calculatedThenBroken = [] {
    auto project = generated(kPaths);
    MessageList messages;
    MwCalculation(&messages, project.get()).Calculate();
    int n = 0;
    for (const auto& entry : project->mwoList)
      if (auto* p = dynamic_cast<MwPath*>(entry.get()); p && n++ % 3 == 0) p->siteBName = "Nowhere";
    return project;
  };
  const Outcome one = calculate(*calculatedThenBroken(), 1);
  for (unsigned threads : {2u, 4u}) expectSame(one, calculate(*calculatedThenBroken(), threads), threads);
}

// Two runs at once (two projects open in one process) share the threads and still calculate alike.
TEST(CalculationThreads, TwoRunsAtOnceCalculateAlike) {
  constexpr int kPaths = 300;
  const Outcome one = calculate(*generated(kPaths), 1);
  auto first = generated(kPaths), second = generated(kPaths);
  Outcome fromFirst, fromSecond;
  {
    std::jthread other([&] { fromSecond = calculate(*second, 2); });
    fromFirst = calculate(*first, 2);
  }
  expectSame(one, fromFirst, 2);
  expectSame(one, fromSecond, 2);
}

TEST(CalculationThreads, TheExampleCalculatesAlikeOnOneAndOnManyThreads) {
  const std::string bytes = WriteProjectBytes(*LoadProject(SENDIVO_EXAMPLE ".mw"));
  const Outcome one = calculate(*ReadProjectBytes(bytes), 1);
  EXPECT_NE(one.status, MwCalculation::kErrors) << (one.messages.empty() ? "" : one.messages.front());
  for (unsigned threads : {2u, 4u}) expectSame(one, calculate(*ReadProjectBytes(bytes), threads), threads);
}

class Listener : public MwCalculationObserver {};

TEST(CalculationThreads, OnlyAnUnwatchedWholeProjectRunOfEnoughPathsTakesThreads) {
  MwProject project;
  auto* path = new MwNormalPath;
  project.mwoList.emplace_back(path);
  auto* link = new MwLink;
  project.linkList.emplace_back(link);
  MessageList messages;
  Listener listener;
  const std::size_t least = MwCalculation::kPathsPerThread;
  struct Case {
    const char* what;
    MwPath* path;
    MwLink* link;
    MwCalculationObserver* observer;
    unsigned threads;
    std::size_t paths;
    unsigned expected;
  } cases[] = {
      {"four threads asked for", nullptr, nullptr, nullptr, 4, 4 * least, 4},
      {"one thread asked for", nullptr, nullptr, nullptr, 1, 100 * least, 1},
      {"too few paths for a second thread", nullptr, nullptr, nullptr, 4, 2 * least - 1, 1},
      {"paths for three threads", nullptr, nullptr, nullptr, 4, 3 * least + 1, 3},
      {"no paths", nullptr, nullptr, nullptr, 4, 0, 1},
      {"an observer listens", nullptr, nullptr, &listener, 4, 100 * least, 1},
      {"one path", path, nullptr, nullptr, 4, 100 * least, 1},
      {"one link", nullptr, link, nullptr, 4, 100 * least, 1},
  };
  for (const Case& c : cases) {
    MwCalculation calculation(&messages, &project, c.path, c.link, c.observer);
    calculation.SetThreads(c.threads);
    EXPECT_EQ(calculation.ThreadsFor(c.paths), c.expected) << c.what;
  }
  MwCalculation byDefault(&messages, &project);
  const unsigned most = byDefault.ThreadsFor(100 * least);
  EXPECT_GE(most, 1u);
  EXPECT_LE(most, MwCalculation::kMaxThreads);
}

}  // namespace
