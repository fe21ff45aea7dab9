// sendivo-calc info FILE.mw: what a project file holds, read as the application reads it.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"

namespace {

int RunInfo(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fputs("Usage: sendivo-calc info FILE.mw\n", stderr);
    return 2;
  }
  // A file that cannot be read throws; the command table prints the reader's message.
  const auto project = LoadProject(args[0]);
  std::printf("Project    %s\n", project->projectData.projectName.c_str());
  std::printf("Sites      %d\n", project->GetNumberOfSites());
  std::printf("Repeaters  %d\n", project->GetNumberOfRepeaters());
  std::printf("Paths      %d\n", project->GetNumberOfPaths());
  std::printf("Legs       %d\n", project->GetNumberOfLegs());
  std::printf("Links      %d\n", project->GetNumberOfLinks());
  for (unsigned i = 0; MwPath* path = project->GetPath(i); ++i) {
    const auto* repeater = dynamic_cast<const MwRepeaterPath*>(path);
    std::printf("  %s%s%s\n", path->name().c_str(), repeater ? " via " : "",
                repeater ? repeater->repeaterSiteName.c_str() : "");
  }
  return 0;
}

}  // namespace

SD_CLI_COMMAND(info, "info FILE.mw", "print a summary of a project", RunInfo);
