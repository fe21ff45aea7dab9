#pragma once
// Points along the great circle between two positions, for drawing a path on a map so that it
// follows the radio path's ground track instead of a straight line of the map's projection.
#include <vector>

namespace sdgis {

struct GeoPoint {
  double longitude = 0.0;  // decimal degrees, positive east
  double latitude = 0.0;   // decimal degrees, positive north
};

// The great circle from `a` to `b` on a sphere of the mean earth radius, with points no more than
// `maxStepKm` apart. The first and last points are `a` and `b` exactly; coincident or antipodal
// ends give just the two ends.
std::vector<GeoPoint> GreatCircleLine(const GeoPoint& a, const GeoPoint& b, double maxStepKm);

// The great-circle distance in km on the same sphere.
double GreatCircleKm(const GeoPoint& a, const GeoPoint& b);

}  // namespace sdgis
