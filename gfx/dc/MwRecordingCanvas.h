#pragma once
// A canvas that keeps every primitive drawn on it, in order, with the font, pen and brush it was
// drawn with: tests read a drawn page from it without a display.
#include <string>
#include <vector>

#include "gfx/dc/MwCanvas.h"

struct MwRecordedPrimitive {
  enum class Kind { Line, Rectangle, Polyline, Text };

  Kind kind = Kind::Line;
  // Line: from and to; Rectangle: top-left and bottom-right; Polyline: every point; Text: its
  // reference point.
  std::vector<MwGfxPoint> points;
  std::string text;
  MwTextAlign align;
  MwFont font;
  MwPen pen;
  MwBrush brush;
};

class MwRecordingCanvas : public MwCanvas {
 public:
  explicit MwRecordingCanvas(bool printer = false) : _printer(printer) {}

  void SetFont(const MwFont& font) override { _font = font; }
  void SetPen(const MwPen& pen) override { _pen = pen; }
  void SetBrush(const MwBrush& brush) override { _brush = brush; }
  void Line(MwGfxPoint from, MwGfxPoint to) override;
  void Rectangle(const MwGfxRect& rect) override;
  void Polyline(const std::vector<MwGfxPoint>& points) override;
  void Text(MwGfxPoint at, const std::string& text, MwTextAlign align) override;
  bool IsPrinter() const override { return _printer; }

  const std::vector<MwRecordedPrimitive>& Primitives() const { return _primitives; }
  // The texts equal to text, in drawing order.
  std::vector<const MwRecordedPrimitive*> Texts(const std::string& text) const;
  // The first text equal to text, or null.
  const MwRecordedPrimitive* FindText(const std::string& text) const;
  // The texts drawn on the line at y, in drawing order.
  std::vector<const MwRecordedPrimitive*> TextsAt(int y) const;
  std::vector<const MwRecordedPrimitive*> Lines() const;

 private:
  void record(MwRecordedPrimitive::Kind kind, std::vector<MwGfxPoint> points, std::string text = {},
              MwTextAlign align = {});

  bool _printer;
  MwFont _font;
  MwPen _pen;
  MwBrush _brush;
  std::vector<MwRecordedPrimitive> _primitives;
};
