// What a double click on a message opens: the first path named in the message and the sheet of
// the first rule whose words the message contains.
#include <gtest/gtest.h>

#include "app/MwMessageTarget.h"
#include "objects/MwProject.h"

namespace {

class MessageTarget : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Oslo", "Drammen", "Moss"})
      project.Add(new MwNormalSite(name, 0.0, MwPosition()));
    for (auto [a, b] : {std::pair{"Oslo", "Drammen"}, std::pair{"Drammen", "Moss"}}) {
      auto* path = new MwNormalPath;
      path->siteAName = a;
      path->siteBName = b;
      project.Add(path);
    }
  }
  MwProject project;
};

TEST_F(MessageTarget, RulesInOrder) {
  using S = MwMessageSheet;
  const std::pair<const char*, MwMessageSheet> cases[] = {
      {"ERROR: Oslo - Drammen, Grazing angle out of range", S::Path},
      {"ERROR: Oslo - Drammen, Frequency must be above 1 GHz", S::Path},
      {"ERROR: Oslo - Drammen, Path Length is 0", S::Path},
      {"ERROR: Oslo - Drammen, Distance is 0", S::Path},
      {"ERROR: Oslo - Drammen, Bandwidth is 0", S::System},
      {"ERROR: Oslo - Drammen, Reference delay is 0", S::System},
      {"ERROR: Oslo - Drammen, Could not perform flat fading prediction", S::System},
      {"ERROR: Oslo - Drammen, Notch depth too large", S::System},
      {"ERROR: Oslo - Drammen, Reflector area is 0", S::Antenna},
      {"ERROR: Oslo - Drammen, Angle in space too large", S::Antenna},
      {"ERROR: Oslo - Drammen, Check the antenna heights", S::Antenna},
      {"ERROR: Oslo - Drammen, Largest side is 0", S::Antenna},
      {"WARNING: Oslo - Drammen, Diameter is 0", S::Antenna},
      {"ERROR: Oslo - Drammen, Vertical spacing is 0", S::Antenna},
      {"ERROR: Oslo - Drammen, Height above ground", S::Antenna},
      {"ERROR: Oslo - Drammen, Refractivity gradient out of range", S::None},
      {"ERROR: Oslo - Drammen, Mean-time-to-repair is 0", S::None},
      {"ERROR: Oslo - Drammen, Altitude A is below sea level", S::SiteA},
      {"ERROR: Oslo - Drammen, Altitude B is below sea level", S::SiteB},
      {"ERROR: Oslo - Drammen, Distance and Bandwidth", S::Path},
      {"ERROR: Oslo - Drammen, Something else", S::None},
  };
  for (const auto& [message, sheet] : cases) {
    const MwMessageTarget target = FindMessageTarget(project, message);
    EXPECT_EQ(target.path, project.GetPath(0u)) << message;
    EXPECT_EQ(target.sheet, sheet) << message;
  }
}

TEST_F(MessageTarget, TheFirstPathNamedInTheFirst80Characters) {
  EXPECT_EQ(FindMessageTarget(project, "ERROR: Drammen - Moss, Distance is 0").path, project.GetPath(1u));
  EXPECT_EQ(FindMessageTarget(project, "ERROR: Kongsberg - Notodden, Distance is 0").path, nullptr);
  const std::string late = "WARNING: " + std::string(80, '.') + " Drammen - Moss, Distance is 0";
  EXPECT_EQ(FindMessageTarget(project, late).path, nullptr);
  EXPECT_EQ(FindMessageTarget(project, late).sheet, MwMessageSheet::None);
}

}  // namespace
