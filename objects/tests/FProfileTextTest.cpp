#include "objects/FProfileText.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/XMsg.h"

namespace {

FSampleList read(const std::string& text) {
  std::istringstream in(text);
  return ReadProfileText(in, "p.txt");
}

TEST(FProfileText, ReadsSamplesAndObstacles) {
  const FSampleList p = read(
      "# Drammen - Kongsberg\n"
      "0 390\n"
      "  2.5 210 2   # forest ends here\n"
      "\n"
      "obstacle 1.0 0.4 18 area 2\n"
      "obstacle 2.0 0.02 25 single\n"
      "5 250.5\n");
  ASSERT_EQ(p.samples.size(), 3u);
  EXPECT_EQ(p.samples[1].distance, 2.5);
  EXPECT_EQ(p.samples[1].terrainType.type, 2);
  EXPECT_EQ(p.samples[2].terrainType.type, 9) << "other reflective areas by default";
  ASSERT_EQ(p.objects.size(), 2u);
  EXPECT_EQ(p.objects[0]->width, 0.4);
  EXPECT_FALSE(p.objects[0]->single);
  EXPECT_EQ(p.objects[0]->terrainType.type, 2);
  EXPECT_TRUE(p.objects[1]->single);
  EXPECT_EQ(p.objects[1]->objectHeight, 25.0);
  EXPECT_EQ(p.objects[1]->terrainType.type, 8) << "buildings by default";
}

TEST(FProfileText, NamesTheLineOfAnError) {
  const std::pair<const char*, const char*> cases[] = {
      {"0 100\n1\n", "p.txt line 2: the height is missing"},
      {"0 1x0\n", "p.txt line 1: '1x0' is not a number for the height"},
      {"0 100 10\n", "p.txt line 1: terrain class must be 0 to 9"},
      {"0 100 9 extra\n", "p.txt line 1: unexpected text at the end of the line"},
      {"obstacle 1 0.2 10 tower\n", "p.txt line 1: obstacle kind must be single or area"},
      {"obstacle 1 -0.2 10 area\n", "p.txt line 1: obstacle width and height must not be negative"},
      {"nan 100\n", "p.txt line 1: 'nan' is not a number for the distance"},
  };
  for (const auto& [text, message] : cases) {
    try {
      read(text);
      ADD_FAILURE() << "no error for " << text;
    } catch (const XMsg& e) {
      EXPECT_EQ(e.why(), message);
    }
  }
}

}  // namespace
