#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogrsf_frmts.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "gis/GdalSession.h"
#include "gis/MapExport.h"
#include "gis/SiteImport.h"
#include "objects/MwProject.h"
#include "objects/MwSite.h"
#include "platform/MessageList.h"
#include "platform/XMsg.h"

namespace fs = std::filesystem;

namespace {

class SiteImport : public ::testing::Test {
 protected:
  void SetUp() override {
    sdgis::EnsureGdalRegistered();
    dir = fs::temp_directory_path() / ("sendivo-site-import-" + std::to_string(getpid()));
    fs::create_directories(dir);
    project.Add(new MwNormalSite("Existing", 10.0, MwPosition(10.0, 59.0, MwDatum())));
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
    return dir / name;
  }

  sdgis::SiteImportResult Import(const fs::path& file) { return sdgis::ImportSites(project, file, messages); }

  void ExpectMessages(const std::vector<std::string>& expected) {
    ASSERT_EQ(messages.GetCount(), int(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(messages.GetString(int(i)), expected[i]);
  }

  fs::path dir;
  MwProject project;
  MessageList messages;
};

TEST_F(SiteImport, CsvRowsBecomeSitesAndBadRowsAreReportedByLine) {
  const fs::path file = Write("sites.csv",
                              "name,lon,lat,Altitude,kind\n"
                              "Oslo,10.6692,59.9847,529,normal\n"
                              "Drammen,10.1419,59.7275,,\n"
                              "Oslo,10.0,59.0,10,\n"
                              ",10,59,5,\n"
                              "Hill,10.5,59.5,high,\n"
                              "Vest - Ost,10,59,1,\n"
                              "Mast,abc,59,1,\n"
                              "Skoger,10.175,59.7275,180,Plane reflector\n"
                              "Existing,10,59,0,\n"
                              "Rock,10,59,0,castle\n"
                              "Deep,10,59,-9999,\n"
                              "Far,10,95,0,\n"
                              "Nowhere,,,0,\n"
                              "T\xF8nsberg,10.4,59.27,20,back-to-back\n");
  const auto result = Import(file);
  EXPECT_EQ(result.added, 4);
  EXPECT_EQ(result.skipped, 10);
  ExpectMessages({
      "Line 4 (Oslo): the name was given before, in line 2; skipped",
      "Line 5: no name; skipped",
      "Line 6 (Hill): the altitude high is not a number; skipped",
      "Line 7 (Vest - Ost): a site name must not contain \" - \"; skipped",
      "Line 8 (Mast): the longitude abc is not a number; skipped",
      "Line 10 (Existing): a site of that name is in the project already; skipped",
      "Line 11 (Rock): the kind castle is unknown (normal, back-to-back or plane reflector); skipped",
      "Line 12 (Deep): the altitude -9999 m lies outside -500 to 9000 m; skipped",
      "Line 13 (Far): the position lies outside longitude -180 to 180 and latitude -90 to 90; skipped",
      "Line 14 (Nowhere): no position; skipped",
  });
  const MwSite* oslo = project.GetSite("Oslo");
  ASSERT_TRUE(oslo);
  EXPECT_EQ(oslo->position.longitude, 10.6692);
  EXPECT_EQ(oslo->position.latitude, 59.9847);
  EXPECT_EQ(oslo->altitude, 529.0);
  EXPECT_TRUE(dynamic_cast<const MwNormalSite*>(oslo));
  EXPECT_EQ(project.GetSite("Drammen")->altitude, 0.0);
  EXPECT_TRUE(dynamic_cast<const MwPlaneReflectorSite*>(project.GetSite("Skoger")));
  // A spreadsheet saved in Windows-1252 keeps its letters.
  EXPECT_TRUE(dynamic_cast<const MwBackToBackSite*>(project.GetSite("T\xC3\xB8nsberg")));
  EXPECT_EQ(project.GetNumberOfSites(), 5);
  // One undo step per site, as if the user had added them.
  project.Undo();
  EXPECT_EQ(project.GetNumberOfSites(), 4);
}

TEST_F(SiteImport, GeoJsonFeaturesThatAreNoPointsAreReportedByNumber) {
  const fs::path file = Write("sites.geojson", R"({"type": "FeatureCollection", "features": [
    {"type": "Feature", "properties": {"name": "Horten", "altitude_m": 60, "kind": "normal"},
     "geometry": {"type": "Point", "coordinates": [10.4853, 59.4125]}},
    {"type": "Feature", "properties": {"name": "Road"},
     "geometry": {"type": "LineString", "coordinates": [[10, 59], [11, 60]]}},
    {"type": "Feature", "properties": {"name": "Moss", "altitude_m": "n/a"},
     "geometry": {"type": "Point", "coordinates": [10.66, 59.434]}},
    {"type": "Feature", "properties": {"name": "Ghost"}, "geometry": null},
    {"type": "Feature", "properties": {"name": "Horten"},
     "geometry": {"type": "Point", "coordinates": [10, 59]}}
  ]})");
  const auto result = Import(file);
  EXPECT_EQ(result.added, 1);
  ExpectMessages({
      "Feature 2 (Road): a Line String is no point; skipped",
      "Feature 3 (Moss): the altitude n/a is not a number; skipped",
      "Feature 4 (Ghost): no position; skipped",
      "Feature 5 (Horten): the name was given before, in feature 1; skipped",
  });
  ASSERT_TRUE(project.GetSite("Horten"));
  EXPECT_EQ(project.GetSite("Horten")->altitude, 60.0);
  EXPECT_EQ(project.GetSite("Horten")->position.latitude, 59.4125);
}

// UTM zone 32N has its central meridian at 9 degrees east: there the easting is 500 000 m and the
// northing of latitude 60 degrees is 0.9996 times the WGS 84 meridian arc, 6 654 072.819 m.
TEST_F(SiteImport, AGeoPackageInUtmIsTransformedToWgs84) {
  const fs::path file = dir / "utm.gpkg";
  {
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GPKG");
    GDALDatasetUniquePtr dataset(driver->Create(file.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    ASSERT_TRUE(dataset);
    OGRSpatialReference utm;
    utm.importFromEPSG(32632);
    OGRLayer* layer = dataset->CreateLayer("masts", &utm, wkbUnknown, nullptr);
    OGRFieldDefn name("Name", OFTString), altitude("altitude", OFTReal);
    layer->CreateField(&name);
    layer->CreateField(&altitude);
    struct Row {
      const char* name;
      const char* wkt;
      double altitude;
    };
    for (const Row& row :
         {Row{"Equator", "POINT (500000 0)", 0.0}, Row{"North", "POINT (500000 6651411.190)", 412.5},
          Row{"Field", "POLYGON ((0 0,1 0,1 1,0 0))", 0.0}}) {
      OGRFeature feature(layer->GetLayerDefn());
      feature.SetField("Name", row.name);
      feature.SetField("altitude", row.altitude);
      OGRGeometry* geometry = nullptr;
      OGRGeometryFactory::createFromWkt(row.wkt, &utm, &geometry);
      feature.SetGeometryDirectly(geometry);
      ASSERT_EQ(layer->CreateFeature(&feature), OGRERR_NONE);
    }
  }
  const auto result = Import(file);
  EXPECT_EQ(result.added, 2);
  ExpectMessages({"Feature 3 (Field): a Polygon is no point; skipped"});
  const MwSite* equator = project.GetSite("Equator");
  const MwSite* north = project.GetSite("North");
  ASSERT_TRUE(equator && north);
  EXPECT_NEAR(equator->position.longitude, 9.0, 1e-9);
  EXPECT_NEAR(equator->position.latitude, 0.0, 1e-9);
  EXPECT_NEAR(north->position.longitude, 9.0, 1e-9);
  EXPECT_NEAR(north->position.latitude, 60.0, 1e-7);  // 1 cm of northing
  EXPECT_EQ(north->altitude, 412.5);
}

TEST_F(SiteImport, AFileThatIsNoMapChangesNothing) {
  for (const fs::path& file : {dir / "missing.csv", Write("junk.gpkg", "no database"), dir}) {
    EXPECT_THROW(Import(file), XMsg) << file;
    EXPECT_EQ(project.GetNumberOfSites(), 1) << file;
  }
  try {
    Import(dir / "missing.geojson");
  } catch (const XMsg& e) {
    EXPECT_NE(e.why().find("Cannot read file"), std::string::npos);
    EXPECT_NE(e.why().find("missing.geojson"), std::string::npos) << e.why();
  }
}

// What the export writes, the import reads back: names, kinds, altitudes and positions.
TEST_F(SiteImport, ExportedSitesComeBackAsTheyWere) {
  MwProject source;
  source.Add(new MwNormalSite("Oslo", 529.0, MwPosition(10.6692, 59.9847, MwDatum())));
  source.Add(new MwBackToBackSite("Jonsknuten", 904.0, MwPosition(9.583, 59.649, MwDatum())));
  source.Add(new MwPlaneReflectorSite("Skoger", 180.5, MwPosition(10.175, 59.7275, MwDatum())));
  for (const char* name : {"round.kml", "round.gpkg", "round.geojson", "round.csv"}) {
    MwProject target;
    MessageList list;
    sdgis::ExportMapLayers(source, dir / name, sdgis::ParseMapLayers("sites"));
    const auto result = sdgis::ImportSites(target, dir / name, list);
    EXPECT_EQ(result.added, 3) << name;
    EXPECT_EQ(result.skipped, 0) << name;
    for (unsigned i = 0; const MwSite* site = source.GetSite(i); ++i) {
      const MwSite* back = target.GetSite(site->storedName());
      ASSERT_TRUE(back) << name << " " << site->storedName();
      EXPECT_EQ(typeid(*back), typeid(*site)) << name << " " << site->storedName();
      EXPECT_EQ(back->altitude, site->altitude) << name;
      EXPECT_NEAR(back->position.longitude, site->position.longitude, 1e-9) << name;
      EXPECT_NEAR(back->position.latitude, site->position.latitude, 1e-9) << name;
    }
  }
}

}  // namespace
