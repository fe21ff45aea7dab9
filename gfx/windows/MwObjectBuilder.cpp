#include "gfx/windows/MwObjectBuilder.h"

#include <cmath>

#include "gfx/windows/MwGfx.h"
#include "gfx/windows/MwGfxWindow.h"

MwObjectBuilder::MwObjectBuilder(MwGfxWindow& window, double scale)
    : window(window), size(int(std::lround(MwGfx::kSize * scale))) {
  window.AttachBuilder(this);
}

MwObjectBuilder::~MwObjectBuilder() { window.DetachBuilder(this); }

void MwObjectBuilder::setAnchor(MwGfxPoint p) {
  anchor = current = p;
  active = true;
  window.VnInvalid();
}

void MwObjectBuilder::drag(MwGfxPoint p) {
  if (!active) return;
  current = p;
  window.VnInvalid();
}

void MwObjectBuilder::Cancel() {
  if (!active) return;
  active = false;
  window.VnInvalid();
}

void MwLineBuilder::Draw(MwWindowDC& dc) {
  dc.Pen(kBandPen);
  dc.MoveTo(anchor.x, anchor.y);
  dc.LineTo(current.x, current.y);
}

void MwRepeaterLineBuilder::setAnchors(MwGfxPoint current, MwGfxPoint anchorA, MwGfxPoint anchorB) {
  secondAnchor = anchorB;
  setAnchor(anchorA);
  drag(current);
}

void MwRepeaterLineBuilder::Draw(MwWindowDC& dc) {
  dc.Pen(kBandPen);
  dc.Polyline({anchor, current, secondAnchor});
}

namespace {

// A symbol of the builder's size at a point, outlined in the band's pen.
template <class Shape>
void drawSymbol(MwWindowDC& dc, MwGfxPoint at, int size, MwPen pen) {
  Shape shape(at.x, at.y);
  shape.size = size;
  shape.calculate();
  shape.penColour = pen.colour;
  shape.Draw(dc);
}

}  // namespace

void MwCircleBuilder::Draw(MwWindowDC& dc) { drawSymbol<MwEllipse>(dc, current, size, kBandPen); }
void MwSquareBuilder::Draw(MwWindowDC& dc) { drawSymbol<MwRectangle>(dc, current, size, kBandPen); }
void MwTriangleBuilder::Draw(MwWindowDC& dc) { drawSymbol<MwPolygon>(dc, current, size, kBandPen); }
