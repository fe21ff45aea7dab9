// The text form of the reflection analysis pages (tilted terrain, no tilted terrain, the
// effectiveness of space diversity): whole pages of a normal path whose records hold every case
// (no line of sight by flag and by the terrain in the beam, no areas, an area and a point, a
// shielded area, an area without a reflection point, the infinite k ending the table before a
// nominal k outside the list), with one frequency and with the two of frequency diversity,
// compared byte for byte with pages written out from the report's line formats.
#include <gtest/gtest.h>

#include <string>

#include "ProfileFixtures.h"

namespace {

using profile_fixtures::AddArea;
using profile_fixtures::AddRecord;
using profile_fixtures::Heading;
using profile_fixtures::Kind;

class ReflectionAnalysisText : public ::testing::Test {
 protected:
  void SetUp() override {
    fixtures::Heading(project);
    path = fixtures::AddNormalPath(project);
    path->system.frequency.frequency = 7.575;
    path->system.diversitySpacingA = 12.5;
    path->system.diversitySpacingB = 9.0;
    profile_fixtures::AddReflectionRecords(path->reflectionAnalysis);
  }

  std::string page(Kind kind) { return profile_fixtures::Page(project, 1, kind); }

  void useFrequencyDiversity() {
    path->system.config1plus0 = 0;
    path->system.configFrequencyDiversity = 1;
    path->system.frequency.frequency2 = 7.625;
  }

  MwProject project;
  MwNormalPath* path = nullptr;
};

// The second channel of a 1+0 system is not evaluated: one frequency column.
TEST_F(ReflectionAnalysisText, TiltedTerrainOneFrequency) {
  path->system.frequency.frequency2 = 7.625;
  EXPECT_EQ(page(Kind::Tilted),
            Heading("4.1.1") +
                "       GROUND REFLEFCTION ANALYSIS\n"
                "       for different effective radius factors k\n"
                "       (considering tilted terrain)\n"
                "       for radio path: Oslo - Hamar        \n"
                "       Path length                                            42.5 km\n"
                "       ---------------------------------------------------------------------\n"
                "       k factor    Reflection     Difference between    Antenna discrimin.\n"
                "                  distance from  direct and reflected           at\n"
                "                     Oslo         beam for r.f. (GHz)\n"
                "                 point      area      7.575           Oslo         Hamar \n"
                "       ---------------------------------------------------------------------\n"
                "                       km      in terms of wavelen.    deg           deg\n"
                "       ---------------------------------------------------------------------\n"
                "       0.50    No line-of-sight\n"
                "       0.60                     Reflection point(s) on normally non-reflective terrain\n"
                "       0.70    No line-of-sight\n"
                "       1.00    12.40 11.20 -13.85 3.5    0.4  0.6   0.3  0.5\n"
                "               27.3  N/A  5.0    0.2  0.7\n"
                "       1.33    30.90 30.10 -31.60 Shielded point / area\n"
                "       2.00     N/A  14.00 -15.50 4.3    1.1  1.2   0.9  1.0\n"
                "       Inf.    12.05 11.50 -12.60 2.8    0.5  0.6   0.4  0.5\n"
                "       Each time, the difference between direct and reflected beam is an integer,\n"
                "       the receiver input level passes through a minimum\n");
}

// With frequency diversity both frequencies head the columns; the areas show both wave
// difference factors and their difference.
TEST_F(ReflectionAnalysisText, TiltedTerrainTwoFrequencies) {
  useFrequencyDiversity();
  EXPECT_EQ(page(Kind::Tilted),
            Heading("4.1.1") +
                "       GROUND REFLEFCTION ANALYSIS\n"
                "       for different effective radius factors k\n"
                "       (considering tilted terrain)\n"
                "       for radio path: Oslo - Hamar        \n"
                "       Path length                                            42.5 km\n"
                "       ---------------------------------------------------------------------\n"
                "       k factor    Reflection     Difference between    Antenna discrimin.\n"
                "                  distance from  direct and reflected           at\n"
                "                     Oslo         beam for r.f. (GHz)\n"
                "                 point      area      7.575         7.625           Oslo         Hamar \n"
                "       ---------------------------------------------------------------------\n"
                "                       km      in terms of wavelen.    deg           deg\n"
                "       ---------------------------------------------------------------------\n"
                "       0.50    No line-of-sight\n"
                "       0.60                     Reflection point(s) on normally non-reflective terrain\n"
                "       0.70    No line-of-sight\n"
                "       1.00    12.40 11.20 -13.85  3.46  3.52  0.06   0.4  0.6   0.3  0.5\n"
                "               27.3  N/A   5.04  5.13  0.09   0.2  0.7\n"
                "       1.33    30.90 30.10 -31.60 Shielded point / area\n"
                "       2.00     N/A  14.00 -15.50  4.30  4.41  0.11   1.1  1.2   0.9  1.0\n"
                "       Inf.    12.05 11.50 -12.60  2.84  2.90  0.06   0.5  0.6   0.4  0.5\n"
                "       Each time, the difference between direct and reflected beam is an integer,\n"
                "       the receiver input level passes through a minimum\n");
}

// Only the areas with a reflection point give a line: the record whose area has none says so.
TEST_F(ReflectionAnalysisText, NoTiltedTerrainOneFrequency) {
  EXPECT_EQ(page(Kind::NotTilted),
            Heading("4.1.2") +
                "       GROUND REFLEFCTION ANALYSIS\n"
                "       for different effective radius factors k\n"
                "       (no tilted terrain considered)\n"
                "       for radio path: Oslo - Hamar        \n"
                "       Path length                                            42.5 km\n"
                "       ---------------------------------------------------------------------\n"
                "       k factor    Reflection     Difference between    Antenna discrimin.\n"
                "                     point       direct and reflected           at\n"
                "                  distance from     beam for r.f. (GHz)\n"
                "                     Oslo              7.575            Oslo       Hamar \n"
                "       ---------------------------------------------------------------------\n"
                "                       km        in terms of wavelen.    deg         deg\n"
                "       ---------------------------------------------------------------------\n"
                "       0.50      No line-of-sight\n"
                "       0.60                       Reflection point(s) on normally non-reflective terrain\n"
                "       0.70      No line-of-sight\n"
                "       1.00          12.40       3.5       0.5         0.4\n"
                "                     27.30       5.0       0.2         0.7\n"
                "       1.33          30.90   Shielded point\n"
                "       2.00      Reflection point on normally non-reflective terrain\n"
                "       Inf.          12.05       2.8       0.6         0.5\n"
                "       Each time, the difference between direct and reflected beam is an integer,\n"
                "       the receiver input level passes through a minimum\n");
}

TEST_F(ReflectionAnalysisText, NoTiltedTerrainTwoFrequencies) {
  useFrequencyDiversity();
  EXPECT_EQ(
      page(Kind::NotTilted),
      Heading("4.1.2") +
          "       GROUND REFLEFCTION ANALYSIS\n"
          "       for different effective radius factors k\n"
          "       (no tilted terrain considered)\n"
          "       for radio path: Oslo - Hamar        \n"
          "       Path length                                            42.5 km\n"
          "       ---------------------------------------------------------------------\n"
          "       k factor    Reflection     Difference between    Antenna discrimin.\n"
          "                     point       direct and reflected           at\n"
          "                  distance from     beam for r.f. (GHz)\n"
          "                     Oslo              7.575               7.625            Oslo       Hamar \n"
          "       ---------------------------------------------------------------------\n"
          "                       km        in terms of wavelen.    deg         deg\n"
          "       ---------------------------------------------------------------------\n"
          "       0.50      No line-of-sight\n"
          "       0.60                       Reflection point(s) on normally non-reflective terrain\n"
          "       0.70      No line-of-sight\n"
          "       1.00          12.40       3.46   3.52   0.06      0.5         0.4\n"
          "                     27.30       5.04   5.13   0.09      0.2         0.7\n"
          "       1.33          30.90   Shielded point\n"
          "       2.00      Reflection point on normally non-reflective terrain\n"
          "       Inf.          12.05       2.84   2.90   0.06      0.6         0.5\n"
          "       Each time, the difference between direct and reflected beam is an integer,\n"
          "       the receiver input level passes through a minimum\n");
}

// The first frequency only, with or without a second one.
TEST_F(ReflectionAnalysisText, EffectivenessOfSpaceDiversity) {
  useFrequencyDiversity();
  EXPECT_EQ(page(Kind::SpaceDiv),
            Heading("4.1.3") +
                "       GROUND REFLEFCTION ANALYSIS\n"
                "       Optimum space diversity and its effectiviness for different k factors\n"
                "       (no tilted terrain considered)\n"
                "       for radio path: Oslo - Hamar        \n"
                "       Path length                                            42.5 km\n"
                "       Selected antenna spacing at Oslo                       12.5 m\n"
                "                              at Hamar                         9.0 m\n"
                "       ---------------------------------------------------------------------\n"
                "       k factor Reflection Difference between   Optimum antenna Effectiv. of\n"
                "                point    direct and reflected beam  spacing at  selected ant\n"
                "                distance  for r.f = 7.575    (GHz)                  at\n"
                "                Oslo                            Oslo   Hamar   Oslo   Hamar \n"
                "       ---------------------------------------------------------------------\n"
                "                 km          wavelength           m      m      wavelength\n"
                "       ---------------------------------------------------------------------\n"
                "       0.50      No line-of-sight\n"
                "       0.60      Reflection point(s) on normally non-reflective terrain\n"
                "       0.70      No line-of-sight\n"
                "       1.00      12.40         3.46              9.85   11.20    0.46 0.31 \n"
                "                 27.30         5.04              6.10   7.05     0.12 0.48 \n"
                "       1.33      30.90 Shielded point\n"
                "       2.00      Reflection point on normally non-reflective terrain\n"
                "       Inf.      12.05         2.84              8.40   10.15    0.50 0.25 \n"
                "       Maximum effectiviness of the selected antenna spacing is achieved,\n"
                "       when the wavelength factor is 0.5.\n");
}

// The second frequency heads columns only where the analysis evaluated it: frequency diversity,
// and on a normal path also the combined diversity.
TEST(ReflectionAnalysisFrequencies, TheSecondWhereTheAnalysisEvaluatedIt) {
  const struct {
    const char* what;
    bool repeater;
    int frequencyDiversity, combined2Rx, combined4Rx;
    double frequency2;
    bool shown;
  } cases[] = {
      {"1+0 with a second channel", false, 0, 0, 0, 7.625, false},
      {"frequency diversity", false, 1, 0, 0, 7.625, true},
      {"combined diversity, 2 Rx", false, 0, 1, 0, 7.625, true},
      {"combined diversity, 4 Rx", false, 0, 0, 1, 7.625, true},
      {"frequency diversity without a second frequency", false, 1, 0, 0, 0.0, false},
      {"repeater leg, frequency diversity", true, 1, 0, 0, 7.625, true},
      {"repeater leg, combined diversity", true, 0, 1, 0, 7.625, false},
  };
  for (const auto& c : cases) {
    MwProject project;
    fixtures::Heading(project);
    MwPath* path = c.repeater ? static_cast<MwPath*>(fixtures::AddBackToBackPath(project))
                              : static_cast<MwPath*>(fixtures::AddNormalPath(project));
    MwSystem& s = path->system;
    s.config1plus0 = s.configSpaceDiversity = s.configStandby = 0;
    s.configFrequencyDiversity = c.frequencyDiversity;
    s.configCombined2Rx = c.combined2Rx;
    s.configCombined4Rx = c.combined4Rx;
    s.frequency.frequency = 7.575;
    s.frequency.frequency2 = c.frequency2;
    for (const Kind kind : {Kind::Tilted, Kind::NotTilted}) {
      const std::string text = profile_fixtures::Page(project, 1, kind);
      EXPECT_EQ(text.find("7.625") != std::string::npos, c.shown) << c.what;
      EXPECT_NE(text.find("7.575"), std::string::npos) << c.what;
    }
  }
}

// Leg A of a back-to-back path: the leg's ends with the path's spacings. An infinite k without
// line of sight does not end the table.
TEST(ReflectionAnalysisTextOfALeg, AMessageNeverEndsTheTable) {
  MwProject project;
  fixtures::Heading(project);
  MwBackToBackPath* path = fixtures::AddBackToBackPath(project);
  path->system.frequency.frequency = 8.0;
  FReflectionAnalysisData& infinite = AddRecord(path->reflectionAnalysis, 5.0, 6.1, 9.5, 12.0);
  infinite.lineOfSight = false;
  AddArea(infinite, {.start = 3.0, .end = 4.0, .reflection = 3.5});
  AddRecord(path->reflectionAnalysis, 1.4, 6.1, 9.5, 8.0);
  AddRecord(path->reflectionAnalysisB, 1.33, 6.1, 9.5, 8.0).lineOfSight = false;  // leg B's

  EXPECT_EQ(profile_fixtures::Page(project, 1, Kind::SpaceDiv),
            Heading("4.1.A.3") +
                "       GROUND REFLEFCTION ANALYSIS\n"
                "       Optimum space diversity and its effectiviness for different k factors\n"
                "       (no tilted terrain considered)\n"
                "       for radio path: Tønsberg - Larvik   \n"
                "       Path length                                            12.3 km\n"
                "       Selected antenna spacing at Tønsberg                   12.5 m\n"
                "                              at Vestfjelle                    9.0 m\n"
                "       ---------------------------------------------------------------------\n"
                "       k factor Reflection Difference between   Optimum antenna Effectiv. of\n"
                "                point    direct and reflected beam  spacing at  selected ant\n"
                "                distance  for r.f = 8.000    (GHz)                  at\n"
                "                Tønsbe                          Tønsbe Vestfj  Tønsbe Vestfj\n"
                "       ---------------------------------------------------------------------\n"
                "                 km          wavelength           m      m      wavelength\n"
                "       ---------------------------------------------------------------------\n"
                "       Inf.      No line-of-sight\n"
                "       1.40      Reflection point(s) on normally non-reflective terrain\n"
                "       Maximum effectiviness of the selected antenna spacing is achieved,\n"
                "       when the wavelength factor is 0.5.\n");
}

}  // namespace
