#include "gfx/windows/MwQtCanvas.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

QColor colour(const MwColour& c) { return QColor(c.red, c.green, c.blue); }

QPolygonF polygon(const std::vector<MwGfxPoint>& points) {
  QPolygonF p;
  p.reserve(qsizetype(points.size()));
  for (const MwGfxPoint& point : points) p << QPointF(point.x, point.y);
  return p;
}

}  // namespace

MwQtCanvas::MwQtCanvas(QPainter& painter, const QTransform& deviceFromCanvas, bool printer)
    : _painter(painter), _transform(deviceFromCanvas), _printer(printer) {
  _painter.setTransform(_transform);
  _painter.setRenderHint(QPainter::Antialiasing);
  _painter.setRenderHint(QPainter::TextAntialiasing);
}

QTransform MwQtCanvas::SheetTransform(const QPaintDevice& device, QPointF origin) {
  // Logical dpi, as the metric mapping mode of a screen took it: a sheet keeps its size in
  // millimetres whatever the pixel density of the screen.
  const double perUnitX = device.logicalDpiX() / 254.0;
  const double perUnitY = device.logicalDpiY() / 254.0;
  return QTransform(perUnitX, 0, 0, -perUnitY, origin.x(), origin.y());
}

void MwQtCanvas::SetFont(const MwFont& font) {
  _font = QFont(QString::fromStdString(font.name));
  // A character height, as a negative height of a Windows font: the em box without leading.
  _font.setPixelSize(std::max(1, int(std::lround(font.height * std::abs(_transform.m22())))));
  _font.setWeight(font.weight >= MwFont::kBold ? QFont::Bold : QFont::Normal);
  _font.setItalic(font.italic);
  _font.setStrikeOut(font.strikeOut);
}

void MwQtCanvas::SetPen(const MwPen& pen) {
  QPen p(colour(pen.colour));
  // Widths are sheet units; a width thinner than a device pixel is drawn one pixel wide, so that
  // thin lines stay visible at every zoom.
  if (pen.width * _transform.m11() < 1.0) {
    p.setWidth(0);
    p.setCosmetic(true);
  } else {
    p.setWidthF(pen.width);
  }
  if (pen.dashed) p.setStyle(Qt::DashLine);
  _painter.setPen(p);
}

void MwQtCanvas::SetBrush(const MwBrush& brush) { _painter.setBrush(colour(brush.colour)); }

void MwQtCanvas::Line(MwGfxPoint from, MwGfxPoint to) {
  _painter.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
}

QRectF MwQtCanvas::box(const MwGfxRect& rect) const {
  return QRectF(QPointF(rect.left, rect.top), QPointF(rect.right, rect.bottom)).normalized();
}

void MwQtCanvas::Rectangle(const MwGfxRect& rect) { _painter.drawRect(box(rect)); }

void MwQtCanvas::Ellipse(const MwGfxRect& rect) { _painter.drawEllipse(box(rect)); }

void MwQtCanvas::Polyline(const std::vector<MwGfxPoint>& points) {
  const QPolygonF line = polygon(points);
  // A wide pen strokes the whole line into one outline whose filling costs more than linear in
  // its points (a profile of thousands of samples took 90 ms): long wide lines go out in pieces
  // of 64 points that share their end points, which looks the same.
  constexpr qsizetype kPiece = 64;
  if (_painter.pen().isCosmetic() || _painter.pen().widthF() <= 1.0 || line.size() <= kPiece) {
    _painter.drawPolyline(line);
    return;
  }
  for (qsizetype first = 0; first + 1 < line.size(); first += kPiece - 1)
    _painter.drawPolyline(line.constData() + first, int(std::min(kPiece, line.size() - first)));
}

void MwQtCanvas::Polygon(const std::vector<MwGfxPoint>& points) { _painter.drawPolygon(polygon(points)); }

void MwQtCanvas::Text(MwGfxPoint at, const std::string& text, MwTextAlign align) {
  const QString content = QString::fromStdString(text);
  const QPointF anchor = _transform.map(QPointF(at.x, at.y));
  const QFontMetricsF metrics(_font, _painter.device());
  double x = anchor.x();
  if (align.horizontal == MwHorizontalAlign::Centre) x -= metrics.horizontalAdvance(content) / 2;
  if (align.horizontal == MwHorizontalAlign::Right) x -= metrics.horizontalAdvance(content);
  double y = anchor.y();
  if (align.vertical == MwVerticalAlign::Top) y += metrics.ascent();
  if (align.vertical == MwVerticalAlign::Bottom) y -= metrics.descent();
  _painter.save();
  _painter.resetTransform();
  _painter.setFont(_font);
  _painter.drawText(QPointF(x, y), content);
  _painter.restore();
}

double MwQtCanvas::TextWidth(const std::string& text) {
  const QFontMetricsF metrics(_font, _painter.device());
  return metrics.horizontalAdvance(QString::fromStdString(text)) / std::abs(_transform.m11());
}
