#pragma once
// Numbers as the bound controls show and read them: a printf format of one number followed by
// its unit ("%.1f dB", "%.0E BER", "%d '"), written and read with a decimal point whatever the
// user's locale. Reading is strict: the text must hold one number, optionally followed by the
// format's unit; anything else is no number.
#include <optional>
#include <string>
#include <string_view>

// The format applied to one floating-point number (conversions f, e, E, g, G).
std::string MwFormatDouble(const char* format, double value);
// The format applied to one integer (conversions d, i, u).
std::string MwFormatInteger(const char* format, long long value);
// The text after the conversion, without surrounding blanks, "%%" read as "%": the unit.
std::string MwFormatUnit(const char* format);

// A finite number with a decimal point at the start of the text, followed by nothing but blanks
// or the unit. An empty text reads as 0.
std::optional<double> MwParseDouble(std::string_view text, std::string_view unit);
// The same for a whole number.
std::optional<long long> MwParseInteger(std::string_view text, std::string_view unit);

// A printf string conversion of a name ("%-10.10s": left-aligned, padded and cut to 10
// characters), counting characters, not bytes.
std::string MwFitText(const std::string& text, int width, bool leftAligned);
