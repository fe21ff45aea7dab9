// sendivo-calc import-profiles FILE.mw PROFILES.apr
// sendivo-calc import-dazize FILE.mw EXCHANGE.txt
// Import into a project file and save it; the DAZIZE import creates the project when the file
// does not exist. Exit code 0 when everything was read, 1 when something could not be read (the
// project is saved with what was), 2 when the project file cannot be read or written.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "objects/MwConvert.h"
#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"
#include "platform/Files.h"
#include "platform/MessageList.h"
#include "platform/XMsg.h"

namespace {

enum class Import { kProfiles, kDazize };

int runImport(const std::vector<std::string>& args, Import kind, const char* usage) {
  if (args.size() != 2) {
    std::fprintf(stderr, "Usage: sendivo-calc %s\n", usage);
    return 2;
  }
  const std::filesystem::path file = args[0];
  // Held from reading the project to saving it: an import running at the same time into the same
  // project waits for this one, or is refused, instead of overwriting what this one adds.
  std::unique_ptr<FileLock> lock;
  std::unique_ptr<MwProject> project;
  try {
    lock = std::make_unique<FileLock>(file);
    if (kind == Import::kDazize && !std::filesystem::exists(file))
      project = std::make_unique<MwProject>();
    else
      project = LoadProject(file);
  } catch (const XMsg& error) {
    std::fprintf(stderr, "%s\n", error.why().c_str());
    return 2;
  }

  MwConvert convert;
  MessageList messages;
  const bool read = kind == Import::kDazize ? convert.DAZIZE(messages, args[1], *project)
                                            : convert.Sendivo_ASCII(messages, args[1], *project);
  for (const std::string& message : messages.GetStrings()) std::cout << message << "\n";
  std::cout.flush();
  // An input that could not be read changes nothing, and creates no project file.
  if (!read) return 1;
  try {
    SaveProject(*project, file);
  } catch (const XMsg& error) {
    std::fprintf(stderr, "%s\n", error.why().c_str());
    return 2;
  }
  return convert.failures ? 1 : 0;
}

constexpr const char* kProfilesUsage = "import-profiles FILE.mw PROFILES.apr";
constexpr const char* kDazizeUsage = "import-dazize FILE.mw EXCHANGE.txt";

const bool registered =
    RegisterCliCommand({"import-profiles", kProfilesUsage,
                        "import the terrain profiles of an ASCII profile file",
                        [](const std::vector<std::string>& args) {
                          return runImport(args, Import::kProfiles, kProfilesUsage);
                        }}) &&
    RegisterCliCommand({"import-dazize", kDazizeUsage, "import the sites and paths of a DAZIZE exchange file",
                        [](const std::vector<std::string>& args) {
                          return runImport(args, Import::kDazize, kDazizeUsage);
                        }});

}  // namespace
