#pragma once
// The canvas of a window, a printer page or a PDF file: a QPainter whose transform maps canvas
// units (0.1 mm times the zoom, y upward) to the device. Text is drawn upright at the mapped
// point, so that a flipped y axis never mirrors it.
#include <QFont>
#include <QPainter>
#include <QTransform>

#include "gfx/windows/MwWindowDC.h"

class MwQtCanvas : public MwShapeCanvas {
 public:
  // deviceFromCanvas maps canvas units to the painter's device; see SheetTransform.
  MwQtCanvas(QPainter& painter, const QTransform& deviceFromCanvas, bool printer = false);
  MwQtCanvas(const MwQtCanvas&) = delete;
  MwQtCanvas& operator=(const MwQtCanvas&) = delete;

  // 0.1 mm per canvas unit at the device's resolution, y upward, the top-left corner of the
  // sheet at origin (device pixels).
  static QTransform SheetTransform(const QPaintDevice& device, QPointF origin = {});

  void SetFont(const MwFont& font) override;
  void SetPen(const MwPen& pen) override;
  void SetBrush(const MwBrush& brush) override;
  void Line(MwGfxPoint from, MwGfxPoint to) override;
  void Rectangle(const MwGfxRect& rect) override;
  void Polyline(const std::vector<MwGfxPoint>& points) override;
  void Text(MwGfxPoint at, const std::string& text, MwTextAlign align) override;
  bool IsPrinter() const override { return _printer; }
  void Ellipse(const MwGfxRect& box) override;
  void Polygon(const std::vector<MwGfxPoint>& points) override;
  double TextWidth(const std::string& text) override;

 private:
  QRectF box(const MwGfxRect& rect) const;

  QPainter& _painter;
  QTransform _transform;
  bool _printer;
  QFont _font;  // pixel size in device pixels
};
