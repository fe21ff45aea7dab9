// The DAZIZE import: project texts, sites and their hemispheres, paths with antennas and patterns.
#include <gtest/gtest.h>

#include <vector>

#include "objects/MwConvert.h"
#include "objects/MwProject.h"
#include "objects/tests/ConvertTestFiles.h"

namespace {

using convert_test::Joined;

// Lines 1 to 8 and one line per site.
std::string Sites(const std::vector<std::string>& sites, const std::string& count = "") {
  std::string text = "Ringerike KN\nheader 2\nheader 3\nheader 4\nheader 5\nheader 6\n" +
                     (count.empty() ? std::to_string(sites.size()) : count) + " sites\nLON LAT EW NS NAME\n";
  // Each site line has the fields LON LAT EW NS NAME.
  for (const std::string& site : sites) text += site + "\n";
  return text;
}

// One path: the site numbers, antenna A with two patterns (the second with one value too many),
// antenna B without patterns, four unused lines.
std::string Path(const std::string& numbers) {
  return numbers +
         "\n"
         "PAR-18 41.2\n20 5 10 0\n40 30 35 0\n5 10 0\n25 30 45 0\n"
         "PAR-12 37.5\n0\n0\n0\n0\n"
         "unused\nunused\nunused\nunused\n";
}

std::string Paths(const std::vector<std::string>& paths) {
  // The path count comes first, on the line after the last site.
  std::string text = std::to_string(paths.size()) + "\n";
  for (const std::string& numbers : paths) text += Path(numbers);
  return text;
}

// The three sites use upper- and lower-case hemisphere letters and a west/south pair, so the
// letters' signs are exercised in one import.
const std::vector<std::string> kSites = {"10.6692 59.9847 E N Oslo", "10.1419 59.7275 e n Drammen",
                                         "43.1729 22.9068 W S Rio"};

// The project and converter live for the whole test, so a second Import sees the sites and paths
// of the first.
class DazizeImport : public ::testing::Test {
 protected:
  // Returns every message of one import joined into one text. This lets a test compare the whole
  // report at once.
  std::string Import(const std::string& text) {
    MessageList messages;
    convert.ImportDAZIZE(messages, text, project);
    return Joined(messages);
  }

  MwProject project;
  // The failures counter holds the failures of the latest import only. In the loops below one
  // converter imports several times and each case still expects 1.
  MwConvert convert;
};

// Flattens a pattern into (angle, value) pairs, so a whole pattern can be compared with one
// EXPECT_EQ.
std::vector<std::pair<double, double>> Samples(const MwRadiationPattern& pattern) {
  std::vector<std::pair<double, double>> samples;
  for (const auto& s : pattern.samples()) samples.emplace_back(s->angle, s->value);
  return samples;
}

TEST_F(DazizeImport, SitesPathsAntennasAndPatterns) {
  // Each path gets a warning and is still read, and failures stays 0, so a warning is not counted
  // as a failure.
  EXPECT_EQ(Import(Sites(kSites) + Paths({"1 2", "2 3"})),
            "Project: Ringerike\n"
            "Number of sites: 3\n"
            "Read site: Oslo\n"
            "Read site: Drammen\n"
            "Read site: Rio\n"
            "Number of paths: 2\n"
            "Warning for path: Oslo - Drammen. Incorrect parallel radiation pattern for second antenna\n"
            "Read path: Oslo - Drammen\n"
            "Warning for path: Drammen - Rio. Incorrect parallel radiation pattern for second antenna\n"
            "Read path: Drammen - Rio\n");
  EXPECT_EQ(convert.failures, 0u);
  EXPECT_EQ(project.projectData.projectName, "Ringerike");
  EXPECT_EQ(project.projectData.signature, "KN");

  // Imported sites get altitude 0 and the datum "GRS 1980". The degrees and minutes are derived
  // from the decimal value: 59.9847 gives 59 degrees and 0.9847 × 60 = 59.08, truncated to 59
  // minutes.
  const MwSite* oslo = project.GetSite("Oslo");
  ASSERT_TRUE(dynamic_cast<const MwNormalSite*>(oslo));
  EXPECT_EQ(oslo->altitude, 0.0);
  EXPECT_EQ(oslo->position.longitude, 10.6692);
  EXPECT_EQ(oslo->position.latitude, 59.9847);
  EXPECT_EQ(oslo->position.datum.datumName, "GRS 1980");
  EXPECT_EQ(oslo->position.latDeg, 59u);
  EXPECT_EQ(oslo->position.latMin, 59u);

  ASSERT_EQ(project.GetNumberOfPaths(), 2);
  const MwPath* path = project.GetPath(0u);
  EXPECT_TRUE(dynamic_cast<const MwNormalPath*>(path));
  EXPECT_EQ(path->siteAName, "Oslo");
  EXPECT_EQ(path->siteBName, "Drammen");
  EXPECT_EQ(path->antennaA.typeName, "PAR-18");
  EXPECT_EQ(path->antennaA.gain, 41.2);
  // Values go to the angles in angle order; a value past the last angle is dropped.
  using Pairs = std::vector<std::pair<double, double>>;
  EXPECT_EQ(Samples(path->antennaA.pattern1), (Pairs{{5, 40}, {10, 30}, {20, 35}}));
  EXPECT_EQ(Samples(path->antennaA.pattern2), (Pairs{{5, 25}, {10, 30}}));
  EXPECT_EQ(path->antennaB.typeName, "PAR-12");
  EXPECT_EQ(path->antennaB.pattern1.Count(), 0u);
  // A path's name is "site A - site B", in the order of the site numbers in the file.
  EXPECT_EQ(project.GetPath(1u)->name(), "Drammen - Rio");
}

TEST_F(DazizeImport, HemisphereLettersGiveTheSigns) {
  // A case with longitude 0 marks an error case, in which no site may be created.
  struct Case {
    const char* line;
    double longitude, latitude;
    const char* message;
  } cases[] = {
      {"10.5 59.5 E N A", 10.5, 59.5, "Read site: A"},
      {"10.5 59.5 w n A", -10.5, 59.5, "Read site: A"},
      {"43.25 22.5 W S A", -43.25, -22.5, "Read site: A"},
      {"151.25 33.75 e s A", 151.25, -33.75, "Read site: A"},
      {"10.5 59.5 X N A", 0, 0, "ERROR on line 9. Expected the hemisphere letters E or W and N or S"},
      {"10.5 59.5 EAST N A", 0, 0, "ERROR on line 9. Expected the hemisphere letters E or W and N or S"},
      {"10.5 59.5 N E A", 0, 0, "ERROR on line 9. Expected the hemisphere letters E or W and N or S"},
      {"190 59.5 E N A", 0, 0, "ERROR on line 9. Expected longitude and latitude in decimal degrees"},
      {"ten 59.5 E N A", 0, 0, "ERROR on line 9. Expected longitude and latitude in decimal degrees"},
      {"10.5 59.5 E N", 0, 0, "ERROR on line 9. Expected a site name"},
  };
  // Each case uses a fresh project, so site "A" from an earlier case cannot hide a failure. The
  // converter is shared across cases.
  for (const Case& c : cases) {
    MwProject fresh;
    MessageList messages;
    // The trailing "0" is a path count of zero, so the import ends after the one site.
    convert.ImportDAZIZE(messages, Sites({c.line}) + "0\n", fresh);
    // Message 0 is the project and message 1 the site count, so message 2 is the site's own
    // outcome.
    EXPECT_EQ(messages.GetString(2), c.message) << c.line;
    const MwSite* site = fresh.GetSite("A");
    EXPECT_EQ(site != nullptr, c.longitude != 0) << c.line;
    if (!site) continue;
    EXPECT_EQ(site->position.longitude, c.longitude) << c.line;
    EXPECT_EQ(site->position.latitude, c.latitude) << c.line;
  }
}

TEST_F(DazizeImport, SiteNumbersCountTheSitesOfTheFile) {
  // These project sites come before the file's sites in the project. Site numbers still refer to
  // positions in the file, so "1 2" is Oslo - Drammen.
  project.Add(new MwNormalSite("Bergen"));
  project.Add(new MwNormalSite("Troms\xC3\xB8"));
  Import(Sites(kSites) + Paths({"1 2"}));
  ASSERT_EQ(project.GetNumberOfPaths(), 1);
  EXPECT_EQ(project.GetPath(0u)->name(), "Oslo - Drammen");
}

TEST_F(DazizeImport, ImportingTwiceAddsNothingTwice) {
  Import(Sites(kSites) + Paths({"1 2"}));
  // The reversed path "2 1" counts as the path already imported. It is rejected after its warning,
  // and this is the import's only failure.
  EXPECT_EQ(Import(Sites(kSites) + Paths({"2 1"})),
            "Project: Ringerike\n"
            "Number of sites: 3\n"
            "Site already in project: Oslo\n"
            "Site already in project: Drammen\n"
            "Site already in project: Rio\n"
            "Number of paths: 1\n"
            "Warning for path: Drammen - Oslo. Incorrect parallel radiation pattern for second antenna\n"
            "ERROR: Path already in project: Drammen - Oslo\n");
  EXPECT_EQ(convert.failures, 1u);
  EXPECT_EQ(project.GetNumberOfSites(), 3);
  EXPECT_EQ(project.GetNumberOfPaths(), 1);
}

TEST_F(DazizeImport, APathWithoutTwoSitesIsSkippedAndTheNextOneRead) {
  const std::string messages =
      Import(Sites({kSites[0], "x y E N Bad", kSites[1]}) + Paths({"1 2", "1 1", "0 x", "1 3"}));
  EXPECT_NE(messages.find("ERROR on line 10. Expected longitude and latitude in decimal degrees\n"),
            std::string::npos);
  EXPECT_NE(messages.find("ERROR on line 13. Expected to find a site reference number\n"), std::string::npos)
      << messages;
  EXPECT_NE(messages.find("ERROR on line 28. Expected two different sites\n"), std::string::npos) << messages;
  EXPECT_NE(messages.find("ERROR on line 43. Expected to find a site reference number\n"), std::string::npos)
      << messages;
  EXPECT_NE(messages.find("Read path: Oslo - Drammen\n"), std::string::npos) << messages;
  EXPECT_EQ(project.GetNumberOfPaths(), 1);
  EXPECT_EQ(convert.failures, 4u);
}

TEST_F(DazizeImport, TheEndOfTheFileEndsTheImportWhateverTheCounts) {
  struct Case {
    std::string text;
    const char* last;
    int sites, paths;
  } cases[] = {
      {"", "ERROR: Unexpected end of file after line 0", 0, 0},
      {"Ringerike KN\nheader 2\n", "ERROR: Unexpected end of file after line 2", 0, 0},
      {Sites(kSites, "2147483647"), "ERROR: Unexpected end of file after line 11", 3, 0},
      {Sites(kSites, "99999999999999999999"),
       "ERROR on line 7. Expected the number of sites, not \"99999999999999999999\"", 0, 0},
      {Sites(kSites, "-1"), "ERROR on line 7. Expected the number of sites, not \"-1\"", 0, 0},
      {Sites(kSites) + "1000000000\n" + Path("1 2"), "ERROR: Unexpected end of file after line 27", 3, 1},
      {Sites(kSites) + "2\n" + Path("1 2").substr(0, 20), "ERROR: Unexpected end of file after line 15", 3,
       0},
      {Sites(kSites) + "-5\n" + Path("1 2"), "ERROR on line 12. Expected the number of paths, not \"-5\"", 3,
       0},
  };
  // Each case checks only the last message and what stayed in a fresh project. Whatever was read
  // before the file ended is kept.
  for (const Case& c : cases) {
    MwProject fresh;
    MessageList messages;
    convert.ImportDAZIZE(messages, c.text, fresh);
    EXPECT_EQ(messages.GetString(messages.GetCount() - 1), c.last) << c.text;
    EXPECT_EQ(fresh.GetNumberOfSites(), c.sites) << c.text;
    EXPECT_EQ(fresh.GetNumberOfPaths(), c.paths) << c.text;
  }
}

// A gain or pattern entry that is not one number skips its path, which is read to its end, so
// that the next path is read as it should.
TEST_F(DazizeImport, ANumberThatIsNoNumberSkipsItsPath) {
  struct Case {
    std::string from, to;
    const char* message;
  } cases[] = {
      {"PAR-18 41.2", "PAR-18 41,2",
       "ERROR on line 14. Expected a number for the antenna gain, not \"41,2\""},
      {"PAR-18 41.2", "PAR-18 forty-one",
       "ERROR on line 14. Expected a number for the antenna gain, not \"forty-one\""},
      {"20 5 10 0", "20 nan 10 0", "ERROR on line 15. Expected a number for the pattern angle, not \"nan\""},
      {"40 30 35 0", "40 inf 35 0", "ERROR on line 16. Expected a number for the pattern value, not \"inf\""},
  };
  for (const Case& c : cases) {
    std::string faulty = Path("1 2");
    // Only the first occurrence is replaced, which lies in antenna A of the faulty path.
    faulty.replace(faulty.find(c.from), c.from.size(), c.to);
    MwProject fresh;
    MessageList messages;
    // The faulty path is followed by a good one. The good one must still be read, so the faulty
    // one must have been consumed to its last line.
    convert.ImportDAZIZE(messages, Sites(kSites) + "2\n" + faulty + Path("2 3"), fresh);
    const std::string text = Joined(messages);
    EXPECT_NE(text.find(std::string(c.message) + "\n"), std::string::npos) << text;
    EXPECT_FALSE(fresh.GetPath("Oslo - Drammen")) << c.to;
    EXPECT_TRUE(fresh.GetPath("Drammen - Rio")) << c.to;
    EXPECT_EQ(convert.failures, 1u) << c.to;
  }
}

// UTF-16 and UTF-32 files, as Windows programs write them, are read as text.
TEST_F(DazizeImport, WideTextFilesAreDecoded) {
  const std::string text = Sites(kSites) + Paths({"1 2"});
  // The two texts start with the UTF-16 little-endian and UTF-32 big-endian byte-order marks. The
  // text is ASCII, so each byte becomes one code unit padded with zero bytes on the proper side.
  std::string utf16 = "\xFF\xFE", utf32 = std::string("\0\0\xFE\xFF", 4);
  for (char c : text) {
    utf16 += c, utf16 += '\0';
    utf32 += std::string(3, '\0'), utf32 += c;
  }
  for (const std::string& bytes : {utf16, utf32}) {
    MwProject fresh;
    MessageList messages;
    convert.ImportDAZIZE(messages, bytes, fresh);
    EXPECT_EQ(fresh.projectData.projectName, "Ringerike");
    EXPECT_EQ(fresh.GetNumberOfSites(), 3);
    EXPECT_TRUE(fresh.GetPath("Oslo - Drammen"));
    EXPECT_EQ(convert.failures, 0u) << Joined(messages);
  }
}

TEST_F(DazizeImport, TheFirstPathTemplateKeepsTheImportedAntennas) {
  Import(Sites(kSites) + Paths({"1 2"}));
  // These changes to the first path show what a template passes on. The antenna height should
  // carry over, while the type names must come from the file.
  project.GetPath(0u)->antennaA.height = 30.0;
  project.GetPath(0u)->antennaB.typeName = "Template antenna";
  project.useFirstPathAsTemplate = true;
  Import(Sites(kSites) + Paths({"2 3"}));
  const MwPath* path = project.GetPath(1u);
  ASSERT_TRUE(path);
  EXPECT_EQ(path->antennaA.height, 30.0);  // from the template
  EXPECT_EQ(path->antennaA.typeName, "PAR-18");
  // The template's antenna B type is overwritten by the imported "PAR-12".
  EXPECT_EQ(path->antennaB.typeName, "PAR-12");
}

TEST_F(DazizeImport, AFileThatCannotBeOpened) {
  MessageList messages;
  // The file-taking entry point returns false and reports the path when the file cannot be opened.
  EXPECT_FALSE(convert.DAZIZE(messages, "/nonexistent/exchange.txt", project));
  EXPECT_EQ(Joined(messages), "ERROR: Could not open /nonexistent/exchange.txt\n");
}

}  // namespace
