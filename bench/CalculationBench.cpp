// The whole-project calculation (reflection analysis off) over generated projects: N normal
// paths in a chain of sites, each with a 500-sample profile, and 100 links over the chain.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "calc/MwCalculation.h"
#include "objects/MwProject.h"

namespace {

std::unique_ptr<MwProject> generate(int paths) {
  auto project = std::make_unique<MwProject>();
  project->projectData.reflectionAnalysisMode = 0;
  project->projectData.generateReturnPath = 1;
  project->layoutCentre = MwPosition(10.0, 60.0, MwDatum());
  auto siteName = [](int i) { return "Site " + std::to_string(i); };
  // Sites and paths straight into the lists: Add would test every new path against all others.
  for (int i = 0; i <= paths; ++i)
    project->mwoList.push_back(std::make_unique<MwNormalSite>(siteName(i), 100.0 + i % 50, MwPosition()));
  for (int i = 0; i < paths; ++i) {
    auto p = std::make_unique<MwNormalPath>();
    p->siteAName = siteName(i);
    p->siteBName = siteName(i + 1);
    p->geo.distance = 20.0;
    p->system.frequency.frequency = 7.2;
    p->system.frequency.frequency2 = 7.4;
    p->system.tx.outputPowerA = p->system.tx.outputPowerB = 29.0;
    p->system.rx.thresholdHighBer = -75.0;
    p->system.rx.thresholdLowBer = -71.0;
    p->system.selectiveProbability.signatureWidthHighBer = 24.0;
    p->system.selectiveProbability.signatureWidthLowBer = 28.0;
    p->system.selectiveProbability.notchDepthHighBer = 17.0;
    p->system.selectiveProbability.notchDepthLowBer = 13.0;
    p->system.failureRate.txModulator = 4e-6;
    if (i % 3 == 0) {
      p->system.configSpaceDiversity = 1;
      p->system.diversitySpacingA = p->system.diversitySpacingB = 10.0;
    }
    for (MwAntenna* a : {&p->antennaA, &p->antennaB, &p->diversityAntennaA, &p->diversityAntennaB}) {
      a->height = 30.0;
      a->gain = 40.0;
    }
    for (MwFeeder* f : {&p->feederA, &p->feederB, &p->diversityFeederA, &p->diversityFeederB}) f->lossPer100m = 4.6;
    FSampleList& profile = p->geo.grazingAngle.profile;
    for (int s = 0; s < 500; ++s) {
      const double d = 20.0 * s / 499;
      profile.Add(std::make_unique<FSample>(d, 100.0 + 60.0 * std::sin(d) + (s % 7), FTerrainType(s % 10)));
    }
    project->mwoList.push_back(std::move(p));
  }
  // 100 links, each a run of consecutive paths (beyond 280 km they warn, as they should).
  const int perLink = std::max(1, paths / 100);
  for (int l = 0; l < 100 && l * perLink < paths; ++l) {
    auto* link = new MwLink;
    for (int i = l * perLink; i < (l + 1) * perLink && i < paths; ++i) link->Add(project->GetPath(unsigned(i)));
    project->Add(link);
  }
  return project;
}

void BM_CalculateProject(benchmark::State& state) {
  const int paths = int(state.range(0));
  const auto project = generate(paths);
  MessageList messages;
  for (auto _ : state) {
    MwCalculation calculation(&messages, project.get());
    calculation.SetThreads(1);  // the work of one thread, in its CPU time
    calculation.Calculate();
    if (calculation.FinalStatus() == MwCalculation::kErrors) state.SkipWithError(messages.GetString(0).c_str());
  }
  state.SetItemsProcessed(state.iterations() * paths);  // paths per second
  state.SetComplexityN(paths);
}
BENCHMARK(BM_CalculateProject)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The same in wall-clock time, on the calling thread alone (threads 1) and on one thread per core
// (threads 0), so that both figures come from one run.
void BM_CalculateProjectThreads(benchmark::State& state) {
  const int paths = int(state.range(0));
  const auto project = generate(paths);
  MessageList messages;
  for (auto _ : state) {
    MwCalculation calculation(&messages, project.get());
    calculation.SetThreads(unsigned(state.range(1)));
    calculation.Calculate();
    if (calculation.FinalStatus() == MwCalculation::kErrors)
      state.SkipWithError(messages.GetString(0).c_str());
  }
  state.SetItemsProcessed(state.iterations() * paths);
  MwCalculation calculation(&messages, project.get());
  calculation.SetThreads(unsigned(state.range(1)));
  state.counters["threads"] = calculation.ThreadsFor(std::size_t(paths));
}
BENCHMARK(BM_CalculateProjectThreads)
    ->ArgsProduct({{1000, 10000, 100000}, {1, 0}})
    ->ArgNames({"paths", "threads"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
