#pragma once
// Terrain profiles cut from an elevation model. The profile of a hop runs along the great circle
// from its first site to its second, on the same sphere as the calculation's path distance
// (111.12 km per degree of arc), so that the last sample lies exactly at the hop's calculated
// distance. Samples are equally spaced, at most the given step apart (by default the model's cell
// size along the hop), with heights interpolated bilinearly between the model's cells.
//
// A hop that leaves the model or crosses a no-data cell gets no profile: the error names the
// path and the distance from the hop's first site where the data ends, and the path keeps its
// old profile. Missing data is never taken as sea level.
#include <optional>
#include <string>

#include "gis/LandCoverMap.h"
#include "gis/RasterCoverage.h"
#include "objects/FSampleList.h"

class MwPath;
class MwPosition;
class MwProject;

namespace sdgis {

struct DemProfileOptions {
  double step = 0.0;           // m between samples; 0: the elevation model's cell size along the hop
  bool siteAltitudes = false;  // also set the sites' altitudes from the model
  // Terrain types of the samples from a land-cover raster and its class map; both or neither.
  RasterCoverage* landCover = nullptr;
  const LandCoverMap* landCoverMap = nullptr;
};

// Most samples of one hop: a step that would give more is refused before anything is read.
constexpr std::size_t kMaxProfileSamples = 1000000;

// The profile of the hop from a to b: samples at 0, d/n, ..., d km, d the great-circle distance.
// Terrain types come from the land cover when the options give one, else they are "Other
// reflective areas". Throws DemGap where the model has no data, XMsg for a bad step, a hop
// without length, or a raster that cannot be read.
FSampleList CutProfile(RasterCoverage& dem, const MwPosition& a, const MwPosition& b,
                       const DemProfileOptions& options);

// Where a hop's data ends.
class DemGap : public XMsg {
 public:
  DemGap(double distance, RasterGap gap);
  double distance;  // km from the hop's first site
  RasterGap gap;
};

// The outcome for one path.
struct PathProfileResult {
  std::string path;
  bool ok = false;
  std::string error;        // when not ok
  std::size_t samples = 0;  // over all hops
  double lowest = 0.0;      // m, lowest terrain of all hops
  double highest = 0.0;     // m
};

// Cuts the profile of a normal path, or of both legs of a repeater path, and replaces the stored
// samples only when every hop got its profile; obstacles on the old profile stay where the new
// one still reaches. With siteAltitudes, the sites of the path take the model's heights, again
// only when all succeeded. A raster that cannot be read is thrown as XMsg, not reported as a
// failed path.
PathProfileResult CutPathProfiles(MwProject& project, MwPath& path, RasterCoverage& dem,
                                  const DemProfileOptions& options);

}  // namespace sdgis
