/*
 * Builds a table from land-cover class value to terrain type 0..9 by reading a text file line by
 * line, and answers lookups against it. Read takes each entry as a class value and a type, and
 * rejects malformed, extra or duplicate entries with an XMsg that names the source and the line.
 * Load only opens the file and passes the stream to Read. TypeOf falls back to the default type
 * for any value that is not listed.
 */
#include "gis/LandCoverMap.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/XMsg.h"

namespace sdgis {

namespace {

constexpr const char* kLetters = "WGFTMASRBO";  // terrain types 0..9 in the ASCII profile format

// 0..9 from a digit or a letter of the ASCII profile format, -1 for anything else.
std::int32_t parseType(const std::string& text) {
  // Only a single character can be a type, so "10" or "WG" give -1, which Read turns into an
  // error.
  if (text.size() != 1) return -1;
  const char c = text[0];
  if (c >= '0' && c <= '9') return c - '0';
  // The letter's index in kLetters is its type, and case does not matter: 'f' and 'F' both give 2.
  for (std::int32_t type = 0; kLetters[type]; ++type)
    if (std::toupper(static_cast<unsigned char>(c)) == kLetters[type]) return type;
  return -1;
}

}  // namespace

LandCoverMap LandCoverMap::Read(std::istream& in, const std::string& source) {
  LandCoverMap map;
  bool haveDefault = false;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const auto fail = [&](const std::string& what) {
      throw XMsg(source + " line " + std::to_string(number) + ": " + what);
    };
    // Everything from '#' on is dropped, so comment-only and blank lines yield no fields and are
    // skipped below.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream fields(line);
    std::string value, type, extra;
    if (!(fields >> value)) continue;
    if (!(fields >> type)) fail("a class value needs a terrain type after it");
    if (fields >> extra) fail("unexpected text \"" + extra + "\" after the terrain type");
    const std::int32_t terrain = parseType(type);
    if (terrain < 0)
      fail("\"" + type + "\" is no terrain type (a letter of W G F T M A S R B O, or a number 0 to 9)");
    if (value == "*") {
      if (haveDefault) fail("the default class * is given twice");
      haveDefault = true;
      map._default = terrain;
      continue;
    }
    std::int64_t classValue = 0;
    // from_chars must consume the whole word, so "12a" or "1.5" is rejected rather than read as 12
    // or 1.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), classValue);
    if (error != std::errc() || end != value.data() + value.size())
      fail("\"" + value + "\" is no class value (a whole number, or * for every other class)");
    if (!map._types.emplace(classValue, terrain).second) fail("class " + value + " is given twice");
  }
  if (in.bad()) throw XMsg(source + ": the file cannot be read");
  return map;
}

LandCoverMap LandCoverMap::Load(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw XMsg(file + ": the land-cover map cannot be opened");
  return Read(in, file);
}

std::int32_t LandCoverMap::TypeOf(double classValue) const {
  // A non-finite, fractional or very large value gets the default. The 9.0e15 bound lies below
  // 2^53, so every whole value that passes converts to int64 exactly.
  if (!std::isfinite(classValue) || classValue != std::floor(classValue) || std::abs(classValue) > 9.0e15)
    return _default;
  const auto found = _types.find(static_cast<std::int64_t>(classValue));
  return found == _types.end() ? _default : found->second;
}

}  // namespace sdgis
