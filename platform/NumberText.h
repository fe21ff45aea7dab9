#pragma once
// A number as text with a decimal point whatever the locale of the process: the shortest text that
// reads back as the same double, or a fixed or scientific form with the given precision.
#include <charconv>
#include <string>

inline std::string NumberText(double value) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

inline std::string NumberText(double value, std::chars_format format, int precision) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value, format, precision).ptr);
}
