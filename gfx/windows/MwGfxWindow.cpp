/*
 * Shows one sheet of paper in a scroll area, in page units of 0.1 mm with y upward and the sheet's
 * top edge at y 0, and maps viewport pixels to those units through the screen's DPI, the zoom and
 * the scroll bar offsets. Each screen paint fills the background, draws the white sheet and hands
 * a clipped MwWindowDC first to the subclass's Paint and then to every active attached builder; an
 * exception thrown there becomes the paintFailed signal. Zoom changes go through Scale, which ends
 * in AdjustScroller to reset the scroll ranges. The paper comes from the default printer and the
 * orientation. Printing is bracketed by PreparePrinting, which keeps the zoom and forces 1, and
 * EndPrinting, which restores both.
 */
#include "gfx/windows/MwGfxWindow.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPageSize>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinterInfo>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <exception>

#include "gfx/windows/DlgZoom.h"
#include "gfx/windows/MwObjectBuilder.h"
#include "gfx/windows/MwQtCanvas.h"
#include "objects/MwProject.h"

MwGfxWindow::MwGfxWindow(MwProject* project, QWidget* parent)
    : QAbstractScrollArea(parent), project(project) {
  // Strong focus lets the window take focus by click or tab, so that focusOutEvent can later clear
  // the hint text.
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent fills the whole damaged rectangle itself, so Qt's own background fill is not
  // needed.
  viewport()->setAutoFillBackground(false);
  // The sheet size is known before the first paint and before any fit-to-window zoom is computed.
  GetPaperSize();
}

MwGfxWindow::~MwGfxWindow() = default;

void MwGfxWindow::SetProject(MwProject* newProject) {
  project = newProject;
  redraw();
}

// 254 page units make an inch. At 96 dpi that gives 96 / 254 ≈ 0.378 pixels per unit, so a
// 2000-unit sheet at zoom 1 is about 756 pixels wide.
double MwGfxWindow::unitX() const { return viewport()->logicalDpiX() / 254.0; }
double MwGfxWindow::unitY() const { return viewport()->logicalDpiY() / 254.0; }

void MwGfxWindow::redraw() { viewport()->update(); }

void MwGfxWindow::AttachBuilder(MwObjectBuilder* builder) { builders.push_back(builder); }

// std::erase removes every copy of the pointer; a builder that was never attached leaves the list
// unchanged.
void MwGfxWindow::DetachBuilder(MwObjectBuilder* builder) { std::erase(builders, builder); }

// --- paging ------------------------------------------------------------------------------------

void MwGfxWindow::SetCurrentPageNo(int n) {
  // Example with 5 pages: 7 becomes 5 and 0 becomes 1. With no pages (last 0), 0 stays 0.
  const int last = GetMaxPage();
  const int before = currentPage;
  if (n > last)
    currentPage = last;
  else if (n < 1 && last > 0)
    currentPage = 1;
  else
    currentPage = n;
  // A page turned to is shown from its top.
  if (currentPage != before) verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void MwGfxWindow::CmNextPage() {
  // Matches CeNextPage, so the command does nothing on the last page.
  if (currentPage >= GetMaxPage()) return;
  SetCurrentPageNo(currentPage + 1);
  redraw();
}

void MwGfxWindow::CmPrevPage() {
  if (currentPage <= 1) return;
  SetCurrentPageNo(currentPage - 1);
  redraw();
}

// --- zoom and scrolling --------------------------------------------------------------------------

void MwGfxWindow::CmFitToWindow() {
  // Set before Scale, so that AdjustScroller gives both scroll bars a zero range.
  fitToWindow = true;
  Scale(0);
}

void MwGfxWindow::CmActualSize() {
  fitToWindow = false;
  Scale(1.0);
}

void MwGfxWindow::CmZoom() {
  fitToWindow = false;
  DlgZoom dialog(zoom, this);
  if (dialog.exec() != QDialog::Accepted) return;
  // A zoom that reads as 0, or below 0 (which would mirror the sheet), changes nothing.
  const double z = dialog.Zoom();
  if (z > 0) Scale(z);
}

void MwGfxWindow::Scale(double z) {
  // An unchanged zoom returns here, so neither the scroll bars nor the view are reset.
  if (z == zoom) return;
  if (z == 0) {
    // The viewport size is turned into page units at zoom 1. Example: 800 x 600 px at 96 dpi is
    // about 2117 x 1587 units; on a 2000 x 2800 sheet the fit is min(1.058, 0.567) = 0.567.
    const double width = viewport()->width() / unitX();
    const double height = viewport()->height() / unitY();
    const double fit = std::min(width / paperWidth, height / paperHeight);
    // A viewport of zero size gives a fit of 0, which would later divide by zero in
    // TransformPoint, so the zoom is then left as it was.
    if (fit > 0 && fit != zoom) zoom = fit;
  } else {
    zoom = z;
  }
  AdjustScroller();
}

void MwGfxWindow::AdjustScroller() {
  int rangeX = 0;
  int rangeY = 0;
  if (!fitToWindow) {
    // The range is how far the scaled sheet overhangs the viewport. Example: 756 px of sheet in a
    // 500 px viewport gives 256. In fit mode the sheet fits, so the range is 0.
    rangeX = std::max(0, int(std::ceil(paperWidth * zoom * unitX())) - viewport()->width());
    rangeY = std::max(0, int(std::ceil(paperHeight * zoom * unitY())) - viewport()->height());
  }
  horizontalScrollBar()->setRange(0, rangeX);
  verticalScrollBar()->setRange(0, rangeY);
  horizontalScrollBar()->setPageStep(viewport()->width());
  verticalScrollBar()->setPageStep(viewport()->height());
  horizontalScrollBar()->setSingleStep(20);
  verticalScrollBar()->setSingleStep(20);
  // Every zoom or resize shows the sheet from its top-left corner again.
  horizontalScrollBar()->setValue(0);
  verticalScrollBar()->setValue(0);
  redraw();
}

// paintEvent reads the scroll bar values itself, so a scroll only needs a full repaint; dx and dy
// are not used.
void MwGfxWindow::scrollContentsBy(int, int) { redraw(); }

// --- paper ----------------------------------------------------------------------------------------

void MwGfxWindow::PaperSize(double widthMm, double heightMm, int orientation, int& width, int& height) {
  // Millimetres become page units, and min and max let the input come either way round. Example:
  // A4 210 x 297 mm gives 2100 x 2970 in portrait and 2970 x 2100 in landscape.
  const int a = int(std::lround(widthMm * 10));
  const int b = int(std::lround(heightMm * 10));
  const int smaller = std::min(a, b);
  const int larger = std::max(a, b);
  width = orientation == kLandscape ? larger : smaller;
  height = orientation == kLandscape ? smaller : larger;
}

void MwGfxWindow::GetPaperSize() {
  double widthMm = kDefaultPaperWidth / 10.0;
  double heightMm = kDefaultPaperHeight / 10.0;
  const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (!printer.isNull()) {
    const QSizeF size = printer.defaultPageSize().size(QPageSize::Millimeter);
    // A page size reported with a zero side leaves the 200 x 280 mm default in place.
    if (size.width() > 0 && size.height() > 0) {
      widthMm = size.width();
      heightMm = size.height();
    }
  }
  PaperSize(widthMm, heightMm, paperOrientation, paperWidth, paperHeight);
}

void MwGfxWindow::SetPaperOrientation(int orientation) {
  // Any value other than kLandscape counts as portrait.
  paperOrientation = orientation == kLandscape ? kLandscape : kPortrait;
  GetPaperSize();
}

// --- printing --------------------------------------------------------------------------------------

void MwGfxWindow::PreparePrinting() {
  printing = true;
  // Each call must be matched by EndPrinting before the next one, since a second call would save
  // the zoom 1 set here.
  savedZoom = zoom;
  // Set directly rather than through Scale, so the scroll bars and the screen view are not touched
  // while printing.
  zoom = 1.0;
  GetPaperSize();
}

void MwGfxWindow::PreparePrinting(const QSizeF& paperMm) {
  printing = true;
  savedZoom = zoom;
  zoom = 1.0;
  PaperSize(paperMm.width(), paperMm.height(), paperOrientation, paperWidth, paperHeight);
}

void MwGfxWindow::EndPrinting() {
  printing = false;
  GetPaperSize();
  // Scale compares against the zoom 1 set for printing, so a saved zoom of 1 returns at once and
  // leaves the scroll bars as they were.
  Scale(savedZoom);
}

void MwGfxWindow::PaintOn(QPaintDevice& device, bool printer) {
  QPainter painter(&device);
  PaintOn(painter, MwQtCanvas::SheetTransform(device), printer);
}

bool MwGfxWindow::PaintOn(QPainter& painter, const QTransform& deviceFromSheet, bool printer) {
  // The clip covers the whole sheet: with y upward its top is 0 and its bottom is -paperHeight.
  return paintSheet(painter, deviceFromSheet, MwGfxRect{0, 0, paperWidth, -paperHeight}, printer);
}

bool MwGfxWindow::paintSheet(QPainter& painter, const QTransform& transform, const MwGfxRect& clip,
                             bool printer) {
  MwQtCanvas canvas(painter, transform, printer);
  MwWindowDC dc(canvas, float(zoom), clip);
  // Example: m11 = 0.378 at zoom 2 gives 0.756 pixels per unit, so one device pixel is about 1.32
  // page units; a zero scale falls back to 1.
  const double pixelsPerUnit = std::abs(transform.m11()) * zoom;
  devicePixel = pixelsPerUnit > 0 ? 1.0 / pixelsPerUnit : 1.0;
  try {
    // Builders draw after the page, so their rubber bands lie on top. Only std::exception is
    // caught; any other exception propagates.
    Paint(dc);
    for (MwObjectBuilder* builder : builders)
      if (builder->IsActive()) builder->Draw(dc);
  } catch (const std::exception& error) {
    emit paintFailed(QString::fromStdString(error.what()));
    return false;
  }
  return true;
}

// --- events ------------------------------------------------------------------------------------------

void MwGfxWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  // The dark fill covers the damaged rectangle, and the white sheet is drawn over it below.
  painter.fillRect(event->rect(), palette().color(QPalette::Dark));
  // While printing, the screen shows only the background.
  if (printing) return;
  const QPointF origin(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
  const QRectF sheet(origin, QSizeF(paperWidth * zoom * unitX(), paperHeight * zoom * unitY()));
  painter.fillRect(sheet, Qt::white);
  const MwGfxPoint topLeft = TransformPoint(event->rect().topLeft());
  // QRect::bottomRight lies one pixel inside the rectangle, so one pixel is added to reach its
  // outer edge. With y flipped, the top-left corner gives the larger y of the clip.
  const MwGfxPoint bottomRight = TransformPoint(event->rect().bottomRight() + QPoint(1, 1));
  if (!paintSheet(painter, MwQtCanvas::SheetTransform(*viewport(), origin),
                  MwGfxRect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, false))
    return;
  // The hint is set only after a successful paint; an empty hint leaves the previous text
  // standing.
  const std::string hint = HintText();
  if (!hint.empty()) SetHintText(hint);
}

void MwGfxWindow::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  GetPaperSize();
  // Fit mode refits to the new size. A minimized window is skipped because its viewport has no
  // useful size.
  if (fitToWindow)
    Scale(0);
  else if (!isMinimized())
    AdjustScroller();
}

void MwGfxWindow::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  SetHintText({});
}

void MwGfxWindow::mousePressEvent(QMouseEvent* event) {
  // The point is converted once; buttons other than left and right are ignored.
  const MwGfxPoint point = TransformPoint(event->position().toPoint());
  if (event->button() == Qt::LeftButton) EvLButtonDown(point);
  if (event->button() == Qt::RightButton) EvRButtonDown(point, event->globalPosition().toPoint());
}

void MwGfxWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) EvLButtonUp(TransformPoint(event->position().toPoint()));
}

// --- hints, coordinates, notifications --------------------------------------------------------

void MwGfxWindow::SetHintText(const std::string& text) { emit hintText(QString::fromStdString(text)); }

MwGfxPoint MwGfxWindow::TransformPoint(QPoint point) const {
  // Example at 96 dpi, zoom 1, no scroll: pixel (100, 50) gives x = 100 / 0.378 ≈ 264 and y ≈ 132,
  // so the page point is (264, -132). int() truncates toward zero.
  const double x = (point.x() + horizontalScrollBar()->value()) / (unitX() * zoom);
  const double y = (point.y() + verticalScrollBar()->value()) / (unitY() * zoom);
  return MwGfxPoint{int(x), -int(y)};
}

QPoint MwGfxWindow::TransformLP2DP(MwGfxPoint point) const {
  // The inverse of TransformPoint, rounded to the nearest pixel instead of truncated.
  return QPoint(int(std::lround(point.x * zoom * unitX())) - horizontalScrollBar()->value(),
                int(std::lround(-point.y * zoom * unitY())) - verticalScrollBar()->value());
}

void MwGfxWindow::VnUpdate() {
  // The project's clean-up runs first, and only then is the page clamped, since the clean-up may
  // lower the page count.
  if (project) project->Update();
  SetCurrentPageNo(currentPage);
  emit documentChanged();
  redraw();
}

void MwGfxWindow::VnInvalid() { redraw(); }
