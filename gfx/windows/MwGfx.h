#pragma once
// The shapes of the layout windows: symbols of the three kinds of site with their name labels,
// and the lines of paths. A shape is built for one paint or one hit test at an anchor point in
// page units (y upward), scaled to the window's zoom, drawn with the look of its state (selected
// or not) and asked whether a point lies on it.
//
// The symbol bases share one MwGfx part (virtual inheritance): MwCircle is an MwEllipse with an
// MwCaption, and so on.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "gfx/windows/MwWindowDC.h"

class MwGfx {
 public:
  static constexpr int kSize = 15;  // half extent of a symbol, half width of a line's hit band
  static constexpr MwColour kWhite{255, 255, 255};
  static constexpr MwColour kLightGreen{144, 238, 144};
  static constexpr MwColour kLightBlue{160, 208, 255};
  static constexpr MwColour kLightRed{255, 140, 140};

  MwGfx(int x, int y, int paperWidth = 2000, int paperHeight = 2800);
  virtual ~MwGfx() = default;
  MwGfx(const MwGfx&) = default;
  MwGfx& operator=(const MwGfx&) = default;

  // Recomputes the geometry from the anchor and the size.
  virtual void calculate() {}
  virtual void status(bool selected) { this->selected = selected; }
  virtual bool contains(MwGfxPoint) const { return false; }
  // The shape lies within the rectangle (page units, y upward).
  virtual bool insideRect(const MwGfxRect&) const { return false; }

  // Moves the anchor and recalculates.
  void point(MwGfxPoint p);
  // The working area of the sheet scaled by areaScale, the size by sizeScale; then calculate.
  void scale(double sizeScale, double areaScale);
  // With the brush and pen of the current state.
  void Draw(MwWindowDC& dc);

  int x;
  int y;
  int size = kSize;
  MwColour selectedBrushColour = kWhite;
  MwColour brushColour = kWhite;
  MwColour selectedPenColour = kWindowTextColour;
  MwColour penColour = kWindowTextColour;
  bool selected = false;
  int selectedPenWidth = 1;
  int penWidth = 1;
  MwGfxRect workingArea{99, -249, 2811, -1971};
  double areaScale = 1.0;
  double sizeScale = 1.0;
  int paperWidth;
  int paperHeight;

 protected:
  virtual void ImplementDraw(MwWindowDC& dc) = 0;
};

// A symbol in the box (x - size, y + size, x + size, y - size).
class MwBoxShape : public virtual MwGfx {
 public:
  void calculate() override;
  // Left and top inclusive, right and bottom exclusive.
  bool contains(MwGfxPoint p) const override;
  bool insideRect(const MwGfxRect& rect) const override;

 protected:
  MwBoxShape() : MwGfx(0, 0) {}
  MwGfxRect box;
};

class MwEllipse : public MwBoxShape {
 public:
  MwEllipse(int x, int y) : MwGfx(x, y) {
    selectedBrushColour = kLightGreen;
    calculate();
  }

 protected:
  MwEllipse() : MwGfx(0, 0) { selectedBrushColour = kLightGreen; }
  void ImplementDraw(MwWindowDC& dc) override;
};

class MwRectangle : public MwBoxShape {
 public:
  MwRectangle(int x, int y) : MwGfx(x, y) {
    selectedBrushColour = kLightBlue;
    calculate();
  }

 protected:
  MwRectangle() : MwGfx(0, 0) { selectedBrushColour = kLightBlue; }
  void ImplementDraw(MwWindowDC& dc) override;
};

// The triangle (x, y + size), (x - size, y - size), (x + size, y - size); hit-tested by its box.
class MwPolygon : public MwBoxShape {
 public:
  MwPolygon(int x, int y) : MwGfx(x, y) {
    selectedBrushColour = kLightRed;
    calculate();
  }
  void calculate() override;

 protected:
  MwPolygon() : MwGfx(0, 0) { selectedBrushColour = kLightRed; }
  void ImplementDraw(MwWindowDC& dc) override;

  MwGfxPoint corners[3];
};

// The label boxes drawn so far on a sheet, kept in cells of the sheet so that a new label is
// checked against its neighbours only.
class MwLabelBoxes {
 public:
  bool Overlaps(const MwGfxRect& box) const;
  void Add(const MwGfxRect& box);

 private:
  static constexpr int kCell = 100;  // page units
  template <class Visit>
  static void forCells(const MwGfxRect& box, Visit visit);
  std::unordered_map<long long, std::vector<MwGfxRect>> cells;
};

// A site's name beside its anchor: right of the symbol when it fits left of the working area's
// right edge, else left of it; below the symbol when it fits above the working area's bottom
// edge, else above it. At most the first 20 characters are shown.
class MwCaption : public virtual MwGfx {
 public:
  static constexpr int kShownCharacters = 20;
  static constexpr int kFontHeight = 30;

  MwCaption(int x, int y, const std::string& text) : MwGfx(x, y), text(text) {}

  // Where the label goes for a text of that width and height (page units).
  struct Placement {
    MwGfxPoint at;  // y upward
    MwTextAlign align;
  };
  Placement Place(int textWidth, int textHeight) const;
  // The first of the four places beside the symbol, the one of Place first, whose label box
  // overlaps none of `taken`; Place's when all do.
  Placement PlaceAvoiding(int textWidth, int textHeight, const MwLabelBoxes& taken) const;
  // The box of a label of that size at that place (y upward).
  static MwGfxRect LabelBox(const Placement& place, int textWidth, int textHeight);
  std::string ShownText() const;

  std::string text;
  // When set, the label keeps clear of the labels drawn before it and adds its own box.
  MwLabelBoxes* labels = nullptr;

 protected:
  explicit MwCaption(const std::string& text) : MwGfx(0, 0), text(text) {}
  void ImplementDraw(MwWindowDC& dc) override;
};

// A normal site.
class MwCircle : public MwEllipse, public MwCaption {
 public:
  MwCircle(int x, int y, const std::string& name) : MwGfx(x, y), MwCaption(name) { calculate(); }

 protected:
  void ImplementDraw(MwWindowDC& dc) override;
};

// A back-to-back repeater site.
class MwSquare : public MwRectangle, public MwCaption {
 public:
  MwSquare(int x, int y, const std::string& name) : MwGfx(x, y), MwCaption(name) { calculate(); }

 protected:
  void ImplementDraw(MwWindowDC& dc) override;
};

// A plane reflector repeater site.
class MwTriangle : public MwPolygon, public MwCaption {
 public:
  MwTriangle(int x, int y, const std::string& name) : MwGfx(x, y), MwCaption(name) { calculate(); }

 protected:
  void ImplementDraw(MwWindowDC& dc) override;
};

// A path from the anchor to a second point. Its hit band is the segment widened by size on each
// side; a segment parallel to an axis is first shortened by size at both ends, so that it ends
// at the symbols rather than in them.
class MwLine : public MwGfx {
 public:
  MwLine(MwGfxPoint from, MwGfxPoint to);

  void calculate() override;
  bool contains(MwGfxPoint p) const override;
  bool insideRect(const MwGfxRect& rect) const override;

  MwGfxPoint to;

 protected:
  // Draws the segment when both of its end points are set (not the origin).
  void ImplementDraw(MwWindowDC& dc) override;

 private:
  MwGfxPoint start;
  MwGfxPoint end;
  MwGfxPoint band[4];
};

// A repeater path: the line of each leg (either may be missing), size 10.
class MwRepeaterLine : public MwGfx {
 public:
  static constexpr int kSize = 10;

  MwRepeaterLine(std::unique_ptr<MwLine> legA, std::unique_ptr<MwLine> legB);

  void calculate() override;
  void status(bool selected) override;
  bool contains(MwGfxPoint p) const override;
  bool insideRect(const MwGfxRect& rect) const override;

 protected:
  void ImplementDraw(MwWindowDC& dc) override;

 private:
  std::unique_ptr<MwLine> legA;
  std::unique_ptr<MwLine> legB;
};
