// The reflection analysis of paths of 10, 50 and 150 km over profiles sampled every 30 m, as
// from a 1 arc-second elevation model. The cost should grow with samples times k factors: the
// counter sample_k gives the time per sample and k factor, which should stay flat.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "formulas/FReflectionAnalysis.h"

namespace {

constexpr double kStep = 0.03;  // km: one sample every 30 m

// Rolling terrain around 150 m between sites on hill tops, with lakes, meadows, forest and rock
// in stretches of a few hundred metres to a few kilometres. The longer the path, the higher the
// hills (600 m at 10 km, 1500 m at 150 km), so that the sites see over the bulge of the earth.
FSampleList buildProfile(double distance, double step = kStep) {
  FSampleList profile;
  const int n = int(std::lround(distance / step));
  for (int i = 0; i <= n; ++i) {
    const double x = i == n ? distance : i * step;
    const double edge = std::min(x, distance - x);  // km to the nearer site
    const double hill = std::exp(-edge / 1.5);      // 1 at the sites, 0 far from them
    const double rolling = 60 * std::sin(x / 3.1) + 25 * std::sin(x / 0.71) + 8 * std::sin(x / 0.13);
    static constexpr int kTerrain[] = {5, 2, 0, 5, 7, 2, 6, 0, 2, 9, 3, 8};
    const int terrain = edge < 3 ? 5 : kTerrain[int(x / 0.9) % 12];  // meadows on the hills
    const double top = 446 + 0.04 * distance * distance;             // m above the plain
    const double height = terrain == 0 ? 100.0 : 150 + top * hill + rolling * (1 - hill);  // lakes lie level
    profile.Add(std::make_unique<FSample>(x, height, FTerrainType(terrain)));
  }
  return profile;
}

void BM_ReflectionAnalysis(benchmark::State& state) {
  const double distance = double(state.range(0));
  FSampleList profile = buildProfile(distance);
  MwFrequency frequencies;
  frequencies.frequency = 7.8;
  frequencies.frequency2 = 8.1;
  frequencies.bandFrequency = 7.5;
  std::size_t records = 0, areas = 0;
  for (auto _ : state) {
    FReflectionAnalysisDataList results;
    FReflectionAnalysis analysis(&profile, &results, 40, 40, distance, 4.0 / 3, 0.6, &frequencies, 2.4, 2.4,
                                 12, 10, true, true, nullptr);
    analysis.Calculate();
    records = results.entries.size();
    areas = 0;
    for (const auto& record : results.entries) areas += record->areas.size();
    benchmark::DoNotOptimize(results);
  }
  const double samples = double(profile.samples.size());
  state.counters["samples"] = samples;
  state.counters["k"] = double(records);
  state.counters["areas"] = double(areas);
  state.counters["sample_k"] = benchmark::Counter(
      samples * double(records), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReflectionAnalysis)->Arg(10)->Arg(50)->Arg(150)->Unit(benchmark::kMillisecond);

// The terrain above over 17 km, sampled every 30 m (568 samples) and every 34 m (501 samples, the
// size the per-path target of half a millisecond is set for); the argument is the step in m.
// Antennas that see each other and reflections found at every k, so that every segment and k
// factor is analysed in full (no early end for want of a line of sight).
void BM_ReflectionAnalysisInSight(benchmark::State& state) {
  constexpr double kDistance = 17.0;
  FSampleList profile = buildProfile(kDistance, double(state.range(0)) / 1000);
  MwFrequency frequencies;
  frequencies.frequency = 7.8;
  frequencies.frequency2 = 8.1;
  frequencies.bandFrequency = 7.5;
  std::size_t areas = 0;
  for (auto _ : state) {
    FReflectionAnalysisDataList results;
    FReflectionAnalysis analysis(&profile, &results, 40, 40, kDistance, 4.0 / 3, 0.6, &frequencies, 2.4, 2.4,
                                 12, 10, true, true, nullptr);
    analysis.Calculate();
    areas = 0;
    for (const auto& record : results.entries) areas += record->areas.size();
    benchmark::DoNotOptimize(results);
  }
  if (areas == 0) state.SkipWithError("no reflection found: the antennas do not see each other");
  state.counters["areas"] = double(areas);
  state.counters["samples"] = double(profile.samples.size());
}
BENCHMARK(BM_ReflectionAnalysisInSight)->Arg(30)->Arg(34)->Unit(benchmark::kMillisecond);

}  // namespace
