#include "util/VersionCheck.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/XMsg.h"

namespace {

constexpr std::uint32_t pack(std::uint32_t hi, std::uint32_t lo) { return (hi << 16) | lo; }

versionCheck record(const char* file, std::uint32_t high, std::uint32_t low, const char* text) {
  versionCheck r{};
  std::strncpy(r.fileName, file, sizeof r.fileName - 1);
  r.highVersion = high;
  r.lowVersion = low;
  std::strncpy(r.versionText, text, sizeof r.versionText - 1);
  return r;
}

std::string failure(const versionCheck* table, int count, bool atLeast = false) {
  try {
    CheckDLL(table, count, atLeast);
  } catch (const XMsg& e) {
    return e.why();
  }
  return "";
}

// This test program links libsdutil.so, so its record is there to be read.
TEST(CheckDLL, AcceptsTheLoadedLibraryOfTheRightVersion) {
  const versionCheck table[] = {record("libsdutil.so", pack(1, 1), pack(3, 5), "1.01.3.5")};
  EXPECT_EQ(failure(table, 1), "");
}

TEST(CheckDLL, RefusesAVersionThatDiffersOnlyInTheBuildNumber) {
  const versionCheck table[] = {record("libsdutil.so", pack(1, 1), pack(3, 6), "1.01.3.6")};
  EXPECT_EQ(failure(table, 1),
            "Found version 1.01.3.5 of libsdutil.so\nSendivo needs 1.01.3.6\nPlease reinstall the program");
}

TEST(CheckDLL, ReportsALibraryWhoseVersionCannotBeRead) {
  const versionCheck table[] = {record("libsdnothere.so", pack(1, 51), pack(3, 28), "1.51.5.28")};
  EXPECT_EQ(failure(table, 1),
            "Found incorrect version of libsdnothere.so\nSendivo needs 1.51.5.28\nPlease reinstall the program");
}

TEST(CheckDLL, StopsAtTheFirstMismatchAndChecksOnlyCountRecords) {
  const versionCheck table[] = {
      record("libsdutil.so", pack(1, 1), pack(3, 5), "1.01.3.5"),
      record("libsdutil.so", pack(2, 0), pack(0, 0), "2.00.0.0"),
      record("libsdnothere.so", 0, 0, "0"),
  };
  EXPECT_EQ(failure(table, 1), "");
  EXPECT_NE(failure(table, 3).find("Sendivo needs 2.00.0.0"), std::string::npos);
}

TEST(CheckDLL, AtLeastAcceptsOlderRequirements) {
  const versionCheck older[] = {record("libsdutil.so", pack(1, 1), pack(3, 4), "1.01.3.4")};
  const versionCheck newer[] = {record("libsdutil.so", pack(1, 1), pack(3, 6), "1.01.3.6")};
  EXPECT_EQ(failure(older, 1, true), "");
  EXPECT_NE(failure(newer, 1, true), "");
  EXPECT_NE(failure(older, 1, false), "");
}

TEST(CheckDLL, TheReleaseTableNamesTheRequiredVersions) {
  SdLibraryVersion version{};
  ASSERT_TRUE(ReadLibraryVersion("libsdutil.so", version));
  EXPECT_STREQ(version.text, "1.01.3.5");
  EXPECT_EQ(failure(kSendivoLibraries + 3, 1), "");
  EXPECT_STREQ(kSendivoLibraries[5].fileName, "libsdformulas.so");
  EXPECT_STREQ(kSendivoLibraries[5].versionText, "1.51.5.29");
}

}  // namespace
