/*
 * Tests the great-circle line helper and the export of a calculated network to GeoPackage, KML,
 * GeoJSON and CSV. SetUpTestSuite runs the example builder, then loads its project twice and
 * calculates only one copy. The tests export with ExportMapLayers, open the files again with GDAL,
 * and compare the features with the project through checkNetwork. The folder and both projects are
 * static and shared by every test in the suite, so each test writes a file name of its own.
 */
#include <cpl_minixml.h>
#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogrsf_frmts.h>
#include <sys/stat.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>

#include "calc/MwCalculation.h"
#include "gis/GdalSession.h"
#include "gis/GreatCircle.h"
#include "gis/MapExport.h"
#include "objects/MwLink.h"
#include "objects/MwPath.h"
#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"
#include "objects/MwSite.h"
#include "platform/MessageList.h"
#include "platform/XMsg.h"

namespace fs = std::filesystem;
using sdgis::GeoPoint;

namespace {

// For each case the line must start and end exactly at the two points and keep every step within
// the limit. Its steps must add up to the whole distance, and on a symmetric path the middle point
// must lie on the circle.
TEST(GreatCircle, FollowsTheCircleWithPointsNoFurtherApartThanTheStep) {
  struct Case {
    const char* what;
    GeoPoint a, b;
    double step, midLongitude, midLatitude;
  };
  // Along a parallel the great circle bulges towards the pole: with both ends at latitude 60 and
  // 10 degrees either side of the middle, tan(middle) = tan(60) / cos(10), 60.378348 degrees.
  const Case cases[] = {
      {"equator", {0, 0}, {10, 0}, 1.0, 5.0, 0.0},
      {"meridian", {10, 0}, {10, 50}, 2.0, 10.0, 25.0},
      {"parallel at 60 N", {-10, 60}, {10, 60}, 1.0, 0.0, 60.378348},
  };
  for (const Case& c : cases) {
    const auto line = sdgis::GreatCircleLine(c.a, c.b, c.step);
    ASSERT_GE(line.size(), 3u) << c.what;
    EXPECT_EQ(line.front().longitude, c.a.longitude) << c.what;
    EXPECT_EQ(line.front().latitude, c.a.latitude) << c.what;
    EXPECT_EQ(line.back().longitude, c.b.longitude) << c.what;
    EXPECT_EQ(line.back().latitude, c.b.latitude) << c.what;
    double sum = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
      const double step = sdgis::GreatCircleKm(line[i - 1], line[i]);
      // 1e-9 km allows for rounding in the distance of each step.
      EXPECT_LE(step, c.step + 1e-9) << c.what << " at point " << i;
      sum += step;
    }
    EXPECT_NEAR(sum, sdgis::GreatCircleKm(c.a, c.b), 1e-6) << c.what;
    // An even number of equal steps puts a point in the middle.
    const auto& mid = line[(line.size() - 1) / 2];
    if ((line.size() - 1) % 2 == 0) {
      EXPECT_NEAR(mid.longitude, c.midLongitude, 1e-6) << c.what;
      EXPECT_NEAR(mid.latitude, c.midLatitude, 1e-6) << c.what;
    }
  }
  // Equal ends still give a line of two points.
  EXPECT_EQ(sdgis::GreatCircleLine({10, 60}, {10, 60}, 1.0).size(), 2u);
  // 0.001 degree at 60 N is about 0.056 km, which is shorter than the step, so no point is added
  // between the ends.
  EXPECT_EQ(sdgis::GreatCircleLine({10, 60}, {10.001, 60}, 1.0).size(), 2u);
}

// The example network, built by its own builder and calculated, as a planner would export it.
class MapExport : public ::testing::Test {
 protected:
  // Runs once for the whole suite. Every test reads the same two projects from here.
  static void SetUpTestSuite() {
    sdgis::EnsureGdalRegistered();
    // The process id keeps runs on the same machine from sharing the folder.
    dir = fs::temp_directory_path() / ("sendivo-map-export-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string command =
        std::string(SENDIVO_MAKE_EXAMPLE) + " " + (dir / "oslofjord.mw").string() + " >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Loaded twice from the one file: `uncalculated` keeps the project as built, and only
    // `project` is calculated.
    uncalculated = LoadProject(dir / "oslofjord.mw");
    project = LoadProject(dir / "oslofjord.mw");
    MessageList messages;
    // The calculation's messages are not checked.
    MwCalculation(&messages, project.get()).Calculate();
  }
  static void TearDownTestSuite() {
    // Both projects are released before their folder is removed.
    project.reset();
    uncalculated.reset();
    fs::remove_all(dir);
  }

  // Opens a file for reading as a vector dataset. A failure is recorded without stopping the test,
  // and a null dataset is returned, which callers check with ASSERT_TRUE.
  static GDALDatasetUniquePtr Open(const fs::path& file) {
    GDALDatasetUniquePtr dataset(GDALDataset::Open(file.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
    EXPECT_TRUE(dataset) << file;
    return dataset;
  }

  static const MwSite& Site(const std::string& name) {
    const MwSite* site = project->GetSite(name);
    EXPECT_TRUE(site) << name;
    return *site;
  }

  static inline fs::path dir;
  static inline std::unique_ptr<MwProject> project;
  static inline std::unique_ptr<MwProject> uncalculated;
};

std::string lower(std::string text) {
  // std::tolower needs a value that fits in unsigned char, so each char is cast before the call.
  for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The features of a layer by their name, for a layer of its own or one part of a collection.
std::map<std::string, OGRFeatureUniquePtr> featuresOf(OGRLayer& layer, const char* part = nullptr) {
  std::map<std::string, OGRFeatureUniquePtr> features;
  // Restarts reading, because a GeoJSON collection's single layer is read once for each part.
  layer.ResetReading();
  while (OGRFeatureUniquePtr f{layer.GetNextFeature()}) {
    // In a GeoJSON collection, the "layer" attribute says which part a feature belongs to.
    if (part && std::string(f->GetFieldAsString("layer")) != part) continue;
    const std::string name = f->GetFieldAsString("name");
    // A name that appears twice keeps only the later feature.
    features[name] = std::move(f);
  }
  return features;
}

// Every attribute against the stored results, every coordinate against the sites.
void checkNetwork(const MwProject& project, std::map<std::string, OGRFeatureUniquePtr>& sites,
                  std::map<std::string, OGRFeatureUniquePtr>& paths,
                  std::map<std::string, OGRFeatureUniquePtr>& links, const std::string& format) {
  SCOPED_TRACE(format);
  // The example network has 9 sites, 6 paths and 2 links.
  ASSERT_EQ(sites.size(), 9u);
  ASSERT_EQ(paths.size(), 6u);
  ASSERT_EQ(links.size(), 2u);
  // A relative tolerance of 1e-12 of b, which becomes an absolute 1e-12 when |b| is below 1.
  auto near = [](double a, double b) { return std::abs(a - b) <= 1e-12 * std::max(1.0, std::abs(b)); };
  // GetSite returns null past the last site, which ends the loop.
  for (unsigned i = 0; MwSite* site = project.GetSite(i); ++i) {
    auto& f = sites[site->name()];
    ASSERT_TRUE(f) << site->name();
    const auto* point = f->GetGeometryRef()->toPoint();
    EXPECT_NEAR(point->getX(), site->position.longitude, 1e-9) << site->name();
    EXPECT_NEAR(point->getY(), site->position.latitude, 1e-9) << site->name();
    EXPECT_TRUE(near(f->GetFieldAsDouble("altitude_m"), site->altitude)) << site->name();
  }
  EXPECT_STREQ(sites["Jonsknuten"]->GetFieldAsString("kind"), "back-to-back");
  EXPECT_STREQ(sites["Skoger"]->GetFieldAsString("kind"), "plane reflector");
  EXPECT_STREQ(sites["Oslo"]->GetFieldAsString("kind"), "normal");
  // A site's antenna heights are written as text per path, led by the path's name.
  EXPECT_NE(std::string(sites["Oslo"]->GetFieldAsString("antenna_heights")).find("Oslo - Drammen: "),
            std::string::npos);

  for (unsigned i = 0; MwPath* path = project.GetPath(i); ++i) {
    auto& f = paths[path->name()];
    ASSERT_TRUE(f) << path->name();
    SCOPED_TRACE(path->name());
    EXPECT_EQ(f->GetFieldAsInteger("calculated"), 1);
    EXPECT_TRUE(near(f->GetFieldAsDouble("length_km"), path->geo.beamPathLength));
    EXPECT_TRUE(near(f->GetFieldAsDouble("frequency_ghz"), path->system.frequency.bandFrequency));
    EXPECT_TRUE(near(f->GetFieldAsDouble("rx_level_dbm"), path->att.rxInputLevel));
    EXPECT_TRUE(near(f->GetFieldAsDouble("fade_margin_high_db"), path->fade3.flatFadingMargin));
    EXPECT_TRUE(near(f->GetFieldAsDouble("fade_margin_low_db"), path->fade6.flatFadingMargin));
    EXPECT_TRUE(near(f->GetFieldAsDouble("rain_unavailability_pct"), path->unavail.rainRaw));
    // The return figures where the project calculates the return direction, else empty, not 0.
    if (project.projectData.generateReturnPath) {
      EXPECT_TRUE(near(f->GetFieldAsDouble("rx_level_return_dbm"), path->att.rxInputLevelReturn));
      EXPECT_TRUE(near(f->GetFieldAsDouble("fade_margin_low_return_db"), path->fade6b.flatFadingMargin));
    } else {
      EXPECT_TRUE(f->IsFieldNull(f->GetFieldIndex("rx_level_return_dbm")));
    }
    const auto* line = f->GetGeometryRef()->toLineString();
    // Three or more points show that the line was densified between its ends.
    ASSERT_GE(line->getNumPoints(), 3);
    const MwSite& a = *project.GetSite(path->siteAName);
    const MwSite& b = *project.GetSite(path->siteBName);
    EXPECT_NEAR(line->getX(0), a.position.longitude, 1e-9);
    EXPECT_NEAR(line->getY(0), a.position.latitude, 1e-9);
    EXPECT_NEAR(line->getX(line->getNumPoints() - 1), b.position.longitude, 1e-9);
    EXPECT_NEAR(line->getY(line->getNumPoints() - 1), b.position.latitude, 1e-9);
    // Densified: no two points further apart than the step.
    for (int k = 1; k < line->getNumPoints(); ++k)
      EXPECT_LE(sdgis::GreatCircleKm({line->getX(k - 1), line->getY(k - 1)}, {line->getX(k), line->getY(k)}),
                sdgis::kMapLineStepKm + 1e-9);
    // A repeater path's line has to pass exactly through the repeater site, not merely near it.
    if (const auto* repeater = dynamic_cast<const MwRepeaterPath*>(path)) {
      const MwSite& r = *project.GetSite(repeater->repeaterSiteName);
      bool through = false;
      for (int k = 0; k < line->getNumPoints(); ++k)
        through = through || (std::abs(line->getX(k) - r.position.longitude) < 1e-9 &&
                              std::abs(line->getY(k) - r.position.latitude) < 1e-9);
      EXPECT_TRUE(through) << "the line runs through the repeater";
      EXPECT_EQ(f->GetFieldAsString("repeater"), repeater->repeaterSiteName);
    }
  }
  EXPECT_STREQ(paths["Kongsberg - Notodden"]->GetFieldAsString("kind"), "back-to-back");
  EXPECT_STREQ(paths["Drammen - Holmestrand"]->GetFieldAsString("kind"), "plane reflector");

  for (unsigned i = 0; MwLink* link = project.GetLink(i); ++i) {
    auto& f = links[link->name()];
    ASSERT_TRUE(f) << link->name();
    SCOPED_TRACE(link->name());
    const MwLinkData& d = link->linkData;
    EXPECT_EQ(f->GetFieldAsInteger("path_count"), int(link->pathNames.size()));
    EXPECT_TRUE(near(f->GetFieldAsDouble("length_km"), d.totalLength));
    EXPECT_TRUE(near(f->GetFieldAsDouble("outage_high_pct"), d.outageHighBer));
    EXPECT_TRUE(near(f->GetFieldAsDouble("outage_high_objective_pct"), d.objectives.highBerObjective));
    EXPECT_TRUE(near(f->GetFieldAsDouble("residual_ber"), d.residualBerSum));
    // The paths' outages at the high BER add up to the link's: both count the diversity alike.
    double sum = 0;
    for (const std::string& member : link->pathNames)
      sum += paths[member]->GetFieldAsDouble("outage_high_pct");
    EXPECT_NEAR(sum, d.outageHighBer, 1e-9 * std::max(1e-12, d.outageHighBer));
    const bool met = d.outageHighBer <= d.objectives.highBerObjective;
    EXPECT_EQ(f->GetFieldAsInteger("outage_high_met"), met ? 1 : 0);
    // objectives_met must be set exactly when all four flags are set.
    const bool all = f->GetFieldAsInteger("residual_ber_met") && f->GetFieldAsInteger("outage_high_met") &&
                     f->GetFieldAsInteger("outage_low_met") && f->GetFieldAsInteger("unavailability_met");
    EXPECT_EQ(f->GetFieldAsInteger("objectives_met"), all ? 1 : 0);
    // A link's geometry holds one line per member path.
    EXPECT_EQ(f->GetGeometryRef()->toMultiLineString()->getNumGeometries(), int(link->pathNames.size()));
    // Every member path carries its link's overall verdict.
    for (const std::string& member : link->pathNames)
      EXPECT_EQ(paths[member]->GetFieldAsInteger("objectives_met"), all ? 1 : 0) << member;
  }
}

// Checks that a layer is in WGS 84. Axis order is ignored, because a driver may store latitude
// first. EQUIVALENT accepts a definition that names WGS 84 differently.
void expectWgs84(OGRLayer& layer) {
  const OGRSpatialReference* srs = layer.GetSpatialRef();
  ASSERT_TRUE(srs) << layer.GetName();
  OGRSpatialReference wgs84;
  wgs84.SetWellKnownGeogCS("WGS84");
  const char* const options[] = {"IGNORE_DATA_AXIS_TO_SRS_AXIS_MAPPING=YES", "CRITERION=EQUIVALENT", nullptr};
  EXPECT_TRUE(srs->IsSame(&wgs84, options)) << layer.GetName();
}

TEST_F(MapExport, GeoPackageAndKmlHoldTheThreeLayersWithTheStoredResults) {
  for (const char* name : {"net.gpkg", "net.kml"}) {
    const fs::path file = dir / name;
    // With `{}` as the selection, all three layers must come out.
    sdgis::ExportMapLayers(*project, file, {});
    auto dataset = Open(file);
    ASSERT_TRUE(dataset);
    OGRLayer* sites = dataset->GetLayerByName("sites");
    OGRLayer* paths = dataset->GetLayerByName("paths");
    OGRLayer* links = dataset->GetLayerByName("links");
    ASSERT_TRUE(sites && paths && links) << name;
    for (OGRLayer* layer : {sites, paths, links}) expectWgs84(*layer);
    auto s = featuresOf(*sites), p = featuresOf(*paths), l = featuresOf(*links);
    checkNetwork(*project, s, p, l, name);
  }
}

// GeoJSON gets a single layer, and its features tell their part in the "layer" attribute.
TEST_F(MapExport, GeoJsonHoldsTheLayersInOneCollection) {
  const fs::path file = dir / "net.geojson";
  sdgis::ExportMapLayers(*project, file, {});
  auto dataset = Open(file);
  ASSERT_TRUE(dataset);
  ASSERT_EQ(dataset->GetLayerCount(), 1);
  OGRLayer& layer = *dataset->GetLayer(0);
  expectWgs84(layer);
  // 9 sites, 6 paths and 2 links.
  EXPECT_EQ(layer.GetFeatureCount(), 9 + 6 + 2);
  auto s = featuresOf(layer, "sites"), p = featuresOf(layer, "paths"), l = featuresOf(layer, "links");
  checkNetwork(*project, s, p, l, "GeoJSON");
}

TEST_F(MapExport, CsvHoldsTheSitesWithCoordinateColumnsAndRefusesTheOtherLayers) {
  const fs::path file = dir / "sites.csv";
  // For a CSV file, AllMapLayersFor leaves out the paths.
  EXPECT_FALSE(sdgis::AllMapLayersFor(file).paths);
  sdgis::ExportMapLayers(*project, file, sdgis::AllMapLayersFor(file));
  std::ifstream in(file);
  std::string header;
  std::getline(in, header);
  // rfind with a position of 0 returns 0 only when the header begins with these columns.
  EXPECT_EQ(header.rfind("X,Y,name,kind,altitude_m", 0), 0u) << header;
  auto dataset = Open(file);
  ASSERT_TRUE(dataset);
  OGRLayer& layer = *dataset->GetLayer(0);
  EXPECT_EQ(layer.GetFeatureCount(), 9);
  for (auto& [name, f] : featuresOf(layer)) {
    EXPECT_NEAR(f->GetFieldAsDouble("X"), Site(name).position.longitude, 1e-9) << name;
    EXPECT_NEAR(f->GetFieldAsDouble("Y"), Site(name).position.latitude, 1e-9) << name;
  }
  try {
    // `{}` asks for paths as well, which a CSV file cannot hold. The export must refuse before it
    // creates the file, as the check after this block shows.
    sdgis::ExportMapLayers(*project, dir / "all.csv", {});
    FAIL() << "paths in a CSV file";
  } catch (const XMsg& e) {
    EXPECT_NE(e.why().find("a CSV file holds the sites alone"), std::string::npos) << e.why();
  }
  EXPECT_FALSE(fs::exists(dir / "all.csv"));
}

// The KML as a globe viewer reads it: valid XML, one placemark per site, path and link, the
// figures in the descriptions with a decimal point in any locale, and the paths coloured.
TEST_F(MapExport, KmlIsValidXmlWithStyledPlacemarks) {
  // The pointer setlocale returns may be overwritten by the next call, so its text is copied.
  const char* old = std::setlocale(LC_ALL, nullptr);
  const std::string saved = old ? old : "C";
  // The German locale writes decimal commas, so any number formatted by the locale would show up
  // in the checks below.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "the German locale is not installed";
  const fs::path file = dir / "styled.kml";
  sdgis::ExportMapLayers(*project, file, {});
  sdgis::ExportMapLayers(*uncalculated, dir / "grey.kml", {});
  // Restored before the XML is parsed, so that the checks themselves run in the old locale.
  std::setlocale(LC_ALL, saved.c_str());

  CPLXMLNode* root = CPLParseXMLFile(file.c_str());
  ASSERT_TRUE(root) << "not valid XML";
  // The leading = makes the path match the root node itself as kml.
  const CPLXMLNode* document = CPLGetXMLNode(root, "=kml.Document");
  ASSERT_TRUE(document);
  std::map<std::string, int> placemarks;
  std::map<std::string, std::string> colours;
  for (const CPLXMLNode* folder = document->psChild; folder; folder = folder->psNext) {
    if (folder->eType != CXT_Element || std::string(folder->pszValue) != "Folder") continue;
    const std::string layer = CPLGetXMLValue(folder, "name", "");
    for (const CPLXMLNode* p = folder->psChild; p; p = p->psNext) {
      if (p->eType != CXT_Element || std::string(p->pszValue) != "Placemark") continue;
      ++placemarks[layer];
      if (layer == "paths")
        colours[CPLGetXMLValue(p, "name", "")] = lower(CPLGetXMLValue(p, "Style.LineStyle.color", ""));
      const std::string description = CPLGetXMLValue(p, "description", "");
      // Every description must have numbers with a decimal point and none with a decimal comma.
      EXPECT_FALSE(std::regex_search(description, std::regex("[0-9],[0-9]"))) << description;
      EXPECT_TRUE(std::regex_search(description, std::regex("[0-9]\\.[0-9]"))) << description;
    }
  }
  CPLDestroyXMLNode(root);
  EXPECT_EQ(placemarks["sites"], 9);
  EXPECT_EQ(placemarks["paths"], 6);
  EXPECT_EQ(placemarks["links"], 2);
  // KML colours are aabbggrr: green where the link meets its objectives, red where not.
  for (unsigned i = 0; MwLink* link = project->GetLink(i); ++i) {
    const MwLinkData& d = link->linkData;
    // Works out the verdict from the link's figures, apart from the exporter. The two
    // unavailabilities together are compared with the objective times the project's percentage
    // allowance.
    const bool met =
        d.residualBerSum <= d.objectives.rberObjective && d.outageHighBer <= d.objectives.highBerObjective &&
        d.outageLowBer <= d.objectives.lowBerObjective &&
        d.unavailability + d.rainUnavailability <=
            d.objectives.unavailabilityObjective * project->projectData.unavailabilityAllowance * 0.01;
    for (const std::string& member : link->pathNames)
      EXPECT_EQ(colours[member], met ? "ff00b000" : "ff0000e0") << member;
  }
  std::ifstream grey(dir / "grey.kml");
  std::stringstream text;
  text << grey.rdbuf();
  const std::string kml = lower(text.str());
  // The uncalculated project's paths are grey, and none of them is green.
  EXPECT_NE(kml.find("<color>ff909090</color>"), std::string::npos);
  EXPECT_EQ(kml.find("<color>ff00b000</color>"), std::string::npos);
}

// Where a project has not been calculated, result fields must be null rather than 0, so that a map
// cannot show a made-up value.
TEST_F(MapExport, ResultsOfAnUncalculatedProjectAreEmptyNotZero) {
  const fs::path file = dir / "uncalculated.gpkg";
  sdgis::ExportMapLayers(*uncalculated, file, {});
  auto dataset = Open(file);
  ASSERT_TRUE(dataset);
  for (auto& [name, f] : featuresOf(*dataset->GetLayerByName("paths"))) {
    EXPECT_EQ(f->GetFieldAsInteger("calculated"), 0) << name;
    for (const char* field : {"rx_level_dbm", "outage_high_pct", "objectives_met"})
      EXPECT_TRUE(f->IsFieldNull(f->GetFieldIndex(field))) << name << " " << field;
  }
  for (auto& [name, f] : featuresOf(*dataset->GetLayerByName("links")))
    EXPECT_TRUE(f->IsFieldNull(f->GetFieldIndex("objectives_met"))) << name;
}

TEST_F(MapExport, LayersCanBeChosen) {
  const fs::path file = dir / "paths.gpkg";
  // A comma-separated list picks the layers. An unknown name, or an empty list, throws.
  sdgis::ExportMapLayers(*project, file, sdgis::ParseMapLayers("paths,links"));
  auto dataset = Open(file);
  ASSERT_TRUE(dataset);
  EXPECT_EQ(dataset->GetLayerCount(), 2);
  EXPECT_FALSE(dataset->GetLayerByName("sites"));
  EXPECT_THROW(sdgis::ParseMapLayers("sites,roads"), XMsg);
  EXPECT_THROW(sdgis::ParseMapLayers(""), XMsg);
}

TEST_F(MapExport, AFailedExportNamesTheReasonAndLeavesTheOldFile) {
  struct Case {
    fs::path file;
    const char* reason;
  };
  const fs::path kept = dir / "kept.geojson";
  { std::ofstream(kept) << "old"; }
  chmod(kept.c_str(), 0444);
  // No extension, an unknown extension, a folder that does not exist, and a read-only file.
  const Case cases[] = {
      {dir / "net", "give it an extension"},
      {dir / "net.xyz", "no map format is known by the extension .xyz"},
      {dir / "missing" / "net.gpkg", "Cannot write file"},
      {kept, "read-only"},
  };
  for (const Case& c : cases) {
    try {
      sdgis::ExportMapLayers(*project, c.file, {});
      ADD_FAILURE() << c.file << " written";
    } catch (const XMsg& e) {
      EXPECT_NE(e.why().find(c.reason), std::string::npos) << e.why();
      // Every message names the file as well as the reason.
      EXPECT_NE(e.why().find(c.file.filename().string()), std::string::npos) << e.why();
    }
  }
  std::ifstream in(kept);
  std::string text;
  std::getline(in, text);
  // The failed export left the read-only file's old content in place.
  EXPECT_EQ(text, "old");
}

}  // namespace
