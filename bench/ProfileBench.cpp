// Terrain profiles at elevation-model resolution: building one in distance order and reading the
// height under every sample.
#include <benchmark/benchmark.h>

#include <memory>

#include "objects/FSampleList.h"

namespace {

constexpr double kStep = 0.03;  // km: one sample every 30 m

FSampleList buildProfile(int n) {
  FSampleList profile;
  for (int i = 0; i < n; ++i)
    profile.Add(std::make_unique<FSample>(i * kStep, 100.0 + (i % 97) * 1.5, FTerrainType(i % 10)));
  return profile;
}

void BM_BuildProfileInOrder(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(buildProfile(int(state.range(0))));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildProfileInOrder)->RangeMultiplier(4)->Range(6250, 100000)->Complexity(benchmark::oN);

void BM_HeightUnderEverySample(benchmark::State& state) {
  const int n = int(state.range(0));
  const FSampleList profile = buildProfile(n);
  for (auto _ : state)
    for (int i = 0; i < n; ++i) benchmark::DoNotOptimize(profile.GetHeight((i + 0.5) * kStep));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_HeightUnderEverySample)->RangeMultiplier(4)->Range(6250, 100000)->Complexity(benchmark::oNLogN);

}  // namespace
