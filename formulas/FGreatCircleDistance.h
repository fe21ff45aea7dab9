#pragma once
// Great-circle geometry between two sites on a sphere of 111.12 km per degree of arc: the
// distance between two positions, the bearing from A towards B, and the inverse, the position
// reached from A after a distance along a bearing.
//
// Positions are in decimal degrees, north and east positive (only latitude and longitude are
// read); distances in km; bearings in degrees clockwise from north.
#include <ostream>

#include "formulas/FFormula.h"
#include "objects/MwPosition.h"

class FLog;

// Distance between positionA and positionB, km (vol 3, formula 49).
// Error: 2130 (cosine of the arc outside -1..1).
class FGreatCircleDistance : public FFormula {
 public:
  FGreatCircleDistance() = default;
  FGreatCircleDistance(MwPosition positionA, MwPosition positionB, std::ostream* log);

  const double& Calculate() override;

  double _distance = 0;  // km
  MwPosition _positionA;
  MwPosition _positionB;

 protected:
  // The two lines "Posistion <name> longitude" and "... latitude" of a position.
  static void LogPosition(const FLog& log, char name, const MwPosition& position);
};

// Bearing from A towards B, degrees clockwise from north (vol 3, formula 50). Inputs: distance in
// km, used as given (not recomputed from the positions), and the two positions.
// Errors: 2522 (distance <= 0), 2020 (latitude of A is 90 or 270), 2021 (cosine of the bearing
// outside -1..1).
class FAntennaBearing : public FGreatCircleDistance {
 public:
  FAntennaBearing() = default;
  FAntennaBearing(const double& distance, const MwPosition& positionA, const MwPosition& positionB,
                  std::ostream* log);

  const double& Calculate() override;

  double _bearing = 0;  // deg
};

// The position reached from A after `distance` km along `bearing` degrees (vol 3, formula 51),
// stored in _positionB (latitude and longitude; its datum stays the default); the result is 0.
// Errors: 2522 (distance <= 0), 2040 (sine of latitude B outside -1..1), 2041 (latitude of A is
// 90 or 270), 2042 (latitude of B is 90 or 270), 2043 (cosine of the longitude difference outside
// -1..1).
class FCoordinateDetermination : public FAntennaBearing {
 public:
  FCoordinateDetermination() = default;
  FCoordinateDetermination(const double& distance, const double& bearing, const MwPosition& positionA,
                           std::ostream* log);

  const double& Calculate() override;
};
