#include "objects/FTerrainType.h"

#include <array>

std::string FTerrainType::tellTypeAsString() const {
  static constexpr std::array<const char*, 10> kTexts = {
      "Sea, lake or river",
      "Glacier, snow-covered mountain",
      "Forest",
      "Bush or tree covered ground",
      "Marsh, bog, swamp and other moisty ground",
      "Meadows, acres or savanna",
      "Sand, gravel",
      "Rocks",
      "Build-up areas",
      "Other reflective areas",
  };
  if (type < 0 || type >= static_cast<std::int32_t>(kTexts.size())) return "Unknown";
  return kTexts[static_cast<std::size_t>(type)];
}
