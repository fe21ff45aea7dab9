#pragma once
// Paths: one radio hop between two sites, direct (normal path) or through a passive repeater site
// (two legs: A = site A to the repeater, B = the repeater to site B). A path owns by value all it
// needs to be calculated: equipment, geography with the terrain profile, and the results.
#include <cstdint>
#include <string>

#include "objects/FReflectionAnalysisDataList.h"
#include "objects/MwAntenna.h"
#include "objects/MwAttenuation.h"
#include "objects/MwFadingMargins.h"
#include "objects/MwFeeder.h"
#include "objects/MwGeographical.h"
#include "objects/MwMwo.h"
#include "objects/MwPlaneReflector.h"
#include "objects/MwSystem.h"
#include "objects/MwUnavailability.h"

class MwPath : public MwMwo {
 public:
  MwPath() = default;
  MwPath(const MwPath&) = default;
  MwPath& operator=(const MwPath&) = default;

  // site A's name, " - ", site B's name.
  std::string& name() override;
  using MwMwo::name;
  // site B's name, " - ", site A's name: headings of the return direction. The stored name stays
  // reversed until name() runs again.
  std::string& name_return_path();
  // Both end sites named (and, for a repeater path, the repeater).
  virtual bool hasSites() const;
  // Clears every calculated result; inputs stay.
  void Initialize() override;

  MwSystem system;
  MwAntenna antennaA;
  MwAntenna antennaB;
  MwAntenna diversityAntennaA;
  MwAntenna diversityAntennaB;
  MwFeeder feederA;
  MwFeeder feederB;
  MwFeeder diversityFeederA;
  MwFeeder diversityFeederB;
  MwGeographical geo;
  MwAttenuation att;
  MwUnavailability unavail;   // rain, A to B
  MwUnavailability unavail2;  // rain, return direction
  MwFadingMargins fade3;      // high BER
  MwFadingMargins fade6;      // low BER
  MwFadingMargins fade3b;     // high BER, return direction
  MwFadingMargins fade6b;     // low BER, return direction
  std::int32_t polarizationVertical = 0;
  std::int32_t polarizationHorizontal = 1;
  std::string siteAName = kNoName;
  std::string siteBName = kNoName;
  FReflectionAnalysisDataList reflectionAnalysis;  // of leg A for a repeater path
};

class MwNormalPath : public MwPath {};

class MwRepeaterPath : public MwPath {
 public:
  bool hasSites() const override;
  void Initialize() override;

  MwGeographical geoA;
  MwGeographical geoB;
  MwAttenuation attA;
  MwAttenuation attB;
  MwUnavailability unavailA;
  MwUnavailability unavailB;
  MwUnavailability unavailA2;
  MwUnavailability unavailB2;
  MwFadingMargins fadeA3;
  MwFadingMargins fadeB3;
  MwFadingMargins fadeA6;
  MwFadingMargins fadeB6;
  MwFadingMargins fadeA3b;
  MwFadingMargins fadeB3b;
  MwFadingMargins fadeA6b;
  MwFadingMargins fadeB6b;
  std::string repeaterSiteName = kNoName;
  FReflectionAnalysisDataList reflectionAnalysisB;
};

class MwBackToBackPath : public MwRepeaterPath {
 public:
  void Initialize() override;

  MwAntenna repeaterAntennaA;  // towards site A
  MwAntenna repeaterAntennaB;  // towards site B
  std::int32_t polarizationVerticalA = 0;
  std::int32_t polarizationHorizontalA = 1;
  std::int32_t polarizationVerticalB = 0;
  std::int32_t polarizationHorizontalB = 1;
};

class MwPlaneReflectorPath : public MwRepeaterPath {
 public:
  void Initialize() override;

  MwPlaneReflector reflector;
};
