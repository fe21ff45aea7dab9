// The shapes of the layout windows: symbol boxes and their hit tests, the working area, the
// placement and length of site labels, the hit band of a path, the repeater line, the selected
// look, and the rubber bands of the builders.
#include "WindowsTestSupport.h"
#include "gfx/windows/MwGfx.h"
#include "gfx/windows/MwObjectBuilder.h"

namespace {

using windows_test::ShapeRecorder;

// The symbol box reaches 15 units from the centre on each side; x 85 and y -185 count as inside,
// while x 115 and y -215 do not, so a point belongs to exactly one of two boxes that touch.
TEST(Shapes, ABoxContainsItsLeftAndTopEdgesButNotItsRightAndBottom) {
  MwEllipse ellipse(100, -200);  // box 85 .. 115, -185 .. -215
  const std::pair<MwGfxPoint, bool> cases[] = {
      {{100, -200}, true},  {{85, -200}, true},   {{114, -200}, true},
      {{115, -200}, false}, {{84, -200}, false},  {{100, -185}, true},
      {{100, -214}, true},  {{100, -215}, false}, {{100, -184}, false},
  };
  for (const auto& [point, inside] : cases)
    EXPECT_EQ(ellipse.contains(point), inside) << point.x << ", " << point.y;
}

// Swapping the two factors halves every coordinate of the area, so it is not their product alone
// that sets it.
TEST(Shapes, TheWorkingAreaIsAPartOfTheSheetScaledByTheArea) {
  MwRectangle rectangle(0, 0);
  rectangle.scale(0.5, 1.0);
  EXPECT_EQ(rectangle.workingArea, (MwGfxRect{80, -336, 1860, -2660}));
  EXPECT_EQ(rectangle.size, 7);
  rectangle.scale(1.0, 0.5);
  EXPECT_EQ(rectangle.workingArea, (MwGfxRect{40, -168, 930, -1330}));
  // At the origin with size 7 the box runs from -7 to 7, so a rectangle whose left edge is -6
  // leaves one column of it out.
  EXPECT_TRUE(rectangle.insideRect(MwGfxRect{-7, 7, 7, -7}));
  EXPECT_FALSE(rectangle.insideRect(MwGfxRect{-6, 7, 7, -7}));
}

// Y grows upwards on the sheet, so the tip at -485 lies 15 units above the centre and the base 15
// below it.
TEST(Shapes, ATriangleHasItsTipUp) {
  ShapeRecorder canvas;
  MwWindowDC dc(canvas);
  MwTriangle triangle(500, -500, "Skoger");
  triangle.Draw(dc);
  ASSERT_EQ(canvas.polygons.size(), 1u);
  EXPECT_EQ(canvas.polygons[0], (std::vector<MwGfxPoint>{{500, -485}, {485, -515}, {515, -515}}));
}

// Labels 10 units wide per character and 30 high; the default working area runs to x 2811 and
// down to y -1971.
TEST(Shapes, ALabelStandsRightAndBelowUnlessTheWorkingAreaEnds) {
  // Each case is a symbol centre and where its 60 x 30 label must anchor: 15 units off the centre,
  // flipped to the left or above when it would pass the working area.
  struct Case {
    int x, y;
    MwGfxPoint at;
    MwTextAlign align;
  };
  // At x 2750 the label would end at 2750 + 15 + 60 = 2825, past 2811, so it aligns right at 2735;
  // at y -1930 it would reach -1930 - 15 - 30 = -1975, below -1971, so it aligns on its bottom at
  // -1915.
  const Case cases[] = {
      {1000, -1000, {1015, -1015}, {MwHorizontalAlign::Left, MwVerticalAlign::Top}},
      {2750, -1000, {2735, -1015}, {MwHorizontalAlign::Right, MwVerticalAlign::Top}},
      {1000, -1930, {1015, -1915}, {MwHorizontalAlign::Left, MwVerticalAlign::Bottom}},
      {2750, -1930, {2735, -1915}, {MwHorizontalAlign::Right, MwVerticalAlign::Bottom}},
  };
  for (const Case& c : cases) {
    const MwCaption caption(c.x, c.y, "Oslo");
    const MwCaption::Placement place = caption.Place(60, 30);
    EXPECT_EQ(place.at, c.at) << c.x << ", " << c.y;
    EXPECT_EQ(place.align, c.align) << c.x << ", " << c.y;
  }
}

// Drammen and Skoger lie 1.9 km apart: at the example's scale their labels would cover each other.
TEST(Shapes, ALabelKeepsClearOfTheLabelsDrawnBeforeIt) {
  MwLabelBoxes taken;
  const MwCaption drammen(1000, -1000, "Drammen");
  const MwCaption::Placement first = drammen.PlaceAvoiding(70, 30, taken);
  EXPECT_EQ(first.align, kAlignLeft) << "nothing in the way: the usual place";
  taken.Add(MwCaption::LabelBox(first, 70, 30));
  // Each position puts Skoger's usual label over Drammen's box, as the second check shows, so the
  // placement must move it.
  for (const MwGfxPoint skoger : {MwGfxPoint{1010, -1020}, MwGfxPoint{1000, -985}, MwGfxPoint{1030, -1000}}) {
    const MwCaption caption(skoger.x, skoger.y, "Skoger");
    const MwCaption::Placement place = caption.PlaceAvoiding(60, 30, taken);
    EXPECT_FALSE(taken.Overlaps(MwCaption::LabelBox(place, 60, 30))) << skoger.x << ", " << skoger.y;
    EXPECT_TRUE(taken.Overlaps(MwCaption::LabelBox(caption.Place(60, 30), 60, 30)));
  }
  // Far away, or across the cells of the sheet, the boxes meet only where they overlap.
  EXPECT_FALSE(taken.Overlaps({5000, -5000, 5100, -5030}));
  // A box straddling the origin may fall into several cells; overlap is still found for a box that
  // reaches into it at x 140, and not for one starting at x 151.
  taken.Add({-150, 120, 150, -120});
  EXPECT_TRUE(taken.Overlaps({140, 110, 260, 80}));
  EXPECT_FALSE(taken.Overlaps({151, 110, 260, 80}));
}

// The limit counts characters, not bytes: the third name has two 2-byte characters, so 20
// characters are 22 bytes.
TEST(Shapes, ALabelShowsTheFirst20Characters) {
  EXPECT_EQ(MwCaption(0, 0, "Drammen").ShownText(), "Drammen");
  EXPECT_EQ(MwCaption(0, 0, "Holmestrand radiostasjon").ShownText(), "Holmestrand radiosta");
  EXPECT_EQ(MwCaption(0, 0, "T\xC3\xB8nsberg \xC3\xB8st radiostasjon").ShownText(),
            "T\xC3\xB8nsberg \xC3\xB8st radiost");

  ShapeRecorder canvas;
  MwWindowDC dc(canvas);
  // Drawing uses the shortened text, at the label height of 30.
  MwCircle(1000, -1000, "Holmestrand radiostasjon").Draw(dc);
  ASSERT_NE(canvas.common.FindText("Holmestrand radiosta"), nullptr);
  EXPECT_EQ(canvas.common.FindText("Holmestrand radiosta")->font.height, 30);
}

// Drawing the same circle before and after selecting it shows the fill change from white to light
// green, with the box unchanged.
TEST(Shapes, ASelectedSiteIsFilledInItsColour) {
  ShapeRecorder canvas;
  MwWindowDC dc(canvas);
  MwCircle circle(500, -500, "Oslo");
  circle.Draw(dc);
  circle.status(true);
  circle.Draw(dc);
  ASSERT_EQ(canvas.ellipses.size(), 2u);
  EXPECT_EQ(canvas.ellipses[0].brush.colour, MwGfx::kWhite);
  EXPECT_EQ(canvas.ellipses[1].brush.colour, MwGfx::kLightGreen);
  EXPECT_EQ(canvas.ellipses[1].box, (MwGfxRect{485, -485, 515, -515}));
}

// The band reaches 15 units on each side, but the first 15 units at each end, under the site
// symbols, do not count: x 116 hits while x 114 misses.
TEST(Shapes, AClickWithin15UnitsOfAHorizontalPathHitsIt) {
  const MwLine line({100, -500}, {900, -500});
  const std::pair<MwGfxPoint, bool> cases[] = {
      {{500, -500}, true},  {{500, -515}, true},  {{500, -485}, true},
      {{500, -516}, false}, {{500, -484}, false}, {{116, -500}, true},
      {{114, -500}, false}, {{884, -500}, true},  {{886, -500}, false},
  };
  for (const auto& [point, hit] : cases) EXPECT_EQ(line.contains(point), hit) << point.x << ", " << point.y;
}

// Only the horizontal line is shortened to the symbol edges; the diagonal one runs centre to
// centre, and a line ending at (0, 0) is left out.
TEST(Shapes, AnAxisParallelPathEndsAtTheSymbolsAndAnOpenOneIsNotDrawn) {
  ShapeRecorder canvas;
  MwWindowDC dc(canvas);
  MwLine({100, -500}, {900, -500}).Draw(dc);
  MwLine({100, -500}, {400, -800}).Draw(dc);
  MwLine({100, -500}, {0, 0}).Draw(dc);
  const auto lines = canvas.common.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->points, (std::vector<MwGfxPoint>{{115, -500}, {885, -500}}));
  EXPECT_EQ(lines[1]->points, (std::vector<MwGfxPoint>{{100, -500}, {400, -800}}));
}

// The band here is 10, so y -510 hits and -512 misses; the point (490, -700) hits the vertical
// second leg.
TEST(Shapes, ARepeaterLineIsBothLegsWithBandsOf10) {
  MwRepeaterLine line(std::make_unique<MwLine>(MwGfxPoint{100, -500}, MwGfxPoint{500, -500}),
                      std::make_unique<MwLine>(MwGfxPoint{500, -500}, MwGfxPoint{500, -900}));
  EXPECT_EQ(line.size, 10);
  EXPECT_TRUE(line.contains({300, -510}));
  EXPECT_FALSE(line.contains({300, -512}));
  EXPECT_TRUE(line.contains({490, -700}));
  // Without legs nothing is hit.
  EXPECT_FALSE(MwRepeaterLine(nullptr, nullptr).contains({0, 0}));

  ShapeRecorder canvas;
  MwWindowDC dc(canvas);
  line.status(true);
  line.Draw(dc);
  ASSERT_EQ(canvas.common.Lines().size(), 2u);
  EXPECT_EQ(canvas.common.Lines()[0]->pen.colour, MwGfx::kLightRed);
}

// The builder only becomes active once an anchor is set and the mouse then moves; dragging before
// that is ignored.
TEST(Shapes, BuildersFollowTheMouseUntilCancelled) {
  windows_test::EnsureApplication();
  MwProject project;
  windows_test::PagedWindow window(&project);
  MwLineBuilder builder(window, 1.0);
  EXPECT_FALSE(builder.IsActive());
  builder.drag({10, -10});
  EXPECT_FALSE(builder.IsActive()) << "nothing to drag before the anchor";
  builder.setAnchor({100, -100});
  builder.drag({300, -200});
  EXPECT_TRUE(builder.IsActive());
  EXPECT_EQ(builder.Anchor(), (MwGfxPoint{100, -100}));
  EXPECT_EQ(builder.Current(), (MwGfxPoint{300, -200}));

  ShapeRecorder canvas;
  MwWindowDC dc(canvas);
  builder.Draw(dc);
  ASSERT_EQ(canvas.common.Lines().size(), 1u);
  EXPECT_EQ(canvas.common.Lines()[0]->points, (std::vector<MwGfxPoint>{{100, -100}, {300, -200}}));
  builder.Cancel();
  EXPECT_FALSE(builder.IsActive());

  MwRepeaterLineBuilder repeater(window, 2.0);
  EXPECT_EQ(repeater.Size(), 30);
  // The repeater is given first, yet the drawn polyline runs first end, repeater, second end.
  repeater.setAnchors({500, -500}, {100, -100}, {900, -100});
  ShapeRecorder second;
  MwWindowDC dc2(second);
  repeater.Draw(dc2);
  ASSERT_EQ(second.common.Primitives().size(), 1u);
  EXPECT_EQ(second.common.Primitives()[0].points,
            (std::vector<MwGfxPoint>{{100, -100}, {500, -500}, {900, -100}}));
}

}  // namespace
