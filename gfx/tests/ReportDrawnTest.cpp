// The drawn form of the reports through a recording canvas: the title block's fonts and rule,
// section titles with their rules, values right-aligned at 1550 with their units at 1560, the
// two BER columns at 1300/1310 and 1550/1560, and the link page's rows.
#include <gtest/gtest.h>

#include <string>

#include "ReportFixtures.h"
#include "gfx/dc/MwRecordingCanvas.h"
#include "gfx/reports/MwGfxLinkPerformance.h"
#include "gfx/reports/MwGfxPathPerformance.h"

namespace {

using Kind = MwRecordedPrimitive::Kind;

const MwFont kArial30{"Arial", 30, MwFont::kNormal, false, false};
const MwFont kArial35{"Arial", 35, MwFont::kNormal, false, false};
const MwFont kArial50Bold{"Arial", 50, MwFont::kBold, false, false};

class DrawnPage : public ::testing::Test {
 protected:
  void SetUp() override { fixtures::Heading(project); }

  void paint(MwGfxReport& report, int page, float zoom = 1.0f) {
    MwPreferences preferences = fixtures::Preferences();
    report.SetPreferences(&preferences);
    report.SetCurrentPageNo(page);
    MwGfxDC dc(canvas, zoom);
    report.Paint(dc);
  }

  // The text drawn with that content; fails the test when there is none.
  const MwRecordedPrimitive& text(const std::string& content) {
    const MwRecordedPrimitive* found = canvas.FindText(content);
    if (!found) ADD_FAILURE() << "no text \"" << content << "\"";
    static const MwRecordedPrimitive none;
    return found ? *found : none;
  }

  // The texts on the line of the label, after it, as (x, text, alignment).
  struct Item {
    int x;
    std::string text;
    MwHorizontalAlign align;
    friend bool operator==(const Item&, const Item&) = default;
  };
  std::vector<Item> row(const std::string& label) {
    std::vector<Item> items;
    const MwRecordedPrimitive& first = text(label);
    if (first.points.empty()) return items;
    for (const MwRecordedPrimitive* p : canvas.TextsAt(first.points.front().y))
      items.push_back({p->points.front().x, p->text, p->align.horizontal});
    return items;
  }

  int y(const std::string& content) {
    const MwRecordedPrimitive& p = text(content);
    return p.points.empty() ? 0 : p.points.front().y;
  }

  MwProject project;
  MwRecordingCanvas canvas;
};

using L = MwHorizontalAlign;

TEST_F(DrawnPage, PathTitleBlockFontsAndRule) {
  fixtures::AddNormalPath(project);
  project.projectData.generateReturnPath = 1;
  MwGfxPathPerformance report(project);
  paint(report, 2);

  const MwRecordedPrimitive& company = text("Fjordnett AS");
  EXPECT_EQ(company.points.front(), (MwGfxPoint{200, -100}));
  EXPECT_EQ(company.font, kArial50Bold);
  EXPECT_EQ(company.align, kAlignLeft);
  EXPECT_EQ(text("2024-03-05").points.front(), (MwGfxPoint{1500, -100}));
  EXPECT_EQ(text("2024-03-05").font, kArial30);
  EXPECT_EQ(row("Table"), (std::vector<Item>{{1500, "Table", L::Left}, {1600, "5.1.R", L::Left}}));
  EXPECT_EQ(y("Table"), -140);
  EXPECT_EQ(row("Sign"), (std::vector<Item>{{1500, "Sign", L::Left}, {1600, "AB", L::Left}}));
  EXPECT_EQ(y("Sign"), -180);
  const MwRecordedPrimitive& projectLine = text("RADIO-RELAY PROJECT:  Ringerike");
  EXPECT_EQ(projectLine.points.front(), (MwGfxPoint{200, -220}));
  EXPECT_EQ(projectLine.font, kArial35);
  EXPECT_EQ(text("Rev").points.front(), (MwGfxPoint{1500, -220}));
  EXPECT_EQ(text("Rev").font, kArial30);
  EXPECT_EQ(text("C").points.front(), (MwGfxPoint{1600, -220}));

  const MwRecordedPrimitive& rule = *canvas.Lines().at(0);
  EXPECT_EQ(rule.points, (std::vector<MwGfxPoint>{{200, -270}, {1800, -270}}));
  EXPECT_EQ(rule.pen.width, 5);
}

TEST_F(DrawnPage, PathSectionTitlesAndTheirRules) {
  fixtures::AddNormalPath(project);
  MwGfxPathPerformance report(project);
  paint(report, 1);
  const auto lines = canvas.Lines();
  ASSERT_EQ(lines.size(), 5u);  // the title block's and one under each of the four titles
  const char* titles[] = {"PATH PERFORMANCE AND UNAVAILABILITY CALCULATION", "PATH AND METEOROLOGICAL DATA",
                          "EQUIPMENT DATA", "PERFORMANCE AND UNAVAILABILITY CALCULATION"};
  for (int i = 0; i < 4; ++i) {
    const MwRecordedPrimitive& title = text(titles[i]);
    EXPECT_EQ(title.font, kArial35) << titles[i];
    EXPECT_EQ(title.points.front().x, 200) << titles[i];
    const MwRecordedPrimitive& rule = *lines[std::size_t(i) + 1];
    EXPECT_EQ(rule.pen.width, 2) << titles[i];
    EXPECT_EQ(rule.points, (std::vector<MwGfxPoint>{{200, title.points.front().y - 50},
                                                    {1800, title.points.front().y - 50}}))
        << titles[i];
  }
  // The first title stands six lines below the line after the title block's rule.
  EXPECT_EQ(y(titles[0]), -(27 + 2 + 6) * 10);
  // Lines after a title are in Arial 30 and drawn with a pen of width 1 again.
  EXPECT_EQ(text("Tx output level").font, kArial30);
  EXPECT_EQ(text("Tx output level").pen.width, 1);
}

TEST_F(DrawnPage, PathValuesRightAlignedAt1550WithUnitsAt1560) {
  fixtures::AddNormalPath(project);
  MwGfxPathPerformance report(project);
  paint(report, 1);
  const struct {
    const char* label;
    const char* value;
    const char* unit;
  } cases[] = {
      {"Capacity", "       155", "Mbit/s"},
      {"Radio frequency", "  7.5", "GHz"},
      {"Path length", " 42.50", "km"},
      {"Average refractivity gradient <-100 N units/km", "  5.0", "% of time"},
      {"Clock-minute rainfall for 0.01% of time", " 32.0", "mm/h"},
      {"Water vapour density", "  7.5", "g/m³"},
      {"Average lowest ambient temperature", " -2.0", "°C"},
      {"Air pressure", " 1013", "hPa"},
      {"Elevation angle", "  3.125", "mrad"},
      {"Tx output level", " 30.0", "dBm"},
      {"Receiver threshold level degradation", "  1.0", "dB"},
      {"Branching equipment attenuation", "  3.0", "dB"},
      {"Total antenna gain", " 73.5", "dB"},
      {"Total waveguide attenuation", "  3.4", "dB"},
      {"Additional attenuation (RF attenuator etc)", "  1.0", "dB"},
      {"Additional attenuation", "  2.0", "dB"},
      {"Free space attenuation", "142.6", "dB"},
      {"Net-path attenuation", " 77.5", "dB"},
      {"Rx input level (fading-free time)", "-47.5", "dBm"},
      {"Annual unavailability due to precipitation", " 0.00012", "%"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(row(c.label), (std::vector<Item>{
                                {200, c.label, L::Left}, {1550, c.value, L::Right}, {1560, c.unit, L::Left}}))
        << c.label;
  EXPECT_EQ(row("Residual BER"),
            (std::vector<Item>{{200, "Residual BER", L::Left}, {1550, "1E-12", L::Right}}));
  // Consecutive lines are four grid lines apart.
  EXPECT_EQ(y("Branching equipment attenuation") - y("Residual BER"), -40);
}

TEST_F(DrawnPage, PathTwoColumnRowsAt1300And1550) {
  fixtures::AddNormalPath(project);
  MwGfxPathPerformance report(project);
  paint(report, 1);
  const struct {
    const char* label;
    const char* low;
    const char* high;
    const char* unit;
  } cases[] = {
      {"Flat fading margin", " 27.5", " 31.5", "dB"},
      {"Flat multipath fading", " 0.00123", " 0.00067", "%"},
      {"Selective multipath fading", " 0.00045", " 0.00021", "%"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(row(c.label), (std::vector<Item>{{300, c.label, L::Left},
                                               {1300, c.low, L::Right},
                                               {1310, c.unit, L::Left},
                                               {1550, c.high, L::Right},
                                               {1560, c.unit, L::Left}}))
        << c.label;
  EXPECT_EQ(row("due to precipitation"),
            (std::vector<Item>{
                {300, "due to precipitation", L::Left}, {1300, " 0.00234", L::Right}, {1310, "%", L::Left}}));
  EXPECT_EQ(row("BER = 1E-06"),
            (std::vector<Item>{{1300, "BER = 1E-06", L::Right}, {1550, "BER = 1E-03", L::Right}}));
}

TEST_F(DrawnPage, RepeaterPathLegColumns) {
  fixtures::AddBackToBackPath(project);
  MwGfxPathPerformance report(project);
  paint(report, 1);
  EXPECT_EQ(row("Elevation angle"), (std::vector<Item>{{200, "Elevation angle", L::Left},
                                                       {450, "Tønsber - Vestfje", L::Left},
                                                       {950, "  5.500", L::Right},
                                                       {960, "mrad", L::Left},
                                                       {1100, "Vestfje -  Larvik", L::Left},
                                                       {1550, " -2.250", L::Right},
                                                       {1560, "mrad", L::Left}}));
  EXPECT_EQ(row("Free space attenuation"),
            (std::vector<Item>{{200, "Free space attenuation", L::Left},
                               {550, "Tønsber - Vestfje:  132.4 dB    Vestfje - Larvik :  113.3 dB", L::Left},
                               {1550, "245.7", L::Right},
                               {1560, "dB", L::Left}}));
  EXPECT_EQ(row("Polarization for Tønsberg   -> Vestfjelle"),
            (std::vector<Item>{{200, "Polarization for Tønsberg   -> Vestfjelle", L::Left},
                               {1550, "Vertical", L::Right}}));
  EXPECT_EQ(row("Polarization for Vestfjelle -> Larvik    "),
            (std::vector<Item>{{200, "Polarization for Vestfjelle -> Larvik    ", L::Left},
                               {1550, "Horizontal", L::Right}}));
  EXPECT_EQ(row("Flat multipath fading with space diversity"),
            (std::vector<Item>{{300, "Flat multipath fading with space diversity", L::Left},
                               {1300, " 0.00011", L::Right},
                               {1310, "%", L::Left},
                               {1550, " 0.00006", L::Right},
                               {1560, "%", L::Left}}));
}

TEST_F(DrawnPage, ZoomScalesTheWholePage) {
  fixtures::AddNormalPath(project);
  MwGfxPathPerformance report(project);
  paint(report, 1, 0.5f);
  EXPECT_EQ(text("Fjordnett AS").points.front(), (MwGfxPoint{100, -50}));
  EXPECT_EQ(text("Fjordnett AS").font.height, 25);
  EXPECT_EQ(text("Tx output level").points.front().x, 100);
  EXPECT_EQ(text("dBm").points.front().x, 780);
}

class DrawnLinkPage : public DrawnPage {
 protected:
  void SetUp() override {
    DrawnPage::SetUp();
    MwNormalPath* path = fixtures::AddNormalPath(project);
    auto* link = new MwLink;
    link->Add(path);
    MwLinkData& d = link->linkData;
    d.totalLength = 42.5;
    d.unavailability = 0.01126;
    d.residualBerSum = 3e-12;
    d.outageHighBer = 0.00157;
    d.outageLowBer = 0.00913;
    d.rainUnavailability = 0.00203;
    d.objectives = MwPlanningObjectives(0.006, 0.045, 5.6e-10, 0.033);
    project.Add(link);
  }
};

TEST_F(DrawnLinkPage, TitleBlockAndOverallData) {
  project.projectData.projectName = "Oslofjord backbone";
  MwGfxLinkPerformance report(project);
  paint(report, 1);
  const MwRecordedPrimitive& company = text("Fjordnett AS                            ");
  EXPECT_EQ(company.points.front(), (MwGfxPoint{200, -100}));
  EXPECT_EQ(company.font, kArial50Bold);
  EXPECT_EQ(row("Table"), (std::vector<Item>{{1500, "Table", L::Left}, {1600, "6.1", L::Left}}));
  EXPECT_EQ(text("RADIO-RELAY PROJECT:      Oslofjord backbone").points.front(), (MwGfxPoint{200, -220}));
  EXPECT_EQ(text("RADIO-RELAY PROJECT:      Oslofjord backbone").font, kArial35);
  const MwRecordedPrimitive& rule = *canvas.Lines().at(0);
  EXPECT_EQ(rule.points, (std::vector<MwGfxPoint>{{200, -290}, {1800, -290}}));
  EXPECT_EQ(rule.pen.width, 5);

  const MwRecordedPrimitive& title = text("OVERALL PERFORMANCE AND UNAVAILABILITY CALCULATION");
  EXPECT_EQ(title.points.front(), (MwGfxPoint{200, -310}));
  EXPECT_EQ(title.font, kArial35);
  EXPECT_EQ(row("for radio link/circuit:"),
            (std::vector<Item>{{200, "for radio link/circuit:", L::Left}, {750, "Oslo - Hamar", L::Left}}));
  EXPECT_EQ(y("for radio link/circuit:"), -380);
  EXPECT_EQ(row("Total length"),
            (std::vector<Item>{{200, "Total length", L::Left}, {750, " 42.5 km", L::Left}}));
  EXPECT_EQ(row("Number of paths included"),
            (std::vector<Item>{{200, "Number of paths included", L::Left}, {750, "1", L::Left}}));
  EXPECT_EQ(text("Planning objectives according to ITU-R, medium grade circuits class 2").points.front(),
            (MwGfxPoint{200, -560}));
}

TEST_F(DrawnLinkPage, ResultRowsAndDoubleRules) {
  MwGfxLinkPerformance report(project);
  paint(report, 1);
  EXPECT_EQ(row("Calculated residual BER"),
            (std::vector<Item>{{200, "Calculated residual BER", L::Left}, {1550, "3.0E-12", L::Right}}));
  EXPECT_EQ(row("Calculated % of any month exceeding"),
            (std::vector<Item>{{200, "Calculated % of any month exceeding", L::Left},
                               {1000, "BER =", L::Left},
                               {1150, "1.0E-03", L::Left}}));
  EXPECT_EQ(row("expressed in seconds / any month"),
            (std::vector<Item>{{350, "expressed in seconds / any month", L::Left},
                               {1550, "    41.3", L::Right},
                               {1560, "s", L::Left}}));
  EXPECT_EQ(row("expressed in minutes / any month"),
            (std::vector<Item>{{350, "expressed in minutes / any month", L::Left},
                               {1550, "     4.0", L::Right},
                               {1560, "min", L::Left}}));
  EXPECT_EQ(row("Calculated unavailability of the hardware"),
            (std::vector<Item>{{200, "Calculated unavailability of the hardware", L::Left},
                               {1550, " 0.01126", L::Right},
                               {1560, "%", L::Left}}));
  EXPECT_EQ(row("Planning objective (  80.0 % of  0.03300 %)"),
            (std::vector<Item>{{200, "Planning objective (  80.0 % of  0.03300 %)", L::Left},
                               {1550, " 0.02640", L::Right},
                               {1560, "%", L::Left}}));
  EXPECT_EQ(text("(Mean-time-to-repair      8.0 h)").points.front().x, 350);

  // Each of the four sections opens with a double rule one grid line apart and has one rule
  // under its title.
  const auto lines = canvas.Lines();
  ASSERT_EQ(lines.size(), 1u + 4u * 3u);
  for (std::size_t section = 0; section < 4; ++section) {
    const int first = lines[1 + section * 3]->points.front().y;
    EXPECT_EQ(lines[2 + section * 3]->points.front().y, first - 10) << section;
    EXPECT_EQ(lines[3 + section * 3]->points.front().y, first - 100) << section;
  }
}

}  // namespace
