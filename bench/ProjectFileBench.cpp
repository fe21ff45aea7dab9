// Saving and loading large projects: paths with 500-sample profiles, as bytes in memory and as
// files on disk. Throughput counts the bytes of the file.
//
// A load in a fresh process (BM_LoadFileFreshProcess) is what a user waits for when a program
// opens a project: every page of memory it uses is new to the process. The benchmark runs this
// program once per iteration as
//   bench_ProjectFileBench --load-once FILE.mw
// which loads the file, prints the seconds the load took and the seconds it took to free the
// project again, and exits. The same program writes a benchmark project for timing other commands
// on it:
//   bench_ProjectFileBench --write-project PATHS FILE.mw
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The child's side: one load, timed, and the project freed again.
int LoadOnce(const char* file) {
  const auto start = Clock::now();
  auto project = LoadProject(file);
  const double load = SecondsSince(start);
  const auto freeing = Clock::now();
  project.reset();
  std::printf("%.9f %.9f\n", load, SecondsSince(freeing));
  return 0;
}

// Runs this program with `args` and returns what it printed; fails the benchmark on any error.
std::string RunSelf(benchmark::State& state, const std::vector<std::string>& args) {
  int out[2];
  if (::pipe(out) != 0) {
    state.SkipWithError("pipe failed");
    return {};
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<std::string> all{"/proc/self/exe"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = ::posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  std::string printed;
  char buffer[256];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, std::size_t(n));
  ::close(out[0]);
  int status = 0;
  if (spawned != 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    state.SkipWithError("the loading process failed");
  return printed;
}

// The first load in a fresh process: the time of the load itself (manual time); the whole
// process, from start to exit, as counter process_ms, and freeing the project as free_ms.
void BM_LoadFileFreshProcess(benchmark::State& state) {
  Sample& s = SampleOf(int(state.range(0)));
  const auto file = BenchFile();
  SaveProject(*s.project, file);
  double processSeconds = 0.0, freeSeconds = 0.0;
  for (auto _ : state) {
    const auto start = Clock::now();
    const std::string printed = RunSelf(state, {"--load-once", file.string()});
    processSeconds += SecondsSince(start);
    double load = 0.0, freeing = 0.0;
    if (std::sscanf(printed.c_str(), "%lf %lf", &load, &freeing) != 2) {
      state.SkipWithError("the loading process printed no time");
      break;
    }
    freeSeconds += freeing;
    state.SetIterationTime(load);
  }
  std::filesystem::remove(file);
  Report(state, s);
  const double n = double(state.iterations());
  state.counters["process_ms"] = 1e3 * processSeconds / n;
  state.counters["free_ms"] = 1e3 * freeSeconds / n;
}
BENCHMARK(BM_LoadFileFreshProcess)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--load-once") == 0) return LoadOnce(argv[2]);
  if (argc == 4 && std::strcmp(argv[1], "--write-project") == 0) {
    SaveProject(*MakeProject(std::atoi(argv[2])), argv[3]);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
