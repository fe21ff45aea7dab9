#pragma once
// Writes a surface as a one-band GeoTIFF (32-bit float cells, tiled, compressed), for the example
// network's synthetic elevation model and for the benchmarks' test rasters.
#include <filesystem>
#include <functional>
#include <optional>

namespace sdgis {

struct RasterGrid {
  int epsg = 4326;       // coordinate reference system; 0 writes none
  double originX = 0.0;  // top-left corner of the top-left cell
  double originY = 0.0;
  double cellX = 0.0;  // cell width, > 0
  double cellY = 0.0;  // cell height, < 0 for north-up rasters
  int columns = 0, rows = 0;
};

// value(x, y) gets the coordinates of a cell centre and returns its value, NaN for no data
// (written as noData; without noData the NaN is written). The file appears only once complete.
// Throws XMsg naming the file.
void WriteGeoTiff(const std::filesystem::path& file, const RasterGrid& grid,
                  const std::function<double(double x, double y)>& value,
                  std::optional<double> noData = -32768.0);

}  // namespace sdgis
