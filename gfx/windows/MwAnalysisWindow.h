#pragma once
// The path profile: the terrain of one path leg drawn as a sheet in landscape, one leg per page
// (a normal path is one page, a passive repeater path two: leg A from site A to the repeater,
// leg B from the repeater to site B). Under a title block with the path's data it shows the
// terrain raised by the earth bulge for the leg's k factor, the straight beam between the antenna
// tops, the first Fresnel zone around it, the antennas, distance and height scales, lines of
// constant height, the reflected rays of the reflection analysis and a strip with the terrain
// types along the leg.
//
// The window only reads the model. The layout (scales, steps, the leg's profile with its end
// samples and obstacles) is made on the first paint after creation, a page change or an update
// notification; a leg without distance or band frequency shows a message instead and is tried
// again on every paint.
//
// Page units as in every window: 0.1 mm, y upward, the top edge of the sheet at y 0.
#include <string>

#include "gfx/windows/MwGfxWindow.h"
#include "objects/FSampleList.h"

class FReflectionAnalysisDataList;
class MwAntenna;
class MwGeographical;
class MwPath;
class MwSite;

class MwAnalysisWindow : public MwGfxWindow {
  Q_OBJECT

 public:
  static constexpr int kSegments = 200;

  explicit MwAnalysisWindow(MwProject* project, QWidget* parent = nullptr);

  // One page per leg of the project.
  int GetMaxPage() const override;
  void SetCurrentPageNo(int n) override;
  void CmNextPage() override;
  void CmPrevPage() override;
  void VnUpdate() override;

  // The drawing is valid: a path with band frequency, distance and k.
  bool WindowOK() const;

  // Lines of constant height (8135), reflection points (8148) and areas (8147).
  void CmShowHeightLines();
  void CmShowReflectionPoints();
  void CmShowReflectionAreas();
  MwCommandState CeShowHeightLines() const { return {true, showHeightLines}; }
  MwCommandState CeShowReflectionPoints() const { return {true, showReflectionPoints}; }
  MwCommandState CeShowReflectionAreas() const { return {true, showReflectionAreas}; }

  // Added to the project's first table number in the title block.
  void SetTableOffset(int offset) { tableOffset = offset; }

  // The layout of the current page; false when the leg has no distance or no frequency.
  bool Initialize(MwWindowDC* dc = nullptr);

  // Page point of a distance (km) and of a height above sea level (m) on the drawing.
  double transformX(double distance) const { return profileArea.left + distance * xScale; }
  double transformY(double height) const { return profileArea.bottom + (height - lowest) * yScale; }

  // The layout, for the status bar and for tests.
  MwPath* Path() const { return path; }
  int Leg() const { return leg; }
  const MwGfxRect& ProfileArea() const { return profileArea; }
  const MwGfxRect& TerrainStrip() const { return terrainStrip; }
  double Distance() const { return distance; }
  double KFactor() const { return k; }
  double Lowest() const { return lowest; }
  double Highest() const { return highest; }
  double HeightStep() const { return heightStep; }
  double DistanceStep() const { return distanceStep; }
  const FSampleList& TerrainProfile() const { return terrainProfile; }

  // The status-bar text for the mouse at a page point; empty outside the drawing.
  std::string PointHint(MwGfxPoint point) const;

 protected:
  void Paint(MwWindowDC& dc) override;
  std::string HintText() override;
  void mouseMoveEvent(QMouseEvent* event) override;

  void DrawHeader(MwWindowDC& dc);
  void DrawWorkingAreaRect(MwWindowDC& dc);
  void DrawTerrainRect(MwWindowDC& dc, const MwGfxRect& rect);
  void DrawDistanceMarkings(MwWindowDC& dc);
  void DrawHeightMarkings(MwWindowDC& dc);
  void DrawHeightLines(MwWindowDC& dc);
  void DrawReflectionPoints(MwWindowDC& dc);
  void DrawRadioBeamPath(MwWindowDC& dc);
  void DrawFresnelZone(MwWindowDC& dc);
  void DrawAntennas(MwWindowDC& dc);
  void DrawProfile(MwWindowDC& dc);

 private:
  // Earth bulge (m) at x km from site A of this leg.
  double bulge(double x) const;
  // Height of the straight beam at x km.
  double beam(double x) const;
  MwGfxPoint point(double x, double height) const;
  // Draws a ray from antenna A's top via a point of the profile to antenna B's top.
  void drawRay(MwWindowDC& dc, double x, double height);
  void pageChanged();

  bool needsLayout = true;
  bool laidOut = false;
  bool layoutPrinting = false;
  bool showHeightLines = true;
  bool showReflectionAreas = true;
  bool showReflectionPoints = true;
  int tableOffset = 0;

  int leg = 0;
  MwPath* path = nullptr;
  MwSite* siteA = nullptr;
  MwSite* siteB = nullptr;
  MwGeographical* geo = nullptr;
  MwAntenna* antennaA = nullptr;
  MwAntenna* antennaB = nullptr;
  FReflectionAnalysisDataList* reflectionData = nullptr;
  FSampleList segmentedProfile;
  FSampleList terrainProfile;

  double distance = 0;
  double bandFrequency = 0;
  double k = 0;
  double altitudeA = 0;
  double altitudeB = 0;
  double antennaHeightA = 0;
  double antennaHeightB = 0;
  double lowest = 0;
  double highest = 0;
  double heightRange = 0;
  double distanceStep = 1;
  double heightStep = 1;
  double xScale = 0;
  double yScale = 0;
  MwGfxRect profileArea;
  MwGfxRect terrainStrip;
  std::string hintBuffer;
};
