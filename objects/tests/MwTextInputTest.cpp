#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "objects/MwTextInput.h"

namespace {

TEST(DecodeText, UnicodeAndWindows1252) {
  using namespace std::string_view_literals;
  struct Case {
    std::string_view bytes;
    const char* text;
  } cases[] = {
      {"Bj\xC3\xB8rnstad", "Bj\xC3\xB8rnstad"},              // UTF-8 stays
      {"Bj\xF8rnstad", "Bj\xC3\xB8rnstad"},                  // Windows-1252 ø
      {"\x80 \x9F", "\xE2\x82\xAC \xC5\xB8"},                // € and Ÿ from the 0x80 row
      {"\x81", "\xEF\xBF\xBD"},                              // undefined in Windows-1252
      {"\xEF\xBB\xBFK\xC3\xB8ge", "K\xC3\xB8ge"},            // byte order mark dropped
      {"\xC3\xB8 \xE6", "\xC3\xB8 \xC3\xA6"},                // both in one file
      {"\xC3", "\xC3\x83"},                                  // a sequence cut at the end
      {"\xE2\x82", "\xC3\xA2\xE2\x80\x9A"},                  // two bytes of a three-byte one
      {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                      // overlong form
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},      // surrogate
      {"\xF0\x9F\x93\xA1", "\xF0\x9F\x93\xA1"},              // four bytes
      {"\xFF\xFET\0\xF8\0"sv, "T\xC3\xB8"},                  // UTF-16, little-endian
      {"\xFE\xFF\0T\0\xF8"sv, "T\xC3\xB8"},                  // UTF-16, big-endian
      {"\xFF\xFE\x3D\xD8\xE1\xDC"sv, "\xF0\x9F\x93\xA1"},    // a surrogate pair
      {"\xFF\xFE\x3D\xD8T\0"sv, "\xEF\xBF\xBDT"},            // a lone surrogate
      {"\xFF\xFET\0\xF8"sv, "T\xEF\xBF\xBD"},                // a unit cut at the end
      {"\xFF\xFE\0\0T\0\0\0"sv, "T"},                        // UTF-32, little-endian
      {"\0\0\xFE\xFF\0\0\0T\0\x11\0\0"sv, "T\xEF\xBF\xBD"},  // UTF-32 beyond U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeText(c.bytes), c.text) << c.bytes;
}

TEST(LeftCharacters, CountsCharactersNotBytes) {
  EXPECT_EQ(LeftCharacters("Bj\xC3\xB8rnstad", 3), "Bj\xC3\xB8");
  EXPECT_EQ(LeftCharacters("ab", 85), "ab");
  EXPECT_EQ(LeftCharacters("\xE2\x82\xAC\xE2\x82\xAC", 1), "\xE2\x82\xAC");
}

TEST(ParseNumberField, TheWholeFieldIsOneFiniteNumber) {
  struct Case {
    const char* text;
    const char* unit;
    std::optional<double> value;
  } cases[] = {
      {"12.5", "", 12.5},
      {"  -3\t", "", -3.0},
      {"+4e2", "", 400.0},
      {".5", "", 0.5},
      {"230 m", "m", 230.0},
      {"230m", "m", 230.0},
      {"230 m", "", std::nullopt},
      {"230 km", "m", std::nullopt},
      {"10,16", "", std::nullopt},
      {"37,5", "", std::nullopt},
      {"forty-one", "", std::nullopt},
      {"", "", std::nullopt},
      {"m", "m", std::nullopt},
      {"inf", "", std::nullopt},
      {"nan", "", std::nullopt},
      {"1e999", "", std::nullopt},
      {"+-1", "", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseNumberField(c.text, c.unit), c.value) << c.text;

  struct IntegerCase {
    const char* text;
    std::optional<int> value;
  } integers[] = {
      {" 12 ", 12},
      {"-7", -7},
      {"12 sites", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"1.5", std::nullopt},
      {"x", std::nullopt},
  };
  for (const IntegerCase& c : integers) EXPECT_EQ(ParseIntegerField(c.text), c.value) << c.text;
}

TEST(NextToken, TakesOneTokenWithTheApostropheRule) {
  std::string_view text = "  alpha 'beta' \t'gamma";
  EXPECT_EQ(NextToken(text), "alpha");
  EXPECT_EQ(NextToken(text), "beta");
  EXPECT_EQ(NextToken(text), "gamma");
  EXPECT_EQ(NextToken(text), "");
  EXPECT_TRUE(text.empty());
}

TEST(MwTextInput, LinesTokensAndLineNumbers) {
  MwTextInput in("first line\r\n[Gain]  41.5\r\n\r\n[Description]  Dual polarized  \r\nlast");
  std::string line;
  ASSERT_TRUE(in.ReadLine(line));
  EXPECT_EQ(line, "first line");
  EXPECT_EQ(in.LineNumber(), 1u);
  EXPECT_EQ(in.ReadToken(), "[Gain]");
  EXPECT_EQ(in.ReadToken(), "41.5");
  EXPECT_EQ(in.LineNumber(), 2u);
  const auto mark = in.Here();
  EXPECT_EQ(in.ReadToken(), "[Description]");
  EXPECT_EQ(in.LineNumber(), 4u);
  EXPECT_EQ(in.ReadRestOfLine(), "Dual polarized");
  in.Return(mark);
  EXPECT_EQ(in.ReadToken(), "[Description]");
  in.ReadRestOfLine();
  ASSERT_TRUE(in.ReadLine(line));
  EXPECT_EQ(line, "last");
  EXPECT_EQ(in.LineNumber(), 5u);
  in.UnreadLine();
  ASSERT_TRUE(in.ReadLine(line));
  EXPECT_EQ(line, "last");
  EXPECT_EQ(in.LineNumber(), 5u);
  EXPECT_FALSE(in.ReadLine(line));
  EXPECT_EQ(in.ReadToken(), "");
  EXPECT_TRUE(in.AtEnd());
}

}  // namespace
