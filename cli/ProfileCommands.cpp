// sendivo-calc profile FILE.mw --dem RASTER_OR_FOLDER [--dem ...] [--path NAME] [--step METRES]
//                      [--site-altitudes] [--landcover RASTER --landcover-map MAP.txt]
//   Cuts the terrain profiles of all paths (or the named one) from elevation models, saves the
//   project and prints one line per path. Exit code 0 when every path got its profile, 1 when some
//   did not (the others are saved), 2 for bad arguments or files that cannot be read or written.
// sendivo-calc export-profiles FILE.mw OUT.apr [--path NAME]
//   Writes the profiles as an ASCII profile file that import-profiles reads back.
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "gis/DemProfile.h"
#include "gis/LandCoverMap.h"
#include "gis/RasterCoverage.h"
#include "objects/MwPath.h"
#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"
#include "objects/MwSite.h"
#include "platform/Files.h"
#include "platform/NumberText.h"
#include "platform/XMsg.h"

namespace {

constexpr const char* kProfileUsage =
    "profile FILE.mw --dem RASTER_OR_FOLDER [--dem ...] [--path NAME] [--step METRES] [--site-altitudes] "
    "[--landcover RASTER --landcover-map MAP.txt]";
constexpr const char* kExportUsage = "export-profiles FILE.mw OUT.apr [--path NAME]";

int usage(const char* command, const char* usageText, const std::string& text) {
  std::fprintf(stderr, "sendivo-calc %s: %s\nUsage: sendivo-calc %s\n", command, text.c_str(), usageText);
  return 2;
}

// Shortest text that reads back as the same double, with a decimal point in every locale.
std::string number(double value) { return NumberText(value); }

std::string fixed(double value) { return NumberText(value, std::chars_format::fixed, 1); }

// The paths a command works on: all, or the one named (by its name, else as calculate finds it).
std::optional<std::vector<MwPath*>> selectPaths(MwProject& project, const std::optional<std::string>& name) {
  std::vector<MwPath*> paths;
  for (unsigned i = 0; MwPath* p = project.GetPath(i); ++i)
    if (!name || p->name() == *name) paths.push_back(p);
  if (name && paths.empty())
    if (MwPath* p = project.GetPath(*name)) paths.push_back(p);
  if (name && paths.empty()) return std::nullopt;
  return paths;
}

// A progress line on a terminal: which path is being cut.
class Progress {
 public:
  explicit Progress(std::size_t total) : _total(total), _shown(isatty(STDERR_FILENO) && total > 1) {}
  ~Progress() {
    if (_shown) std::fprintf(stderr, "\r%-70s\r", "");
  }
  void path(std::size_t index, const std::string& name) const {
    if (_shown)
      std::fprintf(stderr, "\rCutting profile %zu of %zu: %-40.40s", index + 1, _total, name.c_str());
  }

 private:
  std::size_t _total;
  bool _shown;
};

int runProfile(const std::vector<std::string>& args) {
  const auto fail = [](const std::string& text) { return usage("profile", kProfileUsage, text); };
  std::string file, landCoverFile, mapFile;
  std::vector<std::filesystem::path> dems;
  std::optional<std::string> pathName;
  sdgis::DemProfileOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool takesValue =
        a == "--dem" || a == "--path" || a == "--step" || a == "--landcover" || a == "--landcover-map";
    if (takesValue && i + 1 == args.size()) return fail("missing value after " + a);
    if (a == "--dem") {
      dems.emplace_back(args[++i]);
    } else if (a == "--path") {
      pathName = args[++i];
    } else if (a == "--step") {
      const std::string& text = args[++i];
      double step = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), step);
      if (error != std::errc() || end != text.data() + text.size() || !(step > 0) || !std::isfinite(step))
        return fail("--step needs a distance in metres greater than 0, not \"" + text + "\"");
      options.step = step;
    } else if (a == "--landcover") {
      landCoverFile = args[++i];
    } else if (a == "--landcover-map") {
      mapFile = args[++i];
    } else if (a == "--site-altitudes") {
      options.siteAltitudes = true;
    } else if (a.starts_with("--") || !file.empty()) {
      return fail("unexpected argument " + a);
    } else {
      file = a;
    }
  }
  if (file.empty()) return fail("no project file given");
  if (dems.empty()) return fail("no elevation model given (--dem)");
  if (landCoverFile.empty() != mapFile.empty()) return fail("--landcover and --landcover-map go together");

  // Held from reading the project to saving it, so that no change made in between is lost.
  std::unique_ptr<FileLock> lock;
  std::unique_ptr<MwProject> project;
  std::unique_ptr<sdgis::RasterCoverage> dem, landCover;
  std::optional<sdgis::LandCoverMap> map;
  try {
    lock = std::make_unique<FileLock>(file);
    project = LoadProject(file);
    dem = std::make_unique<sdgis::RasterCoverage>(dems, sdgis::RasterCoverage::Sampling::kBilinear);
    if (!landCoverFile.empty()) {
      map = sdgis::LandCoverMap::Load(mapFile);
      landCover = std::make_unique<sdgis::RasterCoverage>(std::vector<std::filesystem::path>{landCoverFile},
                                                          sdgis::RasterCoverage::Sampling::kNearestCell);
      options.landCover = landCover.get();
      options.landCoverMap = &*map;
    }
  } catch (const XMsg& error) {
    std::fprintf(stderr, "%s\n", error.why().c_str());
    return 2;
  }
  const auto paths = selectPaths(*project, pathName);
  if (!paths) return fail("no path " + *pathName + " in " + file);

  std::size_t failed = 0;
  std::vector<std::string> lines;
  {
    const Progress progress(paths->size());
    for (std::size_t i = 0; i < paths->size(); ++i) {
      MwPath& path = *(*paths)[i];
      progress.path(i, path.name());
      sdgis::PathProfileResult result;
      try {
        result = sdgis::CutPathProfiles(*project, path, *dem, options);
      } catch (const XMsg& error) {  // a raster that cannot be read: nothing is saved
        std::fprintf(stderr, "%s\n", error.why().c_str());
        return 2;
      }
      if (result.ok)
        lines.push_back(result.path + ": " + std::to_string(result.samples) + " samples, terrain " +
                        fixed(result.lowest) + " to " + fixed(result.highest) + " m");
      else
        lines.push_back(result.path + ": ERROR: " + result.error);
      failed += result.ok ? 0 : 1;
    }
  }
  for (const std::string& line : lines) std::cout << line << "\n";
  std::cout.flush();
  if (failed < paths->size()) {
    try {
      SaveProject(*project, file);
    } catch (const XMsg& error) {
      std::fprintf(stderr, "%s\n", error.why().c_str());
      return 2;
    }
  }
  return failed ? 1 : 0;
}

// Terrain types 0..9 as the letters of the ASCII profile format.
char terrainLetter(std::int32_t type) { return type >= 0 && type <= 9 ? "WGFTMASRBO"[type] : 'O'; }

// Metres whose thousandth, as the import takes it, is exactly `km`.
double metresOf(double km) {
  const double m = km * 1000.0;
  double candidate = m;
  for (int i = 0; i < 8; ++i, candidate = std::nextafter(candidate, HUGE_VAL))
    if (candidate * 0.001 == km) return candidate;
  candidate = m;
  for (int i = 0; i < 8; ++i, candidate = std::nextafter(candidate, -HUGE_VAL))
    if (candidate * 0.001 == km) return candidate;
  return m;
}

void writeSite(std::ostream& out, char end, MwSite& site) {
  out << "[SITE_" << end << "_BEGIN]\n[NAME] " << site.name() << "\n[LATITUDE] "
      << number(site.position.latitude) << "\n[LONGITUDE] " << number(site.position.longitude) << "\n[SITE_"
      << end << "_END]\n";
}

// One path block. The import takes the first and the last sample as the sites' ground heights
// and removes them; a profile that does not reach a site gets that site's own sample, so that the
// stored samples come back as they were.
void writeHop(std::ostream& out, MwSite& from, MwSite& to, const FSampleList& profile, double distance) {
  out << "[PATH_BEGIN]\n";
  writeSite(out, 'A', from);
  writeSite(out, 'B', to);
  out << "[PROFILE_BEGIN]\n";
  const auto sample = [&](double d, double h, std::int32_t type) {
    out << number(d) << ";" << number(h) << ";" << terrainLetter(type) << "\n";
  };
  if (profile.samples.empty() || profile.samples.front().distance > 0)
    sample(0.0, from.altitude, from.terrainType.type);
  for (const auto& s : profile.samples) sample(s.distance, s.height, s.terrainType.type);
  const double end = std::max(distance, profile.samples.empty() ? 0.0 : profile.samples.back().distance);
  if (profile.samples.empty() || profile.samples.back().distance < end)
    sample(end, to.altitude, to.terrainType.type);
  out << "[PROFILE_END]\n";
  for (const auto& o : profile.objects) {
    const bool forest = o->terrainType.type == FTerrainType::kForest;
    if (o->single)
      out << (forest ? "[TREE] " : "[BUILDING] ") << number(o->distance) << ";" << number(metresOf(o->width));
    else
      out << (forest ? "[FOREST] " : "[BUILD_UP_AREA] ") << number(o->distance) << ";" << number(o->width);
    out << ";" << number(o->objectHeight) << "\n";
  }
  out << "[PATH_END]\n\n";
}

int runExport(const std::vector<std::string>& args) {
  const auto fail = [](const std::string& text) { return usage("export-profiles", kExportUsage, text); };
  std::vector<std::string> files;
  std::optional<std::string> pathName;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--path") {
      if (i + 1 == args.size()) return fail("missing name after --path");
      pathName = args[++i];
    } else if (args[i].starts_with("--") || files.size() == 2) {
      return fail("unexpected argument " + args[i]);
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.size() != 2) return fail("give the project file and the output file");
  std::unique_ptr<MwProject> project;
  try {
    project = LoadProject(files[0]);
  } catch (const XMsg& error) {
    std::fprintf(stderr, "%s\n", error.why().c_str());
    return 2;
  }
  const auto paths = selectPaths(*project, pathName);
  if (!paths) return fail("no path " + *pathName + " in " + files[0]);

  std::ostringstream out;
  for (MwPath* path : *paths) {
    MwSite* a = project->GetSite(path->siteAName);
    MwSite* b = project->GetSite(path->siteBName);
    auto* repeater = dynamic_cast<MwRepeaterPath*>(path);
    MwSite* r = repeater ? project->GetSite(repeater->repeaterSiteName) : nullptr;
    if (!a || !b || (repeater && !r)) {
      std::cout << path->name() << ": a site of the path is not in the project, not written\n";
      continue;
    }
    std::size_t samples = 0, obstacles = 0;
    const auto hop = [&](MwSite& from, MwSite& to, const MwGeographical& geo) {
      writeHop(out, from, to, geo.grazingAngle.profile, geo.distance);
      samples += geo.grazingAngle.profile.samples.size();
      obstacles += geo.grazingAngle.profile.objects.size();
    };
    if (repeater) {
      hop(*a, *r, repeater->geoA);
      hop(*r, *b, repeater->geoB);
    } else {
      hop(*a, *b, path->geo);
    }
    std::cout << path->name() << ": " << samples << " samples, " << obstacles << " obstacles\n";
  }
  try {
    WriteFileAtomically(files[1], out.str());
  } catch (const XMsg& error) {
    std::fprintf(stderr, "%s\n", error.why().c_str());
    return 2;
  }
  return 0;
}

}  // namespace

SD_CLI_COMMAND(profile, kProfileUsage, "cut the terrain profiles of the paths from elevation models",
               runProfile);
static const bool exportRegistered = RegisterCliCommand(
    {"export-profiles", kExportUsage, "write the terrain profiles as an ASCII profile file", runExport});
