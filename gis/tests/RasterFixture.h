#pragma once
// Small rasters made with GDAL for the tests: a surface given as a function of the raster's own
// coordinates, written as a Float32 GeoTIFF into a temporary folder.
#include <gdal.h>
#include <gtest/gtest.h>
#include <ogr_srs_api.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gis/GdalSession.h"

namespace fixture {

struct Grid {
  double originX, originY;  // top-left corner
  double cellX, cellY;      // cellY negative for north-up
  int columns, rows;
};

// Writes the raster; `height(x, y)` gets the cell centre's coordinates and returns NaN for a
// no-data cell.
inline void WriteRaster(const std::filesystem::path& file, int epsg, const Grid& grid,
                        const std::function<double(double, double)>& height,
                        std::optional<double> noData = -32768) {
  sdgis::EnsureGdalRegistered();
  GDALDriverH driver = GDALGetDriverByName("GTiff");
  GDALDatasetH ds = GDALCreate(driver, file.c_str(), grid.columns, grid.rows, 1, GDT_Float32, nullptr);
  ASSERT_NE(ds, nullptr) << file;
  double transform[6] = {grid.originX, grid.cellX, 0, grid.originY, 0, grid.cellY};
  GDALSetGeoTransform(ds, transform);
  if (epsg) {  // 0: a raster that does not say where it lies
    OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
    OSRImportFromEPSG(srs, epsg);
    GDALSetSpatialRef(ds, srs);
    OSRDestroySpatialReference(srs);
  }
  GDALRasterBandH band = GDALGetRasterBand(ds, 1);
  if (noData) GDALSetRasterNoDataValue(band, *noData);
  std::vector<float> row(grid.columns);
  for (int r = 0; r < grid.rows; ++r) {
    for (int c = 0; c < grid.columns; ++c) {
      const double h = height(grid.originX + (c + 0.5) * grid.cellX, grid.originY + (r + 0.5) * grid.cellY);
      row[c] = std::isnan(h) && noData ? static_cast<float>(*noData) : static_cast<float>(h);
    }
    ASSERT_EQ(
        GDALRasterIO(band, GF_Write, 0, r, grid.columns, 1, row.data(), grid.columns, 1, GDT_Float32, 0, 0),
        CE_None);
  }
  GDALClose(ds);
}

// A fresh folder under the temporary directory, removed with the fixture.
class TempFolder {
 public:
  TempFolder() {
    path = std::filesystem::temp_directory_path() /
           ("sendivo-gis-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path operator/(const std::string& name) const { return path / name; }
  std::filesystem::path path;

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
};

}  // namespace fixture
