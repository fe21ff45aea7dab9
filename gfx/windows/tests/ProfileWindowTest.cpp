// The path profile window drawn through a recording canvas: a small profile checked by hand
// (terrain with earth bulge, beam, first Fresnel zone, antennas, scales), the pages of repeater
// paths, the messages of a leg that cannot be drawn, the height steps, and a long profile.
#include <cmath>
#include <memory>

#include "WindowsTestSupport.h"
#include "gfx/windows/MwAnalysisWindow.h"
#include "objects/MwPath.h"
#include "objects/MwSite.h"

namespace {

using windows_test::ShapeRecorder;

class ProfileWindow : public MwAnalysisWindow {
 public:
  using MwAnalysisWindow::MwAnalysisWindow;
  using MwAnalysisWindow::Paint;
};

constexpr MwColour kBlack{0, 0, 0};
constexpr MwColour kBeam{255, 0, 0};
constexpr MwColour kFresnel{0, 0, 255};

MwSite* AddSite(MwProject& project, MwSite* site, const std::string& name, double altitude) {
  site->name(name);
  site->altitude = altitude;
  project.Add(site);
  return site;
}

class Profile : public ::testing::Test {
 protected:
  // A 10 km path at 10 GHz, k 1.33, from A (95 m, antenna 20 m) to B (100 m, antenna 20 m) over a
  // hill of 120 m in the middle.
  void SetUp() override {
    windows_test::EnsureApplication();
    AddSite(project, new MwNormalSite, "A", 95);
    AddSite(project, new MwNormalSite, "B", 100);
    auto* path = new MwNormalPath;
    path->siteAName = "A";
    path->siteBName = "B";
    path->geo.distance = 10;
    path->system.frequency.bandFrequency = 10;
    path->antennaA.height = 20;
    path->antennaB.height = 20;
    path->geo.grazingAngle.profile.Add(std::make_unique<FSample>(5.0, 120.0));
    project.Add(path);
    normal = project.GetPath(0u);
  }

  ShapeRecorder& Draw(int page = 1) {
    if (!window) window = std::make_unique<ProfileWindow>(&project);
    window->SetCurrentPageNo(page);
    canvas = std::make_unique<ShapeRecorder>();
    MwWindowDC dc(*canvas);
    window->Paint(dc);
    return *canvas;
  }

  std::vector<const MwRecordedPrimitive*> Drawn(MwRecordedPrimitive::Kind kind, MwPen pen) const {
    std::vector<const MwRecordedPrimitive*> found;
    for (const auto& p : canvas->common.Primitives())
      if (p.kind == kind && p.pen == pen) found.push_back(&p);
    return found;
  }

  static bool Has(const MwRecordedPrimitive& p, MwGfxPoint point) {
    return std::find(p.points.begin(), p.points.end(), point) != p.points.end();
  }

  MwProject project;
  MwPath* normal = nullptr;
  std::unique_ptr<ProfileWindow> window;
  std::unique_ptr<ShapeRecorder> canvas;
};

TEST_F(Profile, TerrainBeamFresnelZoneAndAntennasStandWhereTheMappingPutsThem) {
  Draw();
  ASSERT_TRUE(window->WindowOK());
  // Landscape default sheet 2800 x 2000: the profile area from x 112 to 2604, y -320 to -1800.
  EXPECT_EQ(window->ProfileArea(), (MwGfxRect{112, -320, 2604, -1800}));
  EXPECT_EQ(window->TerrainStrip(), (MwGfxRect{112, -1850, 2604, -1900}));
  // Bulge in the middle: d1 d2 / (12.74 k).
  const double bulge = 5.0 * 5.0 / (12.74 * 1.33);
  const double highest = 120 + bulge;
  EXPECT_NEAR(window->Highest(), highest, 1e-3);
  // Range 26.5 m: steps of 10 m from 90 m.
  EXPECT_EQ(window->Lowest(), 90);
  EXPECT_EQ(window->HeightStep(), 10);
  EXPECT_EQ(window->DistanceStep(), 1);
  const double yScale = 1480 / (highest - 90) * 0.9;
  auto y = [&](double h) { return int(std::lround(-1800 + (h - 90) * yScale)); };
  auto x = [](double km) { return int(std::lround(112 + km * 249.2)); };

  // The terrain: the hill raised by the bulge is the highest point, 90 % up the area.
  const auto terrain = Drawn(MwRecordedPrimitive::Kind::Polyline, MwPen{kBlack, 5});
  ASSERT_EQ(terrain.size(), 1u);
  EXPECT_TRUE(Has(*terrain[0], MwGfxPoint{1358, -468}));
  EXPECT_EQ(terrain[0]->points.front(), (MwGfxPoint{112, y(95)}));
  EXPECT_EQ(terrain[0]->points.back(), (MwGfxPoint{2604, y(100)}));
  // Halfway to the hill the ground is at 107.5 m plus the bulge there.
  EXPECT_TRUE(Has(*terrain[0], MwGfxPoint{x(2.5), y(107.5 + 2.5 * 7.5 / (12.74 * 1.33))}));

  // The beam from antenna top to antenna top.
  const auto beam = Drawn(MwRecordedPrimitive::Kind::Line, MwPen{kBeam, 1});
  ASSERT_EQ(beam.size(), 1u);
  EXPECT_EQ(beam[0]->points, (std::vector<MwGfxPoint>{{112, y(115)}, {2604, y(120)}}));

  // The Fresnel zone, radius 17.3 sqrt(5 * 5 / (10 * 10)) = 8.65 m in the middle: the lower
  // boundary is drawn there, the upper one leaves the area and is cut.
  const auto fresnel = Drawn(MwRecordedPrimitive::Kind::Polyline, MwPen{kFresnel, 1});
  ASSERT_GE(fresnel.size(), 3u);
  int lowerAtMiddle = 0;
  for (const auto* piece : fresnel) {
    lowerAtMiddle += Has(*piece, MwGfxPoint{1358, y(117.5 - 8.65)});
    for (const MwGfxPoint& p : piece->points) EXPECT_LT(p.y, -320);
  }
  EXPECT_EQ(lowerAtMiddle, 1);

  // The antennas: thick lines at both ends from the ground to the top.
  const auto masts = Drawn(MwRecordedPrimitive::Kind::Line, MwPen{kBlack, 5});
  ASSERT_EQ(masts.size(), 2u);
  EXPECT_EQ(masts[0]->points, (std::vector<MwGfxPoint>{{112, y(95)}, {112, y(115)}}));
  EXPECT_EQ(masts[1]->points, (std::vector<MwGfxPoint>{{2604, y(100)}, {2604, y(120)}}));

  // Scales: 0 to 10 km by 1 km, 90 to 120 m by 10 m.
  EXPECT_NE(canvas->common.FindText("  0.00"), nullptr);
  EXPECT_NE(canvas->common.FindText(" 10.00"), nullptr);
  EXPECT_EQ(canvas->common.FindText(" 11.00"), nullptr);
  EXPECT_NE(canvas->common.FindText(" 90.0"), nullptr);
  EXPECT_NE(canvas->common.FindText("120.0"), nullptr);
  EXPECT_EQ(canvas->common.FindText("130.0"), nullptr);
  // The title block.
  EXPECT_NE(canvas->common.FindText("A          to"), nullptr);

  // The mouse over the hill reads its height above sea level, without the bulge.
  EXPECT_EQ(window->PointHint({1358, -468}),
            "Distance = 5.00   km  Height = 120.0 m, Other reflective areas");
  EXPECT_EQ(window->PointHint({1358, -1875}), "Distance = 5.00   km, Other reflective areas");
  EXPECT_EQ(window->PointHint({1358, -200}), "");
  EXPECT_NE(canvas->common.FindText("1.1"), nullptr);
}

TEST_F(Profile, ALegThatCannotBeDrawnShowsWhatIsMissing) {
  struct Case {
    double distance;
    double frequency;
    const char* message;
  };
  const Case cases[] = {{0, 10, "No distance given for path"},
                        {-3, 10, "No distance given for path"},
                        {NAN, 10, "No distance given for path"},
                        {10, 0, "No frequency given for path"}};
  for (const Case& c : cases) {
    normal->geo.distance = c.distance;
    normal->system.frequency.bandFrequency = c.frequency;
    window.reset();
    Draw();
    SCOPED_TRACE(c.message);
    EXPECT_FALSE(window->WindowOK());
    EXPECT_NE(canvas->common.FindText(c.message), nullptr);
    EXPECT_TRUE(Drawn(MwRecordedPrimitive::Kind::Polyline, MwPen{kBlack, 5}).empty());
  }
  // Once the frequency is there the next paint draws the profile.
  normal->geo.distance = 10;
  normal->system.frequency.bandFrequency = 10;
  Draw();
  EXPECT_TRUE(window->WindowOK());
  EXPECT_EQ(canvas->common.FindText("No frequency given for path"), nullptr);
}

TEST_F(Profile, SamplesOutsideTheLegAreNeitherDrawnNorScaled) {
  normal->geo.grazingAngle.profile.Add(std::make_unique<FSample>(-2.0, 2000.0));
  normal->geo.grazingAngle.profile.Add(std::make_unique<FSample>(14.0, 3000.0));
  Draw();
  ASSERT_TRUE(window->WindowOK());
  EXPECT_EQ(window->Lowest(), 90);
  EXPECT_NEAR(window->Highest(), 120 + 5.0 * 5.0 / (12.74 * 1.33), 1e-3);
  const auto terrain = Drawn(MwRecordedPrimitive::Kind::Polyline, MwPen{kBlack, 5});
  ASSERT_EQ(terrain.size(), 1u);
  EXPECT_EQ(terrain[0]->points.front().x, 112);
  EXPECT_EQ(terrain[0]->points.back().x, 2604);
}

TEST_F(Profile, HeightStepsRoundTheLowestLevelDown) {
  struct Case {
    double low;
    double high;  // the hill, before the bulge
    double lowest;
    double step;
  };
  // Antenna tops at the site altitudes + 0: only the terrain decides.
  const Case cases[] = {
      {50, 50, 50, 1}, {37, 110, 30, 10}, {500, 505, 500, 1}, {12, 900, 0, 100}, {0, 2500, 0, 1000}};
  for (const Case& c : cases) {
    project.GetSite("A")->altitude = c.low;
    project.GetSite("B")->altitude = c.low;
    normal->antennaA.height = normal->antennaB.height = 0;
    normal->geo.distance = 0.1;  // almost no bulge
    normal->geo.grazingAngle.profile.Clear();
    normal->geo.grazingAngle.profile.Add(std::make_unique<FSample>(0.05, c.high));
    window.reset();
    Draw();
    SCOPED_TRACE(c.high);
    EXPECT_EQ(window->Lowest(), c.lowest);
    EXPECT_EQ(window->HeightStep(), c.step);
    EXPECT_GE(window->Highest(), c.high);
  }
  // A flat profile spans 10 m in steps of 1 m.
  project.GetSite("A")->altitude = project.GetSite("B")->altitude = 50;
  normal->geo.grazingAngle.profile.Clear();
  window.reset();
  Draw();
  EXPECT_EQ(window->HeightStep(), 1);
  EXPECT_EQ(window->Lowest(), 50);
  EXPECT_EQ(window->Highest(), 60);
  EXPECT_NE(canvas->common.FindText(" 60.0"), nullptr);
}

TEST_F(Profile, ARepeaterPathHasAPagePerLegWithItsOwnSitesAndAntennas) {
  AddSite(project, new MwNormalSite, "C", 10);
  AddSite(project, new MwBackToBackSite, "R", 300);
  AddSite(project, new MwPlaneReflectorSite, "P", 200);
  auto* b2b = new MwBackToBackPath;
  b2b->siteAName = "B";
  b2b->siteBName = "C";
  b2b->repeaterSiteName = "R";
  b2b->system.frequency.bandFrequency = 8;
  b2b->geoA.distance = 4;
  b2b->geoB.distance = 12;
  b2b->antennaA.height = 11;
  b2b->repeaterAntennaA.height = 12;
  b2b->repeaterAntennaB.height = 13;
  b2b->antennaB.height = 14;
  project.Add(b2b);
  auto* reflector = new MwPlaneReflectorPath;
  reflector->siteAName = "A";
  reflector->siteBName = "C";
  reflector->repeaterSiteName = "P";
  reflector->system.frequency.bandFrequency = 8;
  reflector->geoA.distance = 3;
  reflector->geoB.distance = 6;
  reflector->reflector.height = 15;
  project.Add(reflector);
  ASSERT_EQ(project.GetNumberOfLegs(), 5);

  struct Case {
    int page;
    int leg;
    double distance;
    double altitudeA, topA, altitudeB, topB;
    const char* table;
  };
  const Case cases[] = {{2, 1, 4, 100, 111, 300, 312, "1.2.A"},
                        {3, 2, 12, 300, 313, 10, 24, "1.2.B"},
                        {4, 1, 3, 95, 95, 200, 215, "1.3.A"},
                        {5, 2, 6, 200, 215, 10, 10, "1.3.B"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    Draw(c.page);
    ASSERT_TRUE(window->WindowOK());
    EXPECT_EQ(window->Leg(), c.leg);
    EXPECT_EQ(window->Distance(), c.distance);
    EXPECT_NE(canvas->common.FindText(c.table), nullptr);
    const auto masts = Drawn(MwRecordedPrimitive::Kind::Line, MwPen{kBlack, 5});
    ASSERT_EQ(masts.size(), 2u);
    auto y = [&](double h) { return int(std::lround(window->transformY(h))); };
    EXPECT_EQ(masts[0]->points, (std::vector<MwGfxPoint>{{112, y(c.altitudeA)}, {112, y(c.topA)}}));
    EXPECT_EQ(masts[1]->points, (std::vector<MwGfxPoint>{{2604, y(c.altitudeB)}, {2604, y(c.topB)}}));
  }
  // Paging stops at the last leg and at the first.
  window->SetCurrentPageNo(5);
  window->CmNextPage();
  EXPECT_EQ(window->GetCurrentPage(), 5);
  window->SetCurrentPageNo(1);
  window->CmPrevPage();
  EXPECT_EQ(window->GetCurrentPage(), 1);
}

TEST_F(Profile, ALongProfileIsOnePolylineOfAFewPointsPerPixelColumnThatKeepsItsPeak) {
  auto& profile = normal->geo.grazingAngle.profile;
  profile.Clear();
  const int samples = 100000;
  for (int i = 1; i < samples; ++i) {
    const double d = 10.0 * i / samples;
    // One narrow peak, far above its neighbours.
    profile.Add(std::make_unique<FSample>(d, i == 54321 ? 180 : 100 + 10 * std::sin(i * 0.37)));
  }
  Draw();
  const auto terrain = Drawn(MwRecordedPrimitive::Kind::Polyline, MwPen{kBlack, 5});
  ASSERT_EQ(terrain.size(), 1u);
  // At most four points for each of the 2492 page-unit columns.
  EXPECT_LE(terrain[0]->points.size(), 4u * 2493u);
  int top = terrain[0]->points.front().y;
  for (const MwGfxPoint& p : terrain[0]->points) top = std::max(top, p.y);
  EXPECT_NEAR(top, window->transformY(window->Highest()), 1);
}

}  // namespace
