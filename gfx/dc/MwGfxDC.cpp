#include "gfx/dc/MwGfxDC.h"

#include <cmath>

MwGfxDC::MwGfxDC(MwCanvas& canvas, float zoom, const MwGfxRect& clip)
    : _canvas(canvas), _zoom(zoom), _clip(clip) {
  _canvas.SetPen(_pen);
  _canvas.SetBrush(_brush);
  selectFont(_font.name, _font.height, MwFont::kNormal, false, false);
}

void MwGfxDC::BoldFont(const std::string& name, int size) {
  selectFont(name, size, MwFont::kBold, false, false);
}

void MwGfxDC::NormalFont(const std::string& name, int size) {
  selectFont(name, size, MwFont::kNormal, false, false);
}

void MwGfxDC::NormalStrikeOutFont(const std::string& name, int size) {
  selectFont(name, size, MwFont::kNormal, false, true);
}

void MwGfxDC::NormalItalicFont(const std::string& name, int size) {
  selectFont(name, size, MwFont::kNormal, true, false);
}

void MwGfxDC::selectFont(const std::string& name, int size, int weight, bool italic, bool strikeOut) {
  _font = MwFont{name, size, weight, italic, strikeOut};
  MwFont zoomed = _font;
  zoomed.height = scaled(size);
  _canvas.SetFont(zoomed);
}

void MwGfxDC::Pen(const MwPen& pen) {
  _pen = pen;
  _canvas.SetPen(pen);
}

void MwGfxDC::Brush(const MwBrush& brush) {
  _brush = brush;
  _canvas.SetBrush(brush);
}

void MwGfxDC::MoveTo(int x, int y) { _position = scaled(MwGfxPoint{x, y}); }

void MwGfxDC::LineTo(int x, int y) {
  const MwGfxPoint to = scaled(MwGfxPoint{x, y});
  _canvas.Line(_position, to);
  _position = to;
}

void MwGfxDC::Rectangle(const MwGfxRect& rect) {
  _canvas.Rectangle(MwGfxRect{scaled(rect.left), scaled(rect.top), scaled(rect.right), scaled(rect.bottom)});
}

void MwGfxDC::Polyline(const std::vector<MwGfxPoint>& points) {
  std::vector<MwGfxPoint> zoomed;
  zoomed.reserve(points.size());
  for (const MwGfxPoint& p : points) zoomed.push_back(scaled(p));
  _canvas.Polyline(zoomed);
}

void MwGfxDC::PrintText(int x, int y, const std::string& text, MwTextAlign align) {
  _canvas.Text(scaled(MwGfxPoint{x, -y}), text, align);
}

bool MwGfxDC::insideRect(MwGfxPoint point) const {
  return point.x > _clip.left && point.x < _clip.right && point.y < _clip.top && point.y > _clip.bottom;
}

int MwGfxDC::scaled(int value) const { return int(std::lround(double(value) * _zoom)); }

MwGfxPoint MwGfxDC::scaled(MwGfxPoint point) const { return MwGfxPoint{scaled(point.x), scaled(point.y)}; }
