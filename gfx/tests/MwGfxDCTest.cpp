// The drawing context: page units with y upward for geometry and downward for text positions,
// zoom applied to coordinates and font heights, fonts, pens and brushes carried to the canvas,
// and the clip rectangle's strict inside.
#include <gtest/gtest.h>

#include "gfx/dc/MwGfxDC.h"
#include "gfx/dc/MwRecordingCanvas.h"

namespace {

using Kind = MwRecordedPrimitive::Kind;

TEST(MwGfxDC, StartsWithArial30AndAWidthOnePenInTheTextColour) {
  MwRecordingCanvas canvas;
  MwGfxDC dc(canvas);
  dc.PrintText(200, 100, "Capacity", kAlignLeft);
  const MwRecordedPrimitive& text = canvas.Primitives().at(0);
  EXPECT_EQ(text.font, (MwFont{"Arial", 30, MwFont::kNormal, false, false}));
  EXPECT_EQ(text.pen, (MwPen{kWindowTextColour, 1}));
  EXPECT_EQ(text.brush, MwBrush{kWindowTextColour});
}

TEST(MwGfxDC, TextPositionsCountDownwardGeometryUpward) {
  MwRecordingCanvas canvas;
  MwGfxDC dc(canvas);
  dc.PrintText(1550, 460, "30.0", kAlignRight);
  dc.MoveTo(200, -470);
  dc.LineTo(1800, -470);
  dc.LineTo(1800, -500);
  ASSERT_EQ(canvas.Primitives().size(), 3u);
  EXPECT_EQ(canvas.Primitives()[0].points.front(), (MwGfxPoint{1550, -460}));
  EXPECT_EQ(canvas.Primitives()[0].align, kAlignRight);
  EXPECT_EQ(canvas.Primitives()[1].points, (std::vector<MwGfxPoint>{{200, -470}, {1800, -470}}));
  EXPECT_EQ(canvas.Primitives()[2].points, (std::vector<MwGfxPoint>{{1800, -470}, {1800, -500}}));
}

TEST(MwGfxDC, ZoomScalesCoordinatesAndFontHeights) {
  const struct {
    float zoom;
    MwGfxPoint text;
    int fontHeight;
    MwGfxPoint lineEnd;
  } cases[] = {{1.0f, {200, -100}, 50, {1800, -270}},
               {0.5f, {100, -50}, 25, {900, -135}},
               {0.75f, {150, -75}, 38, {1350, -203}},
               {2.0f, {400, -200}, 100, {3600, -540}}};
  for (const auto& c : cases) {
    MwRecordingCanvas canvas;
    MwGfxDC dc(canvas, c.zoom);
    dc.BoldFont("Arial", 50);
    dc.PrintText(200, 100, "Fjordnett AS", kAlignLeft);
    dc.Pen(MwPen{kWindowTextColour, 5});
    dc.MoveTo(200, -270);
    dc.LineTo(1800, -270);
    dc.Rectangle(MwGfxRect{200, -100, 400, -300});
    EXPECT_EQ(dc.Zoom(), c.zoom);
    EXPECT_EQ(dc.CurrentFont().height, 50) << "the context keeps page units";
    const auto& p = canvas.Primitives();
    EXPECT_EQ(p[0].points.front(), c.text) << c.zoom;
    EXPECT_EQ(p[0].font.height, c.fontHeight) << c.zoom;
    EXPECT_EQ(p[1].points.back(), c.lineEnd) << c.zoom;
    EXPECT_EQ(p[1].pen.width, 5) << "pen widths are not zoomed";
    EXPECT_EQ(p[2].kind, Kind::Rectangle);
    EXPECT_EQ(p[2].points.front().x, int(200 * c.zoom + 0.5f)) << c.zoom;
  }
}

TEST(MwGfxDC, FontsOfEachKind) {
  MwRecordingCanvas canvas;
  MwGfxDC dc(canvas);
  const struct {
    void (MwGfxDC::*select)(const std::string&, int);
    MwFont font;
  } cases[] = {{&MwGfxDC::BoldFont, {"Arial", 50, MwFont::kBold, false, false}},
               {&MwGfxDC::NormalFont, {"Arial", 35, MwFont::kNormal, false, false}},
               {&MwGfxDC::NormalStrikeOutFont, {"Times", 30, MwFont::kNormal, false, true}},
               {&MwGfxDC::NormalItalicFont, {"Courier", 20, MwFont::kNormal, true, false}}};
  for (const auto& c : cases) {
    (dc.*c.select)(c.font.name, c.font.height);
    dc.PrintText(0, 0, c.font.name, kAlignCentre);
    EXPECT_EQ(canvas.Primitives().back().font, c.font) << c.font.name;
    EXPECT_EQ(dc.CurrentFont(), c.font);
  }
}

TEST(MwGfxDC, PolylinesKeepEveryPoint) {
  MwRecordingCanvas canvas;
  MwGfxDC dc(canvas, 0.5f);
  std::vector<MwGfxPoint> profile;
  for (int i = 0; i < 1500; ++i) profile.push_back({i * 2, -1000 - 2 * (i % 7)});
  dc.Brush(MwBrush{MwColour{200, 255, 200}});
  dc.Polyline(profile);
  const MwRecordedPrimitive& line = canvas.Primitives().at(0);
  ASSERT_EQ(line.points.size(), 1500u);
  EXPECT_EQ(line.points[1499], (MwGfxPoint{1499, -501}));
  EXPECT_EQ(line.brush.colour, (MwColour{200, 255, 200}));
}

TEST(MwGfxDC, InsideTheClipRectangleIsStrictlyInside) {
  MwRecordingCanvas canvas;
  MwGfxDC dc(canvas, 1.0f, MwGfxRect{100, -50, 900, -700});
  const struct {
    MwGfxPoint point;
    bool inside;
  } cases[] = {{{500, -300}, true},  {{101, -51}, true},  {{899, -699}, true},  {{100, -300}, false},
               {{900, -300}, false}, {{500, -50}, false}, {{500, -700}, false}, {{50, -300}, false}};
  for (const auto& c : cases) EXPECT_EQ(dc.insideRect(c.point), c.inside) << c.point.x << ", " << c.point.y;
}

TEST(MwGfxDC, PrinterCanvasesAreTold) {
  MwRecordingCanvas screen;
  MwRecordingCanvas printer(true);
  EXPECT_FALSE(MwGfxDC(screen).IsPrinter());
  EXPECT_TRUE(MwGfxDC(printer).IsPrinter());
}

}  // namespace
