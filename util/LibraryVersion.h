#pragma once
// The version record that every library of Sendivo carries. The start-up check finds the record of
// a loaded library by its file name: libsdobjects.so exports sdobjects_version_record.
#include <cstdint>

struct SdLibraryVersion {
  std::uint32_t high;  // major * 65536 + minor
  std::uint32_t low;   // release * 65536 + build
  const char* text;    // the version as shown to the user
};

#define SD_LIBRARY_VERSION_RECORD(lib, major, minor, release, build, versionText)                  \
  extern "C" __attribute__((visibility("default"))) const SdLibraryVersion lib##_version_record = { \
      (std::uint32_t(major) << 16) | std::uint32_t(minor),                                          \
      (std::uint32_t(release) << 16) | std::uint32_t(build), versionText};
