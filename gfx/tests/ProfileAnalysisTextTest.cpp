// The text form of the profile analysis page: whole pages of a normal path with the standard k
// list and a nominal k outside it, of leg B of a back-to-back path whose antennas stand equally
// high, and of a plane-reflector leg without records, compared byte for byte with pages written
// out from the report's line formats; then the paging by leg, the table numbers of the four
// kinds and the failures.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ProfileFixtures.h"
#include "platform/XMsg.h"

namespace {

using profile_fixtures::AddRecord;
using profile_fixtures::Heading;
using profile_fixtures::Kind;

class ProfileAnalysisText : public ::testing::Test {
 protected:
  void SetUp() override { fixtures::Heading(project); }

  std::string page(int n, Kind kind = Kind::Profile) { return profile_fixtures::Page(project, n, kind); }

  MwProject project;
};

// The standard k list with its critical points, then the nominal k of 1.4 that the analysis
// adds after it: the table ends with "Inf. " and sets the 1.33 row apart; the k-nom line uses
// the record of 1.4, the k-min line that of 0.6.
TEST_F(ProfileAnalysisText, NormalPathWithTheStandardKList) {
  MwNormalPath* path = fixtures::AddNormalPath(project);
  path->geo.elevationAngle = 0.1753;
  path->geo.grazingAngle.profileAnalysis.kFactor1 = 1.4;
  const struct {
    double k, distance, radius, margin;
  } records[] = {
      {0.5, 21.3, 18.4, -6.2}, {0.6, 21.3, 18.4, -2.0}, {0.7, 21.3, 18.4, 1.0},   {0.8, 21.3, 18.4, 3.3},
      {0.9, 21.3, 18.4, 5.1},  {1.0, 18.7, 18.2, 6.4},  {1.1, 18.7, 18.2, 7.6},   {1.2, 18.7, 18.2, 8.6},
      {1.33, 18.7, 18.2, 9.7}, {1.5, 18.7, 18.2, 10.9}, {1.75, 18.7, 18.2, 12.3}, {2.0, 18.7, 18.2, 13.4},
      {2.5, 18.7, 18.2, 15.0}, {5.0, 18.7, 18.2, 19.2}, {1.4, 18.7, 18.2, 10.2},
  };
  for (const auto& r : records) AddRecord(path->reflectionAnalysis, r.k, r.distance, r.radius, r.margin);

  EXPECT_EQ(page(1), Heading("3.1") +
                         "       PATH PROFILE ANALYSIS\n"
                         "       for different effective radius factors k\n"
                         "       for radio path: Oslo - Hamar        \n"
                         "       ---------------------------------------------------------------------\n"
                         "       Path length                                           42.50 km\n"
                         "       Height above sea level at Oslo                        120.0 m\n"
                         "                              at Hamar                       250.0 m\n"
                         "       Antenna height above ground level at Oslo              30.0 m\n"
                         "                                         at Hamar             25.0 m\n"
                         "       Elevation angle for antenna alignment at Oslo           0.175 deg\n"
                         "                                             at Hamar         -0.175 deg\n"
                         "       Clearance for 1:st Fresnel zone at k-nom =   1.400    156.0 %\n"
                         "                                       at k-min =   0.600     89.1 %\n"
                         "              and radio frequency                              7.5 GHz\n"
                         "       ---------------------------------------------------------------------\n"
                         "       k factor    Critical point    Radius of     Margin to    Clearance of\n"
                         "                   distances from    1st F. zone   1st F. zone  1st F. zone\n"
                         "                   Oslo          \n"
                         "       ---------------------------------------------------------------------\n"
                         "                   km                m              m           m      %\n"
                         "       ---------------------------------------------------------------------\n"
                         "       0.50       21.3              18.4           -6.2       12.2     66.3\n"
                         "       0.60       21.3              18.4           -2.0       16.4     89.1\n"
                         "       0.70       21.3              18.4            1.0       19.4    105.4\n"
                         "       0.80       21.3              18.4            3.3       21.7    117.9\n"
                         "       0.90       21.3              18.4            5.1       23.5    127.7\n"
                         "       1.00       18.7              18.2            6.4       24.6    135.2\n"
                         "       1.10       18.7              18.2            7.6       25.8    141.8\n"
                         "       1.20       18.7              18.2            8.6       26.8    147.3\n"
                         "\n"
                         "       1.33       18.7              18.2            9.7       27.9    153.3\n"
                         "\n"
                         "       1.50       18.7              18.2           10.9       29.1    159.9\n"
                         "       1.75       18.7              18.2           12.3       30.5    167.6\n"
                         "       2.00       18.7              18.2           13.4       31.6    173.6\n"
                         "       2.50       18.7              18.2           15.0       33.2    182.4\n"
                         "       Inf.       18.7              18.2           19.2       37.4    205.5\n");
}

// Page 3 of a project with a normal and a back-to-back path is leg B of the second path: the
// repeater site and its antenna towards B come first. Equal antenna tops (612 + 14 and 591 + 35
// m) look down at both ends; a record without a Fresnel radius has no percentage.
TEST_F(ProfileAnalysisText, LegBOfABackToBackPathWithEqualAntennaTops) {
  fixtures::AddNormalPath(project);
  MwBackToBackPath* path = fixtures::AddBackToBackPath(project);
  project.GetSite("Larvik")->altitude = 591.0;
  path->geoB.elevationAngle = 0.0312;
  AddRecord(path->reflectionAnalysisB, 0.6, 4.2, 0.0, 3.0);
  AddRecord(path->reflectionAnalysisB, 1.33, 11.8, 12.6, 25.1);
  AddRecord(path->reflectionAnalysisB, 5.0, 11.8, 12.6, 31.4);
  AddRecord(path->reflectionAnalysis, 1.33, 2.0, 8.0, 1.0);  // leg A's, not shown

  EXPECT_EQ(page(3), Heading("3.2.B") +
                         "       PATH PROFILE ANALYSIS\n"
                         "       for different effective radius factors k\n"
                         "       for radio path: Tønsberg - Larvik   \n"
                         "       ---------------------------------------------------------------------\n"
                         "       Path length                                           23.45 km\n"
                         "       Height above sea level at Vestfjelle                  612.0 m\n"
                         "                              at Larvik                      591.0 m\n"
                         "       Antenna height above ground level at Vestfjelle        14.0 m\n"
                         "                                         at Larvik            35.0 m\n"
                         "       Elevation angle for antenna alignment at Vestfjelle    -0.031 deg\n"
                         "                                             at Larvik        -0.031 deg\n"
                         "       Clearance for 1:st Fresnel zone at k-nom =   1.330    299.2 %\n"
                         "                                       at k-min =   0.600      0.0 %\n"
                         "              and radio frequency                              8.0 GHz\n"
                         "       ---------------------------------------------------------------------\n"
                         "       k factor    Critical point    Radius of     Margin to    Clearance of\n"
                         "                   distances from    1st F. zone   1st F. zone  1st F. zone\n"
                         "                   Vestfjellet   \n"
                         "       ---------------------------------------------------------------------\n"
                         "                   km                m              m           m      %\n"
                         "       ---------------------------------------------------------------------\n"
                         "       0.60        4.2               0.0            3.0        3.0      0.0\n"
                         "\n"
                         "       1.33       11.8              12.6           25.1       37.7    299.2\n"
                         "\n"
                         "       Inf.       11.8              12.6           31.4       44.0    349.2\n");
}

// A plane-reflector path has no reflection records: the table has no rows and the clearance
// lines print 0. The reflector stands in for the antenna at the repeater end.
TEST_F(ProfileAnalysisText, PlaneReflectorLegWithoutRecords) {
  MwPlaneReflectorPath* path = fixtures::AddPlaneReflectorPath(project);
  path->geoA.elevationAngle = 6.766;

  EXPECT_EQ(page(1), Heading("3.1.A") +
                         "       PATH PROFILE ANALYSIS\n"
                         "       for different effective radius factors k\n"
                         "       for radio path: Drammen - Holmestran\n"
                         "       ---------------------------------------------------------------------\n"
                         "       Path length                                            1.87 km\n"
                         "       Height above sea level at Drammen                     390.0 m\n"
                         "                              at Skoger                      180.0 m\n"
                         "       Antenna height above ground level at Drammen           30.0 m\n"
                         "                                         at Skoger            20.0 m\n"
                         "       Elevation angle for antenna alignment at Drammen       -6.766 deg\n"
                         "                                             at Skoger         6.766 deg\n"
                         "       Clearance for 1:st Fresnel zone at k-nom =   1.330      0.0 %\n"
                         "                                       at k-min =   0.600      0.0 %\n"
                         "              and radio frequency                             13.0 GHz\n"
                         "       ---------------------------------------------------------------------\n"
                         "       k factor    Critical point    Radius of     Margin to    Clearance of\n"
                         "                   distances from    1st F. zone   1st F. zone  1st F. zone\n"
                         "                   Drammen       \n"
                         "       ---------------------------------------------------------------------\n"
                         "                   km                m              m           m      %\n"
                         "       ---------------------------------------------------------------------\n");
}

// A level beam, or a page before any run, has no sign to show.
TEST_F(ProfileAnalysisText, ALevelBeamIsNotNegative) {
  MwNormalPath* path = fixtures::AddNormalPath(project);
  path->antennaA.height = 155.0;  // 120 + 155 = 250 + 25
  const std::string text = page(1);
  EXPECT_NE(text.find("       Elevation angle for antenna alignment at Oslo           0.000 deg\n"
                      "                                             at Hamar          0.000 deg\n"),
            std::string::npos)
      << text;
}

TEST_F(ProfileAnalysisText, OnePagePerLegNumberedByPathLegAndKind) {
  fixtures::AddNormalPath(project);
  fixtures::AddBackToBackPath(project);
  const struct {
    int page;
    Kind kind;
    const char* table;
  } cases[] = {
      {1, Kind::Profile, "3.1"},       {1, Kind::Tilted, "4.1.1"},      {1, Kind::NotTilted, "4.1.2"},
      {1, Kind::SpaceDiv, "4.1.3"},    {2, Kind::Profile, "3.2.A"},     {2, Kind::Tilted, "4.2.A.1"},
      {2, Kind::NotTilted, "4.2.A.2"}, {2, Kind::SpaceDiv, "4.2.A.3"},  {3, Kind::Profile, "3.2.B"},
      {3, Kind::Tilted, "4.2.B.1"},    {3, Kind::NotTilted, "4.2.B.2"}, {3, Kind::SpaceDiv, "4.2.B.3"},
  };
  for (const auto& c : cases) {
    const std::string text = page(c.page, c.kind);
    EXPECT_NE(text.find(std::string("Table ") + c.table + "\n"), std::string::npos) << c.table;
  }
  EXPECT_EQ(MwGfxSpaceDiv(project).GetMaxPage(), 3);
  // Above the last leg the page is the last leg's.
  EXPECT_EQ(page(7), page(3));
}

// Each kind writes its own title; the selector decides the page as well as its number.
TEST_F(ProfileAnalysisText, TheSelectorChoosesThePage) {
  fixtures::AddNormalPath(project);
  const struct {
    Kind kind;
    const char* title;
    const char* subtitle;
  } cases[] = {
      {Kind::Profile, "       PATH PROFILE ANALYSIS\n", "       for different effective radius factors k\n"},
      {Kind::Tilted, "       GROUND REFLEFCTION ANALYSIS\n", "       (considering tilted terrain)\n"},
      {Kind::NotTilted, "       GROUND REFLEFCTION ANALYSIS\n", "       (no tilted terrain considered)\n"},
      {Kind::SpaceDiv, "       GROUND REFLEFCTION ANALYSIS\n",
       "       Optimum space diversity and its effectiviness for different k factors\n"},
  };
  for (const auto& c : cases) {
    const std::string text = page(1, c.kind);
    EXPECT_NE(text.find(c.title), std::string::npos) << int(c.kind);
    EXPECT_NE(text.find(c.subtitle), std::string::npos) << int(c.kind);
  }
  // A report of an earlier class in the chain shows its own kind by default ...
  MwGfxReflectionAnalysisTilted tilted(project);
  const std::string profile = fixtures::Page(tilted, 1);
  EXPECT_NE(profile.find("Table 3.1\n"), std::string::npos);
  EXPECT_NE(profile.find("PATH PROFILE ANALYSIS"), std::string::npos);
  // ... and cannot show a kind of a later class.
  tilted.SetSpaceDiv();
  std::ostringstream out;
  EXPECT_THROW(tilted.WritePage(out), std::logic_error);
  EXPECT_EQ(out.str(), "");
}

TEST_F(ProfileAnalysisText, PagesThatCannotBeProduced) {
  MwNormalPath* normal = fixtures::AddNormalPath(project);
  MwBackToBackPath* repeater = fixtures::AddBackToBackPath(project);
  const struct {
    const char* what;
    std::function<void()> spoil;
    int page;
  } cases[] = {
      {"site B of a normal path", [&] { normal->siteBName = "Bergen"; }, 1},
      {"site A of leg A", [&] { repeater->siteAName = "Bergen"; }, 2},
      {"the repeater site of leg A", [&] { repeater->repeaterSiteName = "Bergen"; }, 2},
      {"the repeater site of leg B", [&] { repeater->repeaterSiteName = "Bergen"; }, 3},
  };
  for (const auto& c : cases) {
    MwProject spoilt(project);
    normal = dynamic_cast<MwNormalPath*>(spoilt.GetPath(0u));
    repeater = dynamic_cast<MwBackToBackPath*>(spoilt.GetPath(1u));
    c.spoil();
    for (const Kind kind : {Kind::Profile, Kind::Tilted, Kind::NotTilted, Kind::SpaceDiv}) {
      MwGfxSpaceDiv report(spoilt);
      profile_fixtures::Select(report, kind);
      report.SetCurrentPageNo(c.page);
      std::ostringstream out;
      try {
        report.WritePage(out);
        ADD_FAILURE() << c.what << ": no failure";
      } catch (const XMsg& error) {
        EXPECT_EQ(error.why(), "NULL pointer found") << c.what;
      }
      EXPECT_EQ(out.str(), "") << c.what << ": nothing of the page is written";
    }
  }
}

TEST(ProfileAnalysisOfAnEmptyProject, HasNoPages) {
  MwProject project;
  MwGfxSpaceDiv report(project);
  EXPECT_EQ(report.GetMaxPage(), 0);
  EXPECT_EQ(fixtures::Page(report, 1), "");
}

}  // namespace
