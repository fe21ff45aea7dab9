// The ASCII profile file (*.apr): path blocks with their two sites, the profile samples and the
// obstacles, attached to the normal paths and repeater legs of a project.
#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "objects/FProfileLimits.h"
#include "objects/MwConvert.h"
#include "objects/MwProject.h"
#include "objects/MwTextInput.h"
#include "platform/MessageList.h"
#include "platform/XMsg.h"
#include "util/StringUtil.h"

namespace {

bool has(const std::string& line, std::string_view keyword) {
  return line.find(keyword) != std::string::npos;
}

std::string lineMessage(const char* text, unsigned line) { return text + std::to_string(line); }

// A block that the next "[PATH_BEGIN]", a "[PATH_END]" or the end of the file cuts short is not
// imported: its profile would be a part taken for the whole, or the next path's lines.
[[noreturn]] void unterminated(const char* endKeyword, const char* block, unsigned beginLine) {
  throw XMsg(std::string("ERROR: Missing ") + endKeyword + " in " + block +
             " beginning at line number: " + std::to_string(beginLine));
}

// Splits a sample or obstacle line at ";" into three fields; a missing field repeats the last.
struct Fields {
  explicit Fields(std::string text) {
    text = std::string(Trim(text, " "));
    for (std::string& field : value) field = GetSeperatedData(text, ";");
  }
  std::string value[3];
};

// A field that must be one number, with the unit word of its column allowed after it.
double number(const std::string& field, const char* name, const char* unit, unsigned line) {
  const auto value = ParseNumberField(field, unit);
  if (!value)
    throw XMsg("ERROR: Invalid number \"" + std::string(Trim(field)) + "\" for the " + name +
               " in line number: " + std::to_string(line));
  return *value;
}

std::int32_t terrainOfLetter(std::string_view field) {
  static constexpr std::string_view kLetters = "WGFTMASRBO";
  const std::string_view letter = Trim(Trim(field, " "), "\t");
  if (letter.size() != 1) return FTerrainType::kOtherReflective;
  const auto at = kLetters.find(char(std::toupper(static_cast<unsigned char>(letter[0]))));
  return at == std::string_view::npos ? FTerrainType::kOtherReflective : std::int32_t(at);
}

struct Obstacle {
  std::string_view keyword;
  const char* widthUnit;
  double widthToKm;
  std::int32_t terrain;
  bool single;
};

// In the order in which a line that holds several keywords is read.
constexpr Obstacle kObstacles[] = {
    {"[BUILD_UP_AREA]", "km", 1.0, FTerrainType::kBuildUpArea, false},
    {"[FOREST]", "km", 1.0, FTerrainType::kForest, false},
    {"[BUILDING]", "m", 0.001, FTerrainType::kBuildUpArea, true},
    {"[TREE]", "m", 0.001, FTerrainType::kForest, true},
};

const Obstacle* obstacleOf(const std::string& line) {
  for (const Obstacle& obstacle : kObstacles)
    if (has(line, obstacle.keyword)) return &obstacle;
  return nullptr;
}

// The profile seen from its far end, `length` km away: each stretch keeps its ground, which is
// stored with the sample that now ends it.
FSampleList mirrored(const FSampleList& profile, double length) {
  FSampleList result;
  const auto& samples = profile.samples;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const FTerrainType ground = samples[i + 1 < samples.size() ? i + 1 : i].terrainType;
    result.Add(FSample(length - samples[i].distance, samples[i].height, ground));
  }
  for (const auto& object : profile.objects) {
    auto copy = std::make_unique<FSampleObject>(*object);
    copy->distance = length - object->End();
    result.Add(std::move(copy));
  }
  return result;
}

// Where a block's profile goes: the geography of a normal path or of one leg of a repeater path.
// A new path and the naming of a repeater path's open end wait until every check has passed, so
// that a block that fails changes nothing.
struct Target {
  MwGeographical* geo = nullptr;
  bool reversed = false;  // the file lists the profile against the direction of the leg
  std::unique_ptr<MwPath> created;
  std::string* openEnd = nullptr;  // the end of the repeater path that the block's site becomes
};

// The leg of an existing repeater path for a block between its repeater and the site `other`.
// `repeaterFirst`: the block runs from the repeater to `other`, the direction of leg B.
Target repeaterLeg(const MwProject& project, MwRepeaterPath& path, const std::string& other,
                   bool repeaterFirst) {
  struct Leg {
    std::string* site;
    MwGeographical* geo;
  };
  const Leg along = repeaterFirst ? Leg{&path.siteBName, &path.geoB} : Leg{&path.siteAName, &path.geoA};
  const Leg against = repeaterFirst ? Leg{&path.siteAName, &path.geoA} : Leg{&path.siteBName, &path.geoB};
  Target target;
  if (other == *along.site) {
    target.geo = along.geo;
  } else if (other == *against.site) {
    target.geo = against.geo;
    target.reversed = true;
  } else if (!project.GetSite(*along.site)) {
    target.geo = along.geo;
    target.openEnd = along.site;
  } else if (!project.GetSite(*against.site)) {
    target.geo = against.geo;
    target.reversed = true;
    target.openEnd = against.site;
  } else {
    // Taking the leg from a site that it joins would cut that site off its path.
    throw XMsg("ERROR: Repeater path " + path.name() + " does not end at site " + other);
  }
  return target;
}

Target findTarget(MwProject& project, const MwSite& siteA, const MwSite& siteB) {
  const bool repeaterA = dynamic_cast<const MwPassiveRepeaterSite*>(&siteA) != nullptr;
  const bool repeaterB = dynamic_cast<const MwPassiveRepeaterSite*>(&siteB) != nullptr;
  const std::string& nameA = siteA.storedName();
  const std::string& nameB = siteB.storedName();
  Target target;
  if (repeaterA || repeaterB) {
    const MwSite& repeater = repeaterA ? siteA : siteB;
    const std::string& other = repeaterA ? nameB : nameA;
    if (MwPath* found = project.GetPath(repeater.storedName())) {
      auto* path = dynamic_cast<MwRepeaterPath*>(found);
      if (!path || path->repeaterSiteName != repeater.storedName())
        throw XMsg("Internal error: Non-repeater path hooked up with repeater site");
      return repeaterLeg(project, *path, other, repeaterA);
    }
    std::unique_ptr<MwRepeaterPath> path;
    if (dynamic_cast<const MwBackToBackSite*>(&repeater))
      path = std::make_unique<MwBackToBackPath>();
    else
      path = std::make_unique<MwPlaneReflectorPath>();
    path->repeaterSiteName = repeater.storedName();
    (repeaterA ? path->siteBName : path->siteAName) = other;
    target.geo = repeaterA ? &path->geoB : &path->geoA;
    target.created = std::move(path);
    return target;
  }
  if (MwPath* found = project.GetPath(nameA + " - " + nameB)) {
    if (!dynamic_cast<MwNormalPath*>(found))
      throw XMsg("Internal error: Repeater path hooked up with normal sites");
    target.geo = &found->geo;
    return target;
  }
  auto path = std::make_unique<MwNormalPath>();
  path->siteAName = nameA;
  path->siteBName = nameB;
  // Only the path in the other direction can make the new one a duplicate, which Add would
  // destroy together with the profile.
  if (project.IsDuplicated(path.get())) {
    MwPath* existing = project.GetPath(nameB + " - " + nameA);
    throw XMsg("ERROR: Profile of " + path->name() + " not read: the project has the path " +
               (existing ? existing->name() : nameB + " - " + nameA) + " in the other direction");
  }
  target.geo = &path->geo;
  target.created = std::move(path);
  return target;
}

// The steps after a path block was read: its sites, the checks, then the site altitudes and the
// profile.
void attachProfile(MwProject& project, const FSampleList& profile, const std::string& nameA,
                   const std::string& nameB) {
  MwSite* siteA = project.GetSite(nameA);
  if (!siteA) throw XMsg("ERROR: Did not find site " + nameA + " in project");
  MwSite* siteB = project.GetSite(nameB);
  if (!siteB) throw XMsg("ERROR: Did not find site " + nameB + " in project");
  if (profile.samples.size() < 2) throw XMsg("Profile must at least contain 2 samples");
  const bool repeaterA = dynamic_cast<MwPassiveRepeaterSite*>(siteA) != nullptr;
  if (repeaterA && dynamic_cast<MwPassiveRepeaterSite*>(siteB))
    throw XMsg("Can not connect passive repeaters");
  if (profile.samples.front().distance != 0.0) throw XMsg("ERROR: First sample in profile must be zero");
  // A path from a site to itself would be dropped by the next clean-up of the project.
  if (siteA == siteB) throw XMsg("ERROR: Site A and site B are the same site " + nameA);

  Target target = findTarget(project, *siteA, *siteB);

  const FSample& first = profile.samples.front();
  const FSample& last = profile.samples.back();
  const double distance = last.distance;
  siteA->altitude = first.height;
  siteB->altitude = last.height;
  siteB->terrainType = last.terrainType;

  // The samples at both ends gave the site altitudes; the path keeps what lies between them.
  FSampleList legProfile = target.reversed ? mirrored(profile, distance) : profile;
  legProfile.Delete(unsigned(legProfile.samples.size() - 1));
  legProfile.Delete(0u);

  if (target.openEnd) *target.openEnd = repeaterA ? nameB : nameA;
  if (target.created) project.Add(target.created.release());
  // After Add: the first-path template empties the profile of a new normal path.
  target.geo->grazingAngle.profile = legProfile;
  target.geo->distance = distance;
}

// Inside a block: the start of the next path, or the end of this one, means that the block was
// not ended.
void checkNotCutShort(MwTextInput& in, const std::string& line, const char* endKeyword, const char* block,
                      unsigned beginLine) {
  const bool nextPath = has(line, "[PATH_BEGIN]");
  if (!nextPath && !has(line, "[PATH_END]")) return;
  // The next pass starts with the line that begins the next path.
  if (nextPath) in.UnreadLine();
  unterminated(endKeyword, block, beginLine);
}

}  // namespace

bool MwConvert::ReadPath(MwTextInput& in, FSampleList& profile, MwSite& a, MwSite& b) {
  std::string line;
  do {
    if (!readLine(in, line)) return false;
  } while (!has(line, "[PATH_BEGIN]"));
  const unsigned beginLine = lineNumber;
  bool siteA = false, siteB = false, samples = false;
  struct ObstacleEnd {
    unsigned line;
    double end;
  };
  std::vector<ObstacleEnd> obstacleEnds;
  while (readLine(in, line)) {
    if (has(line, "[PATH_END]")) {
      if (!siteA) throw XMsg(lineMessage("ERROR: Missing site A in path above line number: ", lineNumber));
      if (!siteB) throw XMsg(lineMessage("ERROR: Missing site B in path above line number: ", lineNumber));
      if (!samples) throw XMsg(lineMessage("ERROR: Missing profile in path above line number: ", lineNumber));
      // The path is as long as its profile: a profile that ends at its start would make a path of
      // 0 km, and an obstacle beyond the end would stand on no ground.
      const double length = profile.samples.empty() ? 0.0 : profile.samples.back().distance;
      if (profile.samples.size() >= 2 && !(length > 0.0))
        throw XMsg(lineMessage("ERROR: Profile of 0 km length in path above line number: ", lineNumber));
      for (const ObstacleEnd& obstacle : obstacleEnds)
        if (obstacle.end > length)
          throw XMsg(
              lineMessage("ERROR: Obstacle beyond the end of the profile in line number: ", obstacle.line));
      return true;
    }
    checkNotCutShort(in, line, "[PATH_END]", "path", beginLine);
    if (has(line, "[SITE_A_BEGIN]")) {
      ReadSite(in, a);
      siteA = true;
    } else if (has(line, "[SITE_B_BEGIN]")) {
      ReadSite(in, b);
      siteB = true;
    } else if (has(line, "[PROFILE_BEGIN]")) {
      ReadProfile(in, profile);
      samples = true;
    } else if (obstacleOf(line)) {
      const FSampleObject* object = ReadObject(line, profile);
      obstacleEnds.push_back({lineNumber, object->End()});
    }
  }
  unterminated("[PATH_END]", "path", beginLine);
}

void MwConvert::ReadSite(MwTextInput& in, MwSite& site) {
  const unsigned beginLine = lineNumber;
  bool name = false, latitude = false, longitude = false;
  std::string line;
  while (readLine(in, line)) {
    if (has(line, "[SITE_A_END]") || has(line, "[SITE_B_END]")) {
      if (!name)
        throw XMsg(lineMessage("ERROR: Missing name for site in path above line number: ", lineNumber));
      if (!latitude)
        throw XMsg(lineMessage("ERROR: Missing latitude for site in path above line number: ", lineNumber));
      if (!longitude)
        throw XMsg(lineMessage("ERROR: Missing longitude for site in path above line number: ", lineNumber));
      return;
    }
    checkNotCutShort(in, line, "[SITE_A_END] or [SITE_B_END]", "site", beginLine);
    if (has(line, "[NAME]")) {
      std::string text = line;
      text.erase(text.find("[NAME]"), std::string_view("[NAME]").size());
      site.name(std::string(Trim(Trim(text, " "), "\t")));
      name = true;
    } else if (has(line, "[LATITUDE]")) {
      latitude = true;
    } else if (has(line, "[LONGITUDE]")) {
      longitude = true;
    }
  }
  unterminated("[SITE_A_END] or [SITE_B_END]", "site", beginLine);
}

void MwConvert::ReadProfile(MwTextInput& in, FSampleList& profile) {
  const unsigned beginLine = lineNumber;
  // Sorted before they are added, so that a profile listed in any order is read in linear time;
  // the stable order keeps the rule that a later equal sample replaces an earlier one.
  std::vector<std::unique_ptr<FSample>> samples;
  std::string line;
  while (readLine(in, line)) {
    if (has(line, "[PROFILE_END]")) {
      std::stable_sort(samples.begin(), samples.end(), [](const auto& a, const auto& b) { return *a < *b; });
      for (auto& sample : samples) profile.Add(std::move(sample));
      return;
    }
    checkNotCutShort(in, line, "[PROFILE_END]", "profile", beginLine);
    // An empty line is no sample at 0 km and 0 m.
    if (Trim(line).empty()) continue;
    const Fields fields(line);
    const double distance = number(fields.value[0], "distance", "km", lineNumber);
    if (!IsProfileDistance(distance))
      throw XMsg(lineMessage(
          ("ERROR: Sample outside 0 to " + std::to_string(int(kMaxProfileDistance)) + " km in line number: ")
              .c_str(),
          lineNumber));
    samples.push_back(std::make_unique<FSample>(distance, number(fields.value[1], "height", "m", lineNumber),
                                                FTerrainType(terrainOfLetter(fields.value[2]))));
  }
  unterminated("[PROFILE_END]", "profile", beginLine);
}

const FSampleObject* MwConvert::ReadObject(const std::string& line, FSampleList& profile) {
  const Obstacle* obstacle = obstacleOf(line);
  if (!obstacle) return nullptr;
  // The first keyword says what the obstacle is; any other one on the line is no part of a field.
  std::string text = line;
  for (const Obstacle& other : kObstacles)
    for (auto at = text.find(other.keyword); at != std::string::npos; at = text.find(other.keyword))
      text.erase(at, other.keyword.size());
  const Fields fields(text);
  const double start = number(fields.value[0], "start", "km", lineNumber);
  const double width =
      number(fields.value[1], "width", obstacle->widthUnit, lineNumber) * obstacle->widthToKm;
  const double height = number(fields.value[2], "height", "m", lineNumber);
  if (start < 0.0 || width < 0.0 || height < 0.0)
    throw XMsg(
        lineMessage("ERROR: Negative start, width or height of an obstacle in line number: ", lineNumber));
  if (!IsProfileDistance(start + width))
    throw XMsg(lineMessage("ERROR: Obstacle beyond the end of the profile in line number: ", lineNumber));
  return profile.Add(std::make_unique<FSampleObject>(start, width, height, obstacle->single,
                                                     FTerrainType(obstacle->terrain)));
}

void MwConvert::importProfiles(std::string_view bytes, MwProject& project) {
  MwTextInput in(bytes);
  int read = 0, failed = 0;
  for (;;) {
    FSampleList profile;
    MwNormalSite a, b;
    try {
      if (!ReadPath(in, profile, a, b)) break;
      attachProfile(project, profile, a.storedName(), b.storedName());
      ++read;
    } catch (const XMsg& error) {
      add(error.why());
      ++failed;
    }
  }
  add("Number of read paths: " + std::to_string(read) + " (" + std::to_string(read + failed) + ")");
  failures += unsigned(failed);
}

void MwConvert::ImportProfiles(MessageList& messages, std::string_view bytes, MwProject& project) {
  begin(messages);
  importProfiles(bytes, project);
}

bool MwConvert::Sendivo_ASCII(MessageList& messages, const std::filesystem::path& fileName,
                              MwProject& project) {
  begin(messages);
  const auto bytes = readText(fileName, "ERROR: Could not open " + fileName.string(), "ERROR: ");
  if (!bytes) return false;
  importProfiles(*bytes, project);
  return true;
}
