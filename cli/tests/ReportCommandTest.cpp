// sendivo-calc report and calculate --report: the report file of a project file's stored
// results, to a file or to standard output, by report kind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "cli/Command.h"
#include "gfx/reports/MwReportFile.h"
#include "gfx/tests/ReportFixtures.h"
#include "objects/MwProjectFile.h"
#include "platform/Files.h"

namespace {

// Looks a command up by name in the command table. A missing name throws std::runtime_error, so
// the test fails with "no command <name>" rather than using an end iterator.
const CliCommand& command(const char* name) {
  const auto& commands = CliCommands();
  const auto it = std::find_if(commands.begin(), commands.end(),
                               [&](const CliCommand& c) { return c.name == std::string(name); });
  if (it == commands.end()) throw std::runtime_error(std::string("no command ") + name);
  return *it;
}

class ReportCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the stem keeps test runs in different processes apart; every test in one
    // process reuses the same two paths.
    const std::string stem = "sendivo-report-" + std::to_string(::getpid());
    file = std::filesystem::temp_directory_path() / (stem + ".mw");
    output = std::filesystem::temp_directory_path() / (stem + ".txt");
    fixtures::Heading(project);
    project.projectData.generateReturnPath = 1;
    auto* link = new MwLink;
    link->Add(fixtures::AddNormalPath(project));
    // This stored outage is the value the report's Total line shows as 0.00157 %.
    link->linkData.outageHighBer = 0.00157;
    project.Add(link);
    // The project is saved before any test runs, since the commands read it only from this file.
    SaveProject(project, file);
  }
  void TearDown() override {
    // Removing a file that was never written returns false without throwing, so tests that write
    // no output still tear down.
    std::filesystem::remove(file);
    std::filesystem::remove(output);
  }

  // The report file of the project as it was saved, with the command line's default preferences.
  std::string expected(const std::vector<std::string>& families = {}) {
    std::ostringstream out;
    // An empty family list gives the full report, the same text the command writes with no --kind
    // or with --kind all.
    WriteReportFile(out, project, MwPreferences(), families);
    return out.str();
  }

  MwProject project;
  std::filesystem::path file;
  std::filesystem::path output;
};

TEST_F(ReportCommand, WritesTheStoredResultsToAFile) {
  EXPECT_EQ(command("report").run({file.string(), "-o", output.string()}), 0);
  const std::string text = ReadFileBytes(output);
  EXPECT_EQ(text, expected());
  // This level comes from the fixture's stored budget: report prints the stored results without
  // recalculating them.
  EXPECT_NE(text.find("       Rx-input level (fading-free-time)                     -47.5 dBm\n"),
            std::string::npos);
  EXPECT_NE(text.find("            Total                                                  0.00157 %\n"),
            std::string::npos);
}

TEST_F(ReportCommand, KindsAndStandardOutput) {
  // The families are listed in report order, so --kind link --kind path still expects path before
  // link.
  const struct {
    std::vector<std::string> options;
    std::vector<std::string> families;
  } cases[] = {
      {{}, {}},
      {{"--kind", "all"}, {}},
      {{"--kind", "path"}, {"path"}},
      {{"--kind", "profile"}, {"profile"}},
      {{"--kind", "link"}, {"link"}},
      {{"--kind", "link", "--kind", "path"}, {"path", "link"}},
  };
  // Each case runs the command anew and captures its standard output separately.
  for (const auto& c : cases) {
    std::vector<std::string> args{file.string()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(command("report").run(args), 0);
    // The number of options printed with a failure tells which case failed.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), expected(c.families)) << c.options.size();
  }
}

TEST_F(ReportCommand, RefusesWhatItCannotDo) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{}, "no project file given"},
      {{"FILE", "--kind", "summary"}, "unknown report kind summary (known: path|profile|link|all)"},
      {{"FILE", "--kind"}, "missing value after --kind"},
      {{"FILE", "-o"}, "missing value after -o"},
      {{"FILE", "--summary"}, "unexpected argument --summary"},
      {{"FILE", "FILE"}, "unexpected argument"},
      {{"/nonexistent/project.mw"}, "/nonexistent/project.mw"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    // "FILE" stands for the saved project, whose path is known only once SetUp has run; all other
    // arguments pass as written.
    for (std::string& a : args)
      if (a == "FILE") a = file.string();
    ::testing::internal::CaptureStderr();
    // Every refusal must end with exit code 2 and name its reason on standard error.
    EXPECT_EQ(command("report").run(args), 2) << c.message;
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(c.message), std::string::npos) << c.message;
  }
  // None of the refused runs may leave an output file behind, not even the one given "-o" without
  // a value.
  EXPECT_FALSE(std::filesystem::exists(output));
}

TEST_F(ReportCommand, CalculateWritesTheReportOfItsResults) {
  ::testing::internal::CaptureStdout();
  const int code = command("calculate").run({file.string(), "--report", output.string()});
  const std::string messages = ::testing::internal::GetCapturedStdout();
  // Only exit code 2 fails this check; the captured messages are printed with the failure.
  EXPECT_NE(code, 2) << messages;
  // calculate recomputes the results before writing them, so these pages come from the
  // calculation, not from the saved project.
  const std::string text = ReadFileBytes(output);
  // Two path pages, the four profile and reflection pages of the path's one leg, a link page.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 7);
  // The fixture's hand-set budget is replaced by the calculated one.
  EXPECT_EQ(text.find("       Rx-input level (fading-free-time)                     -47.5 dBm\n"),
            std::string::npos);
  EXPECT_NE(text.find("Table 5.1.R"), std::string::npos);
  // The trailing newline makes "Table 3.1" match only as a whole heading, not as the start of a
  // longer number such as 3.1.2.
  EXPECT_NE(text.find("Table 3.1\n"), std::string::npos);
  EXPECT_NE(text.find("Table 4.1.3\n"), std::string::npos);
  EXPECT_NE(text.find("Table 6.1"), std::string::npos);
}

}  // namespace
