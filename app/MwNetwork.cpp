#include "app/MwNetwork.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

#include "app/MwDocument.h"
#include "gfx/windows/MwGfx.h"
#include "objects/MwPreferences.h"
#include "objects/MwProject.h"

// The shapes of one paint or hit test: every site where its position puts it within the
// working area (north up, kilometres the same both ways), and every path between its sites.
class MwNetwork::Layout {
 public:
  Layout(MwProject& project, int paperWidth, int paperHeight, int pathWidth) {
    MwCircle probe(0, 0, {});
    probe.paperWidth = paperWidth;
    probe.paperHeight = paperHeight;
    probe.scale(1.0, 1.0);
    area = probe.workingArea;

    std::vector<MwSite*> sites;
    for (unsigned i = 0; MwSite* site = project.GetSite(i); ++i) sites.push_back(site);
    if (sites.empty()) return;
    double west = sites.front()->position.longitude, east = west;
    double south = sites.front()->position.latitude, north = south;
    for (const MwSite* site : sites) {
      west = std::min(west, site->position.longitude);
      east = std::max(east, site->position.longitude);
      south = std::min(south, site->position.latitude);
      north = std::max(north, site->position.latitude);
    }
    const double shrink = std::cos((south + north) / 2 * std::numbers::pi / 180);
    const double spanX = std::max((east - west) * shrink, 1e-9);
    const double spanY = std::max(north - south, 1e-9);
    // A margin of a tenth of the area keeps the labels inside.
    const double width = (area.right - area.left) * 0.8;
    const double height = (area.top - area.bottom) * 0.8;
    const double scale = std::min(width / spanX, height / spanY);
    const double centreX = (area.left + area.right) / 2.0;
    const double centreY = (area.top + area.bottom) / 2.0;
    for (MwSite* site : sites) {
      const int x =
          int(std::lround(centreX + ((site->position.longitude - (west + east) / 2) * shrink) * scale));
      const int y = int(std::lround(centreY + (site->position.latitude - (south + north) / 2) * scale));
      points[site->storedName()] = {x, y};
      shapes.emplace_back(site, symbol(*site, x, y, paperWidth, paperHeight));
    }
    for (unsigned i = 0; MwPath* path = project.GetPath(i); ++i) {
      std::unique_ptr<MwGfx> line = pathLine(*path);
      if (!line) continue;
      line->penWidth = line->selectedPenWidth = pathWidth;
      paths.emplace_back(path, std::move(line));
    }
  }

  MwGfxRect area;
  std::vector<std::pair<MwMwo*, std::unique_ptr<MwGfx>>> shapes;
  std::vector<std::pair<MwMwo*, std::unique_ptr<MwGfx>>> paths;

 private:
  static std::unique_ptr<MwGfx> symbol(const MwSite& site, int x, int y, int paperWidth, int paperHeight) {
    std::unique_ptr<MwGfx> shape;
    const std::string& name = site.storedName();
    if (dynamic_cast<const MwBackToBackSite*>(&site))
      shape = std::make_unique<MwSquare>(x, y, name);
    else if (dynamic_cast<const MwPlaneReflectorSite*>(&site))
      shape = std::make_unique<MwTriangle>(x, y, name);
    else
      shape = std::make_unique<MwCircle>(x, y, name);
    shape->paperWidth = paperWidth;
    shape->paperHeight = paperHeight;
    shape->scale(1.0, 1.0);
    return shape;
  }

  std::unique_ptr<MwLine> line(const std::string& from, const std::string& to) const {
    const auto a = points.find(from);
    const auto b = points.find(to);
    if (a == points.end() || b == points.end()) return nullptr;
    return std::make_unique<MwLine>(a->second, b->second);
  }

  std::unique_ptr<MwGfx> pathLine(const MwPath& path) const {
    if (const auto* repeater = dynamic_cast<const MwRepeaterPath*>(&path))
      return std::make_unique<MwRepeaterLine>(line(path.siteAName, repeater->repeaterSiteName),
                                              line(repeater->repeaterSiteName, path.siteBName));
    return line(path.siteAName, path.siteBName);
  }

  std::map<std::string, MwGfxPoint> points;
};

MwNetwork::MwNetwork(MwDocument& document, const MwPreferences& preferences)
    : MwGfxWindow(&document.Project()), MwView(document) {
  SetPreferences(&preferences);
  SetPaperOrientation(kLandscape);
  SetCurrentPageNo(1);
}

void MwNetwork::Paint(MwWindowDC& dc) {
  Layout layout(*project, GetPaperWidth(), GetPaperHeight(), preferences ? preferences->pathLineWidth : 1);
  dc.BoldFont("Arial", 50);
  dc.PrintText(layout.area.left, -layout.area.top - 80, project->projectData.projectName, kAlignLeft);
  dc.Pen(MwPen{kWindowTextColour, 1});
  dc.Brush(MwBrush{MwGfx::kWhite});
  dc.Rectangle(layout.area);
  for (auto* list : {&layout.paths, &layout.shapes}) {
    for (auto& [object, shape] : *list) {
      shape->status(object == project->selectedMwo);
      shape->Draw(dc);
    }
  }
}

MwMwo* MwNetwork::GetMwoAtPoint(MwGfxPoint point) {
  Layout layout(*project, GetPaperWidth(), GetPaperHeight(), 1);
  for (auto* list : {&layout.shapes, &layout.paths})
    for (auto& [object, shape] : *list)
      if (shape->contains(point)) return object;
  return nullptr;
}

void MwNetwork::EvLButtonDown(MwGfxPoint point) {
  project->selectedMwo = GetMwoAtPoint(point);
  VnInvalid();
  emit selectionChanged();
}
