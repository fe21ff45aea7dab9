#include "util/VersionCheck.h"

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <string_view>

#include "platform/XMsg.h"

namespace {

constexpr std::uint32_t pack(std::uint32_t hi, std::uint32_t lo) { return (hi << 16) | lo; }

// libsdobjects.so -> sdobjects_version_record
std::string recordSymbol(std::string_view fileName) {
  if (fileName.starts_with("lib")) fileName.remove_prefix(3);
  if (const auto dot = fileName.find(".so"); dot != std::string_view::npos)
    fileName = fileName.substr(0, dot);
  return std::string(fileName) + "_version_record";
}

std::string format(const char* pattern, const char* a, const char* b, const char* c = nullptr) {
  char text[400];
  if (c)
    std::snprintf(text, sizeof text, pattern, a, b, c);
  else
    std::snprintf(text, sizeof text, pattern, a, b);
  return text;
}

}  // namespace

const versionCheck kSendivoLibraries[10] = {
    {"libc.so.6", 0, 0, ""},
    {"libstdc++.so.6", 0, 0, ""},
    {"libsdplatform.so", pack(1, 51), pack(3, 28), "1.51.5.28"},
    {"libsdutil.so", pack(1, 1), pack(3, 5), "1.01.3.5"},
    {"libsdobjects.so", pack(1, 51), pack(3, 28), "1.51.5.28"},
    {"libsdformulas.so", pack(1, 51), pack(3, 29), "1.51.5.29"},
    {"libsdgfx.so", pack(1, 51), pack(3, 28), "1.51.5.28"},
    {"libsdcalc.so", pack(1, 51), pack(3, 28), "1.51.5.28"},
    {"libsdcontrols.so", pack(1, 51), pack(3, 28), "1.51.5.28"},
    {"libsddialogs.so", pack(1, 51), pack(3, 28), "1.51.5.28"},
};

const versionCheck kHeadlessLibraries[8] = {
    {"libc.so.6", 0, 0, ""},
    {"libstdc++.so.6", 0, 0, ""},
    {"libsdplatform.so", pack(1, 51), pack(3, 28), "1.51.5.28"},
    {"libsdutil.so", pack(1, 1), pack(3, 5), "1.01.3.5"},
    {"libsdobjects.so", pack(1, 51), pack(3, 28), "1.51.5.28"},
    {"libsdformulas.so", pack(1, 51), pack(3, 29), "1.51.5.29"},
    {"libsdgfx_reports.so", pack(1, 51), pack(3, 28), "1.51.5.28"},
    {"libsdcalc.so", pack(1, 51), pack(3, 28), "1.51.5.28"},
};

bool ReadLibraryVersion(const char* fileName, SdLibraryVersion& version) {
  void* handle = dlopen(fileName, RTLD_LAZY | RTLD_NOLOAD);
  if (!handle) return false;
  const auto* record = static_cast<const SdLibraryVersion*>(dlsym(handle, recordSymbol(fileName).c_str()));
  if (record) version = *record;
  dlclose(handle);  // balances the reference that RTLD_NOLOAD took; the library stays loaded
  return record != nullptr;
}

void CheckDLL(const versionCheck* table, int count, bool atLeast) {
  for (int i = 0; i < count; ++i) {
    const versionCheck& required = table[i];
    SdLibraryVersion found{};
    if (!ReadLibraryVersion(required.fileName, found)) {
      throw XMsg(format("Found incorrect version of %s\nSendivo needs %s\nPlease reinstall the program",
                        required.fileName, required.versionText));
    }
    bool acceptable;
    if (atLeast)
      acceptable = found.high > required.highVersion ||
                   (found.high == required.highVersion && found.low >= required.lowVersion);
    else
      acceptable = found.high == required.highVersion && found.low == required.lowVersion;
    if (!acceptable) {
      if (found.text)
        throw XMsg(format("Found version %s of %s\nSendivo needs %s\nPlease reinstall the program",
                          found.text, required.fileName, required.versionText));
      throw XMsg(format("Found incorrect version of %s\nSendivo needs %s\nPlease reinstall the program",
                        required.fileName, required.versionText));
    }
  }
}
