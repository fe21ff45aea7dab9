#pragma once
// Test support for the layout windows: a window of a small project shown offscreen and laid out,
// mouse clicks at page points and on sites and paths, and the questions and messages it put.
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "WindowsTestSupport.h"
#include "gfx/windows/MwNetworkLayoutWindow.h"
#include "objects/MwProject.h"

namespace windows_test {

inline MwSite* AddSite(MwProject& project, MwSite* site, const std::string& name, double longitude,
                       double latitude) {
  site->name(name);
  site->position = MwPosition(longitude, latitude, MwDatum().GRS_1980());
  project.Add(site);
  return site;
}

// A path between named sites; a repeater path with its repeater.
template <class Path>
MwPath* AddPath(MwProject& project, const std::string& a, const std::string& b,
                const std::string& repeater = {}) {
  auto* path = new Path;
  path->siteAName = a;
  path->siteBName = b;
  if constexpr (std::is_base_of_v<MwRepeaterPath, Path>) path->repeaterSiteName = repeater;
  project.Add(path);
  return project.GetPath(unsigned(project.GetNumberOfPaths() - 1));
}

template <class Window>
class LayoutFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    project.projectData.considerSiteCoordinates = 1;
  }

  // The window over the project as it is now, shown and laid out.
  Window& Open() {
    window = std::make_unique<Window>(&project);
    window->SetSurroundings({[this] {
                               ++updates;
                               window->VnUpdate();
                             },
                             [this](const std::string& text, const std::string& caption) {
                               shown.push_back(caption + ": " + text);
                               return answer;
                             },
                             [this](const std::string& text, const std::string& caption) {
                               shown.push_back(caption + ": " + text);
                             }});
    window->resize(1300, 900);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    Settle();
    return *window;
  }
  // Paints, which lays the map out again after a change.
  void Settle() { window->viewport()->repaint(); }

  void Click(MwGfxPoint point, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(window->viewport(), button, {}, window->TransformLP2DP(point));
    Settle();
  }
  // Where a click aimed at a page point lands: the mouse has whole pixels.
  MwGfxPoint Landed(MwGfxPoint point) { return window->TransformPoint(window->TransformLP2DP(point)); }
  MwGfxPoint SitePoint(const std::string& name) { return window->GetPoint(*project.GetSite(name)); }
  void ClickSite(const std::string& name) { Click(SitePoint(name)); }
  // The middle of the line between two sites.
  MwGfxPoint Between(const std::string& a, const std::string& b) {
    const MwGfxPoint pa = SitePoint(a);
    const MwGfxPoint pb = SitePoint(b);
    return {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2};
  }
  void Key(Qt::Key key) {
    QTest::keyClick(window.get(), key);
    Settle();
  }

  // "A - B", a repeater path "A (R) B".
  std::vector<std::string> PathNames() {
    std::vector<std::string> names;
    for (unsigned i = 0; MwPath* path = project.GetPath(i); ++i) {
      const auto* repeater = dynamic_cast<const MwRepeaterPath*>(path);
      names.push_back(path->siteAName + (repeater ? " (" + repeater->repeaterSiteName + ") " : " - ") +
                      path->siteBName);
    }
    return names;
  }
  std::vector<std::string> SiteNames() {
    std::vector<std::string> names;
    for (unsigned i = 0; MwSite* site = project.GetSite(i); ++i) names.push_back(site->storedName());
    return names;
  }

  MwProject project;
  std::unique_ptr<Window> window;
  std::vector<std::string> shown;
  bool answer = true;
  int updates = 0;
};

}  // namespace windows_test
