#pragma once
// One or more rasters that GDAL reads (GeoTIFF, SRTM .hgt tiles, a VRT mosaic, ...) taken as one
// coverage of the earth: the value at a WGS 84 position comes from a raster that has data there
// (where rasters overlap, the one that gave the previous value is asked first, then the others in
// the order given), so a hole in one raster is filled by another that covers it. Rasters may use any
// coordinate reference system that PROJ can transform WGS 84 positions into; tiles side by side in one system
// form a seamless surface, the cells beyond a tile's edge being read from its neighbour.
//
// Cell values stand at the cell centres. Elevation models are read bilinearly between the four
// centres around a position; class rasters (land cover) give the value of the cell that holds the
// position. A position that no raster covers, or whose value would use a no-data cell, has no
// value: missing data is never taken as zero.
//
// Blocks of cells are read on first use and kept in a bounded cache, so that the many positions of
// a profile cost a few arithmetic operations each. Not thread-safe: one coverage per thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/XMsg.h"

namespace sdgis {

struct GeoPoint {
  double longitude = 0.0;  // decimal degrees WGS 84, positive east
  double latitude = 0.0;   // decimal degrees WGS 84, positive north
};

// Why a position has no value.
enum class RasterGap {
  kNone,       // the position has a value
  kOutside,    // no raster covers the position
  kNoDataCell  // the value would use a no-data cell
};

// A raster that opened but whose cells cannot be read (a truncated or damaged file): a fault of
// the input as a whole, not of one position.
class XRasterRead : public XMsg {
 public:
  using XMsg::XMsg;
};

struct RasterValue {
  double value = 0.0;  // valid when gap is kNone
  RasterGap gap = RasterGap::kNone;
};

class RasterCoverage {
 public:
  enum class Sampling { kBilinear, kNearestCell };

  // Each source is a raster file or a folder whose rasters (files GDAL opens, in name order) are
  // all taken. Throws XMsg naming the file and what is wrong: a file GDAL cannot read, a raster
  // without a coordinate reference system, a geotransform with a cell size that is zero, negative
  // in x, or not a number, a folder without rasters.
  RasterCoverage(const std::vector<std::filesystem::path>& sources, Sampling sampling);
  ~RasterCoverage();
  RasterCoverage(const RasterCoverage&) = delete;
  RasterCoverage& operator=(const RasterCoverage&) = delete;

  // The values at the positions, in their order. Throws XRasterRead when a raster cannot be
  // read (a truncated file), naming the file.
  std::vector<RasterValue> Values(const std::vector<GeoPoint>& points);
  RasterValue Value(const GeoPoint& point);

  // The cell size, in metres along a line of the given bearing (degrees from north), of the raster
  // that covers the position; nothing when none does.
  std::optional<double> CellSizeAlong(const GeoPoint& point, double bearing);

  std::size_t RasterCount() const;
  // Names of the raster files, in the order they are consulted.
  std::vector<std::string> RasterFiles() const;

  // Upper bound of the cell cache, in blocks of kBlockSize × kBlockSize cells.
  static constexpr int kBlockSize = 256;
  static constexpr std::size_t kMaxCachedBlocks = 512;  // 128 MiB of 4-byte cells

 private:
  struct Frame;
  struct Raster;
  bool valueIn(Raster& raster, double x, double y, RasterValue& out);
  bool cellValue(Raster& raster, long column, long row, float& value);
  bool neighbourCell(const Raster& from, long column, long row, float& value);
  const float* block(Raster& raster, long blockColumn, long blockRow);
  void open(const std::filesystem::path& file);
  // The positions in the system of every frame.
  void transform(const std::vector<GeoPoint>& points);

  Sampling _sampling;
  std::vector<std::unique_ptr<Frame>> _frames;
  std::vector<std::unique_ptr<Raster>> _rasters;
  std::size_t _cachedBlocks = 0;
  std::uint64_t _useCounter = 0;
  std::size_t _lastRaster = 0;
};

}  // namespace sdgis
