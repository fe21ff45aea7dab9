// The passes of the command line over a whole project, at sizes where a walk that rescans the
// project for every path shows: listing the paths by number (info, calculate --summary), a
// calculation in which every path raises an error (the message list), the DAZIZE import and the
// path performance report pages. Each should take time in proportion to the number of paths.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

#include "calc/MwCalculation.h"
#include "gfx/reports/MwReportFile.h"
#include "objects/MwConvert.h"
#include "objects/MwPreferences.h"
#include "objects/MwProject.h"
#include "platform/MessageList.h"

namespace {

// n normal paths in a chain of n + 1 sites; the paths have no profile and no radio.
std::unique_ptr<MwProject> chain(int paths) {
  auto project = std::make_unique<MwProject>();
  for (int i = 0; i <= paths; ++i)
    project->mwoList.push_back(std::make_unique<MwNormalSite>("Site " + std::to_string(i)));
  for (int i = 0; i < paths; ++i) {
    auto path = std::make_unique<MwNormalPath>();
    path->siteAName = "Site " + std::to_string(i);
    path->siteBName = "Site " + std::to_string(i + 1);
    path->geo.distance = 20.0;
    project->mwoList.push_back(std::move(path));
  }
  return project;
}

void BM_ListPathsByNumber(benchmark::State& state) {
  const auto project = chain(int(state.range(0)));
  for (auto _ : state) {
    std::size_t length = std::size_t(project->GetNumberOfLegs());
    for (unsigned i = 0; MwPath* path = project->GetPath(i); ++i) length += path->name().size();
    benchmark::DoNotOptimize(length);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ListPathsByNumber)->RangeMultiplier(4)->Range(2500, 40000)->Complexity(benchmark::oN);

// Paths without frequency: each ends with an error message of its own.
void BM_CalculateFailingPaths(benchmark::State& state) {
  const auto project = chain(int(state.range(0)));
  MessageList messages;
  for (auto _ : state) {
    MwCalculation calculation(&messages, project.get());
    calculation.Calculate();
    if (messages.GetCount() < state.range(0)) state.SkipWithError("a path raised no error");
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CalculateFailingPaths)
    ->RangeMultiplier(2)
    ->Range(2500, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// A DAZIZE exchange file of n paths in a chain of n + 1 sites, antennas without patterns.
std::string dazizeFile(int paths) {
  std::string text = "Bench BE\nexchange file\nof a\nlarge\nnetwork\n\n" + std::to_string(paths + 1) +
                     "\nLONGITUDE LATITUDE E/W N/S NAME\n";
  for (int i = 0; i <= paths; ++i)
    text += std::to_string(10.0 + i * 1e-4) + " 59.5 E N Site_" + std::to_string(i) + "\n";
  text += std::to_string(paths) + "\n";
  for (int i = 1; i <= paths; ++i) {
    text += std::to_string(i) + " " + std::to_string(i + 1) + "\n";
    for (int antenna = 0; antenna < 2; ++antenna) text += "ANT 40\n0\n0\n0\n0\n";  // gain, two empty patterns
    text += "-\n-\n-\n-\n";
  }
  return text;
}

void BM_ImportDazize(benchmark::State& state) {
  const std::string file = dazizeFile(int(state.range(0)));
  for (auto _ : state) {
    MwProject project;
    MessageList messages;
    MwConvert convert;
    convert.ImportDAZIZE(messages, file, project);
    if (convert.failures || project.GetNumberOfPaths() != state.range(0))
      state.SkipWithError("import failed");
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ImportDazize)
    ->RangeMultiplier(2)
    ->Range(2500, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_WritePathReports(benchmark::State& state) {
  const auto project = chain(int(state.range(0)));
  const MwPreferences preferences;
  for (auto _ : state) {
    std::ostringstream out;
    WriteReportFile(out, *project, preferences, {"path"});
    benchmark::DoNotOptimize(out.view().size());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_WritePathReports)
    ->RangeMultiplier(2)
    ->Range(2500, 10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
