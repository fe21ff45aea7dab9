// Saving and loading large projects: paths with 500-sample profiles, as bytes in memory and as
// files on disk. Throughput counts the bytes of the file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"

namespace {

constexpr int kSamples = 500;

MwAntenna Antenna(const char* type, double height) {
  MwAntenna a;
  a.typeName = type;
  a.description = "parabolic, 1.2 m";
  a.height = height;
  a.gain = 38.2;
  a.diameter = 1.2;
  for (int i = 0; i < 12; ++i) a.pattern1.Add(new MwRadiationPatternSample(i * 15.0, -2.5 * i));
  return a;
}

// `paths` hops along a chain of sites, each with equipment, a 30 km profile of 500 samples with
// a few obstacles, and results; links of 50 hops each.
std::unique_ptr<MwProject> MakeProject(int paths) {
  auto project = std::make_unique<MwProject>();
  project->projectData.projectName = "Benchmark network";
  for (int i = 0; i <= paths; ++i) {
    auto site = std::make_unique<MwNormalSite>("Site " + std::to_string(i));
    site->altitude = 100.0 + i % 300;
    site->position.latitude = 59.0 + i * 1e-3;
    site->position.longitude = 10.0 + i * 1e-3;
    project->mwoList.push_back(std::move(site));
  }
  MwLink* link = nullptr;
  for (int i = 0; i < paths; ++i) {
    auto path = std::make_unique<MwNormalPath>();
    path->siteAName = "Site " + std::to_string(i);
    path->siteBName = "Site " + std::to_string(i + 1);
    path->system.typeName = "SDH 155";
    path->system.frequency.frequency = 7.5;
    path->antennaA = Antenna("HP4-71", 30.0);
    path->antennaB = Antenna("HP4-71", 25.0);
    path->feederA.typeName = path->feederB.typeName = "EW77";
    path->geo.distance = 30.0;
    FSampleList& profile = path->geo.grazingAngle.profile;
    for (int s = 0; s < kSamples; ++s)
      profile.Add(FSample(30.0 * s / (kSamples - 1), 150.0 + (s * 37 % 101), FTerrainType(s % 10)));
    for (int o = 0; o < 4; ++o)
      profile.Add(std::make_unique<FSampleObject>(3.0 + 6.0 * o, 0.2, 15.0, false, FTerrainType(2)));
    path->att.freeSpaceAttenuation = 139.5;
    path->att.rxInputLevel = -38.2;
    path->fade3.flatFadingMargin = 41.5;
    if (i % 50 == 0) {
      auto newLink = std::make_unique<MwLink>();
      link = newLink.get();
      project->linkList.push_back(std::move(newLink));
    }
    link->Add(path.get());
    project->mwoList.push_back(std::move(path));
  }
  return project;
}

// Projects and their files, made once per size.
struct Sample {
  std::unique_ptr<MwProject> project;
  std::string bytes;
};

Sample& SampleOf(int paths) {
  static std::map<int, Sample> made;
  Sample& s = made[paths];
  if (!s.project) {
    s.project = MakeProject(paths);
    s.bytes = WriteProjectBytes(*s.project);
  }
  return s;
}

void Report(benchmark::State& state, const Sample& s) {
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(s.bytes.size()));
  state.counters["file_MB"] = double(s.bytes.size()) / 1e6;
  state.SetComplexityN(state.range(0));
}

void BM_WriteProject(benchmark::State& state) {
  Sample& s = SampleOf(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(WriteProjectBytes(*s.project));
  Report(state, s);
}
BENCHMARK(BM_WriteProject)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_ReadProject(benchmark::State& state) {
  Sample& s = SampleOf(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ReadProjectBytes(s.bytes));
  Report(state, s);
}
BENCHMARK(BM_ReadProject)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

std::filesystem::path BenchFile() {
  return std::filesystem::temp_directory_path() / ("sendivo-bench-" + std::to_string(::getpid()) + ".mw");
}

// With the disk: a safe save (temporary file, sync, rename) and a load.
void BM_SaveFile(benchmark::State& state) {
  Sample& s = SampleOf(int(state.range(0)));
  const auto file = BenchFile();
  for (auto _ : state) SaveProject(*s.project, file);
  std::filesystem::remove(file);
  Report(state, s);
}
BENCHMARK(BM_SaveFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_LoadFile(benchmark::State& state) {
  Sample& s = SampleOf(int(state.range(0)));
  const auto file = BenchFile();
  SaveProject(*s.project, file);
  for (auto _ : state) benchmark::DoNotOptimize(LoadProject(file));
  std::filesystem::remove(file);
  Report(state, s);
}
BENCHMARK(BM_LoadFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
