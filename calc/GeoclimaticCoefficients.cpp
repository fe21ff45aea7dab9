#include "calc/GeoclimaticCoefficients.h"

#include <cmath>

#include "platform/XMsg.h"

double terrainCoefficient(double h, const MwGeographical& geo) {
  const int column = h < 400.0 ? 0 : h < 700.0 ? 1 : 2;
  const bool plains = geo.terrainPlains != 0;
  const bool hills = geo.terrainHills != 0;
  const bool mountains = geo.terrainMountains != 0;
  auto pick = [column](double low, double middle, double high) {
    const double values[] = {low, middle, high};
    return values[column];
  };
  if (geo.terrainNotKnown) return pick(1.7, 4.2, 8.0);
  if (plains && !hills && !mountains) return pick(0.0, 2.5, 5.5);
  if ((hills && !plains && !mountains) || (plains && mountains && !hills)) return pick(3.5, 6.0, 8.0);
  if (mountains && !plains && !hills) {
    if (column < 2) throw XMsg("Invalid antenna height for path type Hills");
    return 10.5;
  }
  if (plains && hills && !mountains) return pick(1.75, 4.25, 6.75);
  if (hills && mountains && !plains) return pick(3.5, 6.0, 9.25);
  throw XMsg("Invalid path type constallation");
}

bool isEuropeOrAfrica(double lon, double lat) {
  if (lon > 60.0) return false;
  return (lat > 30.0 && lon >= -12.0) || (lat >= 0.0 && lat <= 30.0 && lon >= -20.0) || (lat < 0.0 && lon >= 5.0);
}

bool isAmericas(double lon, double lat) {
  double east;
  if (lat > 70.0)
    east = -60.0;
  else if (lat > 40.0)
    east = -50.0;
  else if (lat > 10.0)
    east = -55.0;
  else if (lat > -30.0)
    east = -30.0;
  else
    east = -50.0;
  if (lon > east) return false;

  double west;
  if (lat > 55.0)
    west = -168.0;
  else if (lat > 40.0)
    west = -135.0;
  else if (lat > 20.0)
    west = -125.0;
  else if (lat > 10.0)
    west = -107.0;
  else if (lat > -10.0)
    west = -88.0;
  else if (lat < -10.0)
    west = -85.0;
  else
    return false;  // exactly 10 degrees south lies in no band of the western boundary
  return lon >= west;
}

double longitudeCoefficient(double lon, double lat) {
  if (isEuropeOrAfrica(lon, lat)) return 3.0;
  if (isAmericas(lon, lat)) return -3.0;
  return 0.0;
}

double latitudeCoefficient(double lat) {
  if (lat <= -60.0 || lat >= 60.0) return 7.0;
  if (lat >= -53.0 && lat <= 53.0) return 0.0;
  return std::fabs(lat) - 53.0;
}

int pathTypeIndex(const MwGeographical& geo) {
  if (geo.inlandPath) return 0;
  if (geo.coastalLargeWater) return 1;
  if (geo.coastalMediumWater) return 2;
  if (geo.coastalUncertainWater) return 3;
  if (geo.inlandManyLakes) return 4;
  return 0;
}
