#include "objects/MwSite.h"

void MwSite::assign(const MwSite& other) {
  MwMwo::assign(other);
  altitude = other.altitude;
  position.latitude = other.position.latitude;
  position.longitude = other.position.longitude;
  position.datum = other.position.datum;
}
