#pragma once
// The drawing context of the graphic windows. Beside what every sheet draws (gfx/dc/MwGfxDC.h)
// the layout windows fill the symbols of their sites, and a site's label needs the width of its
// text to find the side of the symbol it fits on: a window canvas can do both.
#include <string>
#include <vector>

#include "gfx/dc/MwGfxDC.h"

class MwShapeCanvas : public MwCanvas {
 public:
  // Outlined with the pen, filled with the brush; canvas units as every primitive of MwCanvas.
  virtual void Ellipse(const MwGfxRect& box) = 0;
  virtual void Polygon(const std::vector<MwGfxPoint>& points) = 0;
  // The width of the text in the font last set, canvas units.
  virtual double TextWidth(const std::string& text) = 0;
};

class MwWindowDC : public MwGfxDC {
 public:
  MwWindowDC(MwShapeCanvas& canvas, float zoom = 1.0f, const MwGfxRect& clip = kDefaultSheet)
      : MwGfxDC(canvas, zoom, clip), _shapes(canvas) {}

  // Page units, y upward, as every geometry of MwGfxDC.
  void Ellipse(const MwGfxRect& box);
  void Polygon(const std::vector<MwGfxPoint>& points);
  // The width of the text in the current font, page units.
  int TextWidth(const std::string& text);

 private:
  MwGfxPoint zoomed(MwGfxPoint p) const;

  MwShapeCanvas& _shapes;
};
