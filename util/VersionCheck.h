#pragma once
// The start-up check that every library of the program is exactly the version it was built with.
#include <string>

#include "util/LibraryVersion.h"

struct versionCheck {
  char fileName[50];         // e.g. "libsdobjects.so"
  std::uint32_t highVersion; // major * 65536 + minor
  std::uint32_t lowVersion;  // release * 65536 + build
  char versionText[50];      // the required version as shown in messages
};

// Reads the version record of a library already loaded into this process. False when the library
// is not loaded or carries no record.
bool ReadLibraryVersion(const char* fileName, SdLibraryVersion& version);

// Checks the first `count` records of `table` in order and throws XMsg with the user's message at
// the first library whose version differs (atLeast: is lower); the rest are not checked.
void CheckDLL(const versionCheck* table, int count, bool atLeast);

// The libraries of the release that a program of Sendivo links. The first three records name the
// runtime libraries underneath and are not checked.
extern const versionCheck kSendivoLibraries[10];
constexpr int kCheckedSendivoLibraries = 7;
// The same for the headless command line, which links no Qt library.
extern const versionCheck kHeadlessLibraries[8];
constexpr int kCheckedHeadlessLibraries = 5;
