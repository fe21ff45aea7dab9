// sendivo-calc import-profiles, import-dazize and equipment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <utility>

#include "cli/Command.h"
#include "objects/MwEquipmentList.h"
#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"
#include "objects/MwSystem.h"
#include "objects/tests/ConvertTestFiles.h"

namespace {

using convert_test::ReadText;
using convert_test::ScratchFolder;
using convert_test::WriteText;

struct Outcome {
  int code;
  std::string out;
};

Outcome Command(const std::string& name, const std::vector<std::string>& args) {
  const auto& commands = CliCommands();
  const auto it =
      std::find_if(commands.begin(), commands.end(), [&](const CliCommand& c) { return c.name == name; });
  if (it == commands.end()) {
    ADD_FAILURE() << "no command " << name;
    return {-1, ""};
  }
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const int code = it->run(args);
  ::testing::internal::GetCapturedStderr();
  return {code, ::testing::internal::GetCapturedStdout()};
}

const std::string kBlock =
    "[PATH_BEGIN]\n[SITE_A_BEGIN]\n[NAME] Oslo\n[LATITUDE] 59 N\n[LONGITUDE] 10 E\n[SITE_A_END]\n"
    "[SITE_B_BEGIN]\n[NAME] Drammen\n[LATITUDE] 59 N\n[LONGITUDE] 10 E\n[SITE_B_END]\n"
    "[PROFILE_BEGIN]\n0;529\n20;300;F\n41;390\n[PROFILE_END]\n[PATH_END]\n";

const std::string kExchange =
    "Oslofjord KN\n2\n3\n4\n5\n6\n2\ncaption\n10.6692 59.9847 E N Oslo\n10.1419 59.7275 E N Drammen\n1\n"
    "1 2\nPAR-18 41\n0\n0\n0\n0\nPAR-18 41\n0\n0\n0\n0\nu\nu\nu\nu\n";

class ConvertCommands : public ::testing::Test {
 protected:
  void SaveSites() {
    MwProject project;
    for (const char* name : {"Oslo", "Drammen"}) project.Add(new MwNormalSite(name));
    SaveProject(project, folder / "net.mw");
  }

  ScratchFolder folder;
};

TEST_F(ConvertCommands, ImportProfilesIntoAProjectFile) {
  SaveSites();
  WriteText(folder / "p.apr", kBlock);
  const Outcome run = Command("import-profiles", {(folder / "net.mw").string(), (folder / "p.apr").string()});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "Number of read paths: 1 (1)\n");
  const auto project = LoadProject(folder / "net.mw");
  ASSERT_TRUE(project->GetPath("Oslo - Drammen"));
  EXPECT_EQ(project->GetPath("Oslo - Drammen")->geo.distance, 41.0);

  // Without a project there is nothing to import into.
  EXPECT_EQ(Command("import-profiles", {(folder / "none.mw").string(), (folder / "p.apr").string()}).code, 2);
  EXPECT_FALSE(std::filesystem::exists(folder / "none.mw"));
  EXPECT_EQ(Command("import-profiles", {(folder / "net.mw").string()}).code, 2);
}

TEST_F(ConvertCommands, ImportDazizeCreatesTheProject) {
  WriteText(folder / "x.txt", kExchange);
  const Outcome run = Command("import-dazize", {(folder / "new.mw").string(), (folder / "x.txt").string()});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(
      run.out,
      "Project: Oslofjord\nNumber of sites: 2\nRead site: Oslo\nRead site: Drammen\nNumber of paths: 1\n"
      "Read path: Oslo - Drammen\n");
  const auto project = LoadProject(folder / "new.mw");
  EXPECT_EQ(project->GetNumberOfSites(), 2);
  EXPECT_EQ(project->GetNumberOfPaths(), 1);

  // An exchange file that cannot be read creates no project.
  EXPECT_EQ(Command("import-dazize", {(folder / "other.mw").string(), (folder / "none.txt").string()}).code,
            1);
  EXPECT_FALSE(std::filesystem::exists(folder / "other.mw"));
}

// Two imports into one project at once: the second waits for the first one's lock and then reads
// what it saved, so that neither import is lost.
TEST_F(ConvertCommands, ImportsIntoOneProjectAtOnceAreBothKept) {
  std::string second = kExchange;
  for (const auto& [from, to] : {std::pair{"Oslo", "Hamar"}, {"Drammen", "Gjovik"}})
    for (auto at = second.find(from); at != std::string::npos; at = second.find(from))
      second.replace(at, std::strlen(from), to);
  WriteText(folder / "first.txt", kExchange);
  WriteText(folder / "second.txt", second);
  const auto& commands = CliCommands();
  const auto dazize = std::find_if(commands.begin(), commands.end(), [](const CliCommand& c) {
    return c.name == std::string("import-dazize");
  });
  ASSERT_NE(dazize, commands.end());
  const std::string project = (folder / "net.mw").string();
  int codes[2] = {-1, -1};
  ::testing::internal::CaptureStdout();
  std::thread one([&] { codes[0] = dazize->run({project, (folder / "first.txt").string()}); });
  std::thread two([&] { codes[1] = dazize->run({project, (folder / "second.txt").string()}); });
  one.join();
  two.join();
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(codes[0], 0);
  EXPECT_EQ(codes[1], 0);
  const auto both = LoadProject(folder / "net.mw");
  EXPECT_EQ(both->GetNumberOfSites(), 4);
  EXPECT_EQ(both->GetNumberOfPaths(), 2);
}

TEST_F(ConvertCommands, BadInputIsReportedAndTheProjectStillLoads) {
  SaveSites();
  struct Case {
    const char* command;
    std::string input;
  } cases[] = {
      {"import-profiles", kBlock.substr(0, kBlock.size() / 2)},
      {"import-profiles", std::string("\x00\xFF\x01[PATH_BEGIN]\x80\n\n", 18)},
      {"import-dazize", kExchange.substr(0, kExchange.size() / 2)},
      {"import-dazize", ReadText(folder / "net.mw")},
  };
  for (const Case& c : cases) {
    WriteText(folder / "input", c.input);
    const Outcome run = Command(c.command, {(folder / "net.mw").string(), (folder / "input").string()});
    EXPECT_EQ(run.code, 1) << c.command << run.out;
    EXPECT_FALSE(run.out.empty()) << c.command;
    EXPECT_NO_THROW(LoadProject(folder / "net.mw")) << c.command;
  }
}

TEST_F(ConvertCommands, EquipmentBothWays) {
  MwEquipmentList list;
  auto* system = new MwSystem;
  system->typeName = "SRL-8 STM-1";
  list.Add(system);
  SaveEquipment(list, folder / "db.eqm");
  std::filesystem::create_directory(folder / "mwe");

  Outcome run = Command("equipment", {"to-mwe", (folder / "db.eqm").string(), (folder / "mwe").string()});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(
      run.out,
      "Number of converted antennas: 0\nNumber of converted feeders: 0\nNumber of converted systems: 1\n");

  run = Command("equipment", {"to-eqm", (folder / "mwe").string(), (folder / "back.eqm").string()});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out,
            "Number of converted antennas: 0 (0)\nNumber of converted feeders: 0 (0)\nNumber of converted "
            "systems: 1 (1)\n");
  const MwEquipmentList back = LoadEquipment(folder / "back.eqm");
  ASSERT_EQ(back.Count(), 1u);
  EXPECT_EQ(dynamic_cast<const MwSystem*>(back.GetMwo(0))->typeName, "SRL-8 STM-1");

  run = Command("equipment", {"to-mwe", (folder / "none.eqm").string(), (folder / "mwe").string()});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(Command("equipment", {"to-eqm", (folder / "mwe").string()}).code, 2);
}

}  // namespace
