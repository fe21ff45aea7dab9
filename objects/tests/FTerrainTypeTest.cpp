#include <gtest/gtest.h>

#include "objects/FTerrainType.h"

namespace {

TEST(FTerrainType, NamesTheTenClassesAndNothingElse) {
  struct Case {
    std::int32_t type;
    const char* text;
  };
  const Case cases[] = {
      {0, "Sea, lake or river"},
      {1, "Glacier, snow-covered mountain"},
      {2, "Forest"},
      {3, "Bush or tree covered ground"},
      {4, "Marsh, bog, swamp and other moisty ground"},
      {5, "Meadows, acres or savanna"},
      {6, "Sand, gravel"},
      {7, "Rocks"},
      {8, "Build-up areas"},
      {9, "Other reflective areas"},
      {FTerrainType::kNotKnown, "Unknown"},
      {-1, "Unknown"},
  };
  for (const Case& c : cases) EXPECT_EQ(FTerrainType(c.type).tellTypeAsString(), c.text) << c.type;
  EXPECT_EQ(FTerrainType().type, 9);
}

}  // namespace
