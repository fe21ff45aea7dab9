#pragma once
// printf-style formatting for the report pages, with one difference that matters: the width and
// precision of a %s count characters of a UTF-8 text, not bytes, so that "%-10.10s" gives ten
// columns and never cuts a name inside a character. Numbers and characters are formatted exactly
// as the C library does in its "C" locale, with a decimal point whatever the process's locale.
//
//   MwFormat("Ground level at %-10.10s %5.1f m", "Tønsberg", 12.0)
//
// Conversions: %d %i %u %x %X %o (integers), %f %F %e %E %g %G (floating point), %c, %s and %%,
// with flags, width, precision and length modifiers; a width or precision given as "*" is not
// supported. A format that does not match its values is a programming error: std::logic_error.
#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <variant>

using MwFormatValue = std::variant<long long, double, char, std::string_view>;

std::string MwFormatValues(std::string_view format, std::span<const MwFormatValue> values);

// The number of characters of a UTF-8 text.
std::size_t MwTextLength(std::string_view text);

namespace mw_format_detail {
inline MwFormatValue value(char c) { return c; }
inline MwFormatValue value(std::string_view text) { return text; }
inline MwFormatValue value(const std::string& text) { return std::string_view(text); }
inline MwFormatValue value(const char* text) { return std::string_view(text); }
template <std::integral T>
MwFormatValue value(T n) {
  return static_cast<long long>(n);
}
template <std::floating_point T>
MwFormatValue value(T x) {
  return static_cast<double>(x);
}
}  // namespace mw_format_detail

template <class... Values>
std::string MwFormat(std::string_view format, const Values&... values) {
  const std::array<MwFormatValue, sizeof...(Values)> list{mw_format_detail::value(values)...};
  return MwFormatValues(format, list);
}
