/*
 * Opens the given rasters, groups them by coordinate reference system into shared frames, and
 * answers WGS 84 positions with cell values. Values() first projects every position into every
 * frame through transform(), then asks rasters in turn through valueIn(). valueIn() reads cells
 * through cellValue() and block(), which load band 1 in kBlockSize-square tiles of floats, with
 * no-data and masked cells turned into NaN. When kMaxCachedBlocks are held, the least recently
 * used block across all rasters is dropped. The x, y and ok vectors of each frame are scratch
 * space that every transform() call overwrites, and _lastRaster carries over from one call to the
 * next.
 */
#include "gis/RasterCoverage.h"

#include <cpl_error.h>
#include <gdal.h>
#include <ogr_srs_api.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "formulas/FAngleUnits.h"
#include "gis/GdalSession.h"
#include "platform/NumberText.h"
#include "platform/XMsg.h"

namespace sdgis {

namespace {

// NaN marks a cell without value; since NaN equals nothing, cells are tested with isnan, never
// with ==.
constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();

struct SrsDeleter {
  void operator()(OGRSpatialReferenceH srs) const { OSRDestroySpatialReference(srs); }
};
using SrsHandle = std::unique_ptr<std::remove_pointer_t<OGRSpatialReferenceH>, SrsDeleter>;

// Longitude comes first (traditional GIS order), matching transform(), which puts longitude in x
// and latitude in y before transforming.
SrsHandle wgs84() {
  SrsHandle srs(OSRNewSpatialReference(nullptr));
  OSRSetWellKnownGeogCS(srs.get(), "WGS84");
  OSRSetAxisMappingStrategy(srs.get(), OAMS_TRADITIONAL_GIS_ORDER);
  return srs;
}

// A figure of a message, with a decimal point whatever the locale.
std::string figure(double value) { return NumberText(value); }

// Applied to both geotransforms in open(), so a NaN or infinite coefficient refuses the raster.
bool finite(const double* values, int count) {
  return std::all_of(values, values + count, [](double v) { return std::isfinite(v); });
}

}  // namespace

// A coordinate reference system shared by rasters, and the transformation of WGS 84 positions
// into it (none when the system is WGS 84 itself in longitude/latitude order).
struct RasterCoverage::Frame {
  SrsHandle srs;
  // Owned by the frame and destroyed with it; null for a WGS 84 longitude/latitude system, whose
  // positions need no change.
  OGRCoordinateTransformationH fromWgs84 = nullptr;
  bool geographic = false;
  // From OSRGetLinearUnits; CellSizeAlong scales projected cell sides by it.
  double metresPerUnit = 1.0;  // projected systems
  // The positions of the current Values() call in this system; ok[i] false where PROJ failed.
  std::vector<double> x, y;
  // int rather than bool, because OCTTransformEx writes its per-point success flags as int.
  std::vector<int> ok;

  ~Frame() {
    if (fromWgs84) OCTDestroyCoordinateTransformation(fromWgs84);
  }
};

// One opened dataset, of which band 1 alone is read; frame indexes _frames, and blocks is a
// row-major grid of blocksX × blocksY tiles.
struct RasterCoverage::Raster {
  std::string file;
  GDALDatasetH dataset = nullptr;
  GDALRasterBandH band = nullptr;
  GDALRasterBandH mask = nullptr;  // a mask band other than the no-data value, or null
  long width = 0, height = 0;
  double toWorld[6] = {};  // GDAL geotransform: pixel/line to raster coordinates
  double toPixel[6] = {};  // its inverse
  bool hasNoData = false;
  double noData = 0.0;
  std::size_t frame = 0;
  long blocksX = 0, blocksY = 0;
  struct Block {
    std::vector<float> cells;  // empty when not cached
    std::uint64_t lastUse = 0;
  };
  std::vector<Block> blocks;

  ~Raster() {
    if (dataset) GDALClose(dataset);
  }

  // The test is inclusive at width and height, so a position on the far edge counts as covered;
  // callers therefore clamp the column to width - 1 (u = 100 in a 100-wide raster reads column
  // 99).
  bool pixelOf(double x, double y, double& u, double& v) const {
    u = toPixel[0] + toPixel[1] * x + toPixel[2] * y;
    v = toPixel[3] + toPixel[4] * x + toPixel[5] * y;
    return u >= 0 && v >= 0 && u <= width && v <= height;
  }
  void centreOf(long column, long row, double& x, double& y) const {
    // Adding 0.5 gives the centre, where the cell's value stands; cell (0, 0) maps to toWorld of
    // (0.5, 0.5).
    const double u = column + 0.5, v = row + 0.5;
    x = toWorld[0] + toWorld[1] * u + toWorld[2] * v;
    y = toWorld[3] + toWorld[4] * u + toWorld[5] * v;
  }
};

RasterCoverage::RasterCoverage(const std::vector<std::filesystem::path>& sources, Sampling sampling)
    : _sampling(sampling) {
  EnsureGdalRegistered();
  if (sources.empty()) throw XMsg("No raster given");
  for (const std::filesystem::path& source : sources) {
    std::error_code error;
    // is_directory is false when the path cannot be examined as well, so open() then reports the
    // missing or unreadable file.
    if (!std::filesystem::is_directory(source, error)) {
      open(source);
      continue;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(source, error))
      if (entry.is_regular_file(error)) files.push_back(entry.path());
    if (error) throw XMsg(source.string() + ": the folder cannot be read: " + error.message());
    // Sorting by path fixes the order in which the folder's rasters are consulted.
    std::sort(files.begin(), files.end());
    // Counting before the folder lets a folder that adds no raster fail, even when earlier sources
    // succeeded.
    const std::size_t before = _rasters.size();
    for (const std::filesystem::path& file : files) {
      // Sidecar files (world files, .aux.xml, .prj) and other documents are no rasters; external
      // overviews and masks (.ovr, .msk) belong to the raster beside them.
      const std::string extension = file.extension().string();
      if (extension == ".ovr" || extension == ".msk" || extension == ".OVR" || extension == ".MSK") continue;
      CPLErrorReset();
      // Files that no raster driver identifies are skipped without error; only identified files go
      // to open(), which throws on failure.
      if (GDALIdentifyDriverEx(file.c_str(), GDAL_OF_RASTER, nullptr, nullptr) == nullptr) continue;
      open(file);
    }
    if (_rasters.size() == before)
      throw XMsg(source.string() + ": the folder holds no raster that can be read");
  }
}

RasterCoverage::~RasterCoverage() = default;

void RasterCoverage::open(const std::filesystem::path& file) {
  const std::string name = file.string();
  CPLErrorReset();
  GDALDatasetH dataset =
      GDALOpenEx(name.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY, nullptr, nullptr, nullptr);
  if (!dataset) ThrowGdalError("Could not read raster " + name, "not a raster that GDAL reads");
  // The raster takes the dataset at once, so any throw below closes it through ~Raster.
  auto raster = std::make_unique<Raster>();
  raster->file = name;
  raster->dataset = dataset;
  if (GDALGetRasterCount(dataset) < 1) throw XMsg(name + ": the file holds no raster band");
  raster->width = GDALGetRasterXSize(dataset);
  raster->height = GDALGetRasterYSize(dataset);
  if (raster->width < 1 || raster->height < 1) throw XMsg(name + ": the raster has no cells");
  if (GDALGetGeoTransform(dataset, raster->toWorld) != CE_None)
    throw XMsg(name + ": the raster has no geotransform, so its place on the earth is not known");
  const double* t = raster->toWorld;
  // A rotated geotransform's signs are not checked; it needs only an invertible matrix. Unrotated,
  // columns must run toward larger x (t[1] > 0), while rows may run either way (t[5] ≠ 0).
  const bool rotated = t[2] != 0 || t[4] != 0;
  if (!finite(t, 6) || (!rotated && (t[1] <= 0 || t[5] == 0)) ||
      !GDALInvGeoTransform(raster->toWorld, raster->toPixel) || !finite(raster->toPixel, 6))
    throw XMsg(name + ": the raster's cell size is zero, negative or not a number (geotransform " +
               figure(t[1]) + " x " + figure(t[5]) + ")");

  OGRSpatialReferenceH srs = GDALGetSpatialRef(dataset);
  if (!srs || OSRGetName(srs) == nullptr)
    throw XMsg(name + ": the raster has no coordinate reference system");
  // Starting at _frames.size() means "no match"; a raster whose system equals an earlier frame
  // shares it, so its positions are transformed only once, and it can serve as a neighbour tile.
  raster->frame = _frames.size();
  for (std::size_t i = 0; i < _frames.size(); ++i)
    if (OSRIsSame(_frames[i]->srs.get(), srs)) raster->frame = i;
  if (raster->frame == _frames.size()) {
    auto frame = std::make_unique<Frame>();
    frame->srs.reset(OSRClone(srs));
    OSRSetAxisMappingStrategy(frame->srs.get(), OAMS_TRADITIONAL_GIS_ORDER);
    frame->geographic = OSRIsGeographic(srs);
    if (!frame->geographic) frame->metresPerUnit = OSRGetLinearUnits(srs, nullptr);
    const SrsHandle source = wgs84();
    // No transformation is needed when the system is WGS 84 geographic in degrees (kDegToRad
    // radians per unit); the raw longitude and latitude are then the raster coordinates.
    const bool identity = frame->geographic && OSRIsSameGeogCS(frame->srs.get(), source.get()) &&
                          std::abs(OSRGetAngularUnits(srs, nullptr) - kDegToRad) < 1e-12;
    if (!identity) {
      CPLErrorReset();
      frame->fromWgs84 = OCTNewCoordinateTransformation(source.get(), frame->srs.get());
      if (!frame->fromWgs84)
        ThrowGdalError(name + ": WGS 84 positions cannot be transformed into the raster's coordinate system",
                       "no transformation");
    }
    _frames.push_back(std::move(frame));
  }

  raster->band = GDALGetRasterBand(dataset, 1);
  int hasNoData = 0;
  raster->noData = GDALGetRasterNoDataValue(raster->band, &hasNoData);
  raster->hasNoData = hasNoData != 0;
  const int maskFlags = GDALGetMaskFlags(raster->band);
  // A separate mask band is read only when the band has one of its own; a mask that merely
  // restates the no-data value is handled by the comparison in block().
  if (!(maskFlags & GMF_ALL_VALID) && !(maskFlags & GMF_NODATA)) raster->mask = GDALGetMaskBand(raster->band);
  // Ceiling division: a width of 600 gives 3 block columns, the last 88 cells wide.
  raster->blocksX = (raster->width + kBlockSize - 1) / kBlockSize;
  raster->blocksY = (raster->height + kBlockSize - 1) / kBlockSize;
  raster->blocks.resize(static_cast<std::size_t>(raster->blocksX) * raster->blocksY);
  _rasters.push_back(std::move(raster));
}

// Every access stamps the block with a rising counter; eviction scans all blocks of all rasters
// for the smallest stamp. The requested block is still empty at that point, so it is never the one
// chosen.
const float* RasterCoverage::block(Raster& raster, long blockColumn, long blockRow) {
  Raster::Block& b = raster.blocks[static_cast<std::size_t>(blockRow) * raster.blocksX + blockColumn];
  b.lastUse = ++_useCounter;
  if (!b.cells.empty()) return b.cells.data();

  if (_cachedBlocks >= kMaxCachedBlocks) {
    Raster::Block* oldest = nullptr;
    for (auto& r : _rasters)
      for (auto& candidate : r->blocks)
        if (!candidate.cells.empty() && (!oldest || candidate.lastUse < oldest->lastUse)) oldest = &candidate;
    if (oldest) {
      std::vector<float>().swap(oldest->cells);
      --_cachedBlocks;
    }
  }
  const long x0 = blockColumn * kBlockSize, y0 = blockRow * kBlockSize;
  const int w = static_cast<int>(std::min<long>(kBlockSize, raster.width - x0));
  const int h = static_cast<int>(std::min<long>(kBlockSize, raster.height - y0));
  // The buffer is always kBlockSize wide (the line stride passed to GDALRasterIO), so a cell sits
  // at row * kBlockSize + column even in a partial edge block; the cells past the raster's edge
  // stay NaN.
  std::vector<float> cells(static_cast<std::size_t>(kBlockSize) * kBlockSize, kNoValue);
  CPLErrorReset();
  if (GDALRasterIO(raster.band, GF_Read, static_cast<int>(x0), static_cast<int>(y0), w, h, cells.data(), w, h,
                   GDT_Float32, sizeof(float), kBlockSize * sizeof(float)) != CE_None)
    throw XRasterRead(raster.file + ": the raster cannot be read: " + LastGdalError("read error"));
  if (raster.hasNoData) {
    // The no-data value is compared after conversion to float, like the cells that were read as
    // Float32.
    const float noData = static_cast<float>(raster.noData);
    for (float& cell : cells)
      if (cell == noData) cell = kNoValue;
  }
  if (raster.mask) {
    // The mask buffer has the same stride; a zero byte marks an invalid cell.
    std::vector<unsigned char> valid(cells.size(), 0);
    if (GDALRasterIO(raster.mask, GF_Read, static_cast<int>(x0), static_cast<int>(y0), w, h, valid.data(), w,
                     h, GDT_Byte, 1, kBlockSize) != CE_None)
      throw XRasterRead(raster.file + ": the raster's mask cannot be read: " + LastGdalError("read error"));
    for (std::size_t i = 0; i < cells.size(); ++i)
      if (!valid[i]) cells[i] = kNoValue;
  }
  // A block is cached only after all its reads succeed; a throw leaves it uncached and the count
  // unchanged.
  b.cells = std::move(cells);
  ++_cachedBlocks;
  return b.cells.data();
}

bool RasterCoverage::cellValue(Raster& raster, long column, long row, float& value) {
  // The caller must pass a column and row inside the raster; column 599 lies in block 2 at offset
  // 87.
  const float* cells = block(raster, column / kBlockSize, row / kBlockSize);
  value = cells[(row % kBlockSize) * kBlockSize + column % kBlockSize];
  return !std::isnan(value);
}

// A cell beyond the edge of `from`, read from the raster of the same system that holds its
// centre; false when none does.
bool RasterCoverage::neighbourCell(const Raster& from, long column, long row, float& value) {
  double x, y;
  // The centre of the cell beyond the edge, in the shared system, is looked up in another raster
  // of the same frame, the first in list order. It returns true even when that cell is no-data
  // (value NaN), so the caller checks isnan.
  from.centreOf(column, row, x, y);
  for (auto& other : _rasters) {
    if (other.get() == &from || other->frame != from.frame) continue;
    double u, v;
    if (!other->pixelOf(x, y, u, v)) continue;
    cellValue(*other, std::min(static_cast<long>(u), other->width - 1),
              std::min(static_cast<long>(v), other->height - 1), value);
    return true;
  }
  return false;
}

// The value at raster coordinates (x, y); false when the raster does not cover them. A covered
// position whose value would use a no-data cell gives out.gap = kNoDataCell.
bool RasterCoverage::valueIn(Raster& raster, double x, double y, RasterValue& out) {
  double u, v;
  if (!raster.pixelOf(x, y, u, v)) return false;
  // u and v are non-negative here, so the cast truncates like floor; the clamp handles the
  // inclusive far edge.
  if (_sampling == Sampling::kNearestCell) {
    float cell;
    const bool valid = cellValue(raster, std::min(static_cast<long>(u), raster.width - 1),
                                 std::min(static_cast<long>(v), raster.height - 1), cell);
    out = valid ? RasterValue{cell, RasterGap::kNone} : RasterValue{0.0, RasterGap::kNoDataCell};
    return true;
  }
  // Bilinear between the four cell centres around the position.
  const double px = u - 0.5, py = v - 0.5;
  const long c0 = static_cast<long>(std::floor(px)), r0 = static_cast<long>(std::floor(py));
  const double fx = px - c0, fy = py - r0;
  const double weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
  double sum = 0.0;
  for (int k = 0; k < 4; ++k) {
    // A position on a centre line needs no cell across it, so a zero weight never turns a missing
    // or outside cell into a gap.
    if (weights[k] == 0.0) continue;
    const long c = c0 + (k & 1), r = r0 + (k >> 1);
    float cell;
    bool valid;
    if (c >= 0 && r >= 0 && c < raster.width && r < raster.height)
      valid = cellValue(raster, c, r, cell);
    else if (neighbourCell(raster, c, r, cell))
      valid = !std::isnan(cell);
    else  // the outer half cell of the coverage: the edge cell holds
      valid =
          cellValue(raster, std::clamp(c, 0L, raster.width - 1), std::clamp(r, 0L, raster.height - 1), cell);
    // One missing cell with weight gives no value, rather than a mean of the cells that remain.
    if (!valid) {
      out = RasterValue{0.0, RasterGap::kNoDataCell};
      return true;
    }
    sum += weights[k] * cell;
  }
  out = RasterValue{sum, RasterGap::kNone};
  return true;
}

// All positions go into every frame, even frames whose rasters will not be asked. Points that PROJ
// cannot transform, or that come out non-finite, are flagged in ok and skipped by every raster of
// that frame.
void RasterCoverage::transform(const std::vector<GeoPoint>& points) {
  const std::size_t n = points.size();
  for (auto& frame : _frames) {
    frame->x.resize(n);
    frame->y.resize(n);
    frame->ok.assign(n, 1);
    for (std::size_t i = 0; i < n; ++i) {
      frame->x[i] = points[i].longitude;
      frame->y[i] = points[i].latitude;
    }
    if (frame->fromWgs84 && n > 0) {
      CPLErrorReset();
      OCTTransformEx(frame->fromWgs84, static_cast<int>(n), frame->x.data(), frame->y.data(), nullptr,
                     frame->ok.data());
    }
    for (std::size_t i = 0; i < n; ++i)
      if (!std::isfinite(frame->x[i]) || !std::isfinite(frame->y[i])) frame->ok[i] = 0;
  }
}

std::vector<RasterValue> RasterCoverage::Values(const std::vector<GeoPoint>& points) {
  transform(points);
  const std::size_t n = points.size();
  // Each position starts as kOutside; it becomes kNoDataCell when some raster covers it with a
  // gap, and kNone once any raster gives a value.
  std::vector<RasterValue> values(n, RasterValue{0.0, RasterGap::kOutside});
  for (std::size_t i = 0; i < n; ++i) {
    // The raster that gave the last value first: neighbouring positions mostly share it.
    auto tryRaster = [&](std::size_t index) {
      Raster& raster = *_rasters[index];
      const Frame& frame = *_frames[raster.frame];
      RasterValue value;
      if (!frame.ok[i] || !valueIn(raster, frame.x[i], frame.y[i], value)) return false;
      // A raster with a gap is recorded, but the search goes on, so that a later raster may fill
      // the hole.
      if (values[i].gap != RasterGap::kNone) values[i] = value;
      return value.gap == RasterGap::kNone;
    };
    // _lastRaster is valid from the start, because the constructor leaves at least one raster or
    // throws.
    if (tryRaster(_lastRaster)) continue;
    for (std::size_t r = 0; r < _rasters.size(); ++r) {
      if (r == _lastRaster) continue;
      if (tryRaster(r)) {
        _lastRaster = r;
        break;
      }
    }
  }
  return values;
}

RasterValue RasterCoverage::Value(const GeoPoint& point) { return Values({point}).front(); }

// The first raster in list order that covers the position answers, whether or not its cell there
// holds data.
std::optional<double> RasterCoverage::CellSizeAlong(const GeoPoint& point, double bearing) {
  transform({point});
  for (auto& raster : _rasters) {
    const Frame& frame = *_frames[raster->frame];
    double u, v;
    if (!frame.ok[0] || !raster->pixelOf(frame.x[0], frame.y[0], u, v)) continue;
    const double* t = raster->toWorld;
    // Lengths of a cell's sides in metres, east-west (columns) and north-south (rows).
    double across = std::hypot(t[1], t[4]), along = std::hypot(t[2], t[5]);
    if (frame.geographic) {
      const double metresPerDegree = kKmPerDegree * 1000.0;
      across *= metresPerDegree * std::cos(point.latitude * kDegToRad);
      along *= metresPerDegree;
    } else {
      across *= frame.metresPerUnit;
      along *= frame.metresPerUnit;
    }
    // The radius of the ellipse with these half axes in the direction of the bearing.
    const double s = std::sin(bearing * kDegToRad) / across, c = std::cos(bearing * kDegToRad) / along;
    // The radius of the ellipse with half axes across (east) and along (north): bearing 90 gives
    // across, bearing 0 gives along; with across 15 m and along 30 m, bearing 45 gives
    // 1/sqrt(0.5/225 + 0.5/900) ≈ 19 m.
    return 1.0 / std::sqrt(s * s + c * c);
  }
  return std::nullopt;
}

std::size_t RasterCoverage::RasterCount() const { return _rasters.size(); }

std::vector<std::string> RasterCoverage::RasterFiles() const {
  std::vector<std::string> files;
  for (const auto& raster : _rasters) files.push_back(raster->file);
  return files;
}

}  // namespace sdgis
