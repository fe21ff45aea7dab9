#include "util/StringUtil.h"

#include <cctype>

namespace {
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
}  // namespace

std::string GetStringToken(std::string& text) {
  std::size_t start = 0;
  while (start < text.size() && isSpace(text[start])) ++start;
  if (start == text.size()) {
    text.clear();
    return {};
  }
  text.erase(0, start);

  std::size_t end = 0;
  while (end < text.size() && !isSpace(text[end])) ++end;

  if (text[0] == '\'') {
    text.erase(0, 1);
    --end;
    const std::size_t quote = text.find('\'');
    if (quote != std::string::npos && quote < end) {
      std::string token = text.substr(0, quote);
      text.erase(0, end);
      return token;
    }
  }
  std::string token = text.substr(0, end);
  text.erase(0, end);
  return token;
}

std::string GetSeperatedData(std::string& text, const std::string& separator) {
  const std::size_t at = separator.empty() ? std::string::npos : text.find(separator);
  if (at == std::string::npos) return text;
  std::string field = text.substr(0, at);
  text.erase(0, at + 1);
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    text.clear();
  } else {
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, first);
  }
  return field;
}

unsigned StripToZerosAndRoundUp(unsigned n) {
  static const unsigned scales[] = {10000,  25000,  50000,   75000,   100000, 250000,
                                    500000, 750000, 1000000, 2500000, 5000000};
  for (unsigned scale : scales)
    if (scale >= n) return scale;
  return 7500000;
}
