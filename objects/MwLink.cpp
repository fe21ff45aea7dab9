#include "objects/MwLink.h"

#include <algorithm>

#include "objects/MwPath.h"

void MwLinkData::Initialize() {
  objectives.Initialize();
  if (unavailCalculate) unavailability = 0.0;
  totalLength = 0.0;
  residualBerSum = 0.0;
  spareResult = 0.0;
  spareResultReturn = 0.0;
  rainUnavailability = 0.0;
  rainUnavailabilityReturn = 0.0;
  outageHighBer = 0.0;
  outageLowBer = 0.0;
  outageHighBerReturn = 0.0;
  outageLowBerReturn = 0.0;
}

void MwLink::assign(const MwLink& other) {
  MwMwo::assign(other);
  pathNames = other.pathNames;
  linkData = other.linkData;
  terminalAName = other.terminalAName;
  terminalBName = other.terminalBName;
}

std::string& MwLink::name() {
  MwMwo::name(pathNames.empty() ? std::string("No paths defined") : terminalAName + " - " + terminalBName);
  return MwMwo::name();
}

void MwLink::Initialize() {
  MwMwo::Initialize();
  linkData.Initialize();
}

// The chain's rule at both ends: a path that touches a terminal with one of its sites moves that
// terminal to its other site. Terminal A is tried before terminal B, site A before site B.
bool MwLink::moveTerminal(const MwPath& path) {
  const std::string& a = path.siteAName;
  const std::string& b = path.siteBName;
  if (a == terminalAName) {
    terminalAName = b;
  } else if (b == terminalAName) {
    terminalAName = a;
  } else if (a == terminalBName) {
    terminalBName = b;
  } else if (b == terminalBName) {
    terminalBName = a;
  } else {
    return false;
  }
  return true;
}

bool MwLink::Add(MwPath* path) {
  if (!path) return false;
  if (pathNames.empty()) {
    terminalAName = path->siteAName;
    terminalBName = path->siteBName;
  } else if (!moveTerminal(*path)) {
    return false;
  }
  pathNames.push_back(path->name());
  return true;
}

bool MwLink::Delete(MwPath* path) {
  if (!path || pathNames.empty()) return false;
  // A path that is not in the chain leaves the terminals alone.
  const auto member = std::find(pathNames.begin(), pathNames.end(), path->name());
  if (member == pathNames.end()) return false;
  if (pathNames.size() > 1 && !moveTerminal(*path)) return false;
  pathNames.erase(member);
  return true;
}

bool MwLink::IsNeighbour(MwPath* path) const {
  if (!path) return false;
  if (pathNames.empty()) return true;
  return path->siteAName == terminalAName || path->siteAName == terminalBName ||
         path->siteBName == terminalAName || path->siteBName == terminalBName;
}

bool MwLink::isMember(const std::string& memberName, MwMwo* object) {
  if (!object) return false;
  const std::string& name = object->name();
  if (name == memberName) return true;
  const auto split = memberName.find(" - ");
  if (split == std::string::npos) return false;
  return name == memberName.substr(0, split) || name == memberName.substr(split + 3);
}

bool MwLink::HasMember(MwMwo* object) const {
  return std::any_of(pathNames.begin(), pathNames.end(),
                     [&](const std::string& member) { return isMember(member, object); });
}
