#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/Command.h"
#include "formulas/FGreatCircleDistance.h"
#include "gis/tests/RasterFixture.h"
#include "objects/MwPath.h"
#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"
#include "objects/MwSite.h"
#include "platform/Files.h"

namespace {

int run(const char* name, const std::vector<std::string>& args, std::string* out = nullptr) {
  const auto& commands = CliCommands();
  const auto it = std::find_if(commands.begin(), commands.end(),
                               [&](const CliCommand& c) { return c.name == std::string(name); });
  EXPECT_NE(it, commands.end()) << name;
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  const int code = it->run(args);
  const std::string text = ::testing::internal::GetCapturedStdout();
  const std::string errors = ::testing::internal::GetCapturedStderr();
  if (out) *out = text + errors;
  return code;
}

double plane(double lon, double lat) { return 200 + 3000 * (lon - 10) + 2000 * (lat - 59); }

MwPosition at(double lon, double lat) { return MwPosition(lon, lat, MwDatum().GRS_1980()); }

class ProfileCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::WriteRaster(folder / "dem.tif", 4326, {10.0, 59.3, 0.0025, -0.0025, 200, 120}, plane);
    MwProject project;
    project.Add(new MwNormalSite("Alpha", 1.0, at(10.05, 59.05)));
    project.Add(new MwNormalSite("Beta", 2.0, at(10.45, 59.25)));
    project.Add(new MwNormalSite("Gamma", 3.0, at(10.3, 59.5)));  // beyond the northern edge
    project.Add(new MwBackToBackSite("Rep", 4.0, at(10.2, 59.2)));
    for (const char* far : {"Beta", "Gamma"}) {
      auto* path = new MwNormalPath;
      path->siteAName = "Alpha";
      path->siteBName = far;
      path->geo.grazingAngle.profile.Add(std::make_unique<FSample>(0.0, 7.0));
      path->geo.grazingAngle.profile.Add(std::make_unique<FSample>(1.0, 8.0));
      project.Add(path);
    }
    auto* repeater = new MwBackToBackPath;
    repeater->siteAName = "Beta";
    repeater->siteBName = "Alpha";
    repeater->repeaterSiteName = "Rep";
    project.Add(repeater);
    SaveProject(project, file());
  }
  std::filesystem::path file() const { return folder / "net.mw"; }
  std::string dem() const { return (folder / "dem.tif").string(); }
  std::unique_ptr<MwProject> load() const { return LoadProject(file()); }

  fixture::TempFolder folder;
};

TEST_F(ProfileCommand, CutsEveryPathSavesThoseThatGotTheirProfileAndPrintsOneLinePerPath) {
  // The figures carry a decimal point whatever the locale.
  const char* locale = std::setlocale(LC_ALL, "de_DE.UTF-8");
  std::string out;
  const int code = run("profile", {file().string(), "--dem", dem(), "--site-altitudes"}, &out);
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(code, 1) << out;
  std::istringstream lines(out);
  std::string line;
  std::vector<std::string> all;
  while (std::getline(lines, line)) all.push_back(line);
  ASSERT_EQ(all.size(), 3u) << out;
  EXPECT_TRUE(all[0].starts_with("Alpha - Beta: ")) << all[0];
  EXPECT_NE(all[0].find(" samples, terrain 450.0 to 2050.0 m"), std::string::npos)
      << all[0] << (locale ? "" : " (no de_DE)");
  EXPECT_TRUE(all[1].starts_with("Alpha - Gamma: ERROR: the elevation model ends at 29.0")) << all[1];
  EXPECT_NE(all[1].find(" km from Alpha"), std::string::npos) << all[1];
  EXPECT_TRUE(all[2].starts_with("Beta - Alpha: ")) << all[2];

  const auto project = load();
  const MwSite* alpha = project->GetSite("Alpha");
  const MwSite* beta = project->GetSite("Beta");
  const FSampleList& cut = project->GetPath(0u)->geo.grazingAngle.profile;
  ASSERT_GT(cut.samples.size(), 100u);
  EXPECT_EQ(cut.samples.back().distance,
            FGreatCircleDistance(alpha->position, beta->position, nullptr).Calculate());
  EXPECT_NEAR(alpha->altitude, plane(10.05, 59.05), 0.02);
  EXPECT_NEAR(project->GetSite("Rep")->altitude, plane(10.2, 59.2), 0.02);
  EXPECT_EQ(project->GetSite("Gamma")->altitude, 3.0);
  const FSampleList& kept = project->GetPath(1u)->geo.grazingAngle.profile;
  ASSERT_EQ(kept.samples.size(), 2u) << "the path that failed keeps its profile";
  EXPECT_EQ(kept.samples[1].height, 8.0);
  const auto* repeater = dynamic_cast<const MwRepeaterPath*>(project->GetPath(2u));
  ASSERT_NE(repeater, nullptr);
  EXPECT_GT(repeater->geoA.grazingAngle.profile.samples.size(), 10u);
  EXPECT_GT(repeater->geoB.grazingAngle.profile.samples.size(), 10u);
}

TEST_F(ProfileCommand, OnePathByNameAndItsStep) {
  std::string out;
  EXPECT_EQ(
      run("profile", {file().string(), "--dem", dem(), "--path", "Alpha - Beta", "--step", "500"}, &out), 0)
      << out;
  const auto project = load();
  const FSampleList& cut = project->GetPath(0u)->geo.grazingAngle.profile;
  const double d = cut.samples.back().distance;
  EXPECT_EQ(cut.samples.size(), static_cast<std::size_t>(std::ceil(d * 2)) + 1);
  EXPECT_EQ(project->GetSite("Alpha")->altitude, 1.0) << "without --site-altitudes the sites keep theirs";
  EXPECT_EQ(project->GetPath(1u)->geo.grazingAngle.profile.samples.size(), 2u);
}

TEST_F(ProfileCommand, BadArgumentsAndUnreadableFilesExitWith2AndLeaveTheProjectAsItWas) {
  const std::string before = ReadFileBytes(file());
  std::filesystem::copy_file(folder / "dem.tif", folder / "cut.tif");
  std::filesystem::resize_file(folder / "cut.tif", std::filesystem::file_size(folder / "cut.tif") / 3);
  std::ofstream(folder / "map.txt") << "10 F\nwater W\n";
  const std::string f = file().string();
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{f}, "no elevation model given"},
      {{"--dem", dem()}, "no project file given"},
      {{f, "--dem"}, "missing value after --dem"},
      {{f, "--dem", dem(), "--step", "0"}, "--step needs a distance"},
      {{f, "--dem", dem(), "--step", "-30"}, "--step needs a distance"},
      {{f, "--dem", dem(), "--step", "30m"}, "--step needs a distance"},
      {{f, "--dem", dem(), "--step", "nan"}, "--step needs a distance"},
      {{f, "--dem", dem(), "--landcover", dem()}, "--landcover and --landcover-map go together"},
      {{f, "--dem", dem(), "--landcover", dem(), "--landcover-map", (folder / "map.txt").string()},
       "map.txt line 2"},
      {{f, "--dem", dem(), "--path", "Alpha - Nowhere"}, "no path Alpha - Nowhere"},
      {{f, "--dem", (folder / "missing.tif").string()}, "missing.tif"},
      {{f, "--dem", (folder / "cut.tif").string()}, "cut.tif"},
      {{(folder / "none.mw").string(), "--dem", dem()}, "none.mw"},
      {{f, "--dem", dem(), "--bogus"}, "unexpected argument --bogus"},
  };
  for (const auto& c : cases) {
    std::string out;
    EXPECT_EQ(run("profile", c.args, &out), 2) << c.message;
    EXPECT_NE(out.find(c.message), std::string::npos) << out;
    EXPECT_EQ(ReadFileBytes(file()), before) << c.message;
  }
}

TEST_F(ProfileCommand, ExportedProfilesReadBackByImportWithEverySampleAndObstacle) {
  {
    auto project = load();
    FSampleList& p = project->GetPath(0u)->geo.grazingAngle.profile;
    p.Clear();
    // Inner samples only, as imported profiles are; odd figures that need every digit.
    const double samples[][3] = {
        {0.1, 12.345678901, 0}, {1.0 / 3, 15.25, 2}, {2.5, 0.1 + 0.2, 8}, {7.77, -3.5, 4}};
    for (const auto& s : samples)
      p.Add(std::make_unique<FSample>(s[0], s[1], FTerrainType(static_cast<int>(s[2]))));
    p.Add(
        std::make_unique<FSampleObject>(0.2, 0.0123, 11.5, true, FTerrainType(8)));   // building, 12.3 m wide
    p.Add(std::make_unique<FSampleObject>(0.5, 0.0071, 9.0, true, FTerrainType(2)));  // tree
    p.Add(std::make_unique<FSampleObject>(1.0, 0.7, 20.0, false, FTerrainType(2)));   // forest
    p.Add(std::make_unique<FSampleObject>(3.0, 1.1, 14.0, false, FTerrainType(8)));   // built-up area
    project->GetPath(0u)->geo.distance = 8.5;
    auto* repeater = dynamic_cast<MwRepeaterPath*>(project->GetPath(2u));
    repeater->geoA.grazingAngle.profile.Add(std::make_unique<FSample>(0.4, 99.0, FTerrainType(7)));
    repeater->geoA.distance = 5.0;
    repeater->geoB.grazingAngle.profile.Add(std::make_unique<FSample>(0.6, 98.0, FTerrainType(1)));
    repeater->geoB.distance = 6.0;
    SaveProject(*project, file());
  }
  const auto original = load();
  const std::string apr = (folder / "net.apr").string();
  std::string out;
  ASSERT_EQ(run("export-profiles", {file().string(), apr}), 0);
  // Into a project whose profiles are empty.
  {
    auto emptied = load();
    for (unsigned i = 0; MwPath* path = emptied->GetPath(i); ++i) {
      path->geo.grazingAngle.profile.Clear();
      if (auto* r = dynamic_cast<MwRepeaterPath*>(path)) {
        r->geoA.grazingAngle.profile.Clear();
        r->geoB.grazingAngle.profile.Clear();
      }
    }
    SaveProject(*emptied, file());
  }
  ASSERT_EQ(run("import-profiles", {file().string(), apr}, &out), 0) << out;
  const auto back = load();

  const auto same = [](const FSampleList& a, const FSampleList& b, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_EQ(a.samples.size(), b.samples.size());
    for (std::size_t i = 0; i < a.samples.size(); ++i) {
      EXPECT_EQ(a.samples[i].distance, b.samples[i].distance);
      EXPECT_EQ(a.samples[i].height, b.samples[i].height);
      EXPECT_EQ(a.samples[i].terrainType.type, b.samples[i].terrainType.type);
    }
    ASSERT_EQ(a.objects.size(), b.objects.size());
    for (std::size_t i = 0; i < a.objects.size(); ++i) {
      EXPECT_EQ(a.objects[i]->distance, b.objects[i]->distance);
      EXPECT_EQ(a.objects[i]->width, b.objects[i]->width);
      EXPECT_EQ(a.objects[i]->objectHeight, b.objects[i]->objectHeight);
      EXPECT_EQ(a.objects[i]->single, b.objects[i]->single);
      EXPECT_EQ(a.objects[i]->terrainType.type, b.objects[i]->terrainType.type);
    }
  };
  same(original->GetPath(0u)->geo.grazingAngle.profile, back->GetPath(0u)->geo.grazingAngle.profile,
       "Alpha - Beta");
  const auto* r0 = dynamic_cast<const MwRepeaterPath*>(original->GetPath(2u));
  const auto* r1 = dynamic_cast<const MwRepeaterPath*>(back->GetPath(2u));
  ASSERT_NE(r1, nullptr);
  same(r0->geoA.grazingAngle.profile, r1->geoA.grazingAngle.profile, "leg A");
  same(r0->geoB.grazingAngle.profile, r1->geoB.grazingAngle.profile, "leg B");
  EXPECT_EQ(back->GetPath(0u)->geo.distance, 8.5);
  for (const char* site : {"Alpha", "Beta", "Rep"})
    EXPECT_EQ(back->GetSite(site)->altitude, original->GetSite(site)->altitude) << site;
}

}  // namespace
