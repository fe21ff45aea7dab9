#pragma once
// What a message of the Messages view is about: the first path of the project whose name occurs
// in the message's first 80 characters, and the property sheet that the message's words point
// to (the first matching rule):
//
//   "razing", "requency", "Length", "istance"                      the path sheet
//   "Bandwidth", "Reference delay", "Could not perform flat fading
//   prediction", "Notch depth"                                     the system sheet
//   "Reflector area", "Angle in space", "antenna heights", "Largest
//   side", "Diameter", "Vertical spacing", "Height "               the antenna sheet
//   "Refractivity", "ean-time-to-repair"                           none
//   "Altitude A" / "Altitude B"                                    the site sheet of site A / B
#include <string>

class MwPath;
class MwProject;

enum class MwMessageSheet { None, Path, System, Antenna, SiteA, SiteB };

struct MwMessageTarget {
  MwPath* path = nullptr;  // null: the message names no path, nothing opens
  MwMessageSheet sheet = MwMessageSheet::None;
};

MwMessageTarget FindMessageTarget(MwProject& project, const std::string& message);
