#pragma once
// Small rasters for the tests: a surface given as a function of the raster's own coordinates,
// written as a GeoTIFF into a temporary folder.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gis/GeoTiffWriter.h"

namespace fixture {

struct Grid {
  double originX, originY;  // top-left corner
  double cellX, cellY;      // cellY negative for north-up
  int columns, rows;
};

// Writes the raster; `height(x, y)` gets the cell centre's coordinates and returns NaN for a
// no-data cell. EPSG 0 writes a raster that does not say where it lies.
inline void WriteRaster(const std::filesystem::path& file, int epsg, const Grid& grid,
                        const std::function<double(double, double)>& height,
                        std::optional<double> noData = -32768) {
  sdgis::WriteGeoTiff(
      file,
      sdgis::RasterGrid{epsg, grid.originX, grid.originY, grid.cellX, grid.cellY, grid.columns, grid.rows},
      height, noData);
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
