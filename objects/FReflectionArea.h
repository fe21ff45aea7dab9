#pragma once
// Where the reflection analysis found the ground reflecting the beam from one antenna towards
// the other: single points over water, stretches of reflective ground over land.
//
// The records are filled field by field by the analysis and read by the reports and the
// profile window.

// How an antenna sees the reflected ray.
class FAntennaDiscrimination {
 public:
  double angle = 0.0;           // degrees between the antenna's axis and the reflected ray
  double discrimination = 0.0;  // stored only; no report shows it
};

class FReflectionPoint {
 public:
  // km from site A. In an area's reflectionPoint, 0 means that the geometric reflection point
  // is not on reflective ground.
  double distance = 0.0;
  double height = 0.0;  // m above sea level
  FAntennaDiscrimination discriminationA;
  FAntennaDiscrimination discriminationB;
};

class FReflectionArea {
 public:
  // Start and end at one distance make a single reflection point.
  double Width() const { return areaEnd.distance - areaStart.distance; }

  // a ends before b begins.
  bool operator<(const FReflectionArea& other) const { return areaEnd.distance < other.areaStart.distance; }
  // The same area as far as the analysis is concerned: it starts or ends at the same place.
  bool operator==(const FReflectionArea& other) const {
    return areaStart.distance == other.areaStart.distance || areaEnd.distance == other.areaEnd.distance;
  }

  FReflectionPoint reflectionPoint;
  FReflectionPoint areaStart;
  FReflectionPoint areaEnd;
  double waveDifferenceFactor = 0.0;   // wavelengths, direct against reflected beam, first frequency
  double waveDifferenceFactor2 = 0.0;  // the same at the frequency-diversity frequency
  double optimumSpaceA = 0.0;          // m, optimum antenna spacing at site A
  double optimumSpaceB = 0.0;          // m, at site B
  double effectivenessA = 0.0;         // wavelength factor of the selected spacing at site A
  double effectivenessB = 0.0;         // at site B
  bool shielded = false;               // shielded from an antenna
  bool areaOpen = false;               // state flag of the reflection analysis
};
