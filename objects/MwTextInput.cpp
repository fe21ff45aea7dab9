#include "objects/MwTextInput.h"

#include <charconv>
#include <cmath>

#include "util/StringUtil.h"

namespace {

// Windows-1252 at 0x80..0x9F; 0 where the code page defines no character.
constexpr char32_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

// Text in UTF-16 or UTF-32, told by its byte order mark: the code units of `width` bytes, in the
// given byte order. Surrogates that do not pair up, values beyond U+10FFFF and a cut-off last
// unit become U+FFFD.
std::string decodeWide(std::string_view bytes, std::size_t width, bool bigEndian) {
  const auto unit = [&](std::size_t at) {
    char32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
      const char32_t byte = static_cast<unsigned char>(bytes[at + (bigEndian ? i : width - 1 - i)]);
      value = (value << 8) | byte;
    }
    return value;
  };
  std::string text;
  text.reserve(bytes.size());
  std::size_t at = 0;
  for (; at + width <= bytes.size(); at += width) {
    char32_t c = unit(at);
    if (width == 2 && c >= 0xD800 && c <= 0xDBFF && at + 2 * width <= bytes.size()) {
      const char32_t low = unit(at + width);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        at += width;
      }
    }
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    appendUtf8(text, c);
  }
  if (at < bytes.size()) appendUtf8(text, 0xFFFD);
  return text;
}

char32_t fromCp1252(unsigned char byte) {
  if (byte < 0x80 || byte >= 0xA0) return byte;
  const char32_t c = kCp1252High[byte - 0x80];
  return c ? c : 0xFFFD;
}

// Length of the valid UTF-8 sequence at the start of `s`, 0 when there is none (overlong forms,
// surrogates and values above U+10FFFF are not valid).
std::size_t utf8Length(std::string_view s) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (s.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The C rules' leading white space and plus sign, which the standard conversions do not take.
std::string_view numberStart(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isSpace(text[i])) ++i;
  if (i < text.size() && text[i] == '+' && i + 1 < text.size() && text[i + 1] != '-') ++i;
  return text.substr(i);
}

}  // namespace

std::string DecodeText(std::string_view bytes) {
  // UTF-32 first: its little-endian mark starts with the one of UTF-16.
  struct Mark {
    std::string_view bytes;
    std::size_t width;
    bool bigEndian;
  };
  static constexpr Mark kWideMarks[] = {{std::string_view("\xFF\xFE\0\0", 4), 4, false},
                                        {std::string_view("\0\0\xFE\xFF", 4), 4, true},
                                        {"\xFF\xFE", 2, false},
                                        {"\xFE\xFF", 2, true}};
  for (const Mark& mark : kWideMarks)
    if (bytes.starts_with(mark.bytes))
      return decodeWide(bytes.substr(mark.bytes.size()), mark.width, mark.bigEndian);
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::string text;
  text.reserve(bytes.size());
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t length = utf8Length(bytes.substr(i));
    if (length) {
      text.append(bytes.substr(i, length));
      i += length;
    } else {
      appendUtf8(text, fromCp1252(static_cast<unsigned char>(bytes[i])));
      ++i;
    }
  }
  return text;
}

std::string LeftCharacters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (; end < text.size() && count > 0; --count) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return std::string(text.substr(0, end));
}

std::optional<double> ParseNumberField(std::string_view text, std::string_view unit) {
  text = numberStart(Trim(text));
  if (!unit.empty() && text.ends_with(unit)) text = Trim(text.substr(0, text.size() - unit.size()));
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ParseIntegerField(std::string_view text) {
  text = numberStart(Trim(text));
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string NextToken(std::string_view& text) {
  std::size_t start = 0;
  while (start < text.size() && isSpace(text[start])) ++start;
  std::size_t end = start;
  while (end < text.size() && !isSpace(text[end])) ++end;
  std::string word(text.substr(start, end - start));
  text.remove_prefix(end);
  return GetStringToken(word);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
  const std::size_t first = text.find_first_not_of(characters);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

MwTextInput::MwTextInput(std::string_view bytes) : _text(DecodeText(bytes)) {}

void MwTextInput::advance(std::size_t to) {
  for (; _pos < to; ++_pos) {
    if (!_lineOpen) {
      ++_line;
      _lineOpen = true;
    }
    if (_text[_pos] == '\n') _lineOpen = false;
  }
}

bool MwTextInput::ReadLine(std::string& line) {
  if (AtEnd()) return false;
  _lastLine = Here();
  const std::size_t end = _text.find('\n', _pos);
  const std::size_t stop = end == std::string::npos ? _text.size() : end;
  line.assign(_text, _pos, stop - _pos);
  if (line.ends_with('\r')) line.pop_back();
  advance(end == std::string::npos ? stop : end + 1);
  return true;
}

std::string MwTextInput::ReadToken() {
  std::string_view rest = std::string_view(_text).substr(_pos);
  const std::size_t before = rest.size();
  std::string token = NextToken(rest);
  advance(_pos + (before - rest.size()));
  return token;
}

std::string MwTextInput::ReadRestOfLine() {
  const std::size_t end = _text.find('\n', _pos);
  const std::size_t stop = end == std::string::npos ? _text.size() : end;
  std::string value(Trim(std::string_view(_text).substr(_pos, stop - _pos)));
  advance(end == std::string::npos ? stop : end + 1);
  return value;
}

void MwTextInput::Return(const Mark& mark) {
  _pos = mark.pos;
  _line = mark.line;
  _lineOpen = mark.lineOpen;
}
