#include "objects/MwPosition.h"

#include <cmath>

namespace {

void toGMS(double value, std::uint32_t& deg, std::uint32_t& min, double& sec) {
  // Values read from a damaged file may be anything; keep the integer conversions defined.
  const double v = std::isfinite(value) ? std::fmin(std::fabs(value), 4.0e9) : 0.0;
  deg = std::uint32_t(v);
  const double minutes = (v - deg) * 60.0;
  min = std::uint32_t(minutes);
  sec = (minutes - min) * 60.0;
  // A value a hair below a full minute is shown as the next minute.
  if (sec > 59.99999 && sec < 60.0) {
    sec = 0.0;
    if (min == 59) {
      min = 0;
      ++deg;
    } else {
      ++min;
    }
  }
}

}  // namespace

MwPosition::MwPosition(const unsigned& lonDeg, const unsigned& lonMin, const double& lonSec,
                       const unsigned& latDeg, const unsigned& latMin, const double& latSec,
                       const MwDatum& datum)
    : datum(datum), latDeg(latDeg), latMin(latMin), latSec(latSec), lonDeg(lonDeg), lonMin(lonMin), lonSec(lonSec) {
  GMS2Decimal();
}

void MwPosition::GMS2Decimal() {
  latitude = latDeg + latMin * (1.0 / 60.0) + latSec * (1.0 / 3600.0);
  longitude = lonDeg + lonMin * (1.0 / 60.0) + lonSec * (1.0 / 3600.0);
}

void MwPosition::Decimal2GMS() {
  toGMS(latitude, latDeg, latMin, latSec);
  toGMS(longitude, lonDeg, lonMin, lonSec);
}
