// Hostile and faulty inputs of the GIS commands: damaged rasters, rasters that do not say where
// they lie, land-cover maps with lines that mean nothing. Each gives a message naming the file
// and what is wrong, never a crash.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "gis/LandCoverMap.h"
#include "gis/RasterCoverage.h"
#include "gis/tests/RasterFixture.h"

namespace {

using sdgis::RasterCoverage;

std::string errorOf(const std::vector<std::filesystem::path>& sources) {
  try {
    RasterCoverage coverage(sources, RasterCoverage::Sampling::kBilinear);
    // Read every cell once: a damaged file may open and fail only here.
    std::vector<sdgis::GeoPoint> points;
    for (double lon = 10.0; lon < 10.3; lon += 0.002)
      for (double lat = 59.0; lat < 59.3; lat += 0.01) points.push_back({lon, lat});
    coverage.Values(points);
  } catch (const XMsg& error) {
    return error.why();
  }
  return "";
}

std::string vrt(const std::string& geoTransform) {
  return "<VRTDataset rasterXSize=\"10\" rasterYSize=\"10\">\n  <SRS>EPSG:4326</SRS>\n" + geoTransform +
         "  <VRTRasterBand dataType=\"Float32\" band=\"1\"/>\n</VRTDataset>\n";
}

TEST(RasterInputs, FaultyRastersAreRefusedNamingTheFileAndTheFault) {
  fixture::TempFolder folder;
  // A GeoTIFF cut off in the middle of its cells.
  const fixture::Grid grid{10.0, 59.3, 0.0005, -0.0005, 600, 600};
  fixture::WriteRaster(folder / "truncated.tif", 4326, grid, [](double x, double y) { return x * y; });
  std::filesystem::resize_file(folder / "truncated.tif",
                               std::filesystem::file_size(folder / "truncated.tif") * 2 / 5);
  fixture::WriteRaster(folder / "nowhere.tif", 0, grid, [](double, double) { return 1.0; });
  std::ofstream(folder / "text.tif") << "this is no raster\n";
  std::filesystem::create_directory(folder / "empty");
  std::ofstream(folder / "empty" / "notes.txt") << "nothing\n";

  const struct {
    const char* name;
    std::string content;  // a VRT written to <name>.vrt; empty: the file is made above
    std::string file;
    const char* fault;
  } cases[] = {
      {"truncated GeoTIFF", "", "truncated.tif", "truncated.tif"},
      {"zero cell width", vrt("  <GeoTransform>10, 0, 0, 60, 0, -0.01</GeoTransform>\n"), "", "cell size"},
      {"negative cell width", vrt("  <GeoTransform>10, -0.01, 0, 60, 0, -0.01</GeoTransform>\n"), "",
       "cell size"},
      {"zero cell height", vrt("  <GeoTransform>10, 0.01, 0, 60, 0, 0</GeoTransform>\n"), "", "cell size"},
      {"no geotransform", vrt(""), "", "no geotransform"},
      {"no coordinate reference system", "", "nowhere.tif", "no coordinate reference system"},
      {"not a raster", "", "text.tif", "Could not read raster"},
      {"folder without rasters", "", "empty", "holds no raster"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::path file = folder / c.file;
    if (!c.content.empty()) {
      file = folder / (std::string(c.name) + ".vrt");
      std::ofstream(file) << c.content;
    }
    const std::string error = errorOf({file});
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    EXPECT_NE(error.find(file.filename().string()), std::string::npos) << error;
  }
}

TEST(RasterInputs, LandCoverMapLinesThatMeanNothingAreRefusedWithTheirLine) {
  using namespace std::string_literals;
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {"10 F\n\n80\n", "map.txt line 3: a class value needs a terrain type after it"},
      {"10 X\n", "map.txt line 1: \"X\" is no terrain type"},
      {"10 11\n", "map.txt line 1: \"11\" is no terrain type"},
      {"ten F\n", "map.txt line 1: \"ten\" is no class value"},
      {"1.5 F\n", "map.txt line 1: \"1.5\" is no class value"},
      {"99999999999999999999 F\n", "map.txt line 1: \"99999999999999999999\" is no class value"},
      {"10 F forest\n", "map.txt line 1: unexpected text \"forest\" after the terrain type"},
      {"10 F\n# water\n10 W\n", "map.txt line 3: class 10 is given twice"},
      {"* A\n* O\n", "map.txt line 2: the default class * is given twice"},
      {"10 F\n\xff\xfe\x00garbage\n"s, "map.txt line 2:"},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.text);
    try {
      sdgis::LandCoverMap::Read(in, "map.txt");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const XMsg& error) {
      EXPECT_EQ(error.why().substr(0, std::string(c.error).size()), c.error);
    }
  }
}

TEST(RasterInputs, ALandCoverMapGivesTheTypesOfItsClassesAndItsDefault) {
  std::istringstream in("# ESA WorldCover\n 80\tW # water\n10 f\n50 8\n-1 O\n* A\n");
  const sdgis::LandCoverMap map = sdgis::LandCoverMap::Read(in, "map.txt");
  EXPECT_EQ(map.size(), 4u);
  const struct {
    double value;
    int type;
  } cases[] = {{80, 0}, {10, 2}, {50, 8}, {-1, 9}, {20, 5}, {10.5, 5}, {NAN, 5}, {1e300, 5}};
  for (const auto& c : cases) EXPECT_EQ(map.TypeOf(c.value), c.type) << c.value;
  std::istringstream empty("");
  EXPECT_EQ(sdgis::LandCoverMap::Read(empty, "map.txt").TypeOf(3), 9) << "without * other classes are type 9";
}

}  // namespace
