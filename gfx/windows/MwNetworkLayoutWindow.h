#pragma once
// The network layout: the project as a map sheet in landscape. Every site is a symbol at its
// geographical position and every path a line between its sites, under a title block, a
// latitude/longitude grid and a scale bar. The map is laid out on every paint (OptimizeLayout):
// with "Optimize network layout" on it centres on the sites and fits them with a margin of 5 %.
//
// Page points are unzoomed page units (0.1 mm, y upward); the drawing context applies the zoom.
// The map keeps north up and the same number of page units per kilometre both ways at the
// layout centre: 10 000 000 / scale page units per kilometre (200 at 1:50 000).
//
// Until the first layout (the first paint) the window is not ready and ignores the mouse.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gfx/windows/MwGfx.h"
#include "gfx/windows/MwGfxWindow.h"
#include "objects/MwPosition.h"

class MwMwo;
class MwNameIndex;
class MwPath;
class MwSite;

// The width of a selected path's line for paths of that width: its light red has about a third
// of the black's colour, so it is drawn four times as wide, and at least 0.8 mm wider, so that it
// stands out at every zoom (a line thinner than a pixel is drawn a pixel wide, whatever its width).
constexpr int SelectedLineWidth(int width) { return width * 4 > width + 8 ? width * 4 : width + 8; }

class MwNetworkLayoutWindow : public MwGfxWindow {
  Q_OBJECT

 public:
  static constexpr double kKmPerDegreeLatitude = 111.12;
  static constexpr double kDegreesLatitudePerKm = 0.008999280057595392;
  static constexpr double kDefaultKmPerDegreeLongitude = 112.0;
  static constexpr int kDefaultScale = 50000;

  explicit MwNetworkLayoutWindow(MwProject* project, QWidget* parent = nullptr);
  ~MwNetworkLayoutWindow() override;

  int GetMaxPage() const override { return 1; }

  // Coordinate mapping at the current layout.
  int GetXPoint(double longitude) const;
  int GetYPoint(double latitude) const;
  double GetLongitude(int x) const;
  double GetLatitude(int y) const;
  // The position (GRS 1980) of a page point, and the page point of a position.
  MwPosition GetPosition(MwGfxPoint point) const;
  MwGfxPoint GetPosition(const MwPosition& position) const;
  MwGfxPoint GetPoint(const MwSite& site) const;
  // Strictly inside the working area.
  bool IsWithinWorkArea(MwGfxPoint point) const;

  // The site or path drawn at a point: sites first, then paths, each in project order; null for
  // none.
  MwMwo* GetMwoAtPoint(MwGfxPoint point);

  // The working area from the paper, the centre point, then OptimizeLayout; the window is ready.
  void InitLayout();
  void OptimizeLayout();
  bool IsReady() const { return layoutReady; }
  const MwGfxRect& WorkingArea() const { return workingArea; }
  const MwPosition& TopLeft() const { return topLeft; }
  const MwPosition& BottomRight() const { return bottomRight; }
  double KmPerDegreeLongitude() const { return kmPerDegreeLongitude; }

  // "Optimize network layout" (3122): enabled while the project considers site co-ordinates.
  void CmOptimizeNetworkLayout();
  MwCommandState CeOptimizeNetworkLayout() const;
  bool IsOptimize() const { return optimize; }

  // Printed in the title block; the link window puts the link's name here.
  void SetTitleText(const std::string& text) { titleText = text; }

  // The status-bar text for the mouse at a point.
  std::string PointHint(MwGfxPoint point);
  // Degrees, minutes and seconds of a position: "Longitude: 10° 12' 3.40" E  Latitude: ...".
  static std::string PositionText(const MwPosition& position);

  // The temporary shapes drawn over the map (a path being pasted); owned.
  MwGfx* GetGfx(unsigned index) const { return index < shapes.size() ? shapes[index].get() : nullptr; }

  // The shape of a site or path as drawn at the current layout and zoom; null for a path whose
  // sites are missing.
  std::unique_ptr<MwGfx> SiteShape(const MwSite& site) const;
  std::unique_ptr<MwGfx> PathShape(const MwPath& path, const MwNameIndex& sites) const;
  // The symbols keep their size on the screen when zooming in: 15 page units up to zoom 1.
  double SymbolScale() const;

  // What the window asks of its surroundings: the update notification (100) to every view of
  // the document, a question with OK and Cancel, a message (text, caption). Without them the
  // window updates itself and uses message boxes.
  struct Surroundings {
    std::function<void()> notifyUpdate;
    std::function<bool(const std::string&, const std::string&)> askOkCancel;
    std::function<void(const std::string&, const std::string&)> showMessage;
  };
  void SetSurroundings(Surroundings surroundings) { this->surroundings = std::move(surroundings); }
  void NotifyUpdate();
  bool AskOkCancel(const std::string& text, const std::string& caption);
  void ShowMessage(const std::string& text, const std::string& caption);

 protected:
  // Title block, working area, layout, scale bar and grid.
  void DrawSheet(MwWindowDC& dc);
  void DrawHeader(MwWindowDC& dc);
  void DrawWorkingAreaRect(MwWindowDC& dc);
  void DrawRuler(MwWindowDC& dc);
  void DrawMapGrid(MwWindowDC& dc);
  void DrawLongitudeGrid(MwWindowDC& dc);
  void DrawLatitudeGrid(MwWindowDC& dc);
  void DrawPaths(MwWindowDC& dc);
  void DrawSites(MwWindowDC& dc);
  void DrawGfx(MwWindowDC& dc);

  // The mouse moved to a page point (hint texts); only once the window is ready.
  virtual void EvMouseMove(MwGfxPoint point);
  void mouseMoveEvent(QMouseEvent* event) override;

  bool ConsidersCoordinates() const;
  // The page number in the title block's table number: none for the one sheet of the network.
  virtual int HeaderPage() const { return 0; }
  // The object drawn selected.
  virtual const MwMwo* DrawnSelection() const;

  std::string titleText;
  bool optimize = true;
  bool layoutReady = false;
  std::vector<std::unique_ptr<MwGfx>> shapes;

 private:
  // The grid step in degrees for a working area of that length (page units) spanning that
  // many degrees.
  static double GridStep(int length, double span);
  void setCorners();
  double unitsPerKm() const;

  Surroundings surroundings;
  MwPosition topLeft;
  MwPosition bottomRight;
  // The project's centre as last laid out, shared by every layout window of the project: a
  // centre that one window moved to its sites is no change of the centre for the others.
  std::shared_ptr<MwPosition> lastCentre;
  MwGfxPoint centrePoint;
  double kmPerDegreeLongitude = kDefaultKmPerDegreeLongitude;
  MwGfxRect workingArea;
};
