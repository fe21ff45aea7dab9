#include "gfx/windows/MwWindowDC.h"

#include <cmath>

MwGfxPoint MwWindowDC::zoomed(MwGfxPoint p) const {
  return MwGfxPoint{int(std::lround(double(p.x) * Zoom())), int(std::lround(double(p.y) * Zoom()))};
}

void MwWindowDC::Ellipse(const MwGfxRect& box) {
  const MwGfxPoint topLeft = zoomed({box.left, box.top});
  const MwGfxPoint bottomRight = zoomed({box.right, box.bottom});
  _shapes.Ellipse(MwGfxRect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
}

void MwWindowDC::Polygon(const std::vector<MwGfxPoint>& points) {
  std::vector<MwGfxPoint> corners;
  corners.reserve(points.size());
  for (const MwGfxPoint& p : points) corners.push_back(zoomed(p));
  _shapes.Polygon(corners);
}

int MwWindowDC::TextWidth(const std::string& text) {
  return Zoom() > 0 ? int(std::lround(_shapes.TextWidth(text) / Zoom())) : 0;
}
