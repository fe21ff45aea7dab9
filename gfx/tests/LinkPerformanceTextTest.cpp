// The text form of the link performance report: a whole page compared byte for byte with one
// written out from the report's line formats, then the lines that depend on the objective class,
// the worse direction and the conversions to minutes, seconds and hours.
#include <gtest/gtest.h>

#include <string>

#include "ReportFixtures.h"
#include "gfx/reports/MwGfxLinkPerformance.h"

namespace {

class LinkPerformanceText : public ::testing::Test {
 protected:
  void SetUp() override {
    fixtures::Heading(project);
    MwNormalPath* first = fixtures::AddNormalPath(project);
    project.Add(new MwNormalSite("Lillehammer", 180.0, MwPosition()));
    auto* second = new MwNormalPath;
    second->siteAName = "Hamar";
    second->siteBName = "Lillehammer";
    project.Add(second);
    link = new MwLink;
    link->Add(first);
    link->Add(second);
    link->linkData.mediumGradeClass2 = 0;
    link->linkData.highGrade = 1;
    MwLinkData& d = link->linkData;
    d.unavailability = 0.01126;
    d.totalLength = 94.56;
    d.residualBerSum = 3e-12;
    d.outageHighBer = 0.00157;
    d.outageLowBer = 0.00913;
    d.rainUnavailability = 0.00203;
    d.objectives = MwPlanningObjectives(0.006, 0.045, 5.6e-10, 0.033);
    project.Add(link);
  }

  std::string page(int n = 1) {
    MwGfxLinkPerformance report(project);
    report.SetPreferences(&preferences);
    return fixtures::Page(report, n);
  }

  bool hasLine(const std::string& line) { return page().find(line + "\n") != std::string::npos; }

  MwProject project;
  MwLink* link = nullptr;
  MwPreferences preferences = fixtures::Preferences();
};

TEST_F(LinkPerformanceText, WholePage) {
  EXPECT_EQ(page(),
            "       Fjordnett AS                                          2024-03-05\n"
            "                                                             Table 6.1\n"
            "                                                             Sign  AB       \n"
            "       RADIO-RELAY PROJECT   Ringerike                       Rev   C     \n"
            "       ---------------------------------------------------------------------\n"
            "       OVERALL PERFORMANCE AND UNAVAILABILITY CALCULATION\n"
            "       for radio link/circuit:   Oslo - Lillehammer  \n"
            "       Total length:             94.6  km\n"
            "       Number of paths included: 2\n"
            "       Planning objectives according to ITU-R, high grade circuits\n"
            "       =====================================================================\n"
            "\n"
            "       Overall performance with respect to the residual BER objective\n"
            "       ---------------------------------------------------------------------\n"
            "       Calculated residual BER                                       3.0E-12\n"
            "       Allowed residual BER                                          5.6E-10\n"
            "\n"
            "       =====================================================================\n"
            "\n"
            "       Overall performance with respect to the BER = 1.0E-03 objective\n"
            "       ---------------------------------------------------------------------\n"
            "       Calculated % of any month exceeding BER = 1.0E-03\n"
            "            Total                                                  0.00157 %\n"
            "            expressed in seconds / any month                          41.3 s\n"
            "       Allowed % any month for exceeding   BER = 1.0E-03           0.00600 %\n"
            "\n"
            "       =====================================================================\n"
            "\n"
            "       Overall performance with respect to the BER = 1.0E-06 objective\n"
            "       ---------------------------------------------------------------------\n"
            "       Calculated % of any month exceeding BER = 1.0E-06\n"
            "            Total                                                  0.00913 %\n"
            "            expressed in minutes / any month                           4.0 min\n"
            "       Allowed % any month for exceeding   BER = 1.0E-06           0.04500 %\n"
            "\n"
            "       =====================================================================\n"
            "\n"
            "       Total average unavailability during a year\n"
            "       ---------------------------------------------------------------------\n"
            "       Calculated unavailability of the hardware                   0.01126 %\n"
            "            (Mean-time-to-repair =      8.0 h)\n"
            "       Calculated unavailability due to precipitation              0.00203 %\n"
            "       Total                                                       0.01329 %\n"
            "            expressed in houres / average year                         1.2 h\n"
            "       Planning objective ( 80.0 % of  0.03300 %)                   0.02640 %\n");
}

// The objective line by the link's class flags: the first that matches; a medium-grade class
// related to distance is customer-designed.
TEST_F(LinkPerformanceText, ObjectiveLineOfEachClass) {
  struct Flags {
    int high, m1250, c1, c2, c3, c4, local, nonItu, byDistance;
  };
  const struct {
    Flags flags;
    const char* line;  // null: no line
  } cases[] = {
      {{1, 0, 0, 0, 0, 0, 0, 0, 0}, "Planning objectives according to ITU-R, high grade circuits"},
      {{0, 1, 0, 0, 0, 0, 0, 0, 0}, "Planning objectives according to ITU-R, class M"},
      {{0, 0, 1, 0, 0, 0, 0, 0, 0}, "Planning objectives according to ITU-R, medium grade circuits class 1"},
      {{0, 0, 0, 1, 0, 0, 0, 0, 0}, "Planning objectives according to ITU-R, medium grade circuits class 2"},
      {{0, 0, 0, 0, 1, 0, 0, 0, 0}, "Planning objectives according to ITU-R, medium grade circuits class 3"},
      {{0, 0, 0, 0, 0, 1, 0, 0, 0}, "Planning objectives according to ITU-R, medium grade circuits class 4"},
      {{0, 0, 0, 0, 0, 0, 1, 0, 0}, "Planning objectives according to ITU-R, local grade circuits"},
      {{0, 0, 0, 0, 0, 0, 0, 1, 0}, "Customer-designed planning objectives"},
      {{0, 0, 0, 0, 1, 0, 0, 0, 1}, "Customer-designed planning objectives"},
      {{0, 0, 1, 0, 0, 0, 0, 0, 1}, "Customer-designed planning objectives"},
      {{0, 0, 0, 0, 1, 0, 1, 0, 1}, "Planning objectives according to ITU-R, local grade circuits"},
      {{1, 0, 0, 0, 1, 0, 0, 0, 0}, "Planning objectives according to ITU-R, high grade circuits"},
      {{0, 0, 0, 0, 0, 0, 0, 0, 1}, nullptr},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0}, nullptr},
  };
  const std::string before = "       Number of paths included: 2\n";
  const std::string after = "       =====================================================================\n";
  for (const auto& c : cases) {
    MwLinkData& d = link->linkData;
    d.highGrade = c.flags.high;
    d.mediumGrade1250 = c.flags.m1250;
    d.mediumGradeClass1 = c.flags.c1;
    d.mediumGradeClass2 = c.flags.c2;
    d.mediumGradeClass3 = c.flags.c3;
    d.mediumGradeClass4 = c.flags.c4;
    d.localGrade = c.flags.local;
    d.nonItuObjectives = c.flags.nonItu;
    d.mediumGradeByDistance = c.flags.byDistance;
    const std::string objective = c.line ? std::string("       ") + c.line + "\n" : std::string();
    EXPECT_NE(page().find(before + objective + after), std::string::npos) << (c.line ? c.line : "no line");
  }
}

// The return direction is shown when its high-BER outage is the larger; its low-BER outage and
// rain come with it, the hardware stays.
TEST_F(LinkPerformanceText, WorseDirection) {
  MwLinkData& d = link->linkData;
  d.outageLowBerReturn = 0.01234;
  d.rainUnavailabilityReturn = 0.00407;
  const struct {
    double highReturn;
    const char *high, *low, *rain, *total;
  } cases[] = {
      {0.0, "0.00157", "0.00913", "0.00203", "0.01329"},
      {0.00157, "0.00157", "0.00913", "0.00203", "0.01329"},
      {0.00158, "0.00158", "0.01234", "0.00407", "0.01533"},
  };
  for (const auto& c : cases) {
    d.outageHighBerReturn = c.highReturn;
    const std::string text = page();
    const auto total = [](const char* value) {
      return std::string("            Total                                                  ") + value +
             " %\n";
    };
    EXPECT_NE(text.find("BER = 1.0E-03\n" + total(c.high)), std::string::npos) << c.highReturn;
    EXPECT_NE(text.find("BER = 1.0E-06\n" + total(c.low)), std::string::npos) << c.highReturn;
    EXPECT_NE(text.find(std::string("       Calculated unavailability due to precipitation              ") +
                        c.rain + " %\n"),
              std::string::npos)
        << c.highReturn;
    EXPECT_NE(text.find(std::string("       Total                                                       ") +
                        c.total + " %\n"),
              std::string::npos)
        << c.highReturn;
    EXPECT_NE(text.find("       Calculated unavailability of the hardware                   0.01126 %\n"),
              std::string::npos);
  }
}

TEST_F(LinkPerformanceText, OutagesPerMonthAndObjectiveShare) {
  MwLinkData& d = link->linkData;
  d.outageLowBer = 0.01;
  d.outageHighBer = 0.01;
  d.objectives.unavailabilityObjective = 0.05;
  EXPECT_TRUE(hasLine("            expressed in minutes / any month                           4.4 min"));
  EXPECT_TRUE(hasLine("            expressed in seconds / any month                         262.8 s"));
  EXPECT_TRUE(hasLine("       Planning objective ( 80.0 % of  0.05000 %)                   0.04000 %"));
}

TEST_F(LinkPerformanceText, LinkNameCutToTwentyCharacters) {
  link->terminalAName = "Kristiansand";
  link->terminalBName = "Åndalsnes";
  EXPECT_TRUE(hasLine("       for radio link/circuit:   Kristiansand - Åndal"));
}

TEST_F(LinkPerformanceText, PagesAndHint) {
  MwGfxLinkPerformance report(project);
  EXPECT_EQ(report.GetMaxPage(), 1);
  EXPECT_EQ(report.HintText(), "") << "no page shown yet";
  fixtures::Page(report, 1);
  EXPECT_EQ(report.HintText(), "Link No 1 (1): Oslo - Lillehammer");
  project.Delete(link);
  EXPECT_EQ(report.HintText(), "") << "the link shown is gone";
  EXPECT_EQ(report.GetMaxPage(), 0);
  EXPECT_EQ(fixtures::Page(report, 1), "");
}

}  // namespace
