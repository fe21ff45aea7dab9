#pragma once
// The kind of ground under a stretch of profile or at a site. The reflection analysis decides
// from it whether the ground can reflect the beam.
#include <cstdint>
#include <string>

class FTerrainType {
 public:
  // The ten ground classes; 10 is the "not known" answer of the profile's terrain look-up.
  static constexpr std::int32_t kSeaLakeRiver = 0;
  static constexpr std::int32_t kForest = 2;
  static constexpr std::int32_t kBuildUpArea = 8;
  static constexpr std::int32_t kOtherReflective = 9;
  static constexpr std::int32_t kNotKnown = 10;

  FTerrainType() = default;
  explicit FTerrainType(std::int32_t type) : type(type) {}

  // The class as the reports and dialogs name it; "Unknown" outside 0..9.
  std::string tellTypeAsString() const;

  bool operator==(const FTerrainType&) const = default;

  std::int32_t type = kOtherReflective;
};
