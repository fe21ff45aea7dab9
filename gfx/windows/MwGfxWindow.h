#pragma once
// The sheet of paper in a window that every drawing and report of Sendivo is: the base of the
// report views and of the network, link layout and profile windows. It owns the page units
// (0.1 mm; geometry with y upward, the top edge of the sheet at y 0), the zoom and scrolling, the
// paper size, paging, the hint text of the status bar, the preparation for printing and the
// update notifications of the document.
//
// A window plugs in by giving
//   - GetMaxPage(): its number of pages (0 when it has none to show);
//   - Paint(dc): draws the current page in page units;
//   - HintText(): the status-bar text after a page was painted on the screen, if any.
#include <QAbstractScrollArea>
#include <QPoint>
#include <QSizeF>
#include <string>
#include <vector>

#include "gfx/windows/MwWindowDC.h"

class MwObjectBuilder;
class MwPreferences;
class MwProject;
class QPaintDevice;
class QPainter;

// The state of a command in a window: whether it can run now, and its check mark.
struct MwCommandState {
  bool enabled = true;
  bool checked = false;
};

class MwGfxWindow : public QAbstractScrollArea {
  Q_OBJECT

 public:
  // Document notifications.
  static constexpr int kUpdate = 100;   // the project changed: redraw with new results
  static constexpr int kInvalid = 101;  // redraw only
  static constexpr int kPortrait = 1;
  static constexpr int kLandscape = 2;
  static constexpr int kDefaultPaperWidth = 2000;   // 200 mm without a default printer
  static constexpr int kDefaultPaperHeight = 2800;  // 280 mm

  // The project is not owned and must outlive the window.
  explicit MwGfxWindow(MwProject* project, QWidget* parent = nullptr);
  ~MwGfxWindow() override;

  MwProject* GetProject() const { return project; }
  void SetProject(MwProject* project);
  // The application's preferences (line widths, company name); a view sets them before painting.
  void SetPreferences(const MwPreferences* preferences) { this->preferences = preferences; }
  const MwPreferences* GetPreferences() const { return preferences; }

  // Paging: pages count from 1.
  virtual int GetMaxPage() const = 0;
  int GetCurrentPage() const { return currentPage; }
  // Above the last page the last one; 0 with pages available becomes 1.
  virtual void SetCurrentPageNo(int n);
  virtual void CmNextPage();
  virtual void CmPrevPage();
  MwCommandState CeNextPage() const { return {currentPage < GetMaxPage(), false}; }
  MwCommandState CePrevPage() const { return {currentPage > 1, false}; }

  // Zoom.
  void CmFitToWindow();
  void CmActualSize();
  // The zoom dialog; a value that reads as 0 or below changes nothing.
  void CmZoom();
  MwCommandState CeFitToWindow() const { return {true, fitToWindow}; }
  MwCommandState CeActualSize() const { return {true, !fitToWindow && zoom == 1.0}; }
  MwCommandState CeZoom() const { return {true, false}; }
  // z = 0 fits the sheet into the window.
  void Scale(double z);
  double GetZoom() const { return zoom; }
  bool IsFitToWindow() const { return fitToWindow; }
  void AdjustScroller();

  // Paper: from the default printer, else 2000 x 2800; width and height swapped by orientation.
  void GetPaperSize();
  int GetPaperWidth() const { return paperWidth; }
  int GetPaperHeight() const { return paperHeight; }
  int GetPaperOrientation() const { return paperOrientation; }
  void SetPaperOrientation(int orientation);
  // The sheet of a paper of w x h mm in that orientation, page units.
  static void PaperSize(double widthMm, double heightMm, int orientation, int& width, int& height);

  // Printing at zoom 1; EndPrinting restores the zoom and the paper the window had.
  void PreparePrinting();
  // Printing at zoom 1 on the paper of a print job (mm, either way round), turned the way of the
  // window's orientation.
  void PreparePrinting(const QSizeF& paperMm);
  void EndPrinting();
  bool IsPrinting() const { return printing; }
  // Draws the current page on any device (a printer page, a PDF page, an image), the sheet's
  // top-left corner at the device's origin.
  void PaintOn(QPaintDevice& device, bool printer);
  // Draws the current page with a painter already on its device (a page of a print job), through
  // a transform from page units to the device (MwQtCanvas::SheetTransform, maybe scaled).
  // Returns false when painting threw.
  bool PaintOn(QPainter& painter, const QTransform& deviceFromSheet, bool printer);

  // The status-bar text; empty clears it.
  void SetHintText(const std::string& text);
  // Device (viewport) point to page units, y upward.
  MwGfxPoint TransformPoint(QPoint point) const;
  // Page units to the viewport's device pixels.
  QPoint TransformLP2DP(MwGfxPoint point) const;

  // Notification 100: the project changed. Cleans the project up, clamps the page, marks the
  // document changed and redraws.
  virtual void VnUpdate();
  // Notification 101: redraw.
  virtual void VnInvalid();

  // The builders whose rubber bands are drawn over the sheet while they are active; not owned.
  // A builder attaches itself for its lifetime.
  void AttachBuilder(MwObjectBuilder* builder);
  void DetachBuilder(MwObjectBuilder* builder);

 signals:
  void hintText(const QString& text);
  // The document of the project is changed (VnUpdate).
  void documentChanged();
  // Painting threw: the view closes itself.
  void paintFailed(const QString& why);

 protected:
  // Draws the current page.
  virtual void Paint(MwWindowDC& dc) = 0;
  // The status-bar text of the page just painted on the screen; empty for none.
  virtual std::string HintText() { return {}; }

  // Mouse presses in page units.
  virtual void EvLButtonDown(MwGfxPoint) {}
  virtual void EvLButtonUp(MwGfxPoint) {}
  virtual void EvRButtonDown(MwGfxPoint, QPoint /*global*/) {}

  // The size of a device pixel in page units on the surface being painted: finer detail than
  // this cannot be seen there.
  double DevicePixel() const { return devicePixel; }

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

  MwProject* project;
  const MwPreferences* preferences = nullptr;

 private:
  // Device pixels per page unit at zoom 1.
  double unitX() const;
  double unitY() const;
  void redraw();
  // Runs Paint on a canvas of that painter and returns false, reporting it, when painting threw.
  bool paintSheet(QPainter& painter, const QTransform& transform, const MwGfxRect& clip, bool printer);

  int currentPage = 0;
  bool printing = false;
  double zoom = 1.0;
  bool fitToWindow = false;
  int paperWidth = kDefaultPaperWidth;
  int paperHeight = kDefaultPaperHeight;
  int paperOrientation = kPortrait;
  double savedZoom = 1.0;
  double devicePixel = 1.0;
  std::vector<MwObjectBuilder*> builders;
};
