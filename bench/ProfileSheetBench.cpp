// The profile samples page on a long leg with many samples: opening the sheet (the end samples
// and the list), adding one sample (the list is built anew) and deleting every sample but the
// two site ends. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTreeView>
#include <cmath>
#include <memory>

#include "dialogs/DlgProfilePropertySheet.h"
#include "objects/MwPath.h"
#include "objects/MwProject.h"
#include "objects/MwSite.h"

namespace {

QApplication& application() {
  static int argc = 1;
  static char name[] = "bench-profile-sheet";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* made = new QApplication(argc, argv);
  return *made;
}

// A 50 km path over n samples of hilly terrain.
MwPath* fill(MwProject& project, int n) {
  project.Add(new MwNormalSite("A", 300.0, MwPosition()));
  project.Add(new MwNormalSite("B", 250.0, MwPosition()));
  auto* path = new MwNormalPath;
  path->siteAName = "A";
  path->siteBName = "B";
  path->geo.distance = 50;
  for (int i = 1; i < n; ++i) {
    const double d = 50.0 * i / n;
    path->geo.grazingAngle.profile.Add(
        std::make_unique<FSample>(d, 150 + 80 * std::sin(d * 0.7) + 15 * std::sin(i * 0.37)));
  }
  project.Add(path);
  return project.GetPath(0u);
}

QPushButton* button(MwPropertySheet& sheet, const char* number) {
  return sheet.Pages().front()->findChild<QPushButton*>(number);
}

void BM_OpenSamplePage(benchmark::State& state) {
  application();
  MwProject project;
  MwPath* path = fill(project, int(state.range(0)));
  for (auto _ : state) {
    DlgProfilePropertySheet sheet(nullptr, &project, path, 0);
    benchmark::DoNotOptimize(sheet.Pages().size());
  }
  state.SetComplexityN(state.range(0));
}

void BM_AddSample(benchmark::State& state) {
  application();
  MwProject project;
  MwPath* path = fill(project, int(state.range(0)));
  DlgProfilePropertySheet sheet(nullptr, &project, path, 0);
  for (auto _ : state) button(sheet, "6146")->click();
  state.SetComplexityN(state.range(0));
}

void BM_DeleteAllSamples(benchmark::State& state) {
  application();
  MwProject project;
  MwPath* path = fill(project, int(state.range(0)));
  const FSampleList full = path->geo.grazingAngle.profile;
  DlgProfilePropertySheet sheet(nullptr, &project, path, 0);
  for (auto _ : state) {
    state.PauseTiming();
    // The full profile again: the sheet's end samples stay as they are.
    for (unsigned i = 0; i < full.samples.size(); ++i)
      path->geo.grazingAngle.profile.Add(std::make_unique<FSample>(*full.GetSample(i)));
    button(sheet, "6146")->click();  // builds the list anew
    sheet.Pages().front()->findChild<QTreeView*>("6145")->selectAll();
    state.ResumeTiming();
    button(sheet, "6148")->click();
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_OpenSamplePage)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddSample)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteAllSamples)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
