// The path profile of a long leg with many terrain samples: the layout of the page (the leg's
// profile with its end samples, objects and segments, the height range) and the drawing of the
// page on a 152 dpi sheet image. Runs offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cmath>
#include <memory>

#include "gfx/windows/MwAnalysisWindow.h"
#include "objects/MwPath.h"
#include "objects/MwProject.h"
#include "objects/MwSite.h"

namespace {

QApplication& application() {
  static int argc = 1;
  static char name[] = "bench-profile";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication* made = new QApplication(argc, argv);
  return *made;
}

// A 50 km path over n samples of hilly terrain.
void fill(MwProject& project, int n) {
  project.Add(new MwNormalSite("A", 300.0, MwPosition()));
  project.Add(new MwNormalSite("B", 250.0, MwPosition()));
  auto* path = new MwNormalPath;
  path->siteAName = "A";
  path->siteBName = "B";
  path->geo.distance = 50;
  path->system.frequency.bandFrequency = 8;
  path->antennaA.height = path->antennaB.height = 30;
  for (int i = 1; i < n; ++i) {
    const double d = 50.0 * i / n;
    path->geo.grazingAngle.profile.Add(
        std::make_unique<FSample>(d, 150 + 80 * std::sin(d * 0.7) + 15 * std::sin(i * 0.37)));
  }
  project.Add(path);
}

void paint(benchmark::State& state, bool layout) {
  application();
  MwProject project;
  fill(project, int(state.range(0)));
  MwAnalysisWindow window(&project);
  window.SetCurrentPageNo(1);
  QImage image(1680, 1200, QImage::Format_RGB32);
  image.setDotsPerMeterX(6000);
  image.setDotsPerMeterY(6000);
  window.PaintOn(image, false);
  for (auto _ : state) {
    // Turning to the page again lays it out anew on the next paint.
    if (layout) window.SetCurrentPageNo(1);
    window.PaintOn(image, false);
  }
  state.SetComplexityN(state.range(0));
}

void BM_ProfilePageLayoutAndDraw(benchmark::State& state) { paint(state, true); }
void BM_ProfilePageRedraw(benchmark::State& state) { paint(state, false); }

BENCHMARK(BM_ProfilePageLayoutAndDraw)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProfilePageRedraw)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
