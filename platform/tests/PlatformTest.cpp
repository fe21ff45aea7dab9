#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <thread>

#include "platform/BinaryStream.h"
#include "platform/Date.h"
#include "platform/Files.h"
#include "platform/MessageList.h"
#include "platform/XMsg.h"

namespace {

TEST(MessageList, HoldsTextsWithDataAndSelection) {
  MessageList list;
  EXPECT_TRUE(list.IsEmpty());
  list.AddString("ERROR: A - B: first", false, 7);
  list.AddString("WARNING: second", true);
  list.AddString("third");
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetString(1), "WARNING: second");
  EXPECT_EQ(list.GetItemData(0), 7u);
  EXPECT_EQ(list.FindString("third"), 2);
  EXPECT_FALSE(list.Contains("fourth"));
  EXPECT_EQ(list.GetSelIndex(), 1);

  list.Select(2);
  list.Select(0);
  list.Select(1, false);
  EXPECT_EQ(list.GetSelIndices(), (std::vector<int>{0, 2}));

  EXPECT_THROW(list.GetString(3), XMsg);
  EXPECT_THROW(list.Select(-1), XMsg);

  list.Clear();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_TRUE(list.GetSelIndices().empty());
}

TEST(MessageList, FindsTheFirstOfEqualTexts) {
  MessageList list;
  for (int round = 0; round < 2; ++round) {
    for (const char* text : {"b", "a", "b", "", "a"}) list.AddString(text);
    const std::pair<const char*, int> expected[] = {{"a", 1}, {"b", 0}, {"", 3}, {"c", -1}, {"A", -1}};
    for (const auto& [text, index] : expected) EXPECT_EQ(list.FindString(text), index) << "'" << text << "'";
    list.Clear();
    EXPECT_FALSE(list.Contains("a")) << "after Clear";
  }
}

TEST(Date, DayNumbersRoundTrip) {
  const Date cases[] = {Date(1970, 1, 1), Date(2000, 2, 29), Date(2026, 12, 12), Date(1, 1, 1), Date(9999, 12, 31)};
  for (const Date& d : cases) EXPECT_EQ(Date::FromDayNumber(d.DayNumber()), d) << d.AsString();
  EXPECT_EQ(Date(1970, 1, 1).DayNumber(), 0);
  EXPECT_EQ(Date(2026, 12, 12).AsString(), "2026-12-12");
}

TEST(Date, RefusesDaysThatDoNotExist) {
  EXPECT_THROW(Date(2023, 2, 29), XMsg);
  EXPECT_THROW(Date(2024, 13, 1), XMsg);
  EXPECT_THROW(Date(2024, 4, 31), XMsg);
  EXPECT_THROW(Date::FromDayNumber(std::numeric_limits<std::int32_t>::max()), XMsg);
  EXPECT_THROW(Date::FromDayNumber(std::numeric_limits<std::int32_t>::min()), XMsg);
}

TEST(BinaryStream, ValuesRoundTripLittleEndian) {
  BinaryWriter w;
  w.WriteU8(0xAB);
  w.WriteI16(-2);
  w.WriteI32(-123456);
  w.WriteU32(0xDEADBEEF);
  w.WriteI64(-1);
  w.WriteF64(-0.125);
  w.WriteBool(true);
  w.WriteString("Bodø");
  w.WriteString("");
  EXPECT_EQ(w.Data().substr(3, 4), std::string("\xC0\x1D\xFE\xFF", 4));

  BinaryReader r(w.Data());
  EXPECT_EQ(r.ReadU8(), 0xAB);
  EXPECT_EQ(r.ReadI16(), -2);
  EXPECT_EQ(r.ReadI32(), -123456);
  EXPECT_EQ(r.ReadU32(), 0xDEADBEEFu);
  EXPECT_EQ(r.ReadI64(), -1);
  EXPECT_EQ(r.ReadF64(), -0.125);
  EXPECT_TRUE(r.ReadBool());
  EXPECT_EQ(r.ReadString(), "Bodø");
  EXPECT_EQ(r.ReadString(), "");
  EXPECT_TRUE(r.AtEnd());
}

TEST(BinaryStream, TruncatedOrHostileDataFailsWithAMessage) {
  BinaryWriter w;
  w.WriteString("antenna");
  const std::string full = w.Data();

  struct Case {
    std::string data;
    std::string message;
  } cases[] = {
      {full.substr(0, 2), "Corrupt file at byte 0: unexpected end of data while reading a text"},
      {full.substr(0, 6), "Corrupt file at byte 0: length 7 of a text exceeds the data"},
      {std::string("\xFF\xFF\xFF\xFF", 4), "Corrupt file at byte 0: length 4294967295 of a text exceeds the data"},
  };
  for (const auto& c : cases) {
    BinaryReader r(c.data);
    try {
      r.ReadString();
      ADD_FAILURE() << "no error for " << c.data.size() << " bytes";
    } catch (const XMsg& e) {
      EXPECT_EQ(e.why(), c.message);
    }
  }

  BinaryReader flag(std::string_view("\x02", 1));
  EXPECT_THROW(flag.ReadBool(), XMsg);
  BinaryReader empty{std::string_view()};
  EXPECT_THROW(empty.ReadF64(), XMsg);
}

class SafeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("sendivo-platform-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
};

TEST_F(SafeFileTest, WritesAndReadsBack) {
  const auto file = dir / "project.mw";
  WriteFileAtomically(file, std::string("one\0two", 7));
  EXPECT_EQ(ReadFileBytes(file), std::string("one\0two", 7));
  WriteFileAtomically(file, "replaced");
  EXPECT_EQ(ReadFileBytes(file), "replaced");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "no temporary left behind";
  EXPECT_THROW(ReadFileBytes(dir / "missing.mw"), XFileNotOpened);
  InputFile in(file);
  EXPECT_EQ(in.Size(), 8u);
  EXPECT_EQ(in.Read(3), "rep");
  EXPECT_EQ(in.ReadRest(), "laced");
}

// What is no file to read is refused at once with what it is: never a wait on a pipe, never a
// large file read before it is refused.
TEST_F(SafeFileTest, ReadingRefusesWhatIsNoFileWithItsTrueReason) {
  const auto fifo = dir / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto large = dir / "large.apr";
  WriteFileAtomically(large, std::string(std::size_t(1) << 20, 'x'));
  struct Case {
    std::filesystem::path file;
    std::size_t limit;
    std::string message;
  } cases[] = {
      {dir, SIZE_MAX, dir.string() + " is a folder, not a file"},
      {fifo, SIZE_MAX, fifo.string() + " is not a regular file (a device, a pipe or a socket)"},
      {"/dev/null", SIZE_MAX, "/dev/null is not a regular file (a device, a pipe or a socket)"},
      {large, 1000, "File " + large.string() + " is larger than 1000 bytes"},
      {large, std::size_t(1) << 19, "File " + large.string() + " is larger than 524288 bytes"},
  };
  for (const Case& c : cases) {
    try {
      ReadFileBytes(c.file, c.limit);
      ADD_FAILURE() << c.file << ": no error";
    } catch (const XFileNotOpened& e) {
      ADD_FAILURE() << c.file << ": " << e.why();
    } catch (const XMsg& e) {
      EXPECT_EQ(e.why(), c.message);
    }
  }
  EXPECT_EQ(ReadFileBytes(large, std::size_t(1) << 20).size(), std::size_t(1) << 20);
}

// Saving changes the content and nothing else the user set on the file.
TEST_F(SafeFileTest, SavingKeepsLinksModeAndOwner) {
  const auto real = dir / "real.mw";
  const auto link = dir / "link.mw";
  const auto chain = dir / "chain.mw";
  WriteFileAtomically(real, "old");
  std::filesystem::create_symlink("real.mw", link);
  std::filesystem::create_symlink(link, chain);
  WriteFileAtomically(chain, "through two links");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_TRUE(std::filesystem::is_symlink(chain));
  EXPECT_EQ(ReadFileBytes(real), "through two links");

  const auto other = dir / "other-name.mw";
  std::filesystem::create_hard_link(real, other);
  WriteFileAtomically(real, "both names");
  EXPECT_EQ(ReadFileBytes(other), "both names");
  EXPECT_EQ(std::filesystem::hard_link_count(real), 2u);
  WriteFileAtomically(other, "short");
  EXPECT_EQ(ReadFileBytes(real), "short") << "written in place and cut to its new length";

  const auto shared = dir / "shared.mw";
  WriteFileAtomically(shared, "old");
  ::chmod(shared.c_str(), 0664);
  WriteFileAtomically(shared, "new");
  struct stat st {};
  ASSERT_EQ(::stat(shared.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
  EXPECT_EQ(st.st_uid, ::geteuid());

  const auto fresh = dir / "fresh.mw";
  const mode_t mask = ::umask(022);
  WriteFileAtomically(fresh, "new");
  ::umask(mask);
  ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);

  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 6) << "no temporary left behind";
}

TEST_F(SafeFileTest, AReadOnlyFileIsRefusedAndKept) {
  const auto file = dir / "project.mw";
  WriteFileAtomically(file, "original");
  ::chmod(file.c_str(), 0444);
  try {
    WriteFileAtomically(file, "new");
    FAIL() << "no error";
  } catch (const XMsg& e) {
    EXPECT_EQ(e.why(), "Cannot write file " + file.string() + ": the file is read-only");
  }
  EXPECT_EQ(ReadFileBytes(file), "original");
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                std::filesystem::perms::others_read);
}

// Devices and pipes are written as they are; no temporary beside them, no replacement.
TEST_F(SafeFileTest, DevicesAndPipesAreWrittenDirectly) {
  EXPECT_NO_THROW(WriteFileAtomically("/dev/null", "report"));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  const auto fifo = dir / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  WriteFileAtomically(fifo, "through the pipe");
  char text[32] = {};
  EXPECT_EQ(::read(reader, text, sizeof text), 16);
  EXPECT_STREQ(text, "through the pipe");
  ::close(reader);
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// A save killed half-way may leave a temporary of ours (where the folder cannot hold unnamed
// ones); the next save removes it once it is old, and leaves everything else alone.
TEST_F(SafeFileTest, StaleTemporariesOfOursAreRemoved) {
  const auto file = dir / "project.mw";
  const auto stale = dir / "project.mw.tmp-a1B2c3";
  const auto young = dir / "project.mw.tmp-d4E5f6";
  const auto foreign = dir / "project.mw.tmp-notours";
  for (const auto& f : {stale, young, foreign}) WriteFileAtomically(f, "partial");
  std::filesystem::last_write_time(stale,
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  std::filesystem::last_write_time(foreign,
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  WriteFileAtomically(file, "saved");
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(young));
  EXPECT_TRUE(std::filesystem::exists(foreign));
}

TEST_F(SafeFileTest, ALockIsWaitedForThenRefused) {
  const auto file = dir / "project.mw";
  const auto missing = dir / "new.mw";
  WriteFileAtomically(file, "original");
  for (const auto& f : {file, missing}) {
    auto first = std::make_unique<FileLock>(f);
    try {
      FileLock second(f, std::chrono::milliseconds(50));
      ADD_FAILURE() << f << ": locked twice";
    } catch (const XMsg& e) {
      EXPECT_EQ(e.why(),
                f.string() +
                    " is in use by another program (it is locked); try again when that program has finished");
    }
    // Released while the next one waits: that one goes on.
    std::thread release([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      first.reset();
    });
    EXPECT_NO_THROW(FileLock(f, std::chrono::seconds(10))) << f;
    release.join();
  }
  EXPECT_FALSE(std::filesystem::exists(missing)) << "a lock creates no file";
}

// Root writes into read-only folders, so the check runs as an unprivileged user there.
TEST_F(SafeFileTest, AFailedWriteKeepsTheFileThatWasThere) {
  const auto check = [](const std::filesystem::path& folder) {
    const auto file = folder / "project.mw";
    WriteFileAtomically(file, "original");
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    bool refused = false;
    try {
      WriteFileAtomically(file, "new");
    } catch (const XMsg&) {
      refused = true;
    }
    const bool kept = ReadFileBytes(file) == "original";
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    return refused && kept;
  };
  if (::geteuid() != 0) {
    EXPECT_TRUE(check(dir));
    return;
  }
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
    char folder[] = "/tmp/sendivo-unprivileged-XXXXXX";
    if (!::mkdtemp(folder)) ::_exit(4);
    int code = 1;
    try {
      code = check(folder) ? 0 : 1;
    } catch (...) {
      code = 5;
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    ::_exit(code);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the old file was not kept, 3: could not become nobody";
}

TEST_F(SafeFileTest, AFailedRenameLeavesTheTargetAndNoTemporary) {
  const auto target = dir / "project.mw";
  std::filesystem::create_directories(target / "inside");
  EXPECT_THROW(WriteFileAtomically(target, "new"), XMsg);
  EXPECT_TRUE(std::filesystem::is_directory(target / "inside"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST_F(SafeFileTest, AFailedWriteIntoAMissingFolderReportsIt) {
  try {
    WriteFileAtomically(dir / "no" / "such" / "project.mw", "x");
    FAIL() << "no error";
  } catch (const XMsg& e) {
    EXPECT_NE(e.why().find("Cannot write file"), std::string::npos) << e.why();
  }
}

}  // namespace
