// The report file: every page of every family, each followed by a form feed, the families in
// their fixed order, and a page that cannot be produced stopping the file with its text.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ProfileFixtures.h"
#include "ReportFixtures.h"
#include "gfx/reports/MwGfxLinkPerformance.h"
#include "gfx/reports/MwGfxPathPerformance.h"
#include "gfx/reports/MwReportFile.h"
#include "platform/XMsg.h"

namespace {

class ReportFile : public ::testing::Test {
 protected:
  void SetUp() override {
    fixtures::Heading(project);
    project.projectData.generateReturnPath = 1;
    MwNormalPath* path = fixtures::AddNormalPath(project);
    fixtures::AddBackToBackPath(project);
    auto* link = new MwLink;
    link->Add(path);
    project.Add(link);
  }

  std::string file(const std::vector<std::string>& families = {}) {
    std::ostringstream out;
    WriteReportFile(out, project, preferences, families);
    return out.str();
  }

  // The page as its report shows it, followed by a form feed.
  template <class Report>
  std::string filePage(int n) {
    Report report(project);
    report.SetPreferences(&preferences);
    return fixtures::Page(report, n) + "\f";
  }

  // The four pages of a leg, each followed by a form feed: profile analysis, reflections over
  // tilted terrain and without, effectiveness of space diversity.
  std::string legPages(int n) {
    using profile_fixtures::Kind;
    std::string pages;
    for (const Kind kind : {Kind::Profile, Kind::Tilted, Kind::NotTilted, Kind::SpaceDiv})
      pages += profile_fixtures::Page(project, n, kind) + "\f";
    return pages;
  }

  MwProject project;
  MwPreferences preferences = fixtures::Preferences();
};

TEST_F(ReportFile, EveryPageOfEveryFamilyInFileOrder) {
  const std::string paths = filePage<MwGfxPathPerformance>(1) + filePage<MwGfxPathPerformance>(2) +
                            filePage<MwGfxPathPerformance>(3) + filePage<MwGfxPathPerformance>(4);
  // Leg by leg: the normal path, then legs A and B of the back-to-back path.
  const std::string profiles = legPages(1) + legPages(2) + legPages(3);
  const std::string links = filePage<MwGfxLinkPerformance>(1);
  const struct {
    std::vector<std::string> families;
    std::string expected;
  } cases[] = {
      {{}, paths + profiles + links},
      {{"link", "profile", "path"}, paths + profiles + links},
      {{"path", "link"}, paths + links},
      {{"link", "path"}, paths + links},
      {{"path"}, paths},
      {{"profile"}, profiles},
      {{"link"}, links},
  };
  for (const auto& c : cases) EXPECT_EQ(file(c.families), c.expected) << c.families.size();
}

TEST_F(ReportFile, PagesAreNumberedAsTheReportsNumberThem) {
  std::vector<std::string> tables;
  std::istringstream in(file());
  for (std::string line; std::getline(in, line);)
    if (const auto at = line.find("Table "); at != std::string::npos) tables.push_back(line.substr(at + 6));
  EXPECT_EQ(tables, (std::vector<std::string>{"5.1", "5.1.R", "5.2", "5.2.R", "3.1", "4.1.1", "4.1.2",
                                              "4.1.3", "3.2.A", "4.2.A.1", "4.2.A.2", "4.2.A.3", "3.2.B",
                                              "4.2.B.1", "4.2.B.2", "4.2.B.3", "6.1"}));
  const std::string text = file();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 17);
  EXPECT_EQ(text.back(), '\f');
  EXPECT_EQ(text.find("Brannick"), std::string::npos) << "the preferences' company name heads the pages";
}

TEST_F(ReportFile, FamiliesInFileOrder) {
  std::vector<std::string> names;
  for (const MwReportFamily& family : MwReportFamilies()) names.push_back(family.name);
  EXPECT_EQ(names, (std::vector<std::string>{"path", "profile", "link"}));
  EXPECT_EQ(FindReportFamily("profile"), &MwReportFamilies()[1]);
  EXPECT_EQ(FindReportFamily("link"), &MwReportFamilies()[2]);
  EXPECT_EQ(FindReportFamily("all"), nullptr);
  EXPECT_EQ(FindReportFamily(""), nullptr);
}

TEST(ReportFileOfAnEmptyProject, HasNoPages) {
  MwProject project;
  std::ostringstream out;
  WriteReportFile(out, project, MwPreferences());
  EXPECT_EQ(out.str(), "");
}

TEST_F(ReportFile, APageThatCannotBeProducedStopsTheFile) {
  project.GetPath(1u)->siteBName = "Bergen";
  std::ostringstream out;
  try {
    WriteReportFile(out, project, preferences);
    ADD_FAILURE() << "no failure";
  } catch (const XMsg& error) {
    EXPECT_EQ(error.why(), "Site A or B not defined");
  }
  EXPECT_EQ(out.str(), filePage<MwGfxPathPerformance>(1) + filePage<MwGfxPathPerformance>(2));
}

}  // namespace
