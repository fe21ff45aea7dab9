/*
 * Draws the radio network as a map on a landscape sheet: a header, a framed working area, a km
 * ruler when site coordinates count, a longitude and latitude grid, the path lines and the site
 * symbols. Positions map linearly to page units around the project's layoutCentre, which sits at
 * the middle of the working area. The mapping uses page units per km from the project's scale and
 * km per degree of longitude measured along the great circle at the centre's latitude. DrawSheet
 * reruns InitLayout on every paint; OptimizeLayout may move the centre, move the sites or rewrite
 * the project's scale, and it sets the corner positions the grid reads. Hit tests rebuild the same
 * shapes that drawing uses. Questions, messages and updates use the surroundings callbacks when
 * they are set, and otherwise Qt message boxes and VnUpdate.
 */
#include "gfx/windows/MwNetworkLayoutWindow.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <map>

#include "formulas/FGreatCircleDistance.h"
#include "gfx/reports/MwTextFormat.h"
#include "objects/MwNameIndex.h"
#include "objects/MwPreferences.h"
#include "objects/MwProject.h"
#include "platform/XMsg.h"
#include "util/StringUtil.h"

namespace {

MwDatum grs1980() { return MwDatum().GRS_1980(); }

// Great-circle distance between two points, km; `fallback` when the formula refuses them.
double greatCircle(double lonA, double latA, double lonB, double latB, double fallback) {
  // Both an XMsg thrown by the formula and a non-finite result give the fallback.
  try {
    FGreatCircleDistance distance(MwPosition(lonA, latA, grs1980()), MwPosition(lonB, latB, grs1980()),
                                  nullptr);
    const double km = distance.Calculate();
    return std::isfinite(km) ? km : fallback;
  } catch (const XMsg&) {
    return fallback;
  }
}

// The centre of a range: largest - |largest - smallest| / 2, the largest itself for no range.
double middle(double smallest, double largest) {
  // Example: smallest 10 and largest 14 give 14 - 4 / 2 = 12.
  const double range = std::abs(largest - smallest);
  return range == 0 ? largest : largest - range / 2;
}

int toInt(double v) {
  // Non-finite values give 0, and the clamp keeps the result inside int. Example: 3.7 gives 3 and
  // -3.7 gives -3.
  if (!std::isfinite(v)) return 0;
  return int(std::clamp(std::trunc(v), -1e9, 1e9));
}

// "1:50 000": the digits grouped in threes from the right.
std::string scaleText(int scale) {
  std::string digits = std::to_string(scale);
  // Spaces are inserted from the right. Example: "1234567" becomes "1234 567" at position 4 and
  // then "1 234 567" at position 1.
  for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(std::size_t(at), " ");
  return "1:" + digits;
}

// A grid label: "10° 20' E", "20' E", "10° E" or "0°".
std::string gridLabel(double value, char positive, char negative) {
  const char letter = value < 0 ? negative : positive;
  const double magnitude = std::abs(value);
  int degrees = int(magnitude);
  // Example: 10.333 gives "10° 20' E". For 10.9999 the minutes round to 60, which carries over to
  // give "11° E".
  int minutes = int(std::lround((magnitude - degrees) * 60));
  if (minutes == 60) {
    ++degrees;
    minutes = 0;
  }
  if (degrees != 0 && minutes != 0) return MwFormat("%d° %d' %c", degrees, minutes, letter);
  if (minutes != 0) return MwFormat("%d' %c", minutes, letter);
  if (degrees != 0) return MwFormat("%d° %c", degrees, letter);
  return "0°";
}

// Longitude and latitude in degrees, minutes and seconds, the two halves joined by `gap`.
std::string dmsText(MwPosition position, const char* gap) {
  position.Decimal2GMS();
  return MwFormat("Longitude: %d° %d' %.2f\" %c", int(position.lonDeg), int(position.lonMin), position.lonSec,
                  position.we()) +
         gap +
         MwFormat("Latitude:  %d° %d' %.2f\" %c", int(position.latDeg), int(position.latMin), position.latSec,
                  position.ns());
}

// The last laid-out centre of each project that has layout windows.
std::shared_ptr<MwPosition> laidOutCentre(const MwProject* project) {
  // The map holds weak pointers, so an entry lives only while some window of that project holds
  // its centre. Windows of one project share it, so a centre move that one window has handled is
  // not seen again by another. Expired entries are purged on every call.
  static std::map<const MwProject*, std::weak_ptr<MwPosition>> centres;
  std::erase_if(centres, [](const auto& entry) { return entry.second.expired(); });
  std::weak_ptr<MwPosition>& known = centres[project];
  if (auto shared = known.lock()) return shared;
  // The first window of a project starts from the project's layout centre.
  auto made = std::make_shared<MwPosition>(project ? project->layoutCentre : MwPosition());
  known = made;
  return made;
}

// A grid never draws more lines than this, whatever the positions in a damaged project say.
constexpr int kMaxGridLines = 2000;

}  // namespace

MwNetworkLayoutWindow::MwNetworkLayoutWindow(MwProject* project, QWidget* parent)
    : MwGfxWindow(project, parent), lastCentre(laidOutCentre(project)) {
  // Switching to landscape also rereads the paper size through GetPaperSize.
  SetPaperOrientation(kLandscape);
  // Mouse tracking delivers moves without a pressed button, which drive the position hints.
  viewport()->setMouseTracking(true);
}

MwNetworkLayoutWindow::~MwNetworkLayoutWindow() = default;

bool MwNetworkLayoutWindow::ConsidersCoordinates() const {
  return project && project->projectData.considerSiteCoordinates != 0;
}

// --- coordinate mapping ---------------------------------------------------------------------------

double MwNetworkLayoutWindow::unitsPerKm() const {
  const double scale = project && project->layoutScale > 0 ? project->layoutScale : kDefaultScale;
  // One km is 10,000,000 page units of 0.1 mm, so at 1:50 000 a km is 200 units.
  return 10000000.0 / scale;
}

int MwNetworkLayoutWindow::GetXPoint(double longitude) const {
  // Example: at 200 units per km and 70 km per degree, a point 0.1° east of the centre lies 1400
  // units right of centrePoint.
  return toInt(centrePoint.x +
               (longitude - project->layoutCentre.longitude) * unitsPerKm() * kmPerDegreeLongitude);
}

int MwNetworkLayoutWindow::GetYPoint(double latitude) const {
  return toInt(centrePoint.y +
               (latitude - project->layoutCentre.latitude) * unitsPerKm() * kKmPerDegreeLatitude);
}

double MwNetworkLayoutWindow::GetLongitude(int x) const {
  return project->layoutCentre.longitude + (x - centrePoint.x) / unitsPerKm() / kmPerDegreeLongitude;
}

double MwNetworkLayoutWindow::GetLatitude(int y) const {
  // The inverse of GetYPoint, written with degrees per km.
  return project->layoutCentre.latitude - (centrePoint.y - y) / unitsPerKm() * kDegreesLatitudePerKm;
}

MwPosition MwNetworkLayoutWindow::GetPosition(MwGfxPoint point) const {
  MwPosition position(GetLongitude(point.x), GetLatitude(point.y), grs1980());
  // Fills the degree, minute and second fields that the hint text prints.
  position.Decimal2GMS();
  return position;
}

MwGfxPoint MwNetworkLayoutWindow::GetPosition(const MwPosition& position) const {
  return {GetXPoint(position.longitude), GetYPoint(position.latitude)};
}

MwGfxPoint MwNetworkLayoutWindow::GetPoint(const MwSite& site) const { return GetPosition(site.position); }

bool MwNetworkLayoutWindow::IsWithinWorkArea(MwGfxPoint p) const {
  // The inequalities are strict, so the frame itself is outside. y is compared the other way round
  // because top is above bottom with y upward.
  return p.x > workingArea.left && p.x < workingArea.right && p.y < workingArea.top &&
         p.y > workingArea.bottom;
}

// --- layout -------------------------------------------------------------------------------------------

void MwNetworkLayoutWindow::InitLayout() {
  const int width = GetPaperWidth();
  const int height = GetPaperHeight();
  // Example on a landscape A4 sheet of 2970 x 2100: left 118, top -252, right 2762, bottom -1995.
  workingArea = MwGfxRect{int(0.04 * width), -int(0.12 * height), int(0.93 * width), -int(0.95 * height)};
  // For that sheet this gives (1440, -1123), since integer division truncates -1123.5 toward zero.
  centrePoint = {(workingArea.left + workingArea.right) / 2, (workingArea.top + workingArea.bottom) / 2};
  OptimizeLayout();
  layoutReady = true;
}

void MwNetworkLayoutWindow::setCorners() {
  topLeft = GetPosition(MwGfxPoint{workingArea.left, workingArea.top});
  bottomRight = GetPosition(MwGfxPoint{workingArea.right, workingArea.bottom});
}

void MwNetworkLayoutWindow::OptimizeLayout() {
  if (!project) return;
  MwProject& p = *project;
  // The scale is repaired in the project itself before anything divides by it.
  if (p.layoutScale <= 0) p.layoutScale = kDefaultScale;
  MwPosition& centre = p.layoutCentre;
  const auto kmPerDegree = [&] {
    return greatCircle(0.0, centre.latitude, 1.0, centre.latitude, kDefaultKmPerDegreeLongitude);
  };
  // With no sites, only the degree length and the corners are set, around the unchanged centre.
  if (p.GetNumberOfSites() == 0) {
    kmPerDegreeLongitude = kmPerDegree();
    setCorners();
    *lastCentre = centre;
    return;
  }
  // A centre changed in the project dialog moves the sites along, so that the drawing stays, when
  // their positions are only places on the sheet.
  const MwPosition& last = *lastCentre;
  const bool moved = centre.latitude != last.latitude || centre.longitude != last.longitude ||
                     centre.datum.datumName != last.datum.datumName;
  // When coordinates do not count, sites are shifted by the centre's change and take the previous
  // datum.
  if (moved && !ConsidersCoordinates()) {
    for (unsigned i = 0; MwSite* site = p.GetSite(i); ++i) {
      site->position.latitude += centre.latitude - last.latitude;
      site->position.longitude += centre.longitude - last.longitude;
      site->position.datum = last.datum;
    }
  }
  // A first site exists here because the count is above zero.
  double west = p.GetSite(0u)->position.longitude, east = west;
  double south = p.GetSite(0u)->position.latitude, north = south;
  for (unsigned i = 0; MwSite* site = p.GetSite(i); ++i) {
    west = std::min(west, site->position.longitude);
    east = std::max(east, site->position.longitude);
    south = std::min(south, site->position.latitude);
    north = std::max(north, site->position.latitude);
  }
  // The map centres on the sites' bounding box when coordinates count or optimizing is on.
  if (ConsidersCoordinates() || optimize)
    centre = MwPosition(middle(west, east), middle(south, north), grs1980());
  *lastCentre = centre;
  kmPerDegreeLongitude = kmPerDegree();
  // The negated test also catches NaN.
  if (!(kmPerDegreeLongitude > 0)) kmPerDegreeLongitude = kDefaultKmPerDegreeLongitude;
  const double eastWest = greatCircle(west, centre.latitude, east, centre.latitude, 0.0);
  const double northSouth = greatCircle(centre.longitude, south, centre.longitude, north, 0.0);

  // Scale 1 makes the area far too small for the sites, so the fit below is sure to run.
  if (optimize && ConsidersCoordinates())
    p.layoutScale = 1;  // forces the fit below
  else if (ConsidersCoordinates())
    p.layoutScale = std::int32_t(StripToZerosAndRoundUp(unsigned(p.layoutScale)));
  // Sites all in one place have no extent to fit: the default scale, centred on them.
  if (west == east && south == north) p.layoutScale = kDefaultScale;
  // The corners are needed to test whether the sites fit at the current scale.
  setCorners();

  const bool outside = west < topLeft.longitude || east > bottomRight.longitude || north > topLeft.latitude ||
                       south < bottomRight.latitude;
  if (!outside) return;
  // The scale needed is km across divided by units across, times 1e7. Example: 50 km over 2644
  // units gives about 189 107.
  const int horizontal = toInt(eastWest / (workingArea.right - workingArea.left) * 10000000.0);
  const int vertical = toInt(northSouth / (workingArea.top - workingArea.bottom) * 10000000.0);
  // If both distances failed or were 0, the scale is kept.
  if (horizontal != 0 || vertical != 0) {
    const int larger = std::max(horizontal, vertical);
    p.layoutScale = larger > 0 ? larger : kDefaultScale;
  }
  // Adds a 5% margin and keeps the scale at least 1; 189 107 becomes 198 562.
  if (optimize || ConsidersCoordinates()) p.layoutScale = std::max(1, toInt(p.layoutScale * 1.05));
  // The corners are recomputed for the final scale, because the grid reads them.
  setCorners();
}

void MwNetworkLayoutWindow::CmOptimizeNetworkLayout() {
  // The change shows on the next paint, when InitLayout runs again.
  optimize = !optimize;
  VnInvalid();
}

MwCommandState MwNetworkLayoutWindow::CeOptimizeNetworkLayout() const {
  // Enabled only when coordinates count; the check mark follows the toggle.
  return {ConsidersCoordinates(), optimize};
}

// --- shapes ----------------------------------------------------------------------------------------

double MwNetworkLayoutWindow::SymbolScale() const {
  const double zoom = GetZoom();
  // Above zoom 1 symbols shrink by the same factor, so they keep their screen size; zoom 2 gives
  // 0.5.
  return zoom > 1.0 ? 1.0 / zoom : 1.0;
}

std::unique_ptr<MwGfx> MwNetworkLayoutWindow::SiteShape(const MwSite& site) const {
  const MwGfxPoint at = GetPoint(site);
  const std::string& name = site.storedName();
  std::unique_ptr<MwGfx> shape;
  if (dynamic_cast<const MwBackToBackSite*>(&site))
    shape = std::make_unique<MwSquare>(at.x, at.y, name);
  else if (dynamic_cast<const MwPlaneReflectorSite*>(&site))
    shape = std::make_unique<MwTriangle>(at.x, at.y, name);
  else
    shape = std::make_unique<MwCircle>(at.x, at.y, name);
  shape->paperWidth = GetPaperWidth();
  shape->paperHeight = GetPaperHeight();
  shape->scale(SymbolScale(), 1.0);
  return shape;
}

std::unique_ptr<MwGfx> MwNetworkLayoutWindow::PathShape(const MwPath& path, const MwNameIndex& sites) const {
  // Returns null if either site name is unknown to the index.
  const auto line = [&](const std::string& from, const std::string& to) -> std::unique_ptr<MwLine> {
    const MwSite* a = sites.GetSite(from);
    const MwSite* b = sites.GetSite(to);
    if (!a || !b) return nullptr;
    auto shape = std::make_unique<MwLine>(GetPoint(*a), GetPoint(*b));
    shape->size = int(MwGfx::kSize * SymbolScale());
    shape->calculate();
    return shape;
  };
  std::unique_ptr<MwGfx> shape;
  if (const auto* repeater = dynamic_cast<const MwRepeaterPath*>(&path)) {
    auto legA = line(path.siteAName, repeater->repeaterSiteName);
    auto legB = line(path.siteBName, repeater->repeaterSiteName);
    // A repeater path is drawn with one leg when the other leg's site is missing.
    if (!legA && !legB) return nullptr;
    shape = std::make_unique<MwRepeaterLine>(std::move(legA), std::move(legB));
  } else {
    shape = line(path.siteAName, path.siteBName);
    if (!shape) return nullptr;
  }
  const int width = preferences ? preferences->pathLineWidth : 1;
  shape->penWidth = width;
  shape->selectedPenWidth = SelectedLineWidth(width);
  return shape;
}

MwMwo* MwNetworkLayoutWindow::GetMwoAtPoint(MwGfxPoint point) {
  if (!project) return nullptr;
  // Sites are tested before paths, so a site lying on a line wins; the first match in project
  // order is returned.
  for (unsigned i = 0; MwSite* site = project->GetSite(i); ++i)
    if (SiteShape(*site)->contains(point)) return site;
  const MwNameIndex sites(*project);
  for (unsigned i = 0; MwPath* path = project->GetPath(i); ++i)
    if (const auto shape = PathShape(*path, sites); shape && shape->contains(point)) return path;
  return nullptr;
}

// --- drawing ------------------------------------------------------------------------------------------

void MwNetworkLayoutWindow::DrawSheet(MwWindowDC& dc) {
  DrawHeader(dc);
  // Runs on every paint, so project changes reach the layout and layoutReady becomes true.
  InitLayout();
  DrawWorkingAreaRect(dc);
  if (ConsidersCoordinates()) DrawRuler(dc);
  DrawMapGrid(dc);
}

void MwNetworkLayoutWindow::DrawHeader(MwWindowDC& dc) {
  const MwProjectData& data = project->projectData;
  const std::string company = preferences ? preferences->companyName : MwPreferences::kDefaultCompanyName;
  dc.BoldFont("Arial", 50);
  // The company name is padded or cut to 40 characters.
  dc.PrintText(120, 50, MwFormat("%-40.40s", company), kAlignLeft);
  dc.NormalFont("Arial", 30);
  dc.PrintText(2400, 50, data.calculationDate.AsString(), kAlignLeft);
  dc.PrintText(2400, 80, "Table", kAlignLeft);
  // Printed as the first table number, a dot and the header page.
  dc.PrintText(2500, 80, MwFormat("%d.%d", int(data.firstTableNumber), HeaderPage()), kAlignLeft);
  dc.PrintText(2400, 110, "Sign", kAlignLeft);
  dc.PrintText(2500, 110, data.signature, kAlignLeft);
  dc.NormalFont("Arial", 35);
  dc.PrintText(120, 150, MwFormat("RADIO-RELAY PROJECT:      %s", data.projectName), kAlignLeft);
  dc.PrintText(1500, 150, titleText, kAlignCentre);
  dc.NormalFont("Arial", 30);
  dc.PrintText(2400, 150, "Rev", kAlignLeft);
  dc.PrintText(2500, 150, data.revision, kAlignLeft);
}

void MwNetworkLayoutWindow::DrawWorkingAreaRect(MwWindowDC& dc) {
  dc.Pen(MwPen{kWindowTextColour, 3});
  dc.Brush(MwBrush{MwGfx::kWhite});
  dc.Rectangle(workingArea);
}

void MwNetworkLayoutWindow::DrawRuler(MwWindowDC& dc) {
  const double perKm = unitsPerKm();
  if (!(perKm > 0)) return;
  // The ruler band lies 10 to 35 units below the working area.
  const int top = workingArea.bottom - 10;
  const int bottom = workingArea.bottom - 35;
  const int left = workingArea.left;
  dc.Pen(MwPen{kWindowTextColour, 1});
  dc.NormalFont("Arial", 20);
  int lastEnd = left;
  bool black = true;
  // The ruler covers about 500 units. Example: at 200 units per km that is 2 km, in two 200-unit
  // segments.
  const int steps = int(std::min(500.0 / perKm, 100000.0));
  for (int km = 1; km <= steps; ++km) {
    const int end = left + int(km * perKm);
    // Segments shorter than 50 units are merged into the next one. At 20 units per km, the first
    // segment spans km 0 to 3 and is labelled 3.
    if (end - lastEnd < 50) continue;
    dc.Brush(MwBrush{black ? kWindowTextColour : MwGfx::kWhite});
    dc.Rectangle(MwGfxRect{lastEnd, top, end, bottom});
    // Text positions are passed with y negated relative to the rectangle's coordinates.
    dc.PrintText(end, -bottom + 3, MwFormat("%d", km), kAlignCentre);
    black = !black;
    lastEnd = end;
  }
  dc.Brush(MwBrush{MwGfx::kWhite});
  dc.NormalFont("Arial", 30);
  dc.PrintText(lastEnd + 20, -bottom, scaleText(project->layoutScale),
               MwTextAlign{MwHorizontalAlign::Left, MwVerticalAlign::Baseline});
  dc.NormalFont("Arial", 20);
  dc.PrintText(lastEnd + 20, -bottom + 3, "km", kAlignLeft);
}

void MwNetworkLayoutWindow::DrawMapGrid(MwWindowDC& dc) {
  dc.Pen(MwPen{MwGfx::kLightBlue, 1});
  dc.NormalFont("Arial", 20);
  DrawLongitudeGrid(dc);
  DrawLatitudeGrid(dc);
}

double MwNetworkLayoutWindow::GridStep(int length, double span) {
  // n counts 300-unit blocks along the side. With 2644 units n is 8: a 2° span gives 1/3°, 5°
  // gives 1°, 20° gives 5° and 50° gives 10°.
  const int n = length / 300;
  if (n >= toInt(3 * span)) return 1.0 / 3.0;
  if (n >= toInt(span)) return 1.0;
  if (n < toInt(0.2 * span)) return 10.0;
  return 5.0;
}

void MwNetworkLayoutWindow::DrawLongitudeGrid(MwWindowDC& dc) {
  const double west = topLeft.longitude;
  const double east = bottomRight.longitude;
  if (!std::isfinite(west) || !std::isfinite(east)) return;
  const double step = GridStep(workingArea.right - workingArea.left, east - west);
  // Starting a degree below the west edge puts the first line on or before it; lines outside the
  // frame are skipped.
  const double start = std::floor(west) - 1;
  for (int i = 0; i < kMaxGridLines && start + i * step <= east; ++i) {
    const double longitude = start + i * step;
    const int x = GetXPoint(longitude);
    if (x <= workingArea.left || x >= workingArea.right) continue;
    dc.MoveTo(x, workingArea.top);
    dc.LineTo(x, workingArea.bottom);
    dc.PrintText(x, -(workingArea.top + 5), gridLabel(longitude, 'E', 'W'),
                 MwTextAlign{MwHorizontalAlign::Centre, MwVerticalAlign::Bottom});
  }
}

void MwNetworkLayoutWindow::DrawLatitudeGrid(MwWindowDC& dc) {
  const double south = bottomRight.latitude;
  const double north = topLeft.latitude;
  if (!std::isfinite(south) || !std::isfinite(north)) return;
  const double step = GridStep(workingArea.top - workingArea.bottom, north - south);
  const double start = std::floor(south) - 1;
  for (int i = 0; i < kMaxGridLines && start + i * step <= north; ++i) {
    const double latitude = start + i * step;
    const int y = GetYPoint(latitude);
    // With y upward, top is the larger bound.
    if (y >= workingArea.top || y <= workingArea.bottom) continue;
    dc.MoveTo(workingArea.left, y);
    dc.LineTo(workingArea.right, y);
    dc.PrintText(workingArea.right + 10, -y - 10, gridLabel(latitude, 'N', 'S'), kAlignLeft);
  }
}

void MwNetworkLayoutWindow::DrawPaths(MwWindowDC& dc) {
  const MwNameIndex sites(*project);
  for (unsigned i = 0; MwPath* path = project->GetPath(i); ++i) {
    const auto shape = PathShape(*path, sites);
    if (!shape) continue;
    // Only the window's drawn selection uses the selected pen.
    shape->status(path == DrawnSelection());
    shape->Draw(dc);
  }
}

void MwNetworkLayoutWindow::DrawSites(MwWindowDC& dc) {
  // Labels of sites close together are placed so that each stays readable.
  MwLabelBoxes labels;
  for (unsigned i = 0; MwSite* site = project->GetSite(i); ++i) {
    const auto shape = SiteShape(*site);
    if (auto* caption = dynamic_cast<MwCaption*>(shape.get())) caption->labels = &labels;
    shape->status(site == DrawnSelection());
    shape->Draw(dc);
  }
}

void MwNetworkLayoutWindow::DrawGfx(MwWindowDC& dc) {
  for (const auto& shape : shapes) shape->Draw(dc);
}

const MwMwo* MwNetworkLayoutWindow::DrawnSelection() const { return project->selectedMwo; }

// --- hints ----------------------------------------------------------------------------------------------

std::string MwNetworkLayoutWindow::PositionText(const MwPosition& position) {
  return dmsText(position, "  ");
}

std::string MwNetworkLayoutWindow::PointHint(MwGfxPoint point) {
  // A scale of 0 is written back to the project as the default.
  if (project->layoutScale == 0) project->layoutScale = kDefaultScale;
  MwMwo* object = GetMwoAtPoint(point);
  if (auto* site = dynamic_cast<MwSite*>(object)) {
    const std::string altitude = MwFormat(", altitude: %.1f m", site->altitude);
    if (!ConsidersCoordinates()) return "Site: " + site->storedName() + altitude;
    return "Site: " + site->storedName() + altitude + " " + dmsText(site->position, "   ");
  }
  if (auto* path = dynamic_cast<MwPath*>(object))
    return "Path: " + path->name() + MwFormat(", distance: %.2f km", path->geo.distance);
  // An empty result still goes to SetHintText, which clears the status bar.
  if (IsWithinWorkArea(point) && ConsidersCoordinates()) return PositionText(GetPosition(point));
  return {};
}

void MwNetworkLayoutWindow::EvMouseMove(MwGfxPoint point) { SetHintText(PointHint(point)); }

void MwNetworkLayoutWindow::mouseMoveEvent(QMouseEvent* event) {
  // Before the first layout the working area and centre are unset, so moves are ignored.
  if (!layoutReady || !project) return;
  EvMouseMove(TransformPoint(event->position().toPoint()));
}

// --- questions and messages ----------------------------------------------------------------------------

void MwNetworkLayoutWindow::NotifyUpdate() {
  // A callback in surroundings replaces the window's own handling, and the same holds for the two
  // dialogs below.
  if (surroundings.notifyUpdate)
    surroundings.notifyUpdate();
  else
    VnUpdate();
}

bool MwNetworkLayoutWindow::AskOkCancel(const std::string& text, const std::string& caption) {
  if (surroundings.askOkCancel) return surroundings.askOkCancel(text, caption);
  return QMessageBox::question(this, QString::fromStdString(caption), QString::fromStdString(text),
                               QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

void MwNetworkLayoutWindow::ShowMessage(const std::string& text, const std::string& caption) {
  if (surroundings.showMessage) return surroundings.showMessage(text, caption);
  QMessageBox::information(this, QString::fromStdString(caption), QString::fromStdString(text));
}
