// Writes the seed corpora of the text readers from the example network: its equipment database
// through the converter's writers (the three equipment text files), and its sites, paths,
// profiles, obstacles and antennas as an ASCII profile file and a DAZIZE exchange file.
//
//   fuzz_TextSeedCorpus EXAMPLE.mw EXAMPLE.eqm FOLDER
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "objects/MwConvert.h"
#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"
#include "platform/Files.h"
#include "platform/MessageList.h"

namespace {

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

char letter(const FTerrainType& terrain) {
  return terrain.type >= 0 && terrain.type <= 9 ? "WGFTMASRBO"[terrain.type] : 'O';
}

std::string siteBlock(char which, const MwSite& site) {
  const std::string begin = std::string("[SITE_") + which;
  return begin + "_BEGIN]\n[NAME] " + site.storedName() + "\n[LATITUDE] " + number(site.position.latitude) +
         "\n[LONGITUDE] " + number(site.position.longitude) + "\n" + begin + "_END]\n";
}

// One path block: the site samples at both ends around the stored profile, then the obstacles.
std::string pathBlock(const MwSite& a, const MwSite& b, const MwGeographical& geo) {
  const FSampleList& profile = geo.grazingAngle.profile;
  std::string text = "[PATH_BEGIN]\n" + siteBlock('A', a) + siteBlock('B', b) + "[PROFILE_BEGIN]\n";
  text += "0;" + number(a.altitude) + "\n";
  for (const auto& s : profile.samples)
    text += number(s.distance) + " ; " + number(s.height) + " ; " + letter(s.terrainType) + "\n";
  text += number(geo.distance) + ";" + number(b.altitude) + ";" + letter(b.terrainType) + "\n[PROFILE_END]\n";
  for (const auto& o : profile.objects) {
    const bool trees = o->terrainType.type == FTerrainType::kForest;
    const char* keyword =
        o->single ? (trees ? "[TREE] " : "[BUILDING] ") : (trees ? "[FOREST] " : "[BUILD_UP_AREA] ");
    text += keyword + number(o->distance) + ";" + number(o->single ? o->width * 1000.0 : o->width) + ";" +
            number(o->objectHeight) + "\n";
  }
  return text + "[PATH_END]\n";
}

std::string profiles(const MwProject& project) {
  std::string text = "Terrain profiles of " + project.projectData.projectName + "\n\n";
  for (unsigned i = 0; const MwPath* path = project.GetPath(i); ++i) {
    const MwSite* a = project.GetSite(path->siteAName);
    const MwSite* b = project.GetSite(path->siteBName);
    if (const auto* repeater = dynamic_cast<const MwRepeaterPath*>(path)) {
      const MwSite* r = project.GetSite(repeater->repeaterSiteName);
      if (a && r) text += pathBlock(*a, *r, repeater->geoA);
      if (r && b) text += pathBlock(*r, *b, repeater->geoB);
    } else if (a && b) {
      text += pathBlock(*a, *b, path->geo);
    }
  }
  return text;
}

std::string patternLines(const MwRadiationPattern& pattern) {
  std::string angles, values;
  for (const auto& s : pattern.samples()) {
    if (s->angle == 0.0) continue;  // a 0 ends the list
    angles += number(s->angle) + " ";
    values += number(s->value) + " ";
  }
  if (angles.empty()) return "5 10 20 40 0\n25 30 38 45 0\n";
  return angles + "0\n" + values + "0\n";
}

std::string dazize(const MwProject& project) {
  std::string text = "Oslofjord BE\nexchange file\nof the\nexample\nnetwork\n\n" +
                     std::to_string(project.GetNumberOfSites()) + "\nLONGITUDE LATITUDE E/W N/S NAME\n";
  for (unsigned i = 0; const MwSite* site = project.GetSite(i); ++i)
    text += number(std::abs(site->position.longitude)) + " " + number(std::abs(site->position.latitude)) +
            " " + site->position.we() + " " + site->position.ns() + " " + site->storedName() + "\n";
  std::string paths;
  int count = 0;
  for (unsigned i = 0; const MwPath* path = project.GetPath(i); ++i) {
    if (!dynamic_cast<const MwNormalPath*>(path)) continue;
    const MwSite* a = project.GetSite(path->siteAName);
    const MwSite* b = project.GetSite(path->siteBName);
    paths += std::to_string(project.FindSite(a)) + " " + std::to_string(project.FindSite(b)) + "\n";
    for (const MwAntenna* antenna : {&path->antennaA, &path->antennaB})
      paths += antenna->typeName + " " + number(antenna->gain) + "\n" + patternLines(antenna->pattern1) +
               patternLines(antenna->pattern2);
    paths += "-\n-\n-\n-\n";
    ++count;
  }
  return text + std::to_string(count) + "\n" + paths;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "Usage: %s EXAMPLE.mw EXAMPLE.eqm FOLDER\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[3];
  const auto project = LoadProject(argv[1]);
  for (const char* stem : {"EquipmentTextReader", "AsciiProfileReader", "DazizeReader"})
    std::filesystem::create_directories(folder / stem);

  MwConvert convert;
  MessageList messages;
  convert.directory = folder / "EquipmentTextReader";
  convert.equipmentFile = argv[2];
  if (!convert.EQM(messages) || convert.failures) {
    for (const std::string& m : messages.GetStrings()) std::fprintf(stderr, "%s\n", m.c_str());
    return 1;
  }
  WriteFileAtomically(folder / "AsciiProfileReader" / "oslofjord.apr", profiles(*project));
  WriteFileAtomically(folder / "DazizeReader" / "oslofjord.txt", dazize(*project));
  std::filesystem::create_directories(folder / "ProjectCalculation");
  WriteFileAtomically(folder / "ProjectCalculation" / "oslofjord.mw", ReadFileBytes(argv[1]));
  return 0;
}
