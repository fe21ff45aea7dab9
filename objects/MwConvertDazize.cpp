// The DAZIZE exchange file: project texts, sites with their positions, and normal paths with the
// antenna type, gain and radiation patterns at both ends.
//
// Line 1 the project name and signature; lines 2 to 7 a header whose line 7 starts with the
// number of sites; line 8 a caption; one line per site: longitude and latitude in decimal degrees,
// the hemisphere letters E or W and N or S, the name; a line with the number of paths; per path
// a line with the numbers of its two sites in the file (from 1), for each end a line with the
// antenna type and gain, a line of pattern angles and a line of pattern values for each of the
// two patterns (each list ending at a 0), then four lines that are not used.
#include <cctype>
#include <cmath>
#include <memory>

#include "objects/MwConvert.h"
#include "objects/MwProject.h"
#include "objects/MwTextInput.h"
#include "platform/MessageList.h"
#include "platform/XMsg.h"

namespace {

constexpr std::size_t kNameInMessages = 85;      // characters of a name in the messages
constexpr std::size_t kPathInWarnings = 50;      // characters of a path name in the pattern warnings
constexpr std::size_t kMaxPatternAngles = 3600;  // a pattern sampled every 0.1 degrees all round
constexpr int kTrailingPathLines = 4;

std::string atLine(unsigned line, const char* text) {
  return "ERROR on line " + std::to_string(line) + ". " + text;
}

// The hemisphere letter of a coordinate: +1 for `positive`, -1 for `negative`, 0 for anything else.
int hemisphere(const std::string& token, char positive, char negative) {
  if (token.size() != 1) return 0;
  const char letter = char(std::toupper(static_cast<unsigned char>(token[0])));
  return letter == positive ? 1 : letter == negative ? -1 : 0;
}

std::string notANumber(const char* field, const std::string& token) {
  return std::string("Expected a number for the ") + field + ", not \"" +
         LeftCharacters(token, kNameInMessages) + "\"";
}

}  // namespace

// The first fault of the path being read; the path is skipped, but its lines are still read, so
// that the next path starts where it should.
void MwConvert::pathFault(const std::string& text) {
  if (_pathFault.empty()) _pathFault = atLine(lineNumber, text.c_str());
}

// The next number on a list line that ends at a 0; an exhausted line ends it too. A token that is
// no number ends it with a fault.
double MwConvert::listValueDAZIZE(std::string_view& rest, const char* field) {
  const std::string token = NextToken(rest);
  if (token.empty()) return 0.0;
  const auto value = ParseNumberField(token);
  if (!value) pathFault(notANumber(field, token));
  return value.value_or(0.0);
}

void MwConvert::ReadAntennaDAZIZE(MwTextInput& in, MwAntenna& antenna, const std::string& pathName) {
  const std::string line = needLine(in);
  std::string_view rest = line;
  antenna.typeName = NextToken(rest);
  const std::string gain = NextToken(rest);
  if (const auto value = ParseNumberField(gain))
    antenna.gain = *value;
  else
    pathFault(notANumber("antenna gain", gain));
  ReadRadiationPatternDAZIZE(in, antenna.pattern1, pathName);
  ReadRadiationPatternDAZIZE(in, antenna.pattern2, pathName);
}

void MwConvert::ReadRadiationPatternDAZIZE(MwTextInput& in, MwRadiationPattern& pattern,
                                           const std::string& pathName) {
  const std::string angles = needLine(in);
  std::string_view rest = angles;
  const auto angle = [&] { return listValueDAZIZE(rest, "pattern angle"); };
  for (double a = angle(); a != 0.0; a = angle()) {
    // Every sample is inserted in angle order, a cost that grows with the square of the count.
    if (pattern.Count() == kMaxPatternAngles) {
      add("Warning for path: " + LeftCharacters(pathName, kPathInWarnings) +
          ". Radiation pattern cut after " + std::to_string(kMaxPatternAngles) + " angles");
      break;
    }
    auto sample = std::make_unique<MwRadiationPatternSample>(a, 0.0);
    if (pattern.Add(sample.get())) sample.release();
  }
  const std::string values = needLine(in);
  rest = values;
  unsigned i = 0;
  const auto value = [&] { return listValueDAZIZE(rest, "pattern value"); };
  for (double v = value(); v != 0.0; v = value(), ++i) {
    MwRadiationPatternSample* sample = pattern.GetSample(i);
    if (!sample) {
      add("Warning for path: " + LeftCharacters(pathName, kPathInWarnings) +
          ". Incorrect parallel radiation pattern for second antenna");
      break;
    }
    sample->value = v;
  }
}

// One site line; the name under which the path lines find the site, empty when it was not read.
std::string MwConvert::readSiteDAZIZE(MwTextInput& in, MwProject& project) {
  const std::string line = needLine(in);
  std::string_view rest = line;
  const auto longitude = ParseNumberField(NextToken(rest));
  const auto latitude = ParseNumberField(NextToken(rest));
  const int east = hemisphere(NextToken(rest), 'E', 'W');
  const int north = hemisphere(NextToken(rest), 'N', 'S');
  const std::string name = NextToken(rest);
  const char* fault = nullptr;
  if (!longitude || !latitude || std::fabs(*longitude) > 180.0 || std::fabs(*latitude) > 90.0)
    fault = "Expected longitude and latitude in decimal degrees";
  else if (!east || !north)
    fault = "Expected the hemisphere letters E or W and N or S";
  else if (name.empty())
    fault = "Expected a site name";
  if (fault) {
    add(atLine(lineNumber, fault));
    ++failures;
    return {};
  }
  // A second site of the same name would make every look-up by name ambiguous.
  if (project.GetSite(name)) {
    add("Site already in project: " + LeftCharacters(name, kNameInMessages));
    return name;
  }
  MwDatum datum;
  datum.GRS_1980();
  auto* site = new MwNormalSite(name, 0.0, MwPosition(east * *longitude, north * *latitude, datum));
  site->position.Decimal2GMS();
  project.Add(site);
  add("Read site: " + LeftCharacters(site->storedName(), kNameInMessages));
  return site->storedName();
}

void MwConvert::readPathDAZIZE(MwTextInput& in, MwProject& project,
                               const std::vector<std::string>& fileSites) {
  const std::string line = needLine(in);
  const unsigned pathLine = lineNumber;
  std::string_view rest = line;
  const auto siteName = [&](std::optional<int> number) -> const std::string* {
    if (!number || *number < 1 || std::size_t(*number) > fileSites.size()) return nullptr;
    const std::string& name = fileSites[std::size_t(*number - 1)];
    return name.empty() ? nullptr : &name;
  };
  const std::string* nameA = siteName(ParseIntegerField(NextToken(rest)));
  const std::string* nameB = siteName(ParseIntegerField(NextToken(rest)));
  const std::string pathName = nameA && nameB ? *nameA + " - " + *nameB : std::string();

  // The antenna lines are read in any case, so that the next path starts where it should.
  _pathFault.clear();
  MwAntenna antennaA, antennaB;
  ReadAntennaDAZIZE(in, antennaA, pathName);
  ReadAntennaDAZIZE(in, antennaB, pathName);

  if (!_pathFault.empty()) {
    add(_pathFault);
    ++failures;
  } else if (!nameA || !nameB) {
    add(atLine(pathLine, "Expected to find a site reference number"));
    ++failures;
  } else if (*nameA == *nameB) {
    // A path from a site to itself would be dropped by the next clean-up of the project.
    add(atLine(pathLine, "Expected two different sites"));
    ++failures;
  } else {
    auto path = std::make_unique<MwNormalPath>();
    path->siteAName = *nameA;
    path->siteBName = *nameB;
    // Add would destroy a duplicate; the name is taken before and the duplicate reported.
    if (project.IsDuplicated(path.get())) {
      add("ERROR: Path already in project: " + LeftCharacters(pathName, kNameInMessages));
      ++failures;
    } else {
      MwNormalPath* added = path.release();
      project.Add(added);
      // After Add: the first-path template replaces the antennas of a new normal path.
      added->antennaA.CopyEquipment(&antennaA);
      added->antennaB.CopyEquipment(&antennaB);
      add("Read path: " + LeftCharacters(pathName, kNameInMessages));
    }
  }
  std::string unused;
  for (int i = 0; i < kTrailingPathLines; ++i) readLine(in, unused);
}

// The count at the start of a line; a line without one, or with a negative one, ends the import,
// since the lines that follow cannot be told apart.
int MwConvert::countDAZIZE(const std::string& line, const char* what) {
  std::string_view rest = line;
  const std::string token = NextToken(rest);
  const auto count = ParseIntegerField(token);
  if (!count || *count < 0)
    throw XMsg(atLine(lineNumber, (std::string("Expected the number of ") + what + ", not \"" +
                                   LeftCharacters(token, kNameInMessages) + "\"")
                                      .c_str()));
  return *count;
}

void MwConvert::importDAZIZE(std::string_view bytes, MwProject& project) {
  MwTextInput in(bytes);
  // The import only adds sites and paths: their look-ups and duplicate checks by name take
  // constant time.
  const MwStableNames names(project);
  try {
    const std::string first = needLine(in);
    std::string_view rest = first;
    project.projectData.projectName = NextToken(rest);
    project.projectData.signature = NextToken(rest);
    add("Project: " + LeftCharacters(project.projectData.projectName, kNameInMessages));

    std::string line;
    for (int i = 2; i <= 7; ++i) line = needLine(in);
    const int sites = countDAZIZE(line, "sites");
    add("Number of sites: " + std::to_string(sites));
    needLine(in);
    // The counts come from the file: each site and path needs its lines, and the end of the file
    // ends the import, whatever count was given.
    std::vector<std::string> fileSites;
    for (int i = 0; i < sites; ++i) fileSites.push_back(readSiteDAZIZE(in, project));

    const int paths = countDAZIZE(needLine(in), "paths");
    add("Number of paths: " + std::to_string(paths));
    for (int i = 0; i < paths; ++i) readPathDAZIZE(in, project, fileSites);
  } catch (const XMsg& error) {
    add(error.why());
    ++failures;
  }
}

void MwConvert::ImportDAZIZE(MessageList& messages, std::string_view bytes, MwProject& project) {
  begin(messages);
  importDAZIZE(bytes, project);
}

bool MwConvert::DAZIZE(MessageList& messages, const std::filesystem::path& fileName, MwProject& project) {
  begin(messages);
  const auto bytes = readText(fileName, "ERROR: Could not open " + fileName.string(), "ERROR: ");
  if (!bytes) return false;
  importDAZIZE(*bytes, project);
  return true;
}
