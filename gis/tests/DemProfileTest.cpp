/*
 * Tests that profiles cut from raster elevation models match surfaces whose heights are known in
 * closed form. Each test writes GeoTIFFs into a temporary folder through the fixture, opens them
 * as a RasterCoverage and cuts a profile with CutProfile or CutPathProfiles. It then checks every
 * sample's height against the surface at the position that `along` gives for the sample's
 * distance. `along` and `greatCircle` work out the expected positions and path length apart from
 * the code under test. The cases cover the default step, tiles that meet, no-data cells, the
 * coverage's edge, a UTM raster, repeater paths and land cover.
 */
#include <gtest/gtest.h>
#include <ogr_srs_api.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include "formulas/FGreatCircleDistance.h"
#include "gis/DemProfile.h"
#include "gis/tests/RasterFixture.h"
#include "objects/MwPath.h"
#include "objects/MwProject.h"
#include "objects/MwSite.h"

namespace {

using sdgis::CutPathProfiles;
using sdgis::CutProfile;
using sdgis::DemGap;
using sdgis::DemProfileOptions;
using sdgis::RasterCoverage;

// Radians per degree, for the trigonometry in `cone` and `along`.
constexpr double kDeg = M_PI / 180.0;
// Kilometres per degree of great-circle arc. `along`, the cell sizes in metres and the expected
// gap distances all rest on this one figure.
constexpr double kKmPerDegree = 111.12;

// The test area: 10.0 to 10.5 E, 59.0 to 59.3 N, cells of 0.0025 degrees.
const fixture::Grid kArea{10.0, 59.3, 0.0025, -0.0025, 200, 120};

// Rises 3000 m per degree eastwards and 2000 m per degree northwards from 200 m at 10 E 59 N. At
// 10.25 E 59.15 N it gives 200 + 750 + 300 = 1250 m. Bilinear interpolation reproduces a plane
// exactly, which is why the plane cases can use a tolerance of 0.02 m.
double plane(double lon, double lat) { return 200 + 3000 * (lon - 10) + 2000 * (lat - 59); }

// A cone of 40 m per km around 10.25 E 59.15 N.
double cone(double lon, double lat) {
  // Longitude degrees are shrunk by the cosine of the cone's latitude so that both offsets count
  // as degrees of arc. The hypot is then in degrees, and times kKmPerDegree it is in km. The
  // height falls from 800 m at the top to 0 at 20 km out (800 / 40), and max holds it at 0 beyond
  // that.
  const double dx = (lon - 10.25) * std::cos(59.15 * kDeg), dy = lat - 59.15;
  return std::max(0.0, 800 - 40 * kKmPerDegree * std::hypot(dx, dy));
}

// Longitude comes first, and every test position is on the GRS 1980 datum.
MwPosition at(double lon, double lat) { return MwPosition(lon, lat, MwDatum().GRS_1980()); }

double greatCircle(const MwPosition& a, const MwPosition& b) {
  // The path length in km, which the profile's last sample must equal exactly.
  return FGreatCircleDistance(a, b, nullptr).Calculate();
}

// The position x km from a towards b, by the spherical direct formula on the earth of the
// great-circle distance.
MwPosition along(const MwPosition& a, const MwPosition& b, double x) {
  // The initial bearing from a towards b, measured from north, by the spherical forward-azimuth
  // formula.
  const double p1 = a.latitude * kDeg, p2 = b.latitude * kDeg, dl = (b.longitude - a.longitude) * kDeg;
  const double bearing = std::atan2(std::sin(dl) * std::cos(p2),
                                    std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl));
  // Turns x km into an angle of arc in radians: 55.56 km is 0.5 degree.
  const double arc = x / kKmPerDegree * kDeg;
  const double lat =
      std::asin(std::sin(p1) * std::cos(arc) + std::cos(p1) * std::sin(arc) * std::cos(bearing));
  const double lon = a.longitude * kDeg + std::atan2(std::sin(bearing) * std::sin(arc) * std::cos(p1),
                                                     std::cos(arc) - std::sin(p1) * std::sin(lat));
  return at(lon / kDeg, lat / kDeg);
}

// Each test gets its own temporary folder. `raster` writes a surface into it as a GeoTIFF on the
// given grid (kArea in EPSG 4326 unless told otherwise) and returns the file's path.
class DemProfile : public ::testing::Test {
 protected:
  std::filesystem::path raster(const std::string& name, double (*surface)(double, double),
                               const fixture::Grid& grid = kArea, int epsg = 4326) {
    const std::filesystem::path file = folder / name;
    fixture::WriteRaster(file, epsg, grid, surface);
    return file;
  }
  fixture::TempFolder folder;
};

// For each case it cuts a profile and compares every sample with the closed-form surface at that
// sample's position.
TEST_F(DemProfile, HeightsMatchClosedFormSurfacesAtEverySample) {
  struct Case {
    const char* name;
    double (*surface)(double, double);
    MwPosition a, b;
    double step;       // m; 0 for the cell size
    double tolerance;  // m: bilinear interpolation is exact on a plane; on the cone, half the
                       // slope over a cell diagonal
  };
  // The cone's 6.5 m tolerance allows for bilinear interpolation across its slope, while the
  // plane's 0.02 m only covers rounding.
  const Case cases[] = {
      {"plane, diagonal", plane, at(10.05, 59.05), at(10.45, 59.25), 0, 0.02},
      {"plane, along a meridian", plane, at(10.2, 59.02), at(10.2, 59.28), 50, 0.02},
      {"plane, westwards", plane, at(10.45, 59.12), at(10.03, 59.1), 0, 0.02},
      {"cone, over the top", cone, at(10.05, 59.05), at(10.45, 59.25), 0, 6.5},
      {"cone, on its flank", cone, at(10.1, 59.25), at(10.4, 59.2), 30, 6.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a raster file named after it, so the cases do not overwrite each other in the
    // folder.
    RasterCoverage dem({raster(std::string(c.name) + ".tif", c.surface)},
                       RasterCoverage::Sampling::kBilinear);
    DemProfileOptions options;
    options.step = c.step;
    const FSampleList profile = CutProfile(dem, c.a, c.b, options);
    const double d = greatCircle(c.a, c.b);
    ASSERT_GE(profile.samples.size(), 2u);
    EXPECT_EQ(profile.samples.front().distance, 0.0);
    // An exact match: the last sample must sit at the great-circle distance itself, not at a sum
    // of steps that might fall short of it or overshoot it.
    EXPECT_EQ(profile.samples.back().distance, d) << "the last sample lies at the path distance";
    for (const auto& sample : profile.samples) {
      const MwPosition p = along(c.a, c.b, sample.distance);
      ASSERT_NEAR(sample.height, c.surface(p.longitude, p.latitude), c.tolerance)
          << "at " << sample.distance << " km";
      // With no land cover given, every sample takes kOtherReflective.
      EXPECT_EQ(sample.terrainType.type, FTerrainType::kOtherReflective);
    }
    if (c.step > 0) {
      // A given step gives ceil(d / step) intervals. Along the meridian, 0.26 degree is about
      // 28.89 km, so 50 m steps give ceil(577.8) = 578 intervals and 579 samples, each a little
      // shorter than 50 m.
      EXPECT_EQ(profile.samples.size(), static_cast<std::size_t>(std::ceil(d * 1000 / c.step)) + 1);
      EXPECT_LE(profile.samples[1].distance * 1000, c.step + 1e-9);
    }
  }
}

// With a step of 0, the spacing follows the cell size measured along the path's direction, so it
// differs between a meridian and a parallel.
TEST_F(DemProfile, TheDefaultStepIsTheCellSizeAlongThePath) {
  RasterCoverage dem({raster("plane.tif", plane)}, RasterCoverage::Sampling::kBilinear);
  // 0.0025 degree × 111.12 km = 277.8 m across a cell from north to south.
  const double northSouth = 0.0025 * kKmPerDegree * 1000;       // 277.8 m
  // From east to west a cell narrows by the cosine of the latitude, to 142.5 m at 59.15 N.
  const double eastWest = northSouth * std::cos(59.15 * kDeg);  // 142.5 m
  const struct {
    MwPosition a, b;
    double cell;
  } cases[] = {{at(10.2, 59.02), at(10.2, 59.28), northSouth},
               {at(10.02, 59.15), at(10.48, 59.15), eastWest}};
  for (const auto& c : cases) {
    const FSampleList profile = CutProfile(dem, c.a, c.b, {});
    const double spacing = profile.samples[1].distance * 1000;
    // Rounding the number of intervals up keeps the spacing at or just under the cell, never much
    // over it.
    EXPECT_LE(spacing, c.cell * 1.001);
    EXPECT_GT(spacing, c.cell * 0.98);
  }
}

// Two tiles that meet at 10.25 E, opened together from a folder, must give the plane's heights on
// both sides of the seam.
TEST_F(DemProfile, TilesSideBySideFormOneSurfaceWithoutASeam) {
  fixture::Grid west = kArea, east = kArea;
  // 100 columns × 0.0025 degree make each tile 0.25 degree wide. The east tile begins at 10.25 E,
  // where the west tile ends, so the tiles neither overlap nor leave a gap.
  west.columns = east.columns = 100;
  east.originX = 10.25;
  fixture::WriteRaster(folder / "tile-w.tif", 4326, west, plane);
  fixture::WriteRaster(folder / "tile-e.tif", 4326, east, plane);
  // A file that is no raster, which opening the folder must pass over.
  std::ofstream(folder / "README.txt") << "not a raster\n";
  // An external overview of the west tile: cells of its own, but no place on the earth.
  fixture::WriteRaster(folder / "tile-w.tif.ovr", 0, {0, 0, 1, 1, 50, 60}, plane);
  // Opened from the folder rather than from the files, so RasterCoverage itself has to find the
  // tiles.
  RasterCoverage dem({folder.path}, RasterCoverage::Sampling::kBilinear);
  // Only the two tiles count: the text file and the overview without a coordinate system are both
  // left out.
  EXPECT_EQ(dem.RasterCount(), 2u);
  const MwPosition a = at(10.1, 59.1), b = at(10.4, 59.2);
  DemProfileOptions options;
  options.step = 10;  // several samples within the half cells on either side of the seam
  const FSampleList profile = CutProfile(dem, a, b, options);
  for (const auto& sample : profile.samples) {
    const MwPosition p = along(a, b, sample.distance);
    ASSERT_NEAR(sample.height, plane(p.longitude, p.latitude), 0.02) << "at " << sample.distance << " km";
  }
}

// A project with the stations Alpha and Beta joined by a path whose profile was typed in.
struct Network {
  // Two stations and a path between them, with a typed-in profile of 10 m at 0 km and 15 m at 5
  // km. A failed cut must leave that profile unchanged.
  Network(const MwPosition& a, const MwPosition& b) {
    project.Add(new MwNormalSite("Alpha", 10.0, a));
    project.Add(new MwNormalSite("Beta", 20.0, b));
    auto normal = std::make_unique<MwNormalPath>();
    normal->siteAName = "Alpha";
    normal->siteBName = "Beta";
    normal->geo.grazingAngle.profile.Add(std::make_unique<FSample>(0.0, 10.0));
    normal->geo.grazingAngle.profile.Add(std::make_unique<FSample>(5.0, 15.0));
    // The unique_ptr gives up the path as it is handed to the project.
    project.Add(normal.release());
    // Index 0, since this is the project's only path.
    path = project.GetPath(0u);
  }
  MwProject project;
  MwPath* path;
};

// Both a no-data hole and the end of the coverage must throw DemGap from CutProfile.
// CutPathProfiles must report the same failure as text and leave the path and the sites untouched.
TEST_F(DemProfile, MissingDataFailsWithThePlaceWhereItEndsAndKeepsTheOldProfile) {
  // No-data cells from 59.14 to 59.16 N; bilinear heights need them from the row centre below.
  const auto holed = [](double lon, double lat) {
    // NaN marks the cells whose centres lie inside the band.
    return lat > 59.14 && lat < 59.16 ? NAN : plane(lon, lat);
  };
  fixture::WriteRaster(folder / "holed.tif", 4326, kArea, holed);
  RasterCoverage withHole({folder / "holed.tif"}, RasterCoverage::Sampling::kBilinear);
  RasterCoverage whole({raster("plane.tif", plane)}, RasterCoverage::Sampling::kBilinear);
  // Row centres lie at 59.3 − 0.00125 − k × 0.0025. The last one below the hole is 59.13875, so
  // data ends (59.13875 − 59.02) × 111.12 = 13.20 km from A. Leaving the coverage, it ends at the
  // grid's edge at 59.3, 11.11 km north of 59.2.
  const struct {
    const char* name;
    RasterCoverage* dem;
    MwPosition a, b;
    double gapKm;  // where the data ends
    const char* text;
  } cases[] = {
      {"no-data hole", &withHole, at(10.2, 59.02), at(10.2, 59.28), (59.13875 - 59.02) * kKmPerDegree,
       "the elevation model has a no-data cell at "},
      {"leaving the coverage", &whole, at(10.2, 59.2), at(10.2, 59.4), (59.3 - 59.2) * kKmPerDegree,
       "the elevation model ends at "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DemProfileOptions options;
    options.step = 25;
    try {
      CutProfile(*c.dem, c.a, c.b, options);
      ADD_FAILURE() << "no gap reported";
    } catch (const DemGap& gap) {
      // The place reported may lie up to one 25 m step past the last position that still has data.
      EXPECT_GE(gap.distance, c.gapKm - 1e-6);
      EXPECT_LE(gap.distance, c.gapKm + 0.025 + 1e-6);
    }
    // A fresh network for each case, so the old profile checked below is always the typed-in one.
    Network network(c.a, c.b);
    // With site altitudes switched on, the failure must also leave the sites' altitudes alone.
    options.siteAltitudes = true;
    const sdgis::PathProfileResult result = CutPathProfiles(network.project, *network.path, *c.dem, options);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.path, "Alpha - Beta");
    EXPECT_NE(result.error.find(c.text), std::string::npos) << result.error;
    // The error measures the gap's place in km from site A, which is named.
    EXPECT_NE(result.error.find(" km from Alpha"), std::string::npos) << result.error;
    const FSampleList& kept = network.path->geo.grazingAngle.profile;
    ASSERT_EQ(kept.samples.size(), 2u);
    EXPECT_EQ(kept.samples[1].height, 15.0);
    EXPECT_EQ(network.project.GetSite("Alpha")->altitude, 10.0) << "the sites keep their altitudes too";
  }
}

// A raster in UTM zone 32N must give the same profile as one in degrees, so CutProfile has to
// transform its sample positions into the raster's coordinate system.
TEST_F(DemProfile, AUtmRasterGivesTheProfileOfTheSameSurfaceInGeographicCoordinates) {
  // The plane sampled at the centres of 100 m cells of UTM zone 32N.
  OGRSpatialReferenceH utm = OSRNewSpatialReference(nullptr), geo = OSRNewSpatialReference(nullptr);
  OSRImportFromEPSG(utm, 32632);
  OSRImportFromEPSG(geo, 4326);
  // Traditional GIS order makes x the easting or longitude and y the northing or latitude in both
  // systems. The lambda below can then pass the transformed x and y straight to plane(lon, lat).
  OSRSetAxisMappingStrategy(utm, OAMS_TRADITIONAL_GIS_ORDER);
  OSRSetAxisMappingStrategy(geo, OAMS_TRADITIONAL_GIS_ORDER);
  OGRCoordinateTransformationH toGeo = OCTNewCoordinateTransformation(utm, geo);
  // 340 columns and 470 rows of 100 m cells, northwards and eastwards from the origin at 555000 E
  // 6585000 N.
  const fixture::Grid grid{555000, 6585000, 100, -100, 340, 470};
  // The lambda receives each cell centre in UTM and transforms it in place to degrees before it
  // evaluates the plane.
  fixture::WriteRaster(folder / "utm.tif", 32632, grid, [&](double x, double y) {
    OCTTransform(toGeo, 1, &x, &y, nullptr);
    return plane(x, y);
  });
  // The transformation and both references are only needed while the raster is written, so they
  // are destroyed here.
  OCTDestroyCoordinateTransformation(toGeo);
  OSRDestroySpatialReference(utm);
  OSRDestroySpatialReference(geo);

  RasterCoverage inUtm({folder / "utm.tif"}, RasterCoverage::Sampling::kBilinear);
  RasterCoverage inDegrees({raster("plane.tif", plane)}, RasterCoverage::Sampling::kBilinear);
  const MwPosition a = at(10.05, 59.05), b = at(10.45, 59.25);
  DemProfileOptions options;
  options.step = 100;
  const FSampleList fromUtm = CutProfile(inUtm, a, b, options);
  const FSampleList fromDegrees = CutProfile(inDegrees, a, b, options);
  // The same 100 m step over the same path gives the same distances. Only the heights can differ,
  // through interpolation on the two grids.
  ASSERT_EQ(fromUtm.samples.size(), fromDegrees.samples.size());
  for (std::size_t i = 0; i < fromUtm.samples.size(); ++i) {
    EXPECT_EQ(fromUtm.samples[i].distance, fromDegrees.samples[i].distance);
    ASSERT_NEAR(fromUtm.samples[i].height, fromDegrees.samples[i].height, 0.1)
        << "at " << fromUtm.samples[i].distance;
  }
  // 100 m cells along a path heading north-east.
  EXPECT_EQ(CutProfile(inUtm, a, b, {}).samples.size(),
            static_cast<std::size_t>(std::ceil(greatCircle(a, b) * 10)) + 1);
}

// Cutting a back-to-back path fills one profile per leg, sets the three sites' altitudes from the
// model and keeps only those obstacles that lie within their leg.
TEST_F(DemProfile, ARepeaterPathGetsBothLegsTheSiteAltitudesAndKeepsItsObstacles) {
  MwProject project;
  const MwPosition pa = at(10.05, 59.05), pr = at(10.3, 59.2), pb = at(10.45, 59.1);
  // All altitudes start at 0, so the checks below show that the model's heights replaced them.
  project.Add(new MwNormalSite("Alpha", 0.0, pa));
  project.Add(new MwBackToBackSite("Rep", 0.0, pr));
  project.Add(new MwNormalSite("Beta", 0.0, pb));
  auto repeater = std::make_unique<MwBackToBackPath>();
  repeater->siteAName = "Alpha";
  repeater->siteBName = "Beta";
  repeater->repeaterSiteName = "Rep";
  FSampleList& legA = repeater->geoA.grazingAngle.profile;
  legA.Add(std::make_unique<FSampleObject>(1.0, 0.2, 15.0, false, FTerrainType(2)));   // forest, kept
  legA.Add(std::make_unique<FSampleObject>(40.0, 0.1, 15.0, false, FTerrainType(8)));  // beyond the leg
  project.Add(repeater.release());
  // The back-to-back path is reached through MwRepeaterPath, which holds geoA, geoB and the
  // repeater's name.
  auto* path = dynamic_cast<MwRepeaterPath*>(project.GetPath(0u));
  ASSERT_NE(path, nullptr);

  RasterCoverage dem({raster("plane.tif", plane)}, RasterCoverage::Sampling::kBilinear);
  DemProfileOptions options;
  options.siteAltitudes = true;
  const sdgis::PathProfileResult result = CutPathProfiles(project, *path, dem, options);
  ASSERT_TRUE(result.ok) << result.error;
  const FSampleList& a = path->geoA.grazingAngle.profile;
  const FSampleList& b = path->geoB.grazingAngle.profile;
  // Each leg ends at its own great-circle distance: Alpha to Rep, then Rep to Beta.
  EXPECT_EQ(a.samples.back().distance, greatCircle(pa, pr));
  EXPECT_EQ(b.samples.back().distance, greatCircle(pr, pb));
  EXPECT_EQ(result.samples, a.samples.size() + b.samples.size());
  // The plane is linear along each leg and rises on both legs: Alpha is 450 m, Rep is 1500 m and
  // Beta is 1750 m. So the lowest point is at Alpha and the highest at Beta.
  EXPECT_NEAR(result.lowest, plane(10.05, 59.05), 0.02);
  EXPECT_NEAR(result.highest, plane(10.45, 59.1), 0.02);
  for (const char* site : {"Alpha", "Rep", "Beta"}) {
    const MwPosition& p = project.GetSite(site)->position;
    EXPECT_NEAR(project.GetSite(site)->altitude, plane(p.longitude, p.latitude), 0.02) << site;
  }
  // Leg A is only about 22 km long, so the object at 40 km is dropped and the forest at 1 km
  // stays.
  ASSERT_EQ(a.objects.size(), 1u);
  EXPECT_EQ(a.objects[0]->distance, 1.0);
}

// Water west of 10.25 E and forest east of it must give each sample the terrain type that the map
// assigns to its class.
TEST_F(DemProfile, LandCoverGivesTheTerrainOfEachStretch) {
  // Water west of 10.25 E (class 80), forest east of it (class 10).
  fixture::WriteRaster(
      folder / "cover.tif", 4326, kArea, [](double lon, double) { return lon < 10.25 ? 80.0 : 10.0; },
      std::nullopt);
  // Land cover classes are codes, so each sample takes its nearest cell. Interpolating between 80
  // and 10 would give classes that do not exist.
  RasterCoverage cover({folder / "cover.tif"}, RasterCoverage::Sampling::kNearestCell);
  RasterCoverage dem({raster("plane.tif", plane)}, RasterCoverage::Sampling::kBilinear);
  // Class 80 becomes W and class 10 becomes f. Text after # is a comment.
  std::istringstream text("80 W  # water\n10 f\n");
  const sdgis::LandCoverMap map = sdgis::LandCoverMap::Read(text, "map.txt");
  DemProfileOptions options;
  options.step = 200;
  options.landCover = &cover;
  options.landCoverMap = &map;
  const MwPosition a = at(10.05, 59.1), b = at(10.45, 59.1);
  const FSampleList profile = CutProfile(dem, a, b, options);
  const double middle = greatCircle(a, b) / 2;
  for (const auto& sample : profile.samples) {
    // The path runs along 59.1 N, so the shore at 10.25 E lies at the path's middle. Samples
    // within 0.2 km of it could take either class.
    if (std::abs(sample.distance - middle) < 0.2) continue;  // the stretch over the shore
    EXPECT_EQ(sample.terrainType.type, sample.distance < middle ? 0 : 2)
        << "at " << sample.distance << " km";
  }
}

}  // namespace
