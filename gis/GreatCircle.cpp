#include "gis/GreatCircle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sdgis {

namespace {

constexpr double kEarthRadiusKm = 6371.0;  // mean radius (IUGG)
constexpr double kRadian = std::numbers::pi / 180.0;
// Far more points than any radio path needs: a guard against a step of nearly zero.
constexpr int kMaxSegments = 10000;

using Vector = std::array<double, 3>;

Vector unitVector(const GeoPoint& p) {
  const double lat = p.latitude * kRadian, lon = p.longitude * kRadian;
  return {std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat)};
}

// The central angle in radians, by the haversine form (accurate for short paths).
double centralAngle(const GeoPoint& a, const GeoPoint& b) {
  const double dLat = (b.latitude - a.latitude) * kRadian, dLon = (b.longitude - a.longitude) * kRadian;
  const double h = std::pow(std::sin(dLat / 2), 2) + std::cos(a.latitude * kRadian) *
                                                         std::cos(b.latitude * kRadian) *
                                                         std::pow(std::sin(dLon / 2), 2);
  return 2.0 * std::asin(std::min(1.0, std::sqrt(h)));
}

}  // namespace

double GreatCircleKm(const GeoPoint& a, const GeoPoint& b) { return kEarthRadiusKm * centralAngle(a, b); }

std::vector<GeoPoint> GreatCircleLine(const GeoPoint& a, const GeoPoint& b, double maxStepKm) {
  const double angle = centralAngle(a, b);
  const double length = kEarthRadiusKm * angle;
  std::vector<GeoPoint> points{a};
  // Antipodal ends have no single great circle between them.
  if (!(maxStepKm > 0) || length <= maxStepKm || std::abs(std::numbers::pi - angle) < 1e-9) {
    points.push_back(b);
    return points;
  }
  const int segments = int(std::min<double>(kMaxSegments, std::ceil(length / maxStepKm)));
  const Vector u = unitVector(a), v = unitVector(b);
  const double sinAngle = std::sin(angle);
  // Spherical linear interpolation between the two unit vectors.
  for (int i = 1; i < segments; ++i) {
    const double t = double(i) / segments;
    const double wa = std::sin((1 - t) * angle) / sinAngle, wb = std::sin(t * angle) / sinAngle;
    const Vector p{wa * u[0] + wb * v[0], wa * u[1] + wb * v[1], wa * u[2] + wb * v[2]};
    points.push_back({std::atan2(p[1], p[0]) / kRadian, std::atan2(p[2], std::hypot(p[0], p[1])) / kRadian});
  }
  points.push_back(b);
  return points;
}

}  // namespace sdgis
