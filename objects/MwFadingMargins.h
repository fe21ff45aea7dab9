#pragma once
// Fade margin and multipath outage of a path or leg for one bit-error-ratio threshold; all
// results.

// Multipath outage probabilities in % of time, without and with diversity.
class MwMultipath {
 public:
  MwMultipath() = default;
  MwMultipath(const MwMultipath&) = default;
  MwMultipath& operator=(const MwMultipath&) = default;
  virtual ~MwMultipath() = default;

  // Clears all eight values.
  virtual void Initialize();

  double flat = 0.0;
  double selective = 0.0;
  double spaceDiversityFlat = 0.0;
  double frequencyDiversityFlat = 0.0;
  double combinedFlat = 0.0;
  double spaceDiversitySelective = 0.0;
  double frequencyDiversitySelective = 0.0;
  double combinedSelective = 0.0;
};

class MwFadingMargins {
 public:
  MwFadingMargins() = default;
  MwFadingMargins(const MwFadingMargins&) = default;
  MwFadingMargins& operator=(const MwFadingMargins&) = default;
  virtual ~MwFadingMargins() = default;

  // Clears the margin and the outage probabilities.
  virtual void Initialize();

  double flatFadingMargin = 0.0;  // dB
  MwMultipath multipath;
};
