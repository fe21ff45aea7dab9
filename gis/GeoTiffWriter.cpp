#include "gis/GeoTiffWriter.h"

#include <cpl_string.h>
#include <gdal.h>
#include <ogr_srs_api.h>
#include <unistd.h>

#include <cmath>
#include <string>
#include <vector>

#include "gis/GdalSession.h"
#include "platform/XMsg.h"

namespace sdgis {

void WriteGeoTiff(const std::filesystem::path& file, const RasterGrid& grid,
                  const std::function<double(double x, double y)>& value, std::optional<double> noData) {
  EnsureGdalRegistered();
  if (grid.columns < 1 || grid.rows < 1 || !(grid.cellX > 0) || grid.cellY == 0 || !std::isfinite(grid.cellY))
    throw XMsg(file.string() + ": a raster needs cells of a size greater than 0");
  const std::filesystem::path temporary = file.string() + ".part-" + std::to_string(::getpid());
  char** options = nullptr;
  options = CSLSetNameValue(options, "TILED", "YES");
  options = CSLSetNameValue(options, "COMPRESS", "DEFLATE");
  options = CSLSetNameValue(options, "BIGTIFF", "IF_SAFER");
  CPLErrorReset();
  GDALDatasetH dataset = GDALCreate(GDALGetDriverByName("GTiff"), temporary.c_str(), grid.columns, grid.rows,
                                    1, GDT_Float32, options);
  CSLDestroy(options);
  if (!dataset) ThrowGdalError("Could not write " + file.string(), "cannot create the file");
  bool ok = true;
  double transform[6] = {grid.originX, grid.cellX, 0, grid.originY, 0, grid.cellY};
  ok = GDALSetGeoTransform(dataset, transform) == CE_None;
  if (grid.epsg) {
    OGRSpatialReferenceH srs = OSRNewSpatialReference(nullptr);
    ok = ok && OSRImportFromEPSG(srs, grid.epsg) == OGRERR_NONE && GDALSetSpatialRef(dataset, srs) == CE_None;
    OSRDestroySpatialReference(srs);
  }
  GDALRasterBandH band = GDALGetRasterBand(dataset, 1);
  if (noData) ok = ok && GDALSetRasterNoDataValue(band, *noData) == CE_None;
  std::vector<float> row(static_cast<std::size_t>(grid.columns));
  for (int r = 0; ok && r < grid.rows; ++r) {
    const double y = grid.originY + (r + 0.5) * grid.cellY;
    for (int c = 0; c < grid.columns; ++c) {
      const double v = value(grid.originX + (c + 0.5) * grid.cellX, y);
      row[c] = std::isnan(v) && noData ? static_cast<float>(*noData) : static_cast<float>(v);
    }
    ok = GDALRasterIO(band, GF_Write, 0, r, grid.columns, 1, row.data(), grid.columns, 1, GDT_Float32, 0,
                      0) == CE_None;
  }
  // Closing flushes the last tiles: a full disk shows here.
  if (ok) CPLErrorReset();
  const std::string error = LastGdalError("write error");
  GDALClose(dataset);
  if (CPLGetLastErrorType() == CE_Failure) ok = false;
  std::error_code failed;
  if (!ok) {
    std::filesystem::remove(temporary, failed);
    throw XMsg("Could not write " + file.string() + ": " + LastGdalError(error));
  }
  std::filesystem::rename(temporary, file, failed);
  if (failed) {
    std::filesystem::remove(temporary, failed);
    throw XMsg("Could not write " + file.string() + ": the finished file could not take its name");
  }
}

}  // namespace sdgis
