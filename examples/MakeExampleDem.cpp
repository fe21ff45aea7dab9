// sendivo-make-example-dem PROJECT.mw DEM.tif [LANDCOVER.tif]
//
// A synthetic elevation model of the example network's area, made from the terrain its profiles
// describe: every cell takes the profile heights of the hops near it, weighted by the inverse
// fourth power of its distance from each hop, so that the ground under each hop is its profile and the
// land between the hops blends from one to the next. Cells of 0.001 degrees of latitude by 0.002
// of longitude (about 110 m), WGS 84. The land cover, when asked for, gives each cell the
// terrain class of the nearest hop as an ESA WorldCover class (see oslofjord/landcover-map.txt).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "gis/GeoTiffWriter.h"
#include "objects/MwPath.h"
#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"
#include "objects/MwSite.h"
#include "platform/XMsg.h"

namespace {

constexpr double kKmPerDegree = 111.12;
constexpr double kDegToRad = 0.017453292519943295;

// One hop in a plane tangent to the area's centre (km), with its profile.
struct Hop {
  double ax, ay, bx, by;
  double length;  // km along the profile
  const FSampleList* profile;
};

// Terrain classes of the profiles (0 water, 2 forest, ...) as ESA WorldCover classes.
double worldCoverClass(std::int32_t terrain) {
  switch (terrain) {
    case 0:
      return 80;  // permanent water bodies
    case 1:
      return 70;  // snow and ice
    case 2:
      return 10;  // tree cover
    case 3:
      return 20;  // shrubland
    case 4:
      return 90;  // herbaceous wetland
    case 5:
      return 30;  // grassland
    case 7:
      return 60;  // bare / sparse vegetation
    case 8:
      return 50;  // built-up
    default:
      return 40;  // cropland
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "Usage: sendivo-make-example-dem PROJECT.mw DEM.tif [LANDCOVER.tif]\n");
    return 2;
  }
  try {
    const auto project = LoadProject(argv[1]);
    double west = 180, east = -180, south = 90, north = -90;
    for (unsigned i = 0; MwSite* site = project->GetSite(i); ++i) {
      west = std::min(west, site->position.longitude);
      east = std::max(east, site->position.longitude);
      south = std::min(south, site->position.latitude);
      north = std::max(north, site->position.latitude);
    }
    if (west > east) throw XMsg(std::string(argv[1]) + ": the project has no sites");
    // A margin of about 5 km around the sites, on whole hundredths of a degree.
    west = std::floor((west - 0.1) * 100) / 100;
    east = std::ceil((east + 0.1) * 100) / 100;
    south = std::floor((south - 0.05) * 100) / 100;
    north = std::ceil((north + 0.05) * 100) / 100;
    const double lat0 = (south + north) / 2, lon0 = (west + east) / 2, cosLat = std::cos(lat0 * kDegToRad);
    const auto x = [&](double lon) { return (lon - lon0) * cosLat * kKmPerDegree; };
    const auto y = [&](double lat) { return (lat - lat0) * kKmPerDegree; };

    std::vector<Hop> hops;
    const auto addHop = [&](const std::string& a, const std::string& b, const MwGeographical& geo) {
      const MwSite* from = project->GetSite(a);
      const MwSite* to = project->GetSite(b);
      const FSampleList& profile = geo.grazingAngle.profile;
      if (!from || !to || profile.samples.size() < 2) return;
      hops.push_back(Hop{x(from->position.longitude), y(from->position.latitude), x(to->position.longitude),
                         y(to->position.latitude), profile.samples.back().distance, &profile});
    };
    for (unsigned i = 0; MwPath* path = project->GetPath(i); ++i) {
      if (auto* repeater = dynamic_cast<MwRepeaterPath*>(path)) {
        addHop(path->siteAName, repeater->repeaterSiteName, repeater->geoA);
        addHop(repeater->repeaterSiteName, path->siteBName, repeater->geoB);
      } else {
        addHop(path->siteAName, path->siteBName, path->geo);
      }
    }
    if (hops.empty()) throw XMsg(std::string(argv[1]) + ": the project has no profiles");

    // The point of a hop nearest to (px, py): its distance from the hop (km) and along it (0..1).
    const auto nearest = [](const Hop& h, double px, double py, double& along) {
      const double dx = h.bx - h.ax, dy = h.by - h.ay;
      along = std::clamp(((px - h.ax) * dx + (py - h.ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
      return std::hypot(px - (h.ax + along * dx), py - (h.ay + along * dy));
    };
    const sdgis::RasterGrid grid{4326,
                                 west,
                                 north,
                                 0.002,
                                 -0.001,
                                 static_cast<int>(std::lround((east - west) / 0.002)),
                                 static_cast<int>(std::lround((north - south) / 0.001))};
    sdgis::WriteGeoTiff(argv[2], grid, [&](double lon, double lat) {
      double weights = 0, sum = 0;
      for (const Hop& h : hops) {
        double along;
        const double d = nearest(h, x(lon), y(lat), along);
        const double w = 1.0 / ((d * d + 1e-4) * (d * d + 1e-4));
        sum += w * h.profile->GetHeight(along * h.length);
        weights += w;
      }
      return sum / weights;
    });
    if (argc == 4) {
      sdgis::WriteGeoTiff(
          argv[3], grid,
          [&](double lon, double lat) {
            const Hop* best = nullptr;
            double bestDistance = std::numeric_limits<double>::max(), bestAlong = 0;
            for (const Hop& h : hops) {
              double along;
              const double d = nearest(h, x(lon), y(lat), along);
              if (d < bestDistance) {
                best = &h;
                bestDistance = d;
                bestAlong = along;
              }
            }
            return worldCoverClass(best->profile->GetTerrain(std::max(1e-9, bestAlong * best->length)));
          },
          std::nullopt);
    }
    std::printf("%s: %d x %d cells, %.2f to %.2f E, %.2f to %.2f N, from %zu hops\n", argv[2], grid.columns,
                grid.rows, west, east, south, north, hops.size());
  } catch (const XMsg& error) {
    std::fprintf(stderr, "sendivo-make-example-dem: %s\n", error.why().c_str());
    return 1;
  }
  return 0;
}
