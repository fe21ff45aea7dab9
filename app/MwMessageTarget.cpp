#include "app/MwMessageTarget.h"

#include <string_view>
#include <vector>

#include "gfx/reports/MwTextFormat.h"
#include "objects/MwProject.h"

MwMessageTarget FindMessageTarget(MwProject& project, const std::string& message) {
  const std::string text = MwFormat("%.80s", message);
  MwMessageTarget target;
  for (unsigned i = 0; MwPath* path = project.GetPath(i); ++i) {
    if (text.find(path->name()) != std::string::npos) {
      target.path = path;
      break;
    }
  }
  if (!target.path) return target;

  struct Rule {
    std::vector<std::string_view> words;
    MwMessageSheet sheet;
  };
  static const Rule rules[] = {
      {{"razing", "requency", "Length", "istance"}, MwMessageSheet::Path},
      {{"Bandwidth", "Reference delay", "Could not perform flat fading prediction", "Notch depth"},
       MwMessageSheet::System},
      {{"Reflector area", "Angle in space", "antenna heights", "Largest side", "Diameter", "Vertical spacing",
        "Height "},
       MwMessageSheet::Antenna},
      {{"Refractivity", "ean-time-to-repair"}, MwMessageSheet::None},
      {{"Altitude A"}, MwMessageSheet::SiteA},
      {{"Altitude B"}, MwMessageSheet::SiteB},
  };
  for (const auto& [words, sheet] : rules) {
    for (const std::string_view word : words) {
      if (text.find(word) != std::string::npos) {
        target.sheet = sheet;
        return target;
      }
    }
  }
  return target;
}
