// The drawn form of the profile and reflection analysis pages through a recording canvas: the
// page titles in Arial 35, the station data with site names at 800 and values right-aligned at
// 1550, the clearance table's left-aligned columns with the 1.33 row set apart, the reflection
// tables' centred columns, messages at 500, shielded areas clear of the distance columns, and
// the rules and closing lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileFixtures.h"
#include "gfx/dc/MwRecordingCanvas.h"

namespace {

using profile_fixtures::Kind;
using A = MwHorizontalAlign;

const MwFont kArial30{"Arial", 30, MwFont::kNormal, false, false};
const MwFont kArial35{"Arial", 35, MwFont::kNormal, false, false};

class ProfileDrawnPage : public ::testing::Test {
 protected:
  void SetUp() override {
    fixtures::Heading(project);
    path = fixtures::AddNormalPath(project);
    path->system.frequency.frequency = 7.575;
    path->system.diversitySpacingA = 12.5;
    path->system.diversitySpacingB = 9.0;
    path->geo.elevationAngle = 0.1753;
  }

  void paint(Kind kind) {
    MwGfxSpaceDiv report(project);
    const MwPreferences preferences = fixtures::Preferences();
    report.SetPreferences(&preferences);
    profile_fixtures::Select(report, kind);
    report.SetCurrentPageNo(1);
    MwGfxDC dc(canvas);
    report.Paint(dc);
  }

  // The n-th text (from 0) drawn with that content; fails the test when there is none.
  const MwRecordedPrimitive& text(const std::string& content, std::size_t n = 0) {
    const auto found = canvas.Texts(content);
    if (found.size() <= n) ADD_FAILURE() << "no text \"" << content << "\" #" << n;
    static const MwRecordedPrimitive none;
    return found.size() > n ? *found[n] : none;
  }

  int y(const std::string& content, std::size_t n = 0) {
    const MwRecordedPrimitive& p = text(content, n);
    return p.points.empty() ? 0 : p.points.front().y;
  }

  struct Item {
    int x;
    std::string text;
    MwHorizontalAlign align;
    friend bool operator==(const Item&, const Item&) = default;
  };
  // Everything drawn on a line, in drawing order.
  std::vector<Item> rowAt(int lineY) {
    std::vector<Item> items;
    for (const MwRecordedPrimitive* p : canvas.TextsAt(lineY))
      items.push_back({p->points.front().x, p->text, p->align.horizontal});
    return items;
  }
  std::vector<Item> row(const std::string& content, std::size_t n = 0) { return rowAt(y(content, n)); }

  std::vector<int> ruleHeights() {
    std::vector<int> heights;
    for (const MwRecordedPrimitive* line : canvas.Lines()) {
      EXPECT_EQ(line->points.front().x, 200);
      EXPECT_EQ(line->points.back().x, 1800);
      EXPECT_EQ(line->points.front().y, line->points.back().y);
      heights.push_back(line->points.front().y);
    }
    return heights;
  }

  MwProject project;
  MwNormalPath* path = nullptr;
  MwRecordingCanvas canvas;
};

TEST_F(ProfileDrawnPage, ProfileAnalysisTitleAndStationData) {
  path->geo.grazingAngle.profileAnalysis.kFactor1 = 1.4;
  profile_fixtures::AddRecord(path->reflectionAnalysis, 1.4, 18.7, 18.2, 10.2);
  paint(Kind::Profile);

  EXPECT_EQ(row("Table"), (std::vector<Item>{{1500, "Table", A::Left}, {1600, "3.1", A::Left}}));
  // The title stands on the line after the title block's rule, the lines below it in Arial 30.
  const MwRecordedPrimitive& title = text("PATH PROFILE ANALYSIS");
  EXPECT_EQ(title.points.front(), (MwGfxPoint{200, -290}));
  EXPECT_EQ(title.font, kArial35);
  EXPECT_EQ(text("for different effective radius factors k").points.front(), (MwGfxPoint{200, -330}));
  EXPECT_EQ(text("for different effective radius factors k").font, kArial30);
  EXPECT_EQ(row("for radio path:"), (std::vector<Item>{{200, "for radio path:", A::Left},
                                                       {750, "Oslo - Hamar                  ", A::Left}}));
  EXPECT_EQ(y("for radio path:"), -400);

  const std::string oslo = "Oslo                ";
  const std::string hamar = "Hamar               ";
  const struct {
    int y;
    std::vector<Item> items;
  } lines[] = {
      {-490, {{200, "Path length", A::Left}, {1550, " 42.50", A::Right}, {1560, "km", A::Left}}},
      {-530,
       {{200, "Height above sea level for", A::Left},
        {800, oslo, A::Left},
        {1550, "120.0", A::Right},
        {1560, "m", A::Left}}},
      {-570, {{800, hamar, A::Left}, {1550, "250.0", A::Right}, {1560, "m", A::Left}}},
      {-610,
       {{200, "Antenna height above ground level at", A::Left},
        {800, oslo, A::Left},
        {1550, "  30.0", A::Right},
        {1560, "m", A::Left}}},
      {-650, {{800, hamar, A::Left}, {1550, "  25.0", A::Right}, {1560, "m", A::Left}}},
      {-690,
       {{200, "Elevation angle for antenna alignment at", A::Left},
        {800, oslo, A::Left},
        {1550, "  0.175", A::Right},
        {1560, "deg", A::Left}}},
      {-730, {{800, hamar, A::Left}, {1550, " -0.175", A::Right}, {1560, "deg", A::Left}}},
      {-770,
       {{200, "Clearance for 1:st Fresnel zone", A::Left},
        {800, "at k-nom =   1.400", A::Left},
        {1550, " 156.0", A::Right},
        {1560, "%", A::Left}}},
      {-810, {{800, "at k-min =   0.600", A::Left}, {1550, "   0.0", A::Right}, {1560, "%", A::Left}}},
      {-850, {{300, "and radio frequency", A::Left}, {1550, "  7.5", A::Right}, {1560, "GHz", A::Left}}},
  };
  for (const auto& l : lines) EXPECT_EQ(rowAt(l.y), l.items) << l.y;
  // The title block's rule, the rule over the station data with a black pen of width 1, and the
  // three of the clearance table.
  EXPECT_EQ(ruleHeights(), (std::vector<int>{-270, -460, -910, -1080, -1170}));
  EXPECT_EQ(canvas.Lines().at(1)->pen, (MwPen{MwColour{0, 0, 0}, 1}));
}

TEST_F(ProfileDrawnPage, ClearanceTableColumnsAndTheStandardRowApart) {
  for (const double k : {1.2, 1.33, 1.5, 5.0, 1.4})
    profile_fixtures::AddRecord(path->reflectionAnalysis, k, 18.7, 18.2, 9.7);
  paint(Kind::Profile);

  EXPECT_EQ(rowAt(-940), (std::vector<Item>{{200, "k factor", A::Left},
                                            {450, "Critical point", A::Left},
                                            {800, "Radius of", A::Left},
                                            {1100, "Margin to", A::Left},
                                            {1500, "Clearance of", A::Left}}));
  EXPECT_EQ(rowAt(-980), (std::vector<Item>{{450, "distances from", A::Left},
                                            {800, "1st Fresnel zone", A::Left},
                                            {1100, "1st Fresnel zone", A::Left},
                                            {1500, "1st Fresnel zone", A::Left}}));
  EXPECT_EQ(rowAt(-1020), (std::vector<Item>{{450, "Oslo           ", A::Left}}));
  EXPECT_EQ(rowAt(-1110), (std::vector<Item>{{450, "km", A::Left},
                                             {800, "m", A::Left},
                                             {1100, "m", A::Left},
                                             {1500, "m", A::Left},
                                             {1620, "%", A::Left}}));
  // The first row three grid lines below the last rule, all columns left-aligned.
  EXPECT_EQ(rowAt(-1200), (std::vector<Item>{{200, "1.20 ", A::Left},
                                             {450, " 18.7", A::Left},
                                             {800, " 18.2", A::Left},
                                             {1100, "  9.7", A::Left},
                                             {1500, " 27.9", A::Left},
                                             {1620, "153.3", A::Left}}));
  EXPECT_EQ(y("1.33 "), -1280);
  EXPECT_EQ(y("1.50 "), -1360);
  EXPECT_EQ(y("Inf. "), -1400);
  EXPECT_TRUE(canvas.Texts("1.40 ").empty()) << "the table ends with the infinite k";
}

TEST_F(ProfileDrawnPage, TiltedTerrainWithTwoFrequencies) {
  path->system.configFrequencyDiversity = 1;
  path->system.frequency.frequency2 = 7.625;
  profile_fixtures::AddReflectionRecords(path->reflectionAnalysis);
  paint(Kind::Tilted);

  EXPECT_EQ(row("Table"), (std::vector<Item>{{1500, "Table", A::Left}, {1600, "4.1.1", A::Left}}));
  EXPECT_EQ(text("GROUND REFLEFCTION ANALYSIS").points.front(), (MwGfxPoint{200, -290}));
  EXPECT_EQ(text("GROUND REFLEFCTION ANALYSIS").font, kArial35);
  EXPECT_EQ(y("(considering tilted terrain)"), -370);
  EXPECT_EQ(
      rowAt(-510),
      (std::vector<Item>{{200, "Path length", A::Left}, {1550, " 42.5", A::Right}, {1560, "km", A::Left}}));
  // Headings centred over their columns.
  EXPECT_EQ(rowAt(-600), (std::vector<Item>{{200, "k factor", A::Left},
                                            {500, "Reflection", A::Centre},
                                            {900, "Difference between", A::Centre},
                                            {1450, "Antenna discrimination", A::Centre}}));
  EXPECT_EQ(rowAt(-720), (std::vector<Item>{{500, "point       area", A::Centre},
                                            {780, "7.575   ", A::Centre},
                                            {900, "7.625   ", A::Centre},
                                            {1020, "Delta", A::Centre},
                                            {1270, "Oslo  ", A::Centre},
                                            {1630, "Hamar ", A::Centre}}));
  EXPECT_EQ(ruleHeights(), (std::vector<int>{-270, -570, -780, -870}));

  // Messages at 500 beside the k; an area's distances, wave differences and four angles, then
  // the point under it with its two angles.
  EXPECT_EQ(rowAt(-900), (std::vector<Item>{{200, "0.50 ", A::Left}, {500, "No line-of-sight", A::Left}}));
  EXPECT_EQ(rowAt(-940),
            (std::vector<Item>{{200, "0.60 ", A::Left},
                               {500, "Reflection point(s) on normally non-reflective terrain", A::Left}}));
  EXPECT_EQ(rowAt(-1020), (std::vector<Item>{{200, "1.00 ", A::Left},
                                             {400, "12.40 ", A::Centre},
                                             {520, "11.20 ", A::Centre},
                                             {570, "-", A::Centre},
                                             {620, "13.85 ", A::Centre},
                                             {780, "3.46 ", A::Centre},
                                             {900, "3.52 ", A::Centre},
                                             {1020, "0.06 ", A::Centre},
                                             {1180, "  0.4", A::Centre},
                                             {1360, "  0.6", A::Centre},
                                             {1540, "  0.3", A::Centre},
                                             {1720, "  0.5", A::Centre}}));
  EXPECT_EQ(rowAt(-1060), (std::vector<Item>{{400, "27.3 ", A::Centre},
                                             {520, "N/A", A::Left},
                                             {780, "5.04 ", A::Centre},
                                             {900, "5.13 ", A::Centre},
                                             {1020, "0.09 ", A::Centre},
                                             {1270, "  0.2", A::Centre},
                                             {1630, "  0.7", A::Centre}}));
  EXPECT_EQ(rowAt(-1100), (std::vector<Item>{{200, "1.33 ", A::Left},
                                             {400, "30.90 ", A::Centre},
                                             {520, "30.10 ", A::Centre},
                                             {570, "-", A::Centre},
                                             {620, "31.60 ", A::Centre},
                                             {700, "Shielded point / area", A::Left}}));
  EXPECT_EQ(rowAt(-1140).at(1), (Item{400, "N/A", A::Centre}));
  EXPECT_EQ(y("Inf. "), -1180);
  // The closing lines six and four grid lines below the line after the last row.
  EXPECT_EQ(text("Each time, the difference between direct and reflected beam is an integer,").points.front(),
            (MwGfxPoint{200, -1280}));
  EXPECT_EQ(y("the receiver input level passes through a minimum"), -1320);
}

TEST_F(ProfileDrawnPage, NoTiltedTerrainWithOneFrequency) {
  profile_fixtures::AddReflectionRecords(path->reflectionAnalysis);
  paint(Kind::NotTilted);

  EXPECT_EQ(row("Table"), (std::vector<Item>{{1500, "Table", A::Left}, {1600, "4.1.2", A::Left}}));
  EXPECT_EQ(
      rowAt(-510),
      (std::vector<Item>{{200, "Path length", A::Left}, {1550, " 42.50", A::Right}, {1560, "km", A::Left}}));
  EXPECT_EQ(rowAt(-720), (std::vector<Item>{{500, "Oslo  ", A::Centre},
                                            {900, "7.575   ", A::Centre},
                                            {1270, "Oslo  ", A::Centre},
                                            {1630, "Hamar ", A::Centre}}));
  EXPECT_EQ(rowAt(-1020), (std::vector<Item>{{200, "1.00 ", A::Left},
                                             {500, "12.40 ", A::Centre},
                                             {900, "3.5  ", A::Centre},
                                             {1270, "  0.5", A::Centre},
                                             {1630, "  0.4", A::Centre}}));
  EXPECT_EQ(rowAt(-1100),
            (std::vector<Item>{
                {200, "1.33 ", A::Left}, {500, "30.90 ", A::Centre}, {700, "Shielded point", A::Left}}));
  EXPECT_EQ(rowAt(-1140),
            (std::vector<Item>{{200, "2.00 ", A::Left},
                               {500, "Reflection point on normally non-reflective terrain", A::Left}}));
}

TEST_F(ProfileDrawnPage, EffectivenessOfSpaceDiversity) {
  profile_fixtures::AddReflectionRecords(path->reflectionAnalysis);
  paint(Kind::SpaceDiv);

  EXPECT_EQ(row("Table"), (std::vector<Item>{{1500, "Table", A::Left}, {1600, "4.1.3", A::Left}}));
  EXPECT_EQ(rowAt(-550), (std::vector<Item>{{200, "Selected antenna spacing at", A::Left},
                                            {800, "Oslo                ", A::Left},
                                            {1550, " 12.5", A::Right},
                                            {1560, "m", A::Left}}));
  EXPECT_EQ(rowAt(-590),
            (std::vector<Item>{
                {800, "Hamar               ", A::Left}, {1550, "  9.0", A::Right}, {1560, "m", A::Left}}));
  EXPECT_EQ(rowAt(-760), (std::vector<Item>{{500, "distance from", A::Centre},
                                            {850, "for r.f = 7.575    (GHz)", A::Centre},
                                            {1600, "at", A::Centre}}));
  EXPECT_EQ(rowAt(-800), (std::vector<Item>{{500, "Oslo  ", A::Centre},
                                            {1140, "Oslo  ", A::Centre},
                                            {1260, "Hamar ", A::Centre},
                                            {1540, "Oslo  ", A::Centre},
                                            {1660, "Hamar ", A::Centre}}));
  EXPECT_EQ(ruleHeights(), (std::vector<int>{-270, -650, -860, -950}));
  EXPECT_EQ(rowAt(-1100), (std::vector<Item>{{200, "1.00 ", A::Left},
                                             {500, "12.40 ", A::Centre},
                                             {850, "3.46 ", A::Centre},
                                             {1140, "9.85 ", A::Centre},
                                             {1260, "11.20", A::Centre},
                                             {1540, "0.46 ", A::Centre},
                                             {1660, "0.31 ", A::Centre}}));
  EXPECT_EQ(rowAt(-1140), (std::vector<Item>{{500, "27.30 ", A::Centre},
                                             {850, "5.04 ", A::Centre},
                                             {1140, "6.10 ", A::Centre},
                                             {1260, "7.05 ", A::Centre},
                                             {1540, "0.12 ", A::Centre},
                                             {1660, "0.48 ", A::Centre}}));
  EXPECT_EQ(y("Maximum effectiviness of the selected antenna spacing is achieved,"), -1360);
  EXPECT_EQ(y("when the wavelength factor is 0.5."), -1400);
}

}  // namespace
