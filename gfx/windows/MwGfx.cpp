/*
 * Implements the layout shapes. A shape's anchor and size feed calculate, which derives its box,
 * triangle corners or line hit band, and contains and insideRect test against that derived
 * geometry. Draw sets brush and pen by selection state and then calls the subclass's
 * ImplementDraw. Captions place a name label beside the anchor and can steer clear of earlier
 * labels through a grid of 100-unit cells. The geometry is stale until calculate runs, which is
 * why point and scale call it after changing the anchor or size.
 */
#include "gfx/windows/MwGfx.h"

#include <cmath>

#include "gfx/reports/MwTextFormat.h"

namespace {

// All four bounds are inclusive; y is upward, so top is the larger value and bottom the smaller.
bool within(MwGfxPoint p, const MwGfxRect& rect) {
  return p.x >= rect.left && p.x <= rect.right && p.y <= rect.top && p.y >= rect.bottom;
}

// The z component of (b - a) x (p - a).
double cross(MwGfxPoint a, MwGfxPoint b, MwGfxPoint p) {
  // Positive when p lies left of the directed edge from a to b, negative when it lies right, zero
  // on the edge's line; the products are taken in double so they cannot overflow int.
  return double(b.x - a.x) * double(p.y - a.y) - double(b.y - a.y) * double(p.x - a.x);
}

}  // namespace

MwGfx::MwGfx(int x, int y, int paperWidth, int paperHeight)
    : x(x), y(y), paperWidth(paperWidth), paperHeight(paperHeight) {}

void MwGfx::point(MwGfxPoint p) {
  x = p.x;
  y = p.y;
  calculate();
}

void MwGfx::scale(double sizeScale, double areaScale) {
  this->sizeScale = sizeScale;
  this->areaScale = areaScale;
  // The working area runs from 4% to 93% of the paper width and from 12% to 95% down its height,
  // negative because y grows upward from the top edge. With the default 2000 by 2800 paper at
  // areaScale 1 that gives left 80, top -336, right 1860, bottom -2660.
  workingArea = MwGfxRect{int(0.04 * paperWidth * areaScale), int(-0.12 * paperHeight * areaScale),
                          int(0.93 * paperWidth * areaScale), int(-0.95 * paperHeight * areaScale)};
  // Multiplies the current size, not kSize, and truncates: 15 at sizeScale 1.5 becomes 22.
  size = int(size * sizeScale);
  calculate();
}

void MwGfx::Draw(MwWindowDC& dc) {
  dc.Brush(MwBrush{selected ? selectedBrushColour : brushColour});
  dc.Pen(MwPen{selected ? selectedPenColour : penColour, selected ? selectedPenWidth : penWidth});
  ImplementDraw(dc);
}

// --- symbols ----------------------------------------------------------------------------------------

void MwBoxShape::calculate() { box = MwGfxRect{x - size, y + size, x + size, y - size}; }

bool MwBoxShape::contains(MwGfxPoint p) const {
  // With size 15 at anchor (100, 100), x from 85 to 114 and y from 86 to 115 count as hits.
  return p.x >= box.left && p.x < box.right && p.y <= box.top && p.y > box.bottom;
}

bool MwBoxShape::insideRect(const MwGfxRect& rect) const {
  // Two opposite corners decide it, because both rectangles are axis-aligned.
  return within({box.left, box.top}, rect) && within({box.right, box.bottom}, rect);
}

void MwEllipse::ImplementDraw(MwWindowDC& dc) { dc.Ellipse(box); }

void MwRectangle::ImplementDraw(MwWindowDC& dc) { dc.Rectangle(box); }

void MwPolygon::calculate() {
  MwBoxShape::calculate();
  corners[0] = {x, y + size};
  corners[1] = {x - size, y - size};
  corners[2] = {x + size, y - size};
}

void MwPolygon::ImplementDraw(MwWindowDC& dc) { dc.Polygon({corners[0], corners[1], corners[2]}); }

// --- captions --------------------------------------------------------------------------------------

std::string MwCaption::ShownText() const { return MwFormat("%.20s", text); }

MwCaption::Placement MwCaption::Place(int textWidth, int textHeight) const {
  // Starts below and right of the symbol at its lower right corner; each test flips one axis when
  // the label would reach that edge of the working area. For example, at x 1800 with size 15, a
  // 100-wide text reaches 1915 >= 1860, so the label moves to x 1785, right-aligned.
  Placement placement{{x + size, y - size}, kAlignLeft};
  if (x + size + textWidth >= workingArea.right) {
    placement.at.x = x - size;
    placement.align.horizontal = MwHorizontalAlign::Right;
  }
  if (y - size - textHeight <= workingArea.bottom) {
    placement.at.y = y + size;
    placement.align.vertical = MwVerticalAlign::Bottom;
  }
  return placement;
}

MwGfxRect MwCaption::LabelBox(const Placement& place, int textWidth, int textHeight) {
  // A 100 by 30 label at (200, 500), aligned right and bottom, spans left 100, top 530, right 200,
  // bottom 500.
  const int left = place.align.horizontal == MwHorizontalAlign::Left ? place.at.x : place.at.x - textWidth;
  const int top = place.align.vertical == MwVerticalAlign::Top ? place.at.y : place.at.y + textHeight;
  return MwGfxRect{left, top, left + textWidth, top - textHeight};
}

template <class Visit>
void MwLabelBoxes::forCells(const MwGfxRect& box, Visit visit) {
  // Floor division, so negative coordinates get their own cells: -1 and -100 both go to cell -1,
  // and -101 goes to -2.
  const auto cell = [](int v) { return v >= 0 ? v / kCell : (v - kCell + 1) / kCell; };
  // The key packs the column into the high 32 bits and the row into the low 32 bits; the walk
  // stops as soon as visit returns true.
  for (long long cx = cell(box.left); cx <= cell(box.right); ++cx)
    for (long long cy = cell(box.bottom); cy <= cell(box.top); ++cy)
      if (visit((cx << 32) ^ (cy & 0xffffffffLL))) return;
}

bool MwLabelBoxes::Overlaps(const MwGfxRect& box) const {
  bool overlaps = false;
  // A box is stored in every cell it touches, so the same neighbour can be met more than once. The
  // comparisons are strict, so boxes that only share an edge do not overlap.
  forCells(box, [&](long long key) {
    const auto found = cells.find(key);
    if (found == cells.end()) return false;
    for (const MwGfxRect& other : found->second)
      if (box.left < other.right && other.left < box.right && box.bottom < other.top &&
          other.bottom < box.top)
        overlaps = true;
    // Returning true ends the cell walk at the first overlap found.
    return overlaps;
  });
  return overlaps;
}

void MwLabelBoxes::Add(const MwGfxRect& box) {
  forCells(box, [&](long long key) {
    cells[key].push_back(box);
    return false;
  });
}

MwCaption::Placement MwCaption::PlaceAvoiding(int textWidth, int textHeight,
                                              const MwLabelBoxes& taken) const {
  const Placement first = Place(textWidth, textHeight);
  const auto free = [&](const Placement& place) {
    return !taken.Overlaps(LabelBox(place, textWidth, textHeight));
  };
  if (free(first)) return first;
  // right and below record the sides Place chose, so the loop tries the three other combinations.
  const bool right = first.align.horizontal == MwHorizontalAlign::Left;
  const bool below = first.align.vertical == MwVerticalAlign::Top;
  // The other side vertically first: a neighbour's label mostly hangs at the same height.
  for (const auto& [r, b] : {std::pair{right, !below}, std::pair{!right, below}, std::pair{!right, !below}}) {
    const Placement place{{r ? x + size : x - size, b ? y - size : y + size},
                          MwTextAlign{r ? MwHorizontalAlign::Left : MwHorizontalAlign::Right,
                                      b ? MwVerticalAlign::Top : MwVerticalAlign::Bottom}};
    if (free(place)) return place;
  }
  // When all four places collide, the label goes where Place put it, even though it overlaps.
  return first;
}

void MwCaption::ImplementDraw(MwWindowDC& dc) {
  const std::string shown = ShownText();
  // The font scales with zoom: 30 page units at sizeScale 1, 60 at 2.
  const int height = int(kFontHeight * sizeScale);
  dc.NormalFont("Arial", height);
  const int width = dc.TextWidth(shown);
  const Placement place = labels ? PlaceAvoiding(width, height, *labels) : Place(width, height);
  // An opaque label: the path lines under it give way to the name.
  const MwGfxRect box = LabelBox(place, width, height);
  // The box is registered before drawing, so later captions on the same sheet avoid this one.
  if (labels) labels->Add(box);
  const MwPen pen = dc.CurrentPen();
  dc.Pen(MwPen{kWhite, 1});
  dc.Brush(MwBrush{kWhite});
  dc.Rectangle(box);
  dc.Pen(MwPen{kWindowTextColour, 1});
  dc.PrintText(place.at.x, -place.at.y, shown, place.align);
  // Restores the pen from before the label, so the symbol's outline pen survives for anything
  // drawn after.
  dc.Pen(pen);
}

void MwCircle::ImplementDraw(MwWindowDC& dc) {
  // Symbol first, then label; both reach the one shared MwGfx part, so they use the same anchor
  // and size.
  MwEllipse::ImplementDraw(dc);
  MwCaption::ImplementDraw(dc);
}

void MwSquare::ImplementDraw(MwWindowDC& dc) {
  MwRectangle::ImplementDraw(dc);
  MwCaption::ImplementDraw(dc);
}

void MwTriangle::ImplementDraw(MwWindowDC& dc) {
  MwPolygon::ImplementDraw(dc);
  MwCaption::ImplementDraw(dc);
}

// --- lines -------------------------------------------------------------------------------------------

MwLine::MwLine(MwGfxPoint from, MwGfxPoint to) : MwGfx(from.x, from.y), to(to) {
  selectedPenColour = kLightRed;
  calculate();
}

void MwLine::calculate() {
  start = {x, y};
  end = to;
  const int length = std::abs(end.x - start.x) + std::abs(end.y - start.y);
  const bool parallel = start.x == end.x || start.y == end.y;
  // Only segments along an axis and longer than two sizes are shortened, by size at each end. With
  // size 15, a segment from (0, 0) to (100, 0) runs from 15 to 85. Diagonal segments keep their
  // ends.
  if (parallel && length > 2 * size) {
    const int dx = (end.x > start.x) - (end.x < start.x);
    const int dy = (end.y > start.y) - (end.y < start.y);
    start = {start.x + dx * size, start.y + dy * size};
    end = {end.x - dx * size, end.y - dy * size};
  }
  const double lx = end.x - start.x;
  const double ly = end.y - start.y;
  const double norm = std::hypot(lx, ly);
  // (nx, ny) is the segment's left normal scaled to size, so the band is 2 * size wide.
  const double nx = norm > 0 ? -ly / norm * size : 0;
  const double ny = norm > 0 ? lx / norm * size : 0;
  const auto offset = [](MwGfxPoint p, double ox, double oy) {
    return MwGfxPoint{int(std::lround(p.x + ox)), int(std::lround(p.y + oy))};
  };
  // The corners go around the band in order, which the edge-by-edge test in contains relies on.
  band[0] = offset(start, nx, ny);
  band[1] = offset(end, nx, ny);
  band[2] = offset(end, -nx, -ny);
  band[3] = offset(start, -nx, -ny);
}

bool MwLine::contains(MwGfxPoint p) const {
  // Inside a convex quadrilateral: on the same side of all four edges (or on one).
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < 4; ++i) {
    const double c = cross(band[i], band[(i + 1) % 4], p);
    negative = negative || c < 0;
    positive = positive || c > 0;
  }
  return !(negative && positive);
}

bool MwLine::insideRect(const MwGfxRect& rect) const { return within({x, y}, rect) && within(to, rect); }

void MwLine::ImplementDraw(MwWindowDC& dc) {
  const MwGfxPoint origin{};
  if (MwGfxPoint{x, y} == origin || to == origin) return;
  dc.MoveTo(start.x, start.y);
  dc.LineTo(end.x, end.y);
}

// The base is built before the members, so legA and legB are still the parameters here and not yet
// moved. The anchor is leg A's, else leg B's, else the origin.
MwRepeaterLine::MwRepeaterLine(std::unique_ptr<MwLine> legA, std::unique_ptr<MwLine> legB)
    : MwGfx(legA   ? legA->x
            : legB ? legB->x
                   : 0,
            legA   ? legA->y
            : legB ? legB->y
                   : 0),
      legA(std::move(legA)),
      legB(std::move(legB)) {
  selectedPenColour = kLightRed;
  calculate();
}

void MwRepeaterLine::calculate() {
  // Resets the size to 10 for itself and both legs, so a repeater path keeps a 10-unit hit band
  // even after scale has multiplied the size.
  size = kSize;
  for (MwLine* leg : {legA.get(), legB.get()}) {
    if (!leg) continue;
    leg->size = kSize;
    leg->calculate();
  }
}

void MwRepeaterLine::status(bool selected) {
  MwGfx::status(selected);
  for (MwLine* leg : {legA.get(), legB.get()})
    if (leg) leg->status(selected);
}

bool MwRepeaterLine::contains(MwGfxPoint p) const {
  return (legA && legA->contains(p)) || (legB && legB->contains(p));
}

bool MwRepeaterLine::insideRect(const MwGfxRect& rect) const {
  return (legA && legA->insideRect(rect)) || (legB && legB->insideRect(rect));
}

void MwRepeaterLine::ImplementDraw(MwWindowDC& dc) {
  for (MwLine* leg : {legA.get(), legB.get()}) {
    if (!leg) continue;
    // Copies only the width and colour settings; each leg keeps its own kLightRed selected colour
    // and its own selection flag set through status.
    leg->penWidth = penWidth;
    leg->selectedPenWidth = selectedPenWidth;
    leg->penColour = penColour;
    leg->Draw(dc);
  }
}
