// sendivo-calc export FILE.mw -o OUT.ext [--layers sites,paths,links]
// sendivo-calc import-sites FILE.mw SITES.(csv|geojson|kml|gpkg|...)
// The network as map layers for GIS programs, and sites from GIS and spreadsheet files.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "gis/MapExport.h"
#include "gis/SiteImport.h"
#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"
#include "platform/Files.h"
#include "platform/MessageList.h"
#include "platform/XMsg.h"

namespace {

constexpr const char* kExportUsage = "export FILE.mw -o OUT.ext [--layers sites,paths,links]";
constexpr const char* kImportUsage = "import-sites FILE.mw SITES.(csv|geojson|kml|gpkg)";

int usage(const char* usage, const std::string& text) {
  std::fprintf(stderr, "sendivo-calc: %s\nUsage: sendivo-calc %s\n", text.c_str(), usage);
  return 2;
}

// Exit 0 when written, 1 when the map file could not be written, 2 when the project cannot be
// read or the arguments are wrong.
int runExport(const std::vector<std::string>& args) {
  std::string file, out, layerList;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "-o" || args[i] == "--layers") {
      if (i + 1 == args.size()) return usage(kExportUsage, "missing value after " + args[i]);
      std::string& value = args[i] == "-o" ? out : layerList;
      value = args[++i];
    } else if (args[i].starts_with("-") || !file.empty()) {
      return usage(kExportUsage, "unexpected argument " + args[i]);
    } else {
      file = args[i];
    }
  }
  if (file.empty()) return usage(kExportUsage, "no project file given");
  if (out.empty())
    return usage(kExportUsage, "no output file given (-o OUT.kml, OUT.geojson, OUT.gpkg, OUT.csv, ...)");
  sdgis::MapLayers layers;
  std::unique_ptr<MwProject> project;
  try {
    layers = layerList.empty() ? sdgis::AllMapLayersFor(out) : sdgis::ParseMapLayers(layerList);
    sdgis::MapDriverFor(out);
    project = LoadProject(file);
  } catch (const XMsg& error) {
    std::fprintf(stderr, "%s\n", error.why().c_str());
    return 2;
  }
  try {
    sdgis::ExportMapLayers(*project, out, layers);
  } catch (const XMsg& error) {
    std::fprintf(stderr, "%s\n", error.why().c_str());
    return 1;
  }
  return 0;
}

// Exit 0 when every feature became a site, 1 when some were skipped (the others are saved) or the
// sites file cannot be read (nothing changes), 2 when the project cannot be read or written.
int runImportSites(const std::vector<std::string>& args) {
  if (args.size() != 2) return usage(kImportUsage, "give the project file and the sites file");
  const std::filesystem::path file = args[0];
  // Held from reading the project to saving it, as the other imports do.
  std::unique_ptr<FileLock> lock;
  std::unique_ptr<MwProject> project;
  try {
    lock = std::make_unique<FileLock>(file);
    project = LoadProject(file);
  } catch (const XMsg& error) {
    std::fprintf(stderr, "%s\n", error.why().c_str());
    return 2;
  }
  MessageList messages;
  sdgis::SiteImportResult result;
  try {
    result = sdgis::ImportSites(*project, args[1], messages);
  } catch (const XMsg& error) {
    std::fprintf(stderr, "%s\n", error.why().c_str());
    return 1;
  }
  for (const std::string& message : messages.GetStrings()) std::cout << message << "\n";
  std::cout << result.added << (result.added == 1 ? " site" : " sites") << " added, " << result.skipped
            << (result.skipped == 1 ? " feature" : " features") << " skipped\n";
  std::cout.flush();
  if (result.added > 0) {
    try {
      SaveProject(*project, file);
    } catch (const XMsg& error) {
      std::fprintf(stderr, "%s\n", error.why().c_str());
      return 2;
    }
  }
  return result.skipped ? 1 : 0;
}

const bool registered =
    RegisterCliCommand({"export", kExportUsage,
                        "write the sites, paths and links as map layers (KML, GeoJSON, GeoPackage, CSV, ...)",
                        runExport}) &&
    RegisterCliCommand(
        {"import-sites", kImportUsage, "add the sites of a GIS or spreadsheet file", runImportSites});

}  // namespace
