// sendivo-calc: the headless command line of Sendivo Calvex.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "platform/XMsg.h"
#include "util/VersionCheck.h"

namespace {

constexpr int kFirstChecked = 3;  // the records before name runtime libraries

void printUsage(std::FILE* out) {
  std::fputs(
      "Usage: sendivo-calc COMMAND [ARGUMENTS]\n"
      "\n"
      "Sendivo Calvex planning tool for microwave point-to-point radio links, headless.\n"
      "\n"
      "Commands:\n",
      out);
  std::fprintf(out, "  %-40s %s\n", "--help", "show this text");
  std::fprintf(out, "  %-40s %s\n", "--version", "check the versions of the program's libraries and list them");
  for (const CliCommand& c : CliCommands()) std::fprintf(out, "  %-40s %s\n", c.usage, c.summary);
}

int printVersion() {
  try {
    CheckDLL(kHeadlessLibraries + kFirstChecked, kCheckedHeadlessLibraries, false);
  } catch (const XMsg& error) {
    std::fprintf(stderr, "Error: %s\n", error.why().c_str());
    return 255;
  }
  std::printf("Sendivo Calvex sendivo-calc\n");
  for (int i = kFirstChecked; i < kFirstChecked + kCheckedHeadlessLibraries; ++i) {
    SdLibraryVersion version{};
    ReadLibraryVersion(kHeadlessLibraries[i].fileName, version);
    std::printf("  %-22s %s\n", kHeadlessLibraries[i].fileName, version.text);
  }
  return 0;
}

// Output that could not be written (a full disk, a closed standard output) is a failure of the
// command, not a success with a lost result. A reader that quit early ends the program by SIGPIPE
// before it gets here, as it should.
int checkOutput(const char* command, int code) {
  std::cout.flush();
  if (std::fflush(stdout) == 0 && !std::ferror(stdout) && std::cout.good()) return code;
  const int error = errno;
  std::fprintf(stderr, "sendivo-calc %s: the output could not be written: %s\n", command,
               error ? std::strerror(error) : "write error");
  return code ? code : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    printUsage(stderr);
    return 2;
  }
  const std::string command = argv[1];
  if (command == "--help" || command == "-h") {
    printUsage(stdout);
    return checkOutput("--help", 0);
  }
  if (command == "--version") return checkOutput("--version", printVersion());
  for (const CliCommand& c : CliCommands()) {
    if (command != c.name) continue;
    try {
      return checkOutput(c.name, c.run(std::vector<std::string>(argv + 2, argv + argc)));
    } catch (const XMsg& error) {
      std::fprintf(stderr, "sendivo-calc %s: %s\n", c.name, error.why().c_str());
      return 1;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "sendivo-calc %s: %s\n", c.name, error.what());
      return 1;
    }
  }
  std::fprintf(stderr, "sendivo-calc: unknown command '%s'\n\n", command.c_str());
  printUsage(stderr);
  return 2;
}
