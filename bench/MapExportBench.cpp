// Exporting a large network as map layers: 10,000 paths of about 20 km (each drawn with some 20
// densified points), their sites and 200 links, with stored results, to a GeoPackage and to
// GeoJSON. The files go to a temporary folder, through the same safe write as every export.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "gis/MapExport.h"
#include "objects/MwProject.h"

namespace {

// Sites on a grid of 100 by 101 about 20 km apart, joined row by row into chains of paths; a link
// of 50 hops after another.
std::unique_ptr<MwProject> MakeProject(int paths) {
  auto project = std::make_unique<MwProject>();
  const int perRow = 100;
  const int sites = paths + paths / perRow;
  for (int i = 0; i < sites; ++i) {
    auto site = std::make_unique<MwNormalSite>("Site " + std::to_string(i));
    site->altitude = 100.0 + i % 300;
    site->position.latitude = 55.0 + (i / (perRow + 1)) * 0.18;
    site->position.longitude = 5.0 + (i % (perRow + 1)) * 0.32;
    project->mwoList.push_back(std::move(site));
  }
  MwLink* link = nullptr;
  for (int i = 0; i < paths; ++i) {
    const int a = i + i / perRow;
    auto path = std::make_unique<MwNormalPath>();
    path->siteAName = "Site " + std::to_string(a);
    path->siteBName = "Site " + std::to_string(a + 1);
    path->antennaA.height = 30.0;
    path->antennaB.height = 25.0;
    path->geo.distance = path->geo.beamPathLength = 20.4;
    path->system.frequency.bandFrequency = 7.5;
    path->att.rxInputLevel = -38.2;
    path->fade3.flatFadingMargin = 41.5;
    path->fade6.flatFadingMargin = 38.0;
    path->fade3.multipath.flat = 1.2e-4;
    path->fade3.multipath.selective = 3.4e-5;
    path->unavail.rainRaw = 2.1e-4;
    if (i % 50 == 0) {
      auto newLink = std::make_unique<MwLink>();
      link = newLink.get();
      link->linkData.totalLength = 50 * 20.4;
      project->linkList.push_back(std::move(newLink));
    }
    link->Add(path.get());
    project->mwoList.push_back(std::move(path));
  }
  return project;
}

void Export(benchmark::State& state, const char* extension) {
  static const auto project = MakeProject(10000);
  const auto dir = std::filesystem::temp_directory_path() / ("sendivo-map-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / (std::string("network.") + extension);
  for (auto _ : state) sdgis::ExportMapLayers(*project, file, {});
  state.counters["bytes"] = double(std::filesystem::file_size(file));
  state.counters["paths/s"] = benchmark::Counter(10000.0 * state.iterations(), benchmark::Counter::kIsRate);
  std::filesystem::remove_all(dir);
}

BENCHMARK_CAPTURE(Export, GeoPackage, "gpkg")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Export, GeoJSON, "geojson")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
