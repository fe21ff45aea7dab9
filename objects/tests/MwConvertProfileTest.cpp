// The ASCII profile import: path blocks, samples, obstacles, checks, and where profiles go.
#include <gtest/gtest.h>

#include "objects/MwConvert.h"
#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"
#include "objects/tests/ConvertTestFiles.h"

namespace {

using convert_test::Joined;
using convert_test::ScratchFolder;
using convert_test::WriteText;

std::string Site(const char* which, const std::string& name) {
  return std::string("[SITE_") + which + "_BEGIN]\n[NAME] " + name +
         "\n[LATITUDE] 59 45 0 N\n[LONGITUDE] 10 9 0 E\n[SITE_" + which + "_END]\n";
}

// A path block; `samples` are the lines of the profile block, `extra` more lines of the block.
std::string Block(const std::string& a, const std::string& b, const std::string& samples,
                  const std::string& extra = "") {
  return "[PATH_BEGIN]\n" + Site("A", a) + Site("B", b) + "[PROFILE_BEGIN]\n" + samples + "[PROFILE_END]\n" +
         extra + "[PATH_END]\n";
}

// One profile sample as the tests compare it. Defaulted equality lets whole vectors be compared.
struct Point {
  double distance;
  double height;
  std::int32_t terrain;
  friend bool operator==(const Point&, const Point&) = default;
};

// Copies only the samples stored in the profile. As the tests show, the first and last samples in
// the file are not stored: they set the end sites' altitudes and the path length instead.
std::vector<Point> Points(const FSampleList& profile) {
  std::vector<Point> points;
  for (const auto& s : profile.samples) points.push_back({s.distance, s.height, s.terrainType.type});
  return points;
}

// Lets gtest print a Point as (distance, height, terrain) when a comparison fails.
void PrintTo(const Point& p, std::ostream* os) {
  *os << "(" << p.distance << ", " << p.height << ", " << p.terrain << ")";
}

// Oslo, Drammen, Kongsberg and Bjørnstad; the back-to-back repeater Jonsknuten and the plane
// reflector Skoger.
class ProfileImport : public ::testing::Test {
 protected:
  // Every site starts at altitude 1.0, so a test can tell whether an import changed an end site's
  // altitude.
  void SetUp() override {
    for (const char* name : {"Oslo", "Drammen", "Kongsberg", "Bj\xC3\xB8rnstad"})
      project.Add(new MwNormalSite(name, 1.0, MwPosition()));
    project.Add(new MwBackToBackSite("Jonsknuten", 1.0, MwPosition()));
    project.Add(new MwPlaneReflectorSite("Skoger", 1.0, MwPosition()));
  }

  std::string Import(const std::string& text) {
    MessageList messages;
    convert.ImportProfiles(messages, text, project);
    return Joined(messages);
  }
  MwPath* Path(const std::string& name) { return project.GetPath(name); }
  // Looks the repeater path up by the repeater site's name. Null is returned when the path found
  // is not a repeater path.
  MwRepeaterPath* Repeater(const std::string& name) {
    return dynamic_cast<MwRepeaterPath*>(project.GetPath(name));
  }
  double Altitude(const std::string& site) { return project.GetSite(site)->altitude; }

  MwProject project;
  MwConvert convert;
};

TEST_F(ProfileImport, SampleLines) {
  struct Case {
    const char* line;
    Point sample;
  } cases[] = {
      {" 12.5 ; 230 ; f ", {12.5, 230.0, 2}},
      {"12.5;230", {12.5, 230.0, 9}},  // the missing letter repeats the height
      {"12.5", {12.5, 12.5, 9}},       // and a missing height the distance
      {"12.5;230;\tm\t", {12.5, 230.0, 4}},
      {"12.5;230;Forest", {12.5, 230.0, 9}},
      {"12.5 km;230 m;S;comment", {12.5, 230.0, 6}},
  };
  for (const Case& c : cases) {
    // The path is deleted before each case, so every import creates it afresh rather than
    // replacing it.
    project.Delete(Path("Oslo - Drammen"));
    const std::string messages =
        Import(Block("Oslo", "Drammen", "0;100;W\n" + std::string(c.line) + "\n20;150;G\n"));
    EXPECT_EQ(messages, "Number of read paths: 1 (1)\n") << c.line;
    ASSERT_TRUE(Path("Oslo - Drammen")) << c.line;
    EXPECT_EQ(Points(Path("Oslo - Drammen")->geo.grazingAngle.profile), std::vector<Point>{c.sample})
        << c.line;
  }
  // These values come from the last case: the distance of the final sample "20;150;G" gives the
  // path length, the first and last heights give the site altitudes, and the last letter G gives
  // Drammen's terrain type 1.
  EXPECT_EQ(Path("Oslo - Drammen")->geo.distance, 20.0);
  EXPECT_EQ(Altitude("Oslo"), 100.0);
  EXPECT_EQ(Altitude("Drammen"), 150.0);
  EXPECT_EQ(project.GetSite("Drammen")->terrainType.type, 1);
}

TEST_F(ProfileImport, TerrainLetters) {
  // The letter at index i gives terrain i, in upper or lower case. For example 'F' at index 2
  // gives type 2.
  const char* letters = "WGFTMASRBO";
  std::string samples = "0;100\n";
  for (int i = 0; i < 10; ++i) {
    samples += std::to_string(i + 1) + ";100;" + letters[i] + "\n";
    samples += std::to_string(i + 1) + ";200;" + char(std::tolower(letters[i])) + "\n";
  }
  // "X" is no known letter and gives 9. The first and last samples are not stored, so 20 letter
  // samples plus X make 21 points.
  samples += "12;100;X\n20;100\n";
  Import(Block("Oslo", "Drammen", samples));
  const auto points = Points(Path("Oslo - Drammen")->geo.grazingAngle.profile);
  ASSERT_EQ(points.size(), 21u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(points[2 * i].terrain, i) << letters[i];
    EXPECT_EQ(points[2 * i + 1].terrain, i) << letters[i];
  }
  EXPECT_EQ(points[20].terrain, 9);
}

TEST_F(ProfileImport, AnEmptyLineInTheProfileIsNoSample) {
  // Empty lines and lines of only blanks and tabs are skipped, so just the one sample between the
  // end samples is stored.
  EXPECT_EQ(Import(Block("Oslo", "Drammen", "0;100;W\n\n   \t\n10;120;F\n20;150;G\n")),
            "Number of read paths: 1 (1)\n");
  EXPECT_EQ(Points(Path("Oslo - Drammen")->geo.grazingAngle.profile), (std::vector<Point>{{10.0, 120.0, 2}}));
  EXPECT_EQ(Altitude("Oslo"), 100.0);
}

TEST_F(ProfileImport, ObstaclesAndTheirUnits) {
  struct Case {
    const char* line;
    double distance, width, objectHeight;
    std::int32_t terrain;
    bool single;
  } cases[] = {
      {"[BUILDING] 2.0; 15; 20", 2.0, 0.015, 20.0, 8, true},
      {"[TREE] 5;8;12", 5.0, 0.008, 12.0, 2, true},
      {"  [BUILD_UP_AREA] 6 ; 0.5 ; 10", 6.0, 0.5, 10.0, 8, false},
      {"[FOREST] 3; 1.5; 18", 3.0, 1.5, 18.0, 2, false},
      {"[FOREST] 3; 1.5; 18 [TREE]", 3.0, 1.5, 18.0, 2, false},
  };
  for (const Case& c : cases) {
    project.Delete(Path("Oslo - Drammen"));
    Import(Block("Oslo", "Drammen", "0;100\n20;150\n", std::string(c.line) + "\n"));
    ASSERT_TRUE(Path("Oslo - Drammen")) << c.line;
    const FSampleList& profile = Path("Oslo - Drammen")->geo.grazingAngle.profile;
    ASSERT_EQ(profile.objects.size(), 1u) << c.line;
    const FSampleObject& o = *profile.objects.front();
    EXPECT_EQ(o.distance, c.distance) << c.line;
    // Dividing a width in metres by 1000 need not be exact in floating point, hence the tolerant
    // comparison.
    EXPECT_DOUBLE_EQ(o.width, c.width) << c.line;
    EXPECT_EQ(o.objectHeight, c.objectHeight) << c.line;
    EXPECT_EQ(o.height, 0.0) << c.line;
    EXPECT_EQ(o.terrainType.type, c.terrain) << c.line;
    EXPECT_EQ(o.single, c.single) << c.line;
  }
}

TEST_F(ProfileImport, AFaultyBlockIsReportedAndChangesNothing) {
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      {Block("Oslo", "Drammen", "0.1;100\n20;150\n"), "ERROR: First sample in profile must be zero"},
      {Block("Oslo", "Drammen", "0;100\n"), "Profile must at least contain 2 samples"},
      {Block("Oslo", "Hamar", "0;100\n20;150\n"), "ERROR: Did not find site Hamar in project"},
      {Block("Skoger", "Jonsknuten", "0;100\n20;150\n"), "Can not connect passive repeaters"},
      {Block("Oslo", "Oslo", "0;100\n20;150\n"), "ERROR: Site A and site B are the same site Oslo"},
      {"[PATH_BEGIN]\n" + Site("B", "Drammen") + "[PROFILE_BEGIN]\n0;1\n1;1\n[PROFILE_END]\n[PATH_END]\n",
       "ERROR: Missing site A in path above line number: 11"},
      {"[PATH_BEGIN]\n" + Site("A", "Oslo") + "[PATH_END]\n",
       "ERROR: Missing site B in path above line number: 7"},
      {"[PATH_BEGIN]\n" + Site("A", "Oslo") + Site("B", "Drammen") + "[PATH_END]\n",
       "ERROR: Missing profile in path above line number: 12"},
      {"[PATH_BEGIN]\n[SITE_A_BEGIN]\n[LATITUDE] 1\n[LONGITUDE] 1\n[SITE_A_END]\n[PATH_END]\n",
       "ERROR: Missing name for site in path above line number: 5"},
      {"[PATH_BEGIN]\n[SITE_A_BEGIN]\n[NAME] Oslo\n[LONGITUDE] 1\n[SITE_B_END]\n[PATH_END]\n",
       "ERROR: Missing latitude for site in path above line number: 5"},
      {"[PATH_BEGIN]\n[SITE_A_BEGIN]\n[NAME] Oslo\n[LATITUDE] 1\n[SITE_A_END]\n[PATH_END]\n",
       "ERROR: Missing longitude for site in path above line number: 5"},
      {Block("Oslo", "Drammen", "0;100\n7;abc\n20;150\n"),
       "ERROR: Invalid number \"abc\" for the height in line number: 14"},
      {Block("Oslo", "Drammen", "0;100\n20;150\n", "[FOREST] 3; wide; 18\n"),
       "ERROR: Invalid number \"wide\" for the width in line number: 16"},
      // A number field is one number: no decimal comma, no words, nothing that is not finite.
      {Block("Oslo", "Drammen", "0;100\n10,16;120\n20;150\n"),
       "ERROR: Invalid number \"10,16\" for the distance in line number: 14"},
      {Block("Oslo", "Drammen", "0;100\n7;37,5\n20;150\n"),
       "ERROR: Invalid number \"37,5\" for the height in line number: 14"},
      {Block("Oslo", "Drammen", "0;100\n7;nan\n20;150\n"),
       "ERROR: Invalid number \"nan\" for the height in line number: 14"},
      {Block("Oslo", "Drammen", "0;100\n20;150\n", "[BUILDING] 5; 20 km; 30\n"),
       "ERROR: Invalid number \"20 km\" for the width in line number: 16"},
      // Distances outside the path.
      {Block("Oslo", "Drammen", "0;100\n100000000;150\n"),
       "ERROR: Sample outside 0 to 1000 km in line number: 14"},
      {Block("Oslo", "Drammen", "0;100\n0;120\n"),
       "ERROR: Profile of 0 km length in path above line number: 16"},
      {Block("Oslo", "Drammen", "0;100\n20;150\n", "[FOREST] 25; 1; 18\n"),
       "ERROR: Obstacle beyond the end of the profile in line number: 16"},
      {Block("Oslo", "Drammen", "0;100\n20;150\n", "[FOREST] 19.5 km; 1 km; 18 m\n"),
       "ERROR: Obstacle beyond the end of the profile in line number: 16"},
      {Block("Oslo", "Drammen", "0;100\n20;150\n", "[FOREST] 5; 1; 18\n[TREE] 900; 1; 9\n"),
       "ERROR: Obstacle beyond the end of the profile in line number: 17"},
      {Block("Oslo", "Drammen", "0;100\n20;150\n", "[BUILDING] -1; 20; 30\n"),
       "ERROR: Negative start, width or height of an obstacle in line number: 16"},
      {Block("Oslo", "Drammen", "0;100\n20;150\n", "[TREE] 5; -3; 10\n"),
       "ERROR: Negative start, width or height of an obstacle in line number: 16"},
      {Block("Oslo", "Drammen", "0;100\n20;150\n", "[FOREST] 5; 1; -18\n"),
       "ERROR: Negative start, width or height of an obstacle in line number: 16"},
      // A file that ends inside a block: the part read is not the whole profile.
      {"[PATH_BEGIN]\n" + Site("A", "Oslo") + Site("B", "Drammen") + "[PROFILE_BEGIN]\n0;100\n20;1",
       "ERROR: Missing [PROFILE_END] in profile beginning at line number: 12"},
      {"[PATH_BEGIN]\n" + Site("A", "Oslo") + Site("B", "Drammen") +
           "[PROFILE_BEGIN]\n0;100\n20;150\n[PROFILE_END]\n",
       "ERROR: Missing [PATH_END] in path beginning at line number: 1"},
      {"[PATH_BEGIN]\n[SITE_A_BEGIN]\n[NAME] Oslo\n[PATH_END]\n",
       "ERROR: Missing [SITE_A_END] or [SITE_B_END] in site beginning at line number: 2"},
  };
  // The fixture's project is shared by all cases, which works only because no case may store
  // anything.
  for (const Case& c : cases) {
    EXPECT_EQ(Import(c.text), std::string(c.message) + "\nNumber of read paths: 0 (1)\n") << c.text;
    EXPECT_EQ(project.GetNumberOfPaths(), 0) << c.message;
    EXPECT_EQ(Altitude("Oslo"), 1.0) << c.message;
    EXPECT_EQ(Altitude("Drammen"), 1.0) << c.message;
  }
}

TEST_F(ProfileImport, ABlockCutShortByTheNextPathLeavesTheNextPathReadable) {
  const std::string text = "[PATH_BEGIN]\n" + Site("A", "Oslo") + "[PROFILE_BEGIN]\n0;100\n" +
                           Block("Drammen", "Kongsberg", "0;300\n30;250\n") + "lines after the last block\n";
  EXPECT_EQ(
      Import(text),
      "ERROR: Missing [PROFILE_END] in profile beginning at line number: 7\nNumber of read paths: 1 (2)\n");
  EXPECT_TRUE(Path("Drammen - Kongsberg"));
  EXPECT_EQ(project.GetNumberOfPaths(), 1);
}

TEST_F(ProfileImport, TheSamePathTwiceReplacesItsProfile) {
  Import(Block("Oslo", "Drammen", "0;100\n10;50\n20;150\n"));
  // Importing the same path again replaces its profile, distance and end altitudes, and adds no
  // second path.
  EXPECT_EQ(Import(Block("Oslo", "Drammen", "0;110\n5;60;W\n25;160\n")), "Number of read paths: 1 (1)\n");
  EXPECT_EQ(project.GetNumberOfPaths(), 1);
  EXPECT_EQ(Path("Oslo - Drammen")->geo.distance, 25.0);
  EXPECT_EQ(Points(Path("Oslo - Drammen")->geo.grazingAngle.profile), (std::vector<Point>{{5.0, 60.0, 0}}));
}

TEST_F(ProfileImport, APathListedTheOtherWayIsNotTakenForANewOne) {
  Import(Block("Oslo", "Drammen", "0;100\n10;50\n20;150\n"));
  // Reversed order names the same path. It is refused, and neither the stored profile nor
  // Drammen's altitude changes.
  EXPECT_EQ(Import(Block("Drammen", "Oslo", "0;300\n10;50\n20;400\n")),
            "ERROR: Profile of Drammen - Oslo not read: the project has the path Oslo - Drammen in the other "
            "direction\n"
            "Number of read paths: 0 (1)\n");
  EXPECT_EQ(project.GetNumberOfPaths(), 1);
  EXPECT_EQ(Altitude("Drammen"), 150.0);
  EXPECT_EQ(Points(Path("Oslo - Drammen")->geo.grazingAngle.profile), (std::vector<Point>{{10.0, 50.0, 9}}));
}

TEST_F(ProfileImport, TheFirstPathTemplateKeepsTheImportedProfile) {
  Import(Block("Oslo", "Drammen", "0;100\n10;50\n20;150\n"));
  Path("Oslo - Drammen")->system.frequency.frequency = 13.0;
  project.useFirstPathAsTemplate = true;
  // The template passes on the first path's frequency, while the distance and profile come from
  // the file.
  Import(Block("Drammen", "Kongsberg", "0;150\n12;90;F\n30;250\n"));
  MwPath* path = Path("Drammen - Kongsberg");
  ASSERT_TRUE(path);
  EXPECT_EQ(path->system.frequency.frequency, 13.0);  // the template took effect
  EXPECT_EQ(path->geo.distance, 30.0);
  EXPECT_EQ(Points(path->geo.grazingAngle.profile), (std::vector<Point>{{12.0, 90.0, 2}}));
}

TEST_F(ProfileImport, RepeaterLegsFromEitherSide) {
  // Towards the repeater: a new back-to-back path with the profile in leg A.
  EXPECT_EQ(Import(Block("Oslo", "Jonsknuten", "0;500\n1;300;F\n4;200;W\n5;800;G\n")),
            "Number of read paths: 1 (1)\n");
  MwRepeaterPath* path = Repeater("Jonsknuten");
  ASSERT_TRUE(dynamic_cast<MwBackToBackPath*>(path));
  EXPECT_EQ(path->siteAName, "Oslo");
  EXPECT_EQ(path->geoA.distance, 5.0);
  EXPECT_EQ(Points(path->geoA.grazingAngle.profile), (std::vector<Point>{{1.0, 300.0, 2}, {4.0, 200.0, 0}}));
  EXPECT_EQ(Altitude("Jonsknuten"), 800.0);

  // From the repeater: leg B, and the path's open end becomes Drammen.
  EXPECT_EQ(Import(Block("Jonsknuten", "Drammen", "0;800\n3;400;T\n7;150\n")),
            "Number of read paths: 1 (1)\n");
  EXPECT_EQ(project.GetNumberOfPaths(), 1);
  EXPECT_EQ(path->siteBName, "Drammen");
  EXPECT_EQ(path->geoB.distance, 7.0);
  EXPECT_EQ(Points(path->geoB.grazingAngle.profile), (std::vector<Point>{{3.0, 400.0, 3}}));

  // Leg A again, listed from the repeater: stored from site A, each stretch with its own ground.
  EXPECT_EQ(Import(Block("Jonsknuten", "Oslo", "0;800\n1;200;G\n4;300;W\n5;500;F\n")),
            "Number of read paths: 1 (1)\n");
  EXPECT_EQ(Points(path->geoA.grazingAngle.profile), (std::vector<Point>{{1.0, 300.0, 2}, {4.0, 200.0, 0}}));
  EXPECT_EQ(Altitude("Oslo"), 500.0);

  // A repeater path that already joins two other sites keeps them.
  EXPECT_EQ(
      Import(Block("Kongsberg", "Jonsknuten", "0;300\n6;800\n")),
      "ERROR: Repeater path Oslo - Drammen does not end at site Kongsberg\nNumber of read paths: 0 (1)\n");
  EXPECT_EQ(path->siteAName, "Oslo");
}

TEST_F(ProfileImport, BothLegsListedTowardsTheRepeater) {
  // The first block creates a plane-reflector path with Drammen as A. The second, also listed
  // towards the repeater, becomes leg B and is mirrored. Its samples at 1 and 4 become samples at
  // 4 and 1, taking the letters G and W of the stretches they now end.
  Import(Block("Drammen", "Skoger", "0;150\n2;120;A\n4;200\n") +
         Block("Oslo", "Skoger", "0;500\n1;300;F\n4;200;W\n5;800;G\n"));
  MwRepeaterPath* path = Repeater("Skoger");
  ASSERT_TRUE(dynamic_cast<MwPlaneReflectorPath*>(path));
  EXPECT_EQ(project.GetNumberOfPaths(), 1);
  EXPECT_EQ(path->siteAName, "Drammen");
  EXPECT_EQ(Points(path->geoA.grazingAngle.profile), (std::vector<Point>{{2.0, 120.0, 5}}));
  EXPECT_EQ(path->siteBName, "Oslo");
  EXPECT_EQ(path->geoB.distance, 5.0);
  EXPECT_EQ(Points(path->geoB.grazingAngle.profile), (std::vector<Point>{{1.0, 200.0, 1}, {4.0, 300.0, 0}}));
}

TEST_F(ProfileImport, ASiteNameWrittenInWindows1252IsFound) {
  // The file's name is not valid UTF-8. It is taken as Windows-1252 and matched with the UTF-8
  // project name.
  EXPECT_EQ(Import(Block("Oslo", "Bj\xF8rnstad", "0;100\n20;150\n")), "Number of read paths: 1 (1)\n");
  EXPECT_TRUE(Path("Oslo - Bj\xC3\xB8rnstad"));
}

TEST_F(ProfileImport, TheJobReadsAFileAndReportsOneThatCannotBeOpened) {
  ScratchFolder folder;
  // CRLF line ends and a leading empty line must not hinder reading.
  WriteText(folder / "profiles.apr", "\r\n" + Block("Oslo", "Drammen", "0;100\r\n20;150\r\n"));
  MessageList messages;
  EXPECT_TRUE(convert.Sendivo_ASCII(messages, folder / "profiles.apr", project));
  EXPECT_EQ(Joined(messages), "Number of read paths: 1 (1)\n");
  // The job clears the messages first, so only the open failure with the full path remains.
  EXPECT_FALSE(convert.Sendivo_ASCII(messages, folder / "none.apr", project));
  EXPECT_EQ(Joined(messages), "ERROR: Could not open " + (folder / "none.apr").string() + "\n");
}

}  // namespace
