// Terrain profiles cut from an elevation model: 1,000 paths of 50 km at 30 m steps from a 1° × 1°
// GeoTIFF of 3,601 × 3,601 cells (one arc-second, as an SRTM tile), made by the benchmark in the
// temporary folder. "Warm" cuts them from a coverage whose cell blocks are all cached; "first
// read" opens the raster anew for each round, so every block is read and decompressed once.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <vector>

#include "gis/DemProfile.h"
#include "gis/GeoTiffWriter.h"
#include "objects/MwPosition.h"

namespace {

constexpr int kCells = 3601;
constexpr int kPaths = 1000;
constexpr double kDeg = M_PI / 180.0;

// Rolling hills of a few hundred metres.
double terrain(double lon, double lat) {
  return 400 + 250 * std::sin(lon * 37.0) * std::cos(lat * 53.0) + 80 * std::sin(lon * 191.0 + lat * 157.0);
}

struct Fixture {
  Fixture() {
    file =
        std::filesystem::temp_directory_path() / ("sendivo-bench-dem-" + std::to_string(::getpid()) + ".tif");
    const double cell = 1.0 / 3600;
    sdgis::WriteGeoTiff(file, {4326, 10.0 - cell / 2, 60.0 + cell / 2, cell, -cell, kCells, kCells}, terrain);
    // Paths of 50 km inside the tile, heading roughly north or south (the tile is 56 km wide).
    std::mt19937 random(18);
    std::uniform_real_distribution<double> lon(10.05, 10.95), lat(59.05, 59.95), turn(-35, 35);
    while (static_cast<int>(ends.size()) < kPaths) {
      const double a = lat(random) * kDeg, l = lon(random),
                   bearing = (turn(random) + (random() % 2) * 180) * kDeg;
      const double arc = 50.0 / 111.12 * kDeg;
      const double b =
          std::asin(std::sin(a) * std::cos(arc) + std::cos(a) * std::sin(arc) * std::cos(bearing));
      const double lb = l + std::atan2(std::sin(bearing) * std::sin(arc) * std::cos(a),
                                       std::cos(arc) - std::sin(a) * std::sin(b)) /
                                kDeg;
      if (b / kDeg < 59.02 || b / kDeg > 59.98 || lb < 10.02 || lb > 10.98) continue;
      ends.emplace_back(MwPosition(l, a / kDeg, MwDatum()), MwPosition(lb, b / kDeg, MwDatum()));
    }
  }
  ~Fixture() { std::filesystem::remove(file); }
  std::filesystem::path file;
  std::vector<std::pair<MwPosition, MwPosition>> ends;
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void cutAll(sdgis::RasterCoverage& dem, benchmark::State& state) {
  sdgis::DemProfileOptions options;
  options.step = 30;
  for (const auto& [a, b] : fixture().ends) {
    const FSampleList profile = sdgis::CutProfile(dem, a, b, options);
    if (profile.samples.size() < 1600) state.SkipWithError("a profile came out short");
    benchmark::DoNotOptimize(profile.samples.back().height);
  }
}

void setCounters(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * kPaths);
  state.counters["per_profile"] =
      benchmark::Counter(kPaths, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CutProfilesWarm(benchmark::State& state) {
  sdgis::RasterCoverage dem({fixture().file}, sdgis::RasterCoverage::Sampling::kBilinear);
  cutAll(dem, state);  // every block the paths touch is now cached
  for (auto _ : state) cutAll(dem, state);
  setCounters(state);
}
BENCHMARK(BM_CutProfilesWarm)->Unit(benchmark::kMillisecond);

void BM_CutProfilesFirstRead(benchmark::State& state) {
  for (auto _ : state) {
    sdgis::RasterCoverage dem({fixture().file}, sdgis::RasterCoverage::Sampling::kBilinear);
    cutAll(dem, state);
  }
  setCounters(state);
}
BENCHMARK(BM_CutProfilesFirstRead)->Unit(benchmark::kMillisecond);

// Opening the raster and cutting one profile: the cost a user sees for a single path.
void BM_OpenAndCutOneProfile(benchmark::State& state) {
  sdgis::DemProfileOptions options;
  options.step = 30;
  const auto& [a, b] = fixture().ends.front();
  for (auto _ : state) {
    sdgis::RasterCoverage dem({fixture().file}, sdgis::RasterCoverage::Sampling::kBilinear);
    benchmark::DoNotOptimize(sdgis::CutProfile(dem, a, b, options).samples.size());
  }
}
BENCHMARK(BM_OpenAndCutOneProfile)->Unit(benchmark::kMillisecond);

}  // namespace
