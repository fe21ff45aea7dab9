#pragma once
// One point of a terrain profile, and one obstacle standing on the profile.
//
// A sample is a plain value: profiles hold their samples by value, side by side in one block of
// memory, and files store them as arrays. Nothing derives from it.
#include "objects/FTerrainType.h"

class FSample {
 public:
  FSample() = default;
  FSample(const double& distance, const double& height, const FTerrainType& terrainType = FTerrainType())
      : distance(distance), height(height), terrainType(terrainType) {}

  // Ordered by distance, then by height: two samples at one distance form a vertical step
  // (the wall of a building), lower point first.
  bool operator<(const FSample& other) const {
    return distance < other.distance || (distance == other.distance && height < other.height);
  }
  // Same point; the terrain type does not take part.
  bool operator==(const FSample& other) const { return distance == other.distance && height == other.height; }

  double distance = 0.0;  // km from site A
  double height = 0.0;    // m above sea level
  // Ground of the stretch that ends here, from the previous sample up to this one.
  FTerrainType terrainType;
};

// A building, tree, built-up area or forest covering [distance, distance + width] of the profile.
// It stands on the ground; its own height field is not used (0). It starts with the fields of a
// sample (files store it after a sample's body) but is no sample: an obstacle never stands in the
// list of terrain points.
class FSampleObject {
 public:
  FSampleObject() = default;
  FSampleObject(const double& distance, const double& width, const double& objectHeight, bool single,
                const FTerrainType& terrainType)
      : distance(distance),
        terrainType(terrainType),
        objectHeight(objectHeight),
        width(width),
        single(single) {}

  double End() const { return distance + width; }

  // a ends before b begins.
  bool operator<(const FSampleObject& other) const { return End() < other.distance; }
  // The two closed intervals overlap; touching ends count as overlap.
  bool operator==(const FSampleObject& other) const {
    return distance <= other.End() && other.distance <= End();
  }

  double distance = 0.0;      // km from site A, where it starts
  double height = 0.0;        // not used (0)
  FTerrainType terrainType;   // ground under it
  double objectHeight = 0.0;  // m above the ground
  double width = 0.0;         // km along the path
  bool single = false;        // a single building or tree, not an area
};
