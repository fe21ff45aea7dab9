#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "cli/Command.h"
#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"
#include "platform/Files.h"
#include "platform/XMsg.h"

namespace {

const CliCommand& Info() {
  const auto& commands = CliCommands();
  const auto it = std::find_if(commands.begin(), commands.end(),
                               [](const CliCommand& c) { return c.name == std::string("info"); });
  EXPECT_NE(it, commands.end());
  return *it;
}

class InfoCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file = std::filesystem::temp_directory_path() / ("sendivo-info-" + std::to_string(::getpid()) + ".mw");
  }
  void TearDown() override { std::filesystem::remove(file); }
  std::filesystem::path file;
};

TEST_F(InfoCommandTest, SummarisesAProject) {
  MwProject project;
  project.projectData.projectName = "Ringerike";
  for (const char* name : {"Oslo", "Hamar"}) project.Add(new MwNormalSite(name));
  project.Add(new MwBackToBackSite("Hill"));
  auto* direct = new MwNormalPath;
  direct->siteAName = "Oslo";
  direct->siteBName = "Hamar";
  project.Add(direct);
  auto* hop = new MwBackToBackPath;
  hop->siteAName = "Hamar";
  hop->siteBName = "Oslo";
  hop->repeaterSiteName = "Hill";
  project.Add(hop);
  auto* link = new MwLink;
  link->Add(direct);
  project.Add(link);
  SaveProject(project, file);

  ::testing::internal::CaptureStdout();
  EXPECT_EQ(Info().run({file.string()}), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            "Project    Ringerike\n"
            "Sites      3\n"
            "Repeaters  1\n"
            "Paths      2\n"
            "Legs       3\n"
            "Links      1\n"
            "  Oslo - Hamar\n"
            "  Hamar - Oslo via Hill\n");
}

TEST_F(InfoCommandTest, ReportsTheReadersError) {
  WriteFileAtomically(file, std::string_view("SDCALVEX\1\0\0\0", 12));
  try {
    Info().run({file.string()});
    ADD_FAILURE() << "no error";
  } catch (const XMsg& e) {
    EXPECT_NE(e.why().find("Corrupt file at byte"), std::string::npos) << e.why();
  }
  EXPECT_EQ(Info().run({}), 2);
}

}  // namespace
