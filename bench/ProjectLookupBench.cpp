// Resolving every path of a large project by name: the way the calculation run and the
// consistency clean-up use the project.
#include <benchmark/benchmark.h>

#include <string>

#include "objects/MwNameIndex.h"
#include "objects/MwProject.h"

namespace {

// n sites in a chain and n - 1 paths joining neighbours: 2n - 1 objects.
void fill(MwProject& project, int n) {
  for (int i = 0; i < n; ++i) project.mwoList.push_back(std::make_unique<MwNormalSite>("Site " + std::to_string(i)));
  for (int i = 1; i < n; ++i) {
    auto path = std::make_unique<MwNormalPath>();
    path->siteAName = "Site " + std::to_string(i - 1);
    path->siteBName = "Site " + std::to_string(i);
    project.mwoList.push_back(std::move(path));
  }
}

void BM_ResolveEveryPath(benchmark::State& state) {
  MwProject project;
  fill(project, int(state.range(0)) / 2);
  for (auto _ : state) {
    const MwNameIndex index(project);
    for (const auto& entry : project.mwoList)
      if (auto* path = dynamic_cast<MwPath*>(entry.get())) {
        benchmark::DoNotOptimize(index.GetSite(path->siteAName));
        benchmark::DoNotOptimize(index.GetSite(path->siteBName));
        benchmark::DoNotOptimize(index.GetPath(path->name()));
      }
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ResolveEveryPath)->RangeMultiplier(4)->Range(1250, 20000)->Complexity(benchmark::oN);

void BM_UpdateLargeProject(benchmark::State& state) {
  MwProject project;
  fill(project, int(state.range(0)) / 2);
  for (int i = 1; i < 200; ++i) {
    auto* link = new MwLink;
    link->Add(dynamic_cast<MwPath*>(project.mwoList[project.mwoList.size() / 2 + std::size_t(i)].get()));
    project.Add(link);
  }
  for (auto _ : state) project.Update();
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_UpdateLargeProject)->RangeMultiplier(4)->Range(1250, 20000)->Complexity(benchmark::oN);

}  // namespace
