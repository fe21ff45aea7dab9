// Elevation models on any bytes: the file is opened as a raster, and when it opens, heights are
// read over and around its extent and a profile is cut across it. Every fault must be a message;
// nothing may crash, hang or read outside a block.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gis/DemProfile.h"
#include "gis/RasterCoverage.h"
#include "objects/MwPosition.h"
#include "platform/XMsg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("sendivo-fuzz-raster-" + std::to_string(::getpid()) + ".tif");
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
  try {
    sdgis::RasterCoverage dem({file}, sdgis::RasterCoverage::Sampling::kBilinear);
    std::vector<sdgis::GeoPoint> points;
    for (double lon = -180; lon <= 180; lon += 7.5)
      for (double lat = -90; lat <= 90; lat += 7.5) points.push_back({lon, lat});
    dem.Values(points);
    sdgis::DemProfileOptions options;
    options.step = 5000;
    sdgis::CutProfile(dem, MwPosition(10.0, 59.0, MwDatum()), MwPosition(10.5, 59.5, MwDatum()), options);
  } catch (const XMsg&) {
  }
  return 0;
}
