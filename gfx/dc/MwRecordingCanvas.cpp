#include "gfx/dc/MwRecordingCanvas.h"

#include <utility>

void MwRecordingCanvas::record(MwRecordedPrimitive::Kind kind, std::vector<MwGfxPoint> points,
                               std::string text, MwTextAlign align) {
  _primitives.push_back(
      MwRecordedPrimitive{kind, std::move(points), std::move(text), align, _font, _pen, _brush});
}

void MwRecordingCanvas::Line(MwGfxPoint from, MwGfxPoint to) {
  record(MwRecordedPrimitive::Kind::Line, {from, to});
}

void MwRecordingCanvas::Rectangle(const MwGfxRect& rect) {
  record(MwRecordedPrimitive::Kind::Rectangle, {{rect.left, rect.top}, {rect.right, rect.bottom}});
}

void MwRecordingCanvas::Polyline(const std::vector<MwGfxPoint>& points) {
  record(MwRecordedPrimitive::Kind::Polyline, points);
}

void MwRecordingCanvas::Text(MwGfxPoint at, const std::string& text, MwTextAlign align) {
  record(MwRecordedPrimitive::Kind::Text, {at}, text, align);
}

std::vector<const MwRecordedPrimitive*> MwRecordingCanvas::Texts(const std::string& text) const {
  std::vector<const MwRecordedPrimitive*> found;
  for (const MwRecordedPrimitive& p : _primitives)
    if (p.kind == MwRecordedPrimitive::Kind::Text && p.text == text) found.push_back(&p);
  return found;
}

const MwRecordedPrimitive* MwRecordingCanvas::FindText(const std::string& text) const {
  const auto found = Texts(text);
  return found.empty() ? nullptr : found.front();
}

std::vector<const MwRecordedPrimitive*> MwRecordingCanvas::TextsAt(int y) const {
  std::vector<const MwRecordedPrimitive*> found;
  for (const MwRecordedPrimitive& p : _primitives)
    if (p.kind == MwRecordedPrimitive::Kind::Text && p.points.front().y == y) found.push_back(&p);
  return found;
}

std::vector<const MwRecordedPrimitive*> MwRecordingCanvas::Lines() const {
  std::vector<const MwRecordedPrimitive*> found;
  for (const MwRecordedPrimitive& p : _primitives)
    if (p.kind == MwRecordedPrimitive::Kind::Line) found.push_back(&p);
  return found;
}
