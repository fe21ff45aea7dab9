#pragma once
// An antenna as mounted on a path. The same record is an entry of the equipment database; the
// type name identifies it there, and the object's own name is not used.
#include <string>

#include "objects/MwMwo.h"
#include "objects/MwRadiationPattern.h"

class MwAntenna : public MwMwo {
 public:
  static constexpr const char* kNoDescription = "No description";

  // Clears the calculated results; inputs stay.
  void Initialize() override;

  // Takes over the equipment data of a database entry: type, description, gain, diameter and
  // both patterns. The height on this path and the results stay. A null source changes nothing.
  void CopyEquipment(const MwAntenna* source);

  std::string typeName = kNoName;
  std::string description = kNoDescription;
  double height = 0.0;     // m above ground, per path
  double gain = 0.0;       // dBi far-field gain at the r.f. centre frequency
  double diameter = 0.0;   // m, illuminated diameter
  double beamwidth = 0.0;  // deg, calculated (for the plane reflector)
  double result2 = 0.0;    // calculated
  MwRadiationPattern pattern1;
  MwRadiationPattern pattern2;
};
