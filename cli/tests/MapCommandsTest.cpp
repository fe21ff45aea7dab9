// sendivo-calc export and import-sites: exit codes and what becomes of the files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/Command.h"
#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"
#include "objects/MwSite.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int code;
  std::string out, err;
};

Outcome Command(const std::string& name, const std::vector<std::string>& args) {
  const auto& commands = CliCommands();
  const auto it =
      std::find_if(commands.begin(), commands.end(), [&](const CliCommand& c) { return c.name == name; });
  if (it == commands.end()) {
    ADD_FAILURE() << "no command " << name;
    return {-1, "", ""};
  }
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const int code = it->run(args);
  std::string err = ::testing::internal::GetCapturedStderr();
  return {code, ::testing::internal::GetCapturedStdout(), err};
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class MapCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("sendivo-map-commands-" + std::to_string(getpid()));
    fs::create_directories(dir);
    MwProject project;
    for (auto [name, lon, lat] :
         {std::tuple{"Oslo", 10.6692, 59.9847}, std::tuple{"Drammen", 10.1419, 59.7275}})
      project.Add(new MwNormalSite(name, 100.0, MwPosition(lon, lat, MwDatum())));
    auto* path = new MwNormalPath;
    path->siteAName = "Oslo";
    path->siteBName = "Drammen";
    project.Add(path);
    SaveProject(project, dir / "net.mw");
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path dir;
};

TEST_F(MapCommands, ExportExitCodes) {
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* message;
  };
  const std::string mw = (dir / "net.mw").string();
  const Case cases[] = {
      {{mw, "-o", (dir / "net.geojson").string()}, 0, ""},
      {{mw, "-o", (dir / "sites.csv").string()}, 0, ""},
      {{mw, "-o", (dir / "paths.kml").string(), "--layers", "paths"}, 0, ""},
      {{mw, "-o", (dir / "net.csv").string(), "--layers", "sites,paths"},
       1,
       "a CSV file holds the sites alone"},
      {{mw, "-o", (dir / "no" / "net.gpkg").string()}, 1, "Cannot write file"},
      {{mw, "-o", (dir / "net.xyz").string()}, 2, "no map format is known"},
      {{mw, "-o", (dir / "net.kml").string(), "--layers", "roads"}, 2, "Unknown map layer roads"},
      {{mw}, 2, "no output file given"},
      {{(dir / "none.mw").string(), "-o", (dir / "x.kml").string()}, 2, "none.mw"},
  };
  for (const Case& c : cases) {
    const Outcome o = Command("export", c.args);
    EXPECT_EQ(o.code, c.code) << c.args.back() << ": " << o.err;
    EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
  }
  EXPECT_NE(Read(dir / "net.geojson").find("\"Oslo - Drammen\""), std::string::npos);
  EXPECT_EQ(Read(dir / "sites.csv").substr(0, 8), "X,Y,name");
  const std::string kml = Read(dir / "paths.kml");
  EXPECT_NE(kml.find("<name>Oslo - Drammen</name>"), std::string::npos);
  EXPECT_EQ(kml.find("<name>Oslo</name>"), std::string::npos) << "no site placemarks";
}

TEST_F(MapCommands, ImportSitesSavesWhatWasReadAndReportsTheRest) {
  const fs::path mw = dir / "net.mw";
  std::ofstream(dir / "good.csv") << "name,x,y\nHorten,10.4853,59.4125\n";
  std::ofstream(dir / "mixed.csv") << "name,x,y,altitude\nMoss,10.66,59.434,40\nOslo,10,59,0\n";

  Outcome o = Command("import-sites", {mw.string(), (dir / "good.csv").string()});
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(o.out, "1 site added, 0 features skipped\n");
  EXPECT_TRUE(LoadProject(mw)->GetSite("Horten"));

  o = Command("import-sites", {mw.string(), (dir / "mixed.csv").string()});
  EXPECT_EQ(o.code, 1);
  EXPECT_EQ(o.out,
            "Line 3 (Oslo): a site of that name is in the project already; skipped\n"
            "1 site added, 1 feature skipped\n");
  auto project = LoadProject(mw);
  EXPECT_EQ(project->GetSite("Moss")->altitude, 40.0);
  EXPECT_EQ(project->GetNumberOfSites(), 4);
  EXPECT_EQ(project->GetNumberOfPaths(), 1);

  // A sites file that cannot be read leaves the project file as it was.
  const std::string before = Read(mw);
  o = Command("import-sites", {mw.string(), (dir / "missing.csv").string()});
  EXPECT_EQ(o.code, 1);
  EXPECT_NE(o.err.find("missing.csv"), std::string::npos) << o.err;
  EXPECT_EQ(Read(mw), before);

  EXPECT_EQ(Command("import-sites", {(dir / "none.mw").string(), (dir / "good.csv").string()}).code, 2);
  EXPECT_EQ(Command("import-sites", {mw.string()}).code, 2);
}

}  // namespace
