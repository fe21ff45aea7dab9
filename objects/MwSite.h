#pragma once
// Sites: the named places of a network. The class tells the kind: a normal site carries radio
// equipment and ends paths; a passive repeater (back-to-back antennas or a plane reflector) sits
// between the two legs of a repeater path.
#include <string>

#include "objects/FTerrainType.h"
#include "objects/MwMwo.h"
#include "objects/MwPosition.h"

class MwSite : public MwMwo {
 public:
  MwSite() = default;
  MwSite(const MwSite& other) : MwMwo() { assign(other); }
  explicit MwSite(const std::string& name) : MwMwo(name) {}
  MwSite(const std::string& name, const double& altitude, const MwPosition& position)
      : MwMwo(name), altitude(altitude), position(position) {}
  MwSite& operator=(const MwSite& other) {
    assign(other);
    return *this;
  }

  // Copies the name, the altitude, the decimal position and the datum; the degree/minute/second
  // form and the terrain type stay as they are.
  void assign(const MwSite& other);

  double altitude = 0.0;  // m above sea level
  MwPosition position;
  FTerrainType terrainType;  // default: other reflective areas
};

class MwNormalSite : public MwSite {
 public:
  using MwSite::MwSite;
};

class MwPassiveRepeaterSite : public MwSite {
 public:
  using MwSite::MwSite;
};

class MwBackToBackSite : public MwPassiveRepeaterSite {
 public:
  using MwPassiveRepeaterSite::MwPassiveRepeaterSite;
};

class MwPlaneReflectorSite : public MwPassiveRepeaterSite {
 public:
  using MwPassiveRepeaterSite::MwPassiveRepeaterSite;
};
