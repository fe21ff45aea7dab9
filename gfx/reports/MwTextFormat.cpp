#include "gfx/reports/MwTextFormat.h"

#include <locale.h>

#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The leading part of text of at most count characters.
std::string_view firstCharacters(std::string_view text, std::size_t count) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (isContinuationByte(text[i])) continue;
    if (characters == count) return text.substr(0, i);
    ++characters;
  }
  return text;
}

struct Conversion {
  std::string flags;
  int width = -1;
  int precision = -1;
  char type = 0;
};

[[noreturn]] void fail(std::string_view format, const std::string& why) {
  throw std::logic_error("format \"" + std::string(format) + "\": " + why);
}

// Reads the conversion after a '%' at position at; at moves past it.
Conversion parse(std::string_view format, std::size_t& at) {
  Conversion c;
  auto number = [&] {
    int n = 0;
    while (at < format.size() && std::isdigit(static_cast<unsigned char>(format[at])))
      n = n * 10 + (format[at++] - '0');
    return n;
  };
  while (at < format.size() && std::string_view("-+ #0").find(format[at]) != std::string_view::npos)
    c.flags += format[at++];
  if (at < format.size() && std::isdigit(static_cast<unsigned char>(format[at]))) c.width = number();
  if (at < format.size() && format[at] == '.') {
    ++at;
    c.precision = number();
  }
  while (at < format.size() && std::string_view("hlLqjzt").find(format[at]) != std::string_view::npos) ++at;
  if (at == format.size()) fail(format, "conversion without a type");
  if (format[at] == '*') fail(format, "widths given as * are not supported");
  c.type = format[at++];
  return c;
}

// Reports always write a decimal point: the numbers are printed under the "C" conventions, set
// for this thread only, whatever locale the program runs under (a Qt program takes the user's).
class CNumbers {
 public:
  CNumbers() : previous(uselocale(cLocale())) {}
  ~CNumbers() { uselocale(previous); }
  CNumbers(const CNumbers&) = delete;
  CNumbers& operator=(const CNumbers&) = delete;

 private:
  static locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
  }
  locale_t previous;
};

template <class T>
std::string printed(const Conversion& c, const char* length, T value) {
  CNumbers numbers;
  std::string spec = "%" + c.flags;
  if (c.width >= 0) spec += std::to_string(c.width);
  if (c.precision >= 0) spec += "." + std::to_string(c.precision);
  spec += length;
  spec += c.type;
  const int size = std::snprintf(nullptr, 0, spec.c_str(), value);
  std::string text(std::size_t(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), spec.c_str(), value);
  text.resize(std::size_t(size));
  return text;
}

std::string printedText(const Conversion& c, std::string_view text) {
  if (c.precision >= 0) text = firstCharacters(text, std::size_t(c.precision));
  const std::size_t length = MwTextLength(text);
  const std::string padding(c.width > 0 && std::size_t(c.width) > length ? std::size_t(c.width) - length : 0,
                            ' ');
  const bool left = c.flags.find('-') != std::string::npos;
  return left ? std::string(text) + padding : padding + std::string(text);
}

template <class T>
const T& valueOf(std::string_view format, const MwFormatValue& value, const char* wanted) {
  if (!std::holds_alternative<T>(value)) fail(format, std::string("the value is not ") + wanted);
  return std::get<T>(value);
}

}  // namespace

std::size_t MwTextLength(std::string_view text) {
  std::size_t characters = 0;
  for (char c : text)
    if (!isContinuationByte(c)) ++characters;
  return characters;
}

std::string MwFormatValues(std::string_view format, std::span<const MwFormatValue> values) {
  std::string result;
  std::size_t next = 0;
  for (std::size_t at = 0; at < format.size();) {
    if (format[at] != '%') {
      result += format[at++];
      continue;
    }
    ++at;
    if (at < format.size() && format[at] == '%') {
      result += '%';
      ++at;
      continue;
    }
    const Conversion c = parse(format, at);
    if (next == values.size()) fail(format, "more conversions than values");
    const MwFormatValue& value = values[next++];
    switch (c.type) {
      case 'd':
      case 'i':
      case 'u':
      case 'x':
      case 'X':
      case 'o':
        result += printed(c, "ll", valueOf<long long>(format, value, "an integer"));
        break;
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
        result += printed(c, "", valueOf<double>(format, value, "a floating-point number"));
        break;
      case 'c':
        result += printed(c, "", int(valueOf<char>(format, value, "a character")));
        break;
      case 's':
        result += printedText(c, valueOf<std::string_view>(format, value, "a text"));
        break;
      default:
        fail(format, std::string("unknown conversion %") + c.type);
    }
  }
  if (next != values.size()) fail(format, "more values than conversions");
  return result;
}
