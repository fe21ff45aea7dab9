#include "gfx/windows/MwAnalysisWindow.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "formulas/FEarthBulge.h"
#include "formulas/FFresnelZone.h"
#include "gfx/reports/MwTextFormat.h"
#include "objects/FInterpolate.h"
#include "objects/FReflectionAnalysisDataList.h"
#include "objects/MwPath.h"
#include "objects/MwPreferences.h"
#include "objects/MwProject.h"
#include "objects/MwSite.h"
#include "platform/XMsg.h"

namespace {

// The light colours of the classic 16-colour palette.
constexpr MwColour kBlack{0, 0, 0};
constexpr MwColour kWhite{255, 255, 255};
constexpr MwColour kLightGray{192, 192, 192};
constexpr MwColour kLightRed{255, 0, 0};
constexpr MwColour kLightGreen{0, 255, 0};
constexpr MwColour kLightBlue{0, 0, 255};
constexpr MwColour kLightCyan{0, 255, 255};
constexpr MwColour kLightMagenta{255, 0, 255};
constexpr MwColour kLightYellow{255, 255, 0};
constexpr MwColour kForestGreen{0, 200, 0};
constexpr MwColour kReflectedRay{100, 255, 100};

MwColour terrainColour(std::int32_t type) {
  static constexpr MwColour kColours[] = {kLightBlue,  kLightCyan,    kForestGreen, {170, 170, 70},
                                          {0, 0, 100}, kLightMagenta, kLightYellow, kBlack,
                                          kLightRed,   kWhite};
  return type >= 0 && type < 10 ? kColours[type] : kWhite;
}

int rounded(double value) {
  // Far outside the sheet a point only has to stay outside it.
  return int(std::lround(std::clamp(value, -1.0e8, 1.0e8)));
}

// Draws the points as polylines, broken where a point is cut away.
template <class Cut>
void drawBroken(MwWindowDC& dc, const std::vector<MwGfxPoint>& points, Cut cut) {
  std::vector<MwGfxPoint> run;
  auto flush = [&] {
    if (run.size() >= 2) dc.Polyline(run);
    run.clear();
  };
  for (const MwGfxPoint& p : points) {
    if (cut(p)) {
      flush();
      continue;
    }
    run.push_back(p);
  }
  flush();
}

}  // namespace

MwAnalysisWindow::MwAnalysisWindow(MwProject* project, QWidget* parent) : MwGfxWindow(project, parent) {
  SetPaperOrientation(kLandscape);
  CmFitToWindow();
  viewport()->setMouseTracking(true);
}

int MwAnalysisWindow::GetMaxPage() const { return project ? project->GetNumberOfLegs() : 0; }

void MwAnalysisWindow::pageChanged() {
  needsLayout = true;
  laidOut = false;
}

void MwAnalysisWindow::SetCurrentPageNo(int n) {
  MwGfxWindow::SetCurrentPageNo(n);
  pageChanged();
}

void MwAnalysisWindow::CmNextPage() {
  pageChanged();
  MwGfxWindow::CmNextPage();
}

void MwAnalysisWindow::CmPrevPage() {
  pageChanged();
  MwGfxWindow::CmPrevPage();
}

void MwAnalysisWindow::VnUpdate() {
  pageChanged();
  MwGfxWindow::VnUpdate();
}

bool MwAnalysisWindow::WindowOK() const {
  return laidOut && path && bandFrequency != 0 && distance != 0 && k != 0;
}

void MwAnalysisWindow::CmShowHeightLines() {
  showHeightLines = !showHeightLines;
  VnInvalid();
}

void MwAnalysisWindow::CmShowReflectionPoints() {
  showReflectionPoints = !showReflectionPoints;
  VnInvalid();
}

void MwAnalysisWindow::CmShowReflectionAreas() {
  showReflectionAreas = !showReflectionAreas;
  VnInvalid();
}

double MwAnalysisWindow::bulge(double x) const { return EarthBulge(x, distance - x, k); }

double MwAnalysisWindow::beam(double x) const {
  return FInterpolate(x, 0, distance, altitudeA + antennaHeightA, altitudeB + antennaHeightB).Calculate();
}

MwGfxPoint MwAnalysisWindow::point(double x, double height) const {
  return MwGfxPoint{rounded(transformX(x)), rounded(transformY(height))};
}

// --- layout ---------------------------------------------------------------------------------------------

bool MwAnalysisWindow::Initialize(MwWindowDC* dc) {
  laidOut = false;
  bandFrequency = distance = k = 0;
  path = nullptr;

  const int width = GetPaperWidth();
  const int height = GetPaperHeight();
  profileArea = MwGfxRect{int(0.04 * width), -int(0.12 * height) - 80, int(0.93 * width),
                          -int(0.95 * height) + (IsPrinting() ? 300 : 100)};
  terrainStrip =
      MwGfxRect{profileArea.left, profileArea.bottom - 50, profileArea.right, profileArea.bottom - 100};

  const int page = GetCurrentPage();
  unsigned kind = 0;
  MwPath* legPath = project && page >= 1 ? project->GetLeg(unsigned(page - 1), &kind) : nullptr;
  if (!legPath) return false;

  auto* repeater = dynamic_cast<MwRepeaterPath*>(legPath);
  auto* backToBack = dynamic_cast<MwBackToBackPath*>(legPath);
  auto* reflector = dynamic_cast<MwPlaneReflectorPath*>(legPath);
  MwAntenna* repeaterA = backToBack  ? &backToBack->repeaterAntennaA
                         : reflector ? &reflector->reflector
                                     : nullptr;
  MwAntenna* repeaterB = backToBack  ? &backToBack->repeaterAntennaB
                         : reflector ? &reflector->reflector
                                     : nullptr;
  std::string nameA = legPath->siteAName;
  std::string nameB = legPath->siteBName;
  if (kind == 0 && !repeater) {
    geo = &legPath->geo;
    antennaA = &legPath->antennaA;
    antennaB = &legPath->antennaB;
    reflectionData = &legPath->reflectionAnalysis;
  } else if (kind == 1 && repeaterA) {
    nameB = repeater->repeaterSiteName;
    geo = &repeater->geoA;
    antennaA = &legPath->antennaA;
    antennaB = repeaterA;
    reflectionData = &legPath->reflectionAnalysis;
  } else if (kind == 2 && repeaterB) {
    nameA = repeater->repeaterSiteName;
    geo = &repeater->geoB;
    antennaA = repeaterB;
    antennaB = &legPath->antennaB;
    reflectionData = &repeater->reflectionAnalysisB;
  } else {
    throw XMsg("Invalid leg");
  }
  leg = int(kind);
  siteA = project->GetSite(nameA);
  siteB = project->GetSite(nameB);

  auto message = [&](const char* text) {
    if (!dc) return false;
    dc->BoldFont("Arial", 50);
    dc->Pen(MwPen{kLightGray, 1});
    dc->PrintText(1000, 1000, text, kAlignLeft);
    dc->Pen(MwPen{});
    return false;
  };
  // A damaged project may hold a negative or non-finite value: no drawing can be made of it.
  const double d = geo->distance;
  if (!(d > 0) || !std::isfinite(d)) return message("No distance given for path");
  const double frequency = legPath->system.frequency.bandFrequency;
  if (!(frequency > 0) || !std::isfinite(frequency)) return message("No frequency given for path");
  const double kFactor = geo->grazingAngle.profileAnalysis.kFactor1;
  if (!(kFactor > 0) || !std::isfinite(kFactor)) return message("No k-factor given for path");
  if (!siteA || !siteB) return message("Path is not complete");
  path = legPath;
  distance = d;
  bandFrequency = frequency;
  k = kFactor;

  altitudeA = siteA->altitude;
  altitudeB = siteB->altitude;
  antennaHeightA = antennaA->height;
  antennaHeightB = antennaB->height;

  // The leg's profile with its end samples at the sites and the obstacles merged into it.
  terrainProfile.assign(geo->grazingAngle.profile);
  terrainProfile.Add(std::make_unique<FSample>(0.0, altitudeA));
  terrainProfile.Add(std::make_unique<FSample>(distance, altitudeB, siteB->terrainType));
  terrainProfile.JoinObjects();
  segmentedProfile.assign(terrainProfile);
  segmentedProfile.Segmetize(distance * 0.005);

  highest = -10000;
  lowest = 10000;
  for (const auto& sample : terrainProfile.samples) {
    if (sample.distance < 0 || sample.distance > distance) continue;
    highest = std::max(highest, sample.height + bulge(sample.distance));
    lowest = std::min(lowest, sample.height);
  }
  highest = std::max({highest, altitudeA + antennaHeightA, altitudeB + antennaHeightB});
  lowest = std::min({lowest, altitudeA, altitudeB});
  heightRange = highest - lowest;
  if (!(heightRange >= 0) || !std::isfinite(heightRange)) throw XMsg("Invalid height_Lowest_Highest");

  if (heightRange == 0) {
    heightStep = 1;
    heightRange = 10;
  } else if (heightRange <= 11) {
    heightStep = 1;
  } else {
    // Ranges beyond 10 000 m do not occur with real terrain; they get steps of 10 000 m.
    heightStep = heightRange <= 110 ? 10 : heightRange <= 1100 ? 100 : heightRange <= 10000 ? 1000 : 10000;
    const double rounded = std::floor(lowest / heightStep) * heightStep;
    heightRange += lowest - rounded;
    lowest = rounded;
  }
  highest = lowest + heightRange;
  distanceStep = distance <= 10 ? 1 : distance <= 20 ? 2 : 5;

  xScale = (profileArea.right - profileArea.left) / distance;
  yScale = (profileArea.top - profileArea.bottom) / heightRange * 0.9;
  needsLayout = false;
  laidOut = true;
  layoutPrinting = IsPrinting();
  return true;
}

// --- painting -------------------------------------------------------------------------------------------

void MwAnalysisWindow::Paint(MwWindowDC& dc) {
  // A printed page leaves room for the legend of the terrain colours.
  if (needsLayout || !laidOut || layoutPrinting != IsPrinting()) Initialize(&dc);
  if (!laidOut) return;
  DrawWorkingAreaRect(dc);
  DrawHeader(dc);
  DrawDistanceMarkings(dc);
  DrawHeightMarkings(dc);
  if (showHeightLines) DrawHeightLines(dc);
  DrawReflectionPoints(dc);
  DrawRadioBeamPath(dc);
  DrawFresnelZone(dc);
  DrawAntennas(dc);
  DrawProfile(dc);
  if (!dc.IsPrinter())
    hintBuffer = MwFormat("Path No %d (%d): %s", GetCurrentPage(), GetMaxPage(), path->name());
}

std::string MwAnalysisWindow::HintText() { return laidOut ? hintBuffer : std::string(); }

void MwAnalysisWindow::DrawHeader(MwWindowDC& dc) {
  const MwProjectData& data = project->projectData;
  const std::string company = preferences ? preferences->companyName : MwPreferences::kDefaultCompanyName;
  dc.Pen(MwPen{});
  dc.BoldFont("Arial", 50);
  dc.PrintText(120, 50, MwFormat("%-40.40s", company), kAlignLeft);
  dc.NormalFont("Arial", 35);
  dc.PrintText(1500, 60, MwFormat("RADIO-RELAY PROJECT: %s", data.projectName), kAlignCentre);
  dc.NormalFont("Arial", 30);
  dc.PrintText(2400, 50, data.calculationDate.AsString(), kAlignLeft);

  static const char* const kLegFormats[] = {"%d.%d", "%d.%d.A", "%d.%d.B"};
  const int table = int(data.firstTableNumber) + tableOffset;
  const int pathIndex = project->GetPathIndex(unsigned(GetCurrentPage()));
  dc.PrintText(2400, 90, "Table", kAlignLeft);
  dc.PrintText(2500, 90, MwFormat(kLegFormats[leg], table, pathIndex), kAlignLeft);
  dc.PrintText(2400, 130, "Sign", kAlignLeft);
  dc.PrintText(2500, 130, data.signature, kAlignLeft);
  dc.PrintText(2400, 170, "Rev", kAlignLeft);
  dc.PrintText(2500, 170, data.revision, kAlignLeft);

  dc.PrintText(120, 130, "PATH PROFILE:", kAlignLeft);
  dc.PrintText(120, 170, MwFormat("%-10.10s to", siteA->name()), kAlignLeft);
  dc.PrintText(120, 210, MwFormat("%-10.10s", siteB->name()), kAlignLeft);

  dc.PrintText(480, 130, "HEIGHT ASL:", kAlignLeft);
  dc.PrintText(720, 130, "ANTENNA HGT:", kAlignLeft);
  dc.PrintText(1000, 130, "ELEV. ANGLE:", kAlignLeft);
  // The leg rises towards the higher antenna top.
  const double angle =
      std::fabs(geo->elevationAngle) * (altitudeB + antennaHeightB > altitudeA + antennaHeightA ? 1.0 : -1.0);
  const double altitudes[] = {altitudeA, altitudeB};
  const double heights[] = {antennaHeightA, antennaHeightB};
  const double angles[] = {angle, -angle};
  for (int i = 0; i < 2; ++i) {
    const int y = 170 + 40 * i;
    dc.PrintText(560, y, MwFormat("%5.1f", altitudes[i]), kAlignRight);
    dc.PrintText(570, y, "m", kAlignLeft);
    dc.PrintText(800, y, MwFormat("%5.1f", heights[i]), kAlignRight);
    dc.PrintText(810, y, "m", kAlignLeft);
    dc.PrintText(1090, y, MwFormat("%7.3f", angles[i]), kAlignRight);
    dc.PrintText(1100, y, "deg", kAlignLeft);
  }

  dc.PrintText(1250, 130, "d = ", kAlignLeft);
  dc.PrintText(1370, 130, MwFormat("%6.2f", distance), kAlignRight);
  dc.PrintText(1380, 130, "km", kAlignLeft);
  dc.PrintText(1250, 170, "k = ", kAlignLeft);
  dc.PrintText(1370, 170, MwFormat("%5.2f", k), kAlignRight);
  dc.PrintText(1250, 210, "rf = ", kAlignLeft);
  dc.PrintText(1370, 210, MwFormat("%5.1f", bandFrequency), kAlignRight);
  dc.PrintText(1380, 210, "GHz", kAlignLeft);

  dc.PrintText(1500, 130, "Critical altitude at", kAlignLeft);
  if (const FReflectionAnalysisData* entry = reflectionData->GetAnalysisDataWithKFactor(k)) {
    dc.PrintText(1820, 130, MwFormat("%5.1f", entry->criticalDistance), kAlignRight);
    dc.PrintText(1830, 130, "km", kAlignLeft);
  }
}

void MwAnalysisWindow::DrawWorkingAreaRect(MwWindowDC& dc) {
  dc.Pen(MwPen{});
  dc.Brush(MwBrush{kWhite});
  dc.Rectangle(profileArea);
  DrawTerrainRect(dc, terrainStrip);
}

void MwAnalysisWindow::DrawTerrainRect(MwWindowDC& dc, const MwGfxRect& rect) {
  if (IsPrinting() || dc.IsPrinter()) {
    // A legend of the terrain colours in two rows of five under the strip, where the printed
    // page leaves room for it and the distance labels above the strip are not overwritten.
    dc.NormalFont("Arial", 25);
    const int step = (rect.right - rect.left) / 5;
    for (int type = 0; type < 10; ++type) {
      const int x = rect.left + (type % 5) * step;
      const int top = rect.bottom - 30 - (type / 5) * 45;
      dc.Pen(MwPen{kBlack, 1});
      dc.Brush(MwBrush{terrainColour(type)});
      dc.Rectangle(MwGfxRect{x, top, x + 100, top - 25});
      dc.PrintText(x + 110, -top, FTerrainType(type).tellTypeAsString(), kAlignLeft);
    }
  }
  auto fill = [&](double from, double to, MwColour colour) {
    const int left = std::clamp(rounded(transformX(from)), rect.left, rect.right);
    const int right = std::clamp(rounded(transformX(to)), rect.left, rect.right);
    if (right <= left) return;
    dc.Pen(MwPen{colour, 1});
    dc.Brush(MwBrush{colour});
    dc.Rectangle(MwGfxRect{left, rect.top, right, rect.bottom});
  };
  // Runs of one terrain type: each sample's type is that of the stretch ending at it.
  const auto& samples = terrainProfile.samples;
  for (std::size_t i = 1; i < samples.size();) {
    const std::int32_t type = samples[i].terrainType.type;
    const double from = samples[i - 1].distance;
    std::size_t j = i;
    while (j + 1 < samples.size() && samples[j + 1].terrainType.type == type) ++j;
    fill(from, samples[j].distance, terrainColour(type));
    i = j + 1;
  }
  for (const auto& object : terrainProfile.objects) {
    const std::int32_t type = object->terrainType.type;
    if (type != FTerrainType::kForest && type != FTerrainType::kBuildUpArea) continue;
    fill(object->distance, object->End(), type == FTerrainType::kForest ? kForestGreen : kLightRed);
  }
  dc.Pen(MwPen{kBlack, 1});
  dc.Brush(MwBrush{kWhite});
  dc.MoveTo(rect.left, rect.top);
  dc.LineTo(rect.right, rect.top);
  dc.LineTo(rect.right, rect.bottom);
  dc.LineTo(rect.left, rect.bottom);
  dc.LineTo(rect.left, rect.top);
}

void MwAnalysisWindow::DrawDistanceMarkings(MwWindowDC& dc) {
  dc.Pen(MwPen{kBlack, 1});
  dc.NormalFont("Arial", 25);
  const int bottom = profileArea.bottom;
  // Enough marks for the longest path; a damaged distance cannot make the loop endless.
  const int marks = int(std::min(distance / distanceStep, 10000.0));
  for (int i = 0; i <= marks; ++i) {
    const double x = i * distanceStep;
    const int px = rounded(transformX(x));
    dc.PrintText(px, -bottom + 15, MwFormat("%6.2f", x), kAlignCentre);
    dc.MoveTo(px, bottom);
    dc.LineTo(px, bottom - 10);
  }
  dc.PrintText(rounded(transformX(distance)) + 10, -bottom, "(km)",
               MwTextAlign{MwHorizontalAlign::Left, MwVerticalAlign::Bottom});
}

void MwAnalysisWindow::DrawHeightMarkings(MwWindowDC& dc) {
  dc.Pen(MwPen{kBlack, 1});
  dc.NormalFont("Arial", 25);
  const int left = profileArea.left;
  dc.PrintText(left - 12, -(rounded(transformY(highest)) + 30), "(m)",
               MwTextAlign{MwHorizontalAlign::Right, MwVerticalAlign::Baseline});
  const int levels = int(std::floor(heightRange / heightStep + 1e-9));
  for (int i = 0; i <= levels; ++i) {
    const double h = lowest + i * heightStep;
    const int py = rounded(transformY(h));
    dc.PrintText(left - 12, -py, MwFormat("%5.1f", h),
                 MwTextAlign{MwHorizontalAlign::Right, MwVerticalAlign::Baseline});
    dc.MoveTo(left, py);
    dc.LineTo(left - 10, py);
  }
}

void MwAnalysisWindow::DrawHeightLines(MwWindowDC& dc) {
  dc.Pen(MwPen{kLightGray, 1});
  const int levels = int(std::floor(heightRange / heightStep + 1e-9));
  for (int level = 0; level <= levels; ++level) {
    const double h = lowest + level * heightStep;
    std::vector<MwGfxPoint> points;
    std::vector<bool> hidden;
    for (int i = 0; i <= kSegments; ++i) {
      const double x = distance * i / kSegments;
      const MwGfxPoint p = point(x, h + bulge(x));
      points.push_back(p);
      // Inside the terrain, or above the drawing, a level is not drawn.
      hidden.push_back(level > 0 && (p.y >= profileArea.top || terrainProfile.GetHeight(x) >= h));
    }
    std::vector<MwGfxPoint> run;
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (hidden[i]) {
        if (run.size() >= 2) dc.Polyline(run);
        run.clear();
        continue;
      }
      run.push_back(points[i]);
    }
    if (run.size() >= 2) dc.Polyline(run);
  }
}

void MwAnalysisWindow::drawRay(MwWindowDC& dc, double x, double height) {
  dc.Polyline({point(0, altitudeA + antennaHeightA), point(x, height + bulge(x)),
               point(distance, altitudeB + antennaHeightB)});
}

void MwAnalysisWindow::DrawReflectionPoints(MwWindowDC& dc) {
  const FReflectionAnalysisData* entry = reflectionData->GetAnalysisDataWithKFactor(k);
  if (!entry) return;
  for (const auto& area : entry->areas) {
    const FReflectionPoint& centre = area->reflectionPoint;
    const FReflectionPoint& start = area->areaStart;
    const FReflectionPoint& end = area->areaEnd;
    if (start.distance != end.distance || !showReflectionPoints) {
      if (showReflectionPoints && centre.distance >= start.distance && centre.distance <= end.distance) {
        dc.Pen(MwPen{kReflectedRay, 1});
        drawRay(dc, centre.distance, centre.height);
      }
      if (showReflectionAreas) {
        dc.Pen(MwPen{kLightGreen, 1, true});
        for (const FReflectionPoint* limit : {&start, &end})
          if (limit->distance != centre.distance) drawRay(dc, limit->distance, limit->height);
      }
    } else {
      dc.Pen(MwPen{kReflectedRay, 1});
      drawRay(dc, start.distance, start.height);
    }
  }
}

void MwAnalysisWindow::DrawRadioBeamPath(MwWindowDC& dc) {
  dc.Pen(MwPen{kLightRed, 1});
  const MwGfxPoint a = point(0, altitudeA + antennaHeightA);
  const MwGfxPoint b = point(distance, altitudeB + antennaHeightB);
  dc.MoveTo(a.x, a.y);
  dc.LineTo(b.x, b.y);
}

void MwAnalysisWindow::DrawFresnelZone(MwWindowDC& dc) {
  dc.Pen(MwPen{kLightBlue, 1});
  std::vector<MwGfxPoint> upper;
  std::vector<MwGfxPoint> lower;
  const double step = distance * 0.005;
  for (int i = 0; i < kSegments; ++i) {
    const double x = i * step;
    const double radius = FFresnelZone(bandFrequency, distance, x, nullptr).Calculate();
    upper.push_back(point(x, beam(x) + radius));
    lower.push_back(point(x, beam(x) - radius));
  }
  const MwGfxPoint top = point(distance, altitudeB + antennaHeightB);
  upper.push_back(top);
  lower.push_back(top);
  drawBroken(dc, upper, [&](MwGfxPoint p) { return p.y >= profileArea.top; });
  drawBroken(dc, lower, [&](MwGfxPoint p) { return p.y <= profileArea.bottom; });
}

void MwAnalysisWindow::DrawAntennas(MwWindowDC& dc) {
  dc.Pen(MwPen{kBlack, 5});
  const MwGfxPoint a0 = point(0, altitudeA);
  const MwGfxPoint a1 = point(0, altitudeA + antennaHeightA);
  const MwGfxPoint b0 = point(distance, altitudeB);
  const MwGfxPoint b1 = point(distance, altitudeB + antennaHeightB);
  dc.MoveTo(a0.x, a0.y);
  dc.LineTo(a1.x, a1.y);
  dc.MoveTo(b0.x, b0.y);
  dc.LineTo(b1.x, b1.y);
}

void MwAnalysisWindow::DrawProfile(MwWindowDC& dc) {
  dc.Pen(MwPen{kBlack, 5});
  // Samples closer together than a device pixel cannot be told apart: of the samples of one
  // pixel column only the first, the lowest, the highest and the last are drawn, so that peaks
  // and walls stay and a long profile costs no more than the width of the window.
  const double pixel = DevicePixel();
  std::vector<MwGfxPoint> points;
  std::vector<std::size_t> column;  // indices into the sample list
  const auto& samples = segmentedProfile.samples;
  double columnStart = 0;
  auto flushColumn = [&] {
    if (column.empty()) return;
    std::size_t low = column.front();
    std::size_t high = column.front();
    for (std::size_t i : column) {
      if (samples[i].height + bulge(samples[i].distance) <
          samples[low].height + bulge(samples[low].distance))
        low = i;
      if (samples[i].height + bulge(samples[i].distance) >
          samples[high].height + bulge(samples[high].distance))
        high = i;
    }
    std::vector<std::size_t> kept{column.front(), low, high, column.back()};
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    for (std::size_t i : kept)
      points.push_back(point(samples[i].distance, samples[i].height + bulge(samples[i].distance)));
    column.clear();
  };
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double x = transformX(samples[i].distance);
    if (column.empty() || std::fabs(x - columnStart) >= pixel) {
      flushColumn();
      columnStart = x;
    }
    column.push_back(i);
  }
  flushColumn();
  // Points beyond the top or bottom edge interrupt the line; samples of a damaged profile that lie
  // outside the leg are not drawn either.
  drawBroken(dc, points, [&](MwGfxPoint p) {
    return p.y > profileArea.top || p.y < profileArea.bottom || p.x < profileArea.left ||
           p.x > profileArea.right;
  });
}

// --- mouse ---------------------------------------------------------------------------------------------

std::string MwAnalysisWindow::PointHint(MwGfxPoint p) const {
  if (!WindowOK()) return {};
  const double x = (p.x - profileArea.left) / xScale;
  const std::string type = terrainProfile.GetTerrainType(x).tellTypeAsString();
  if (p.x > profileArea.left && p.x < profileArea.right && p.y < profileArea.top &&
      p.y > profileArea.bottom) {
    const double height = lowest + (p.y - profileArea.bottom) / yScale - bulge(x);
    return MwFormat("Distance = %-6.2f km  Height = %-5.1f m, %s", x, height, type);
  }
  if (p.x > terrainStrip.left && p.x < terrainStrip.right && p.y < terrainStrip.top &&
      p.y > terrainStrip.bottom)
    return MwFormat("Distance = %-6.2f km, %s", x, type);
  return {};
}

void MwAnalysisWindow::mouseMoveEvent(QMouseEvent* event) {
  MwGfxWindow::mouseMoveEvent(event);
  if (!WindowOK()) return;
  const MwGfxPoint p = TransformPoint(event->position().toPoint());
  const bool inProfile =
      p.x > profileArea.left && p.x < profileArea.right && p.y < profileArea.top && p.y > profileArea.bottom;
  viewport()->setCursor(inProfile ? Qt::CrossCursor : Qt::ArrowCursor);
  SetHintText(PointHint(p));
}
