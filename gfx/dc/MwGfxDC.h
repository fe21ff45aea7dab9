#pragma once
// The drawing context of every sheet: pages, drawings and reports draw in page units of 0.1 mm
// and leave the zoom and the surface to it. Geometry takes y upward (points on the sheet have
// negative y); text positions take y downward, as the distance below the top edge, because the
// pages count their lines from the top. Coordinates and font heights are multiplied by the zoom
// on their way to the canvas.
#include <string>
#include <vector>

#include "gfx/dc/MwCanvas.h"

class MwGfxDC {
 public:
  // The default paper: 200 mm x 280 mm.
  static constexpr MwGfxRect kDefaultSheet{0, 0, 2000, -2800};

  // clip is the part of the sheet being painted, in page units. Starts with the pen and brush in
  // the window text colour, pen width 1, and Arial of height 30.
  explicit MwGfxDC(MwCanvas& canvas, float zoom = 1.0f, const MwGfxRect& clip = kDefaultSheet);
  MwGfxDC(const MwGfxDC&) = delete;
  MwGfxDC& operator=(const MwGfxDC&) = delete;

  // size is the character height in page units.
  void BoldFont(const std::string& name, int size);
  void NormalFont(const std::string& name, int size);
  void NormalStrikeOutFont(const std::string& name, int size);
  void NormalItalicFont(const std::string& name, int size);
  void Pen(const MwPen& pen);
  void Brush(const MwBrush& brush);

  void MoveTo(int x, int y);
  // A line from the current position, which then moves to (x, y).
  void LineTo(int x, int y);
  void Rectangle(const MwGfxRect& rect);
  void Polyline(const std::vector<MwGfxPoint>& points);
  // y is the distance below the top edge of the sheet.
  void PrintText(int x, int y, const std::string& text, MwTextAlign align);

  // Strictly inside the clip rectangle (page units, y upward).
  bool insideRect(MwGfxPoint point) const;

  float Zoom() const { return _zoom; }
  bool IsPrinter() const { return _canvas.IsPrinter(); }
  const MwFont& CurrentFont() const { return _font; }
  const MwPen& CurrentPen() const { return _pen; }
  const MwBrush& CurrentBrush() const { return _brush; }

 private:
  void selectFont(const std::string& name, int size, int weight, bool italic, bool strikeOut);
  int scaled(int value) const;
  MwGfxPoint scaled(MwGfxPoint point) const;

  MwCanvas& _canvas;
  float _zoom;
  MwGfxRect _clip;
  MwFont _font;
  MwPen _pen;
  MwBrush _brush;
  MwGfxPoint _position;  // canvas units
};
