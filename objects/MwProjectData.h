#pragma once
// The project-wide planning data every calculation reads: report heading texts, climate, the two
// bit error ratios all objectives refer to, repair times and the operational mode switches.
// Inputs only, except the calculation date, which each calculation run sets.
#include <cstdint>
#include <string>

#include "platform/Date.h"

class MwEnvironment {
 public:
  virtual ~MwEnvironment() = default;
  virtual void Initialize() {}

  double rainIntensity = 32.0;      // mm/h exceeded for 0.01 % of the time
  double waterVapourDensity = 7.5;  // g/m³
  double lowestTemperature = 0.0;   // °C, average lowest ambient temperature of the year
  double airPressure = 1013.0;      // hPa
  // % of time the average refractivity gradient of the lowest 100 m is below -100 N units/km
  double refractivityGradient = 5.0;
};

// The "high BER" and "low BER" of thresholds, margins and objectives throughout the system.
class MwBitError {
 public:
  virtual ~MwBitError() = default;
  virtual void Initialize() {}

  double highBer = 1e-3;
  double lowBer = 1e-6;
};

class MwMeanTimeToRepair {
 public:
  virtual ~MwMeanTimeToRepair() = default;
  virtual void Initialize() {}

  double mttrSwitching = 4380.0;  // h, splitting and switching devices proper
  double mttrEquipment = 8.0;     // h, single and duplicated equipment
};

class MwProjectData {
 public:
  static constexpr const char* kNoName = "No name";
  static constexpr const char* kNoSignature = "No signature";

  virtual ~MwProjectData() = default;
  virtual void Initialize() {}

  std::string projectName = kNoName;     // printed in report headings
  std::string signature = kNoSignature;  // the planning engineer's
  std::string revision;
  std::int32_t firstTableNumber = 1;  // first ordinal number of the report tables
  MwEnvironment environment;
  MwBitError bitError;
  MwMeanTimeToRepair mttr;
  double unavailabilityAllowance = 80.0;     // %, share of the objective allowed for unavailability
  Date calculationDate;                      // today at construction; set by every calculation run
  std::string history;                       // free notes
  std::int32_t generateReturnPath = 0;       // also calculate the return direction
  std::int32_t considerSiteCoordinates = 0;  // distances from the site positions
  std::int32_t reflectionAnalysisMode = 1;   // run the reflection analysis
};
