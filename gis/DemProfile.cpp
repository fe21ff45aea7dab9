#include "gis/DemProfile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <vector>

#include "formulas/FAngleUnits.h"
#include "formulas/FGreatCircleDistance.h"
#include "objects/MwPath.h"
#include "objects/MwPosition.h"
#include "objects/MwProject.h"
#include "objects/MwSite.h"
#include "platform/NumberText.h"

namespace sdgis {

namespace {

// Heights are kept to the centimetre: finer figures are noise of the interpolation.
double roundHeight(double metres) { return std::round(metres * 100.0) / 100.0; }

// Two decimals and a decimal point whatever the locale (km, m).
std::string kmText(double km) { return NumberText(km, std::chars_format::fixed, 2); }

// A point of the great circle through a and b, `fraction` of the way from a, on the sphere of
// the great-circle distance formula.
class GreatCircle {
 public:
  GreatCircle(const MwPosition& a, const MwPosition& b) {
    toVector(a, _a);
    toVector(b, _b);
    const double dot = _a[0] * _b[0] + _a[1] * _b[1] + _a[2] * _b[2];
    _angle = std::acos(std::clamp(dot, -1.0, 1.0));
  }
  GeoPoint at(double fraction) const {
    const double s = std::sin(_angle);
    const double wa = std::sin((1 - fraction) * _angle) / s, wb = std::sin(fraction * _angle) / s;
    const double x = wa * _a[0] + wb * _b[0], y = wa * _a[1] + wb * _b[1], z = wa * _a[2] + wb * _b[2];
    return GeoPoint{std::atan2(y, x) * kRadToDeg, std::atan2(z, std::hypot(x, y)) * kRadToDeg};
  }
  // Degrees from north, at `fraction` of the way, towards b.
  double bearing(double fraction) const {
    const GeoPoint p = at(fraction), q = at(std::min(1.0, fraction + 1e-3));
    const double lat1 = p.latitude * kDegToRad, lat2 = q.latitude * kDegToRad;
    const double dlon = (q.longitude - p.longitude) * kDegToRad;
    return std::atan2(std::sin(dlon) * std::cos(lat2),
                      std::cos(lat1) * std::sin(lat2) - std::sin(lat1) * std::cos(lat2) * std::cos(dlon)) *
           kRadToDeg;
  }

 private:
  static void toVector(const MwPosition& p, double* v) {
    const double lat = p.latitude * kDegToRad, lon = p.longitude * kDegToRad;
    v[0] = std::cos(lat) * std::cos(lon);
    v[1] = std::cos(lat) * std::sin(lon);
    v[2] = std::sin(lat);
  }
  double _a[3], _b[3];
  double _angle = 0.0;
};

// The stored profile of one hop, and its end sites.
struct Hop {
  FSampleList* profile;
  MwSite* from;
  MwSite* to;
  const char* leg;  // "" for a normal path
  FSampleList cut;
};

}  // namespace

DemGap::DemGap(double distance, RasterGap gap)
    : XMsg(gap == RasterGap::kOutside
               ? "the elevation model ends at " + kmText(distance) + " km"
               : "the elevation model has a no-data cell at " + kmText(distance) + " km"),
      distance(distance),
      gap(gap) {}

FSampleList CutProfile(RasterCoverage& dem, const MwPosition& a, const MwPosition& b,
                       const DemProfileOptions& options) {
  const double distance = FGreatCircleDistance(a, b, nullptr).Calculate();  // km
  if (!(distance > 0)) throw XMsg("the sites are at the same position");
  const GreatCircle circle(a, b);

  double step = options.step;  // m
  if (step == 0) {
    const GeoPoint start = circle.at(0);
    const RasterValue first = dem.Value(start);
    if (first.gap != RasterGap::kNone) throw DemGap(0.0, first.gap);
    std::optional<double> cell = dem.CellSizeAlong(circle.at(0.5), circle.bearing(0.5));
    if (!cell) cell = dem.CellSizeAlong(start, circle.bearing(0));
    step = *cell;
  }
  if (!(step > 0) || !std::isfinite(step)) throw XMsg("the step between samples must be more than 0 m");
  const double intervals = std::ceil(distance * 1000.0 / step);
  if (intervals + 1 > static_cast<double>(kMaxProfileSamples))
    throw XMsg("a step of " + kmText(step) + " m gives more than " + std::to_string(kMaxProfileSamples) +
               " samples on " + kmText(distance) + " km");
  const std::size_t n = std::max<std::size_t>(1, static_cast<std::size_t>(intervals));

  std::vector<GeoPoint> points(n + 1);
  for (std::size_t i = 0; i <= n; ++i) points[i] = circle.at(static_cast<double>(i) / n);
  const auto at = [&](std::size_t i) { return i == n ? distance : distance * static_cast<double>(i) / n; };
  const std::vector<RasterValue> heights = dem.Values(points);
  for (std::size_t i = 0; i <= n; ++i)
    if (heights[i].gap != RasterGap::kNone) throw DemGap(at(i), heights[i].gap);

  // The terrain of the stretch that ends at a sample is the land cover at the stretch's middle.
  std::vector<std::int32_t> terrain(n + 1, FTerrainType().type);
  if (options.landCover && options.landCoverMap) {
    std::vector<GeoPoint> middles(n + 1);
    middles[0] = points[0];
    for (std::size_t i = 1; i <= n; ++i) middles[i] = circle.at((static_cast<double>(i) - 0.5) / n);
    const std::vector<RasterValue> classes = options.landCover->Values(middles);
    for (std::size_t i = 0; i <= n; ++i)
      terrain[i] = classes[i].gap == RasterGap::kNone ? options.landCoverMap->TypeOf(classes[i].value)
                                                      : options.landCoverMap->DefaultType();
  }

  FSampleList profile;
  profile.samples.reserve(n + 1);
  for (std::size_t i = 0; i <= n; ++i)
    profile.samples.emplace_back(at(i), roundHeight(heights[i].value), FTerrainType(terrain[i]));
  return profile;
}

PathProfileResult CutPathProfiles(MwProject& project, MwPath& path, RasterCoverage& dem,
                                  const DemProfileOptions& options) {
  PathProfileResult result;
  result.path = path.name();
  std::vector<Hop> hops;
  MwSite* siteA = project.GetSite(path.siteAName);
  MwSite* siteB = project.GetSite(path.siteBName);
  if (auto* repeater = dynamic_cast<MwRepeaterPath*>(&path)) {
    MwSite* middle = project.GetSite(repeater->repeaterSiteName);
    hops.push_back(Hop{&repeater->geoA.grazingAngle.profile, siteA, middle, "leg A", {}});
    hops.push_back(Hop{&repeater->geoB.grazingAngle.profile, middle, siteB, "leg B", {}});
  } else {
    hops.push_back(Hop{&path.geo.grazingAngle.profile, siteA, siteB, "", {}});
  }

  for (Hop& hop : hops) {
    const std::string where = *hop.leg ? std::string(hop.leg) + ": " : std::string();
    if (!hop.from || !hop.to) {
      result.error = where + "a site of the path is not in the project";
      return result;
    }
    try {
      hop.cut = CutProfile(dem, hop.from->position, hop.to->position, options);
    } catch (const XRasterRead&) {
      throw;
    } catch (const DemGap& gap) {
      result.error = where + gap.why() + " from " + hop.from->name();
      return result;
    } catch (const XMsg& error) {
      result.error = where + error.why();
      return result;
    }
  }

  result.ok = true;
  result.lowest = hops.front().cut.samples.front().height;
  result.highest = result.lowest;
  for (Hop& hop : hops) {
    const double end = hop.cut.samples.back().distance;
    for (const auto& sample : hop.cut.samples) {
      result.lowest = std::min(result.lowest, sample.height);
      result.highest = std::max(result.highest, sample.height);
    }
    result.samples += hop.cut.samples.size();
    // The obstacles entered on the old profile stand on the new ground where it reaches them.
    for (const auto& object : hop.profile->objects)
      if (object->End() <= end) hop.cut.objects.push_back(std::make_unique<FSampleObject>(*object));
    if (options.siteAltitudes) {
      hop.from->altitude = hop.cut.samples.front().height;
      hop.to->altitude = hop.cut.samples.back().height;
    }
    *hop.profile = std::move(hop.cut);
  }
  return result;
}

}  // namespace sdgis
