// The report formatter: numbers exactly as the C library prints them, texts padded and cut by
// characters, never inside one, and formats that do not match their values refused.
#include <gtest/gtest.h>

#include <clocale>
#include <stdexcept>
#include <string>

#include "gfx/reports/MwTextFormat.h"

namespace {

TEST(MwTextFormat, TextWidthsCountCharacters) {
  const struct {
    const char* format;
    const char* text;
    const char* expected;
  } cases[] = {
      {"[%-10.10s]", "Tønsberg", "[Tønsberg  ]"},
      {"[%10.10s]", "Tønsberg", "[  Tønsberg]"},
      {"[%4.4s]", "Tønsberg", "[Tøns]"},
      {"[%-7.7s]", "Åndalsnes", "[Åndalsn]"},
      {"[%-8.8s]", "Ås", "[Ås      ]"},
      {"[%-5.3s]", "ÆØÅæøå", "[ÆØÅ  ]"},
      {"[%.1s]", "øy", "[ø]"},
      {"[%34.43s]", ">60°N or >60°S", "[                    >60°N or >60°S]"},
      {"[%-s]", "Moss", "[Moss]"},
      {"[%s]", "", "[]"},
      {"[%3s]", "Bø i Telemark", "[Bø i Telemark]"},
  };
  for (const auto& c : cases) EXPECT_EQ(MwFormat(c.format, c.text), c.expected) << c.format << " " << c.text;
}

TEST(MwTextFormat, NumbersHaveADecimalPointUnderAnyLocale) {
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the German locale is installed";
  EXPECT_EQ(MwFormat("%5.1f GHz|%2.0E|%8.5f %%", 8.0, 1e-6, 0.00157), "  8.0 GHz|1E-06| 0.00157 %");
  std::setlocale(LC_ALL, "C");
}

TEST(MwTextFormat, NumbersAsTheCLibraryPrintsThem) {
  EXPECT_EQ(MwFormat("%5.1f|%5.1f|%6.2f", -2.04, 142.6, 42.5), " -2.0|142.6| 42.50");
  EXPECT_EQ(MwFormat("%2.0E|%3.1E|%2.1E", 1e-6, 5.6e-10, 1e-3), "1E-06|5.6E-10|1.0E-03");
  EXPECT_EQ(MwFormat("%02d° %02d' %05.2f\" %c", 4u, 7, 4.08, 'E'), "04° 07' 04.08\" E");
  EXPECT_EQ(MwFormat("%-5.1f km|%-d|%-7.3f|", 94.56, std::size_t(3), -2.25), "94.6  km|3|-2.250 |");
  EXPECT_EQ(MwFormat("%8.5f %%", 0.00157), " 0.00157 %");
  EXPECT_EQ(MwFormat("%d.%d.R", 5, 12), "5.12.R");
  EXPECT_EQ(MwFormat("no conversions"), "no conversions");
}

TEST(MwTextFormat, TextLengthInCharacters) {
  EXPECT_EQ(MwTextLength(""), 0u);
  EXPECT_EQ(MwTextLength("Moss"), 4u);
  EXPECT_EQ(MwTextLength("Tønsberg"), 8u);
  EXPECT_EQ(MwTextLength("g/m³ °C"), 7u);
}

TEST(MwTextFormat, FormatsThatDoNotMatchTheirValuesAreRefused) {
  EXPECT_THROW(MwFormat("%d", 1.5), std::logic_error);
  EXPECT_THROW(MwFormat("%5.1f", 3), std::logic_error);
  EXPECT_THROW(MwFormat("%s", 3), std::logic_error);
  EXPECT_THROW(MwFormat("%c", "E"), std::logic_error);
  EXPECT_THROW(MwFormat("%d %d", 1), std::logic_error);
  EXPECT_THROW(MwFormat("%d", 1, 2), std::logic_error);
  EXPECT_THROW(MwFormat("%*d", 5), std::logic_error);
  EXPECT_THROW(MwFormat("%y", 5), std::logic_error);
  EXPECT_THROW(MwFormat("ends in %", 5), std::logic_error);
}

}  // namespace
