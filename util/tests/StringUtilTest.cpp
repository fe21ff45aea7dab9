#include "util/StringUtil.h"

#include <gtest/gtest.h>

namespace {

struct TokenCase {
  const char* text;
  const char* token;
  const char* rest;
};

TEST(GetStringToken, TakesTokensOffTheFront) {
  const TokenCase cases[] = {
      {"   alpha beta", "alpha", " beta"},
      {"'alpha' beta", "alpha", " beta"},
      {"   ", "", ""},
      {"", "", ""},
      {"alpha", "alpha", ""},
      {"\talpha\nbeta", "alpha", "\nbeta"},
      // An opening quote without a closing one in the same word is dropped alone.
      {"'alpha beta", "alpha", " beta"},
      // The closing quote ends the token; what follows it in the word is dropped.
      {"'al'pha beta", "al", " beta"},
      // Quotes do not protect blanks: the opening quote goes, the word ends at the blank.
      {"'two words' x", "two", " words' x"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(GetStringToken(text), c.token) << "text [" << c.text << "]";
    EXPECT_EQ(text, c.rest) << "text [" << c.text << "]";
  }
}

TEST(GetStringToken, ReadsAWholeLineTokenByToken) {
  std::string text = "  ANTENNA 'Andrew' 3.0\t45.2 ";
  std::vector<std::string> tokens;
  for (std::string t = GetStringToken(text); !t.empty(); t = GetStringToken(text)) tokens.push_back(t);
  EXPECT_EQ(tokens, (std::vector<std::string>{"ANTENNA", "Andrew", "3.0", "45.2"}));
}

struct SeparatorCase {
  const char* text;
  const char* separator;
  const char* field;
  const char* rest;
};

TEST(GetSeperatedData, TakesTheFieldBeforeTheSeparator) {
  const SeparatorCase cases[] = {
      {"a;  b ;", ";", "a", "b ;"},
      {"no separator here", ";", "no separator here", "no separator here"},
      {";x", ";", "", "x"},
      {"a;", ";", "a", ""},
      {"a;   ", ";", "a", ""},
      // Only the first character of a longer separator is removed with the field.
      {"a::b", "::", "a", ":b"},
      // An empty separator is never found.
      {"abc", "", "abc", "abc"},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(GetSeperatedData(text, c.separator), c.field) << "text [" << c.text << "]";
    EXPECT_EQ(text, c.rest) << "text [" << c.text << "]";
  }
}

TEST(StripToZerosAndRoundUp, RoundsUpToAStandardScale) {
  const std::pair<unsigned, unsigned> cases[] = {
      {0, 10000},        {10000, 10000},     {10001, 25000},     {25000, 25000},
      {60000, 75000},    {100001, 250000},   {740000, 750000},   {1000000, 1000000},
      {2000000, 2500000}, {5000000, 5000000}, {5000001, 7500000}, {9000000, 7500000},
  };
  for (const auto& [n, scale] : cases) EXPECT_EQ(StripToZerosAndRoundUp(n), scale) << "n = " << n;
}

}  // namespace
