// sendivo-calc report FILE.mw [-o OUT.txt] [--kind KIND]...
#include "cli/ReportCommand.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <sstream>

#include "cli/Command.h"
#include "gfx/reports/MwReportFile.h"
#include "objects/MwPreferences.h"
#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"
#include "platform/Files.h"
#include "platform/XMsg.h"

void WriteReportOutput(MwProject& project, const std::string& file,
                       const std::vector<std::string>& families) {
  // The command line has no preferences of its own: the reports carry the default company name.
  const MwPreferences preferences;
  std::ostringstream text;
  WriteReportFile(text, project, preferences, families);
  if (!file.empty()) {
    WriteFileAtomically(file, text.view());
    return;
  }
  std::cout << text.view() << std::flush;
  if (!std::cout) throw XMsg("Cannot write the report to standard output");
}

namespace {

std::string kindNames() {
  std::string names;
  for (const MwReportFamily& family : MwReportFamilies()) names += std::string(family.name) + "|";
  return names + "all";
}

// The kinds are those of the report file's families, so that a new family is a new kind.
const char* usageText() {
  static const std::string text = "report FILE.mw [-o OUT.txt] [--kind " + kindNames() + "]...";
  return text.c_str();
}

int usage(const std::string& text) {
  std::fprintf(stderr, "sendivo-calc report: %s\nUsage: sendivo-calc %s\n", text.c_str(), usageText());
  return 2;
}

int runReport(const std::vector<std::string>& args) {
  std::string file, output;
  std::vector<std::string> families;
  bool all = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o" || args[i] == "--kind") {
      if (i + 1 == args.size()) return usage("missing value after " + args[i]);
      const std::string& value = args[++i];
      if (args[i - 1] == "-o") {
        output = value;
      } else if (value == "all") {
        all = true;
      } else if (FindReportFamily(value)) {
        families.push_back(value);
      } else {
        return usage("unknown report kind " + value + " (known: " + kindNames() + ")");
      }
    } else if (args[i].starts_with("-") || !file.empty()) {
      return usage("unexpected argument " + args[i]);
    } else {
      file = args[i];
    }
  }
  if (file.empty()) return usage("no project file given");
  if (all) families.clear();

  std::unique_ptr<MwProject> project;
  try {
    project = LoadProject(file);
  } catch (const XMsg& error) {
    std::fprintf(stderr, "%s\n", error.why().c_str());
    return 2;
  }
  WriteReportOutput(*project, output, families);
  return 0;
}

}  // namespace

SD_CLI_COMMAND(report, usageText(), "write the report pages of the stored results, each ended by a form feed",
               runReport);
