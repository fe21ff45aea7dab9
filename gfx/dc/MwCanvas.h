#pragma once
// The surface a drawing context draws on: a window, a printer page, a PDF file or, in tests, a
// recording. A canvas receives logical units, 0.1 mm of the sheet times the zoom, with x to the
// right and y upward: the top edge of the sheet is y 0 and everything on it has negative y. A
// canvas keeps the font, pen and brush last set and draws every later primitive with them.
#include <cstdint>
#include <string>
#include <vector>

struct MwColour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const MwColour&, const MwColour&) = default;
};

// Text and lines are drawn in the window text colour unless a page says otherwise.
inline constexpr MwColour kWindowTextColour{0, 0, 0};

struct MwFont {
  static constexpr int kNormal = 400;
  static constexpr int kBold = 700;

  std::string name = "Arial";
  int height = 30;  // character height, logical units
  int weight = kNormal;
  bool italic = false;
  bool strikeOut = false;
  friend bool operator==(const MwFont&, const MwFont&) = default;
};

struct MwPen {
  MwColour colour = kWindowTextColour;
  int width = 1;  // logical units
  bool dashed = false;
  friend bool operator==(const MwPen&, const MwPen&) = default;
};

struct MwBrush {
  MwColour colour = kWindowTextColour;
  friend bool operator==(const MwBrush&, const MwBrush&) = default;
};

struct MwGfxPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const MwGfxPoint&, const MwGfxPoint&) = default;
};

// With y upward: top is above bottom, so top > bottom on the sheet.
struct MwGfxRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const MwGfxRect&, const MwGfxRect&) = default;
};

// Where a text stands relative to its reference point.
enum class MwHorizontalAlign { Left, Centre, Right };
enum class MwVerticalAlign { Top, Baseline, Bottom };

struct MwTextAlign {
  MwHorizontalAlign horizontal = MwHorizontalAlign::Centre;
  MwVerticalAlign vertical = MwVerticalAlign::Top;
  friend bool operator==(const MwTextAlign&, const MwTextAlign&) = default;
};

// The alignments of the report pages: their texts hang below the reference point.
inline constexpr MwTextAlign kAlignLeft{MwHorizontalAlign::Left, MwVerticalAlign::Top};
inline constexpr MwTextAlign kAlignCentre{MwHorizontalAlign::Centre, MwVerticalAlign::Top};
inline constexpr MwTextAlign kAlignRight{MwHorizontalAlign::Right, MwVerticalAlign::Top};

class MwCanvas {
 public:
  virtual ~MwCanvas() = default;

  virtual void SetFont(const MwFont& font) = 0;
  virtual void SetPen(const MwPen& pen) = 0;
  virtual void SetBrush(const MwBrush& brush) = 0;

  virtual void Line(MwGfxPoint from, MwGfxPoint to) = 0;
  // Outlined with the pen, filled with the brush.
  virtual void Rectangle(const MwGfxRect& rect) = 0;
  virtual void Polyline(const std::vector<MwGfxPoint>& points) = 0;
  virtual void Text(MwGfxPoint at, const std::string& text, MwTextAlign align) = 0;

  // A printer page or a file rather than a screen: windows then show no hint texts.
  virtual bool IsPrinter() const { return false; }
};
