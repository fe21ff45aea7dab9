#pragma once
// The geographical record of a path or leg: its length, the path and terrain classification
// that the multipath prediction needs, the geometry results, and the grazing angle with the
// terrain profile and the clearance criteria of the profile analysis.
#include <cstdint>
#include <string>

#include "objects/FSampleList.h"

class MwProfileAnalysis {
 public:
  MwProfileAnalysis() = default;
  MwProfileAnalysis(const MwProfileAnalysis&) = default;
  MwProfileAnalysis& operator=(const MwProfileAnalysis&) = default;
  virtual ~MwProfileAnalysis() = default;

  // Clears analysisResult.
  virtual void Initialize();

  double clearance1 = 100.0;  // % of the first Fresnel zone required at kFactor1
  double clearance2 = 60.0;   // % of the first Fresnel zone required at kFactor2
  double kFactor1 = 1.33;
  double kFactor2 = 0.6;
  double analysisResult = 0.0;  // result
};

class MwGrazingAngle {
 public:
  // How the terrain enters the multipath prediction.
  static constexpr std::int32_t kNotConsidered = 0;
  static constexpr std::int32_t kFixed = 1;       // fixedValue, from a separate calculation
  static constexpr std::int32_t kCalculated = 2;  // value comes from the profile analysis

  MwGrazingAngle() = default;
  MwGrazingAngle(const MwGrazingAngle&) = default;
  MwGrazingAngle(MwGrazingAngle&&) noexcept = default;
  MwGrazingAngle& operator=(const MwGrazingAngle&) = default;
  MwGrazingAngle& operator=(MwGrazingAngle&&) noexcept = default;
  virtual ~MwGrazingAngle() = default;

  // Only a calculated grazing angle is a result: in mode 2 clears value and the profile
  // analysis result; in the other modes nothing changes.
  virtual void Initialize();

  double value = 0.0;       // mrad, average grazing angle in effect
  double fixedValue = 0.0;  // mrad, entered
  std::int32_t mode = kNotConsidered;
  FSampleList profile;  // terrain profile of the path or leg
  MwProfileAnalysis profileAnalysis;
};

class MwGeographical {
 public:
  MwGeographical() = default;
  MwGeographical(const MwGeographical&) = default;
  MwGeographical(MwGeographical&&) noexcept = default;
  MwGeographical& operator=(const MwGeographical&) = default;
  MwGeographical& operator=(MwGeographical&&) noexcept = default;
  virtual ~MwGeographical() = default;

  // Clears beamPathLength, elevationAngle and pathInclination, then the grazing angle's results.
  virtual void Initialize();

  // The first set path type flag, in declaration order, as the reports name it.
  std::string pathTypeText() const;
  // The first set terrain flag, in declaration order, as the reports name it.
  std::string terrainTypeText() const;

  double distance = 0.0;        // km in plane projection; entered or from the site positions
  double beamPathLength = 0.0;  // km, result
  // Path type flags (0/1), edited as check boxes.
  std::int32_t inlandPath = 1;
  std::int32_t coastalLargeWater = 0;
  std::int32_t coastalMediumWater = 0;
  std::int32_t coastalUncertainWater = 0;
  std::int32_t inlandManyLakes = 0;
  // Terrain flags (0/1), edited as check boxes.
  std::int32_t terrainNotKnown = 1;
  std::int32_t terrainPlains = 0;
  std::int32_t terrainHills = 0;
  std::int32_t terrainMountains = 0;
  double elevationAngle = 0.0;   // degrees, result
  double pathInclination = 0.0;  // mrad, result
  double meanAltitude = 0.0;     // m
  MwGrazingAngle grazingAngle;
};
