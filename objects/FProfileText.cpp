#include "objects/FProfileText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/CNumbers.h"
#include "platform/XMsg.h"
#include "util/StringUtil.h"

namespace {

struct LineReader {
  const std::string& source;
  int number;

  [[noreturn]] void fail(const std::string& what) const {
    throw XMsg(source + " line " + std::to_string(number) + ": " + what);
  }

  double number_(const std::string& token, const char* what) const {
    if (token.empty()) fail(std::string(what) + " is missing");
    char* end = nullptr;
    errno = 0;
    const CNumbers decimalPoint;
    const double value = std::strtod(token.c_str(), &end);
    if (*end != '\0' || errno == ERANGE || !std::isfinite(value)) fail("'" + token + "' is not a number for " + what);
    return value;
  }

  FTerrainType terrain(const std::string& token, std::int32_t fallback) const {
    if (token.empty()) return FTerrainType(fallback);
    const double value = number_(token, "the terrain class");
    if (value != std::trunc(value) || value < 0 || value > 9) fail("terrain class must be 0 to 9");
    return FTerrainType(std::int32_t(value));
  }
};

}  // namespace

FSampleList ReadProfileText(std::istream& in, const std::string& source) {
  FSampleList profile;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    line = line.substr(0, line.find('#'));
    const LineReader r{source, number};
    std::string first = GetStringToken(line);
    if (first.empty()) continue;
    if (first == "obstacle") {
      const double start = r.number_(GetStringToken(line), "the obstacle start");
      const double width = r.number_(GetStringToken(line), "the obstacle width");
      const double height = r.number_(GetStringToken(line), "the obstacle height");
      const std::string kind = GetStringToken(line);
      if (kind != "single" && kind != "area") r.fail("obstacle kind must be single or area");
      if (width < 0 || height < 0) r.fail("obstacle width and height must not be negative");
      profile.Add(std::make_unique<FSampleObject>(start, width, height, kind == "single",
                                                  r.terrain(GetStringToken(line), FTerrainType::kBuildUpArea)));
    } else {
      const double distance = r.number_(first, "the distance");
      const double height = r.number_(GetStringToken(line), "the height");
      profile.Add(std::make_unique<FSample>(distance, height,
                                            r.terrain(GetStringToken(line), FTerrainType::kOtherReflective)));
    }
    if (!GetStringToken(line).empty()) r.fail("unexpected text at the end of the line");
  }
  return profile;
}
