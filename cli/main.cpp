// sendivo-calc: the headless command line of Sendivo Calvex.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/XMsg.h"
#include "util/VersionCheck.h"

namespace {

const char* const kUsage =
    "Usage: sendivo-calc [--help] [--version]\n"
    "\n"
    "Sendivo Calvex planning tool for microwave point-to-point radio links, headless.\n"
    "\n"
    "Options:\n"
    "  --help      show this text\n"
    "  --version   check the versions of the program's libraries and list them\n";

constexpr int kFirstChecked = 3;  // the records before name runtime libraries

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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    std::fputs(kUsage, argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  if (std::strcmp(argv[1], "--version") == 0) return printVersion();
  std::fprintf(stderr, "sendivo-calc: unknown command '%s'\n\n%s", argv[1], kUsage);
  return 2;
}
