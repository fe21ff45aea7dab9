// The network layout of a large project: repainting the whole sheet and hit testing a point,
// both linear in the number of sites and paths. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <string>

#include "gfx/windows/MwPathWindow.h"
#include "objects/MwProject.h"

namespace {

QApplication& application() {
  static int argc = 1;
  static char name[] = "bench-layout";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* made = new QApplication(argc, argv);
  return *made;
}

// n sites on a square grid around Oslo, each joined to its east and (every other one) its north
// neighbour: about 1.5 n paths.
void fill(MwProject& project, int n) {
  project.projectData.considerSiteCoordinates = 1;
  int side = 1;
  while (side * side < n) ++side;
  const auto name = [](int i) { return "Site " + std::to_string(i); };
  for (int i = 0; i < n; ++i)
    project.Add(new MwNormalSite(
        name(i), 100.0,
        MwPosition(10.0 + 0.01 * (i % side), 59.0 + 0.01 * (i / side), MwDatum().GRS_1980())));
  const auto join = [&](int a, int b) {
    auto* path = new MwNormalPath;
    path->siteAName = name(a);
    path->siteBName = name(b);
    project.mwoList.emplace_back(path);
  };
  for (int i = 0; i < n; ++i) {
    if ((i + 1) % side != 0 && i + 1 < n) join(i, i + 1);
    if (i % 2 == 0 && i + side < n) join(i, i + side);
  }
}

void BM_RepaintNetworkLayout(benchmark::State& state) {
  application();
  MwProject project;
  fill(project, int(state.range(0)));
  MwMapNetworkLayoutWindow window(&project);
  QImage image(1680, 1200, QImage::Format_RGB32);
  image.setDotsPerMeterX(6000);
  image.setDotsPerMeterY(6000);
  for (auto _ : state) window.PaintOn(image, false);
  state.SetComplexityN(project.GetItemsInMwoList());
  state.counters["objects"] = project.GetItemsInMwoList();
}
BENCHMARK(BM_RepaintNetworkLayout)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_HitTestNetworkLayout(benchmark::State& state) {
  application();
  MwProject project;
  fill(project, int(state.range(0)));
  MwMapNetworkLayoutWindow window(&project);
  window.InitLayout();
  // An empty place: every site and path is tried.
  const MwGfxRect area = window.WorkingArea();
  const MwGfxPoint point{area.left + 3, area.top - 3};
  for (auto _ : state) benchmark::DoNotOptimize(window.GetMwoAtPoint(point));
  state.SetComplexityN(project.GetItemsInMwoList());
}
BENCHMARK(BM_HitTestNetworkLayout)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
