#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sys/stat.h>

#include "platform/BinaryStream.h"
#include "platform/Date.h"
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
  EXPECT_THROW(ReadFileBytes(file, 3), XMsg);
  EXPECT_THROW(ReadFileBytes(dir / "missing.mw"), XMsg);
}

TEST_F(SafeFileTest, AFailedWriteKeepsTheFileThatWasThere) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const auto file = dir / "project.mw";
  WriteFileAtomically(file, "original");
  std::filesystem::permissions(dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_THROW(WriteFileAtomically(file, "new"), XMsg);
  EXPECT_EQ(ReadFileBytes(file), "original");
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
