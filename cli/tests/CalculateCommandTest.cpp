// sendivo-calc calculate: which object is calculated, what is saved, and the exit codes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"

namespace {

int calculate(const std::vector<std::string>& args) {
  const auto& commands = CliCommands();
  const auto it = std::find_if(commands.begin(), commands.end(),
                               [](const CliCommand& c) { return c.name == std::string("calculate"); });
  return it->run(args);
}

// Two unconnected paths, A - B and C - D, and a link over A - B. Entered distances only, no
// equipment: the run stores a free-space attenuation and a band frequency for each path it takes.
class CalculateCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    file = std::filesystem::temp_directory_path() / ("sendivo-calculate-" + std::to_string(::getpid()) + ".mw");
    MwProject project;
    project.projectData.reflectionAnalysisMode = 0;
    for (const char* name : {"A", "B", "C", "D"}) project.Add(new MwNormalSite(name));
    for (auto [a, b] : {std::pair{"A", "B"}, {"C", "D"}}) {
      auto* p = new MwNormalPath;
      p->siteAName = a;
      p->siteBName = b;
      p->geo.distance = 10.0;
      p->system.frequency.frequency = p->system.frequency.frequency2 = 7.5;
      project.Add(p);
    }
    auto* link = new MwLink;
    link->Add(project.GetPath(0u));
    project.Add(link);
    SaveProject(project, file);
  }
  void TearDown() override { std::filesystem::remove(file); }

  // Free-space attenuation stored for each path, after the command.
  std::vector<double> stored() {
    const auto project = LoadProject(file);
    return {project->GetPath(0u)->att.freeSpaceAttenuation, project->GetPath(1u)->att.freeSpaceAttenuation};
  }

  std::filesystem::path file;
};

TEST_F(CalculateCommand, CalculatesTheGivenPathOnly) {
  calculate({file.string(), "--path", "C - D", "--save"});
  const auto values = stored();
  EXPECT_EQ(values[0], 0.0);
  EXPECT_GT(values[1], 0.0);
}

TEST_F(CalculateCommand, SavesOnlyWhenAsked) {
  calculate({file.string()});
  EXPECT_EQ(stored()[0], 0.0);
  calculate({file.string(), "--save"});
  EXPECT_GT(stored()[0], 0.0);
  EXPECT_GT(stored()[1], 0.0);
}

// A path whose calculation failed has no figures to show, whatever its records hold.
TEST_F(CalculateCommand, TheSummaryShowsNoFiguresOfAFailedPath) {
  {
    auto project = LoadProject(file);
    project->GetPath(1u)->geo.distance = 0.0;
    SaveProject(*project, file);
  }
  testing::internal::CaptureStdout();
  EXPECT_EQ(calculate({file.string(), "--summary"}), 1);
  const std::string out = testing::internal::GetCapturedStdout();
  const auto line = [&](const std::string& start) {
    const auto at = out.find("\n" + start);
    return at == std::string::npos ? std::string() : out.substr(at + 1, out.find('\n', at + 1) - at - 1);
  };
  ASSERT_GT(line("C - D").size(), 28u) << out;
  std::istringstream figures(line("C - D").substr(28));
  std::vector<std::string> shown{std::istream_iterator<std::string>(figures), {}};
  EXPECT_EQ(shown, std::vector<std::string>(8, "-")) << out;
}

TEST_F(CalculateCommand, ExitCodes) {
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{file.string(), "--link", "A - B"}, 0},
      {{file.string(), "--path", "No - Path"}, 2},
      {{file.string(), "--link"}, 2},
      {{file.string(), "--path", "A - B", "--link", "A - B"}, 2},
      {{"/nonexistent/project.mw"}, 2},
      {{}, 2},
  };
  for (const auto& [args, code] : cases) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int result = calculate(args);
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, code) << (args.empty() ? "" : args.back());
  }
}

}  // namespace
