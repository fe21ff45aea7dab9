#pragma once
// The calculation run: every calculation of a project, of one path or of one link, in a fixed
// order of steps. The engine takes its inputs from the project, evaluates the formulas without a
// calculation log, stores the results back into the project and reports errors and warnings as
// distinct entries of a message list. Windows and the command line follow the run through an
// observer; the engine itself knows nothing of either.
#include <array>
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "formulas/FFormula.h"
#include "formulas/FMultipath.h"
#include "objects/MwLink.h"
#include "objects/MwPath.h"
#include "objects/MwProject.h"
#include "objects/MwSite.h"
#include "platform/MessageList.h"

class MwNameIndex;

// What a status display shows while a run goes on: the texts of the calculation status dialog.
class MwCalculationObserver {
 public:
  virtual ~MwCalculationObserver() = default;
  virtual void StatusText(const std::string& /*text*/) {}  // the step that runs; at the end the final status
  virtual void ObjectName(const std::string& /*name*/) {}  // the path or link being calculated
  virtual void PathNumber(const std::string& /*number*/) {}
  virtual void LinkNumber(const std::string& /*number*/) {}
  virtual void WarningCount(const std::string& /*count*/) {}
  virtual void ErrorCount(const std::string& /*count*/) {}
};

class MwCalculation {
 public:
  static constexpr const char* kSuccess = "Success";
  static constexpr const char* kWarnings = "There are warnings";
  static constexpr const char* kErrors = "There are errors";

  // At most one of path and link; with neither the whole project is calculated. Empties the
  // message list. Throws XMsg "Received a NULL pointer" without a message list or a project.
  MwCalculation(MessageList* errorList, MwProject* project, MwPath* path = nullptr, MwLink* link = nullptr,
                MwCalculationObserver* observer = nullptr);
  virtual ~MwCalculation();
  MwCalculation(const MwCalculation&) = delete;
  MwCalculation& operator=(const MwCalculation&) = delete;

  // The run; afterwards FinalStatus() tells how it went.
  virtual void Calculate();
  // Errors or warnings were reported.
  bool Error() const { return errorCount != 0 || warningCount != 0; }
  const std::string& FinalStatus() const { return finalStatus; }
  int ErrorCount() const { return errorCount; }
  int WarningCount() const { return warningCount; }

  // The path or link reported an error in this run, so that not all of its results were
  // computed: what it holds is no result to show.
  bool Failed(const MwPath* p) const { return _failed.contains(p); }
  bool Failed(const MwLink* l) const { return _failed.contains(l); }

  // A message of the current path or link, listed once per run.
  void LoggError(const std::string& text);
  void LoggWarning(const std::string& text);

  // Path phase.
  void calculatePerformance();
  void doPerformance();
  void initializePerformanceData();
  void calculateDistances();
  void calculateFrequencyBand();
  void calculateWaveguideAttenuation();
  void calculateBeamPath();
  void calculateReflectionAnalysis();
  void calculateGasAttenuation();
  void calculateTotalAntennaGain();
  void calculateSpaceAttenuation();
  void calculateNetPathAttenuation();
  void calculateElevationAngle();
  void calculateRxInputLevel();
  void calculateFlatFadingMargin();
  void calculateMultipathFading();
  void calculateRain();
  void calculateFrequencyDiversity();
  void calculateSpaceDiversity();
  void calculateCombined2RxDiversity();
  void calculateCombined4RxDiversity();

  // Link phase.
  void calculateUnavailability();
  void doUnavailability();
  void initializeUnavailabilityData();
  void calculateSumOfPaths();
  void calculateLinkData();
  void calculateGrade();
  void calculateOnePlusZero(MwPath* p);
  void calculateOnePlusOne(MwPath* p);
  void calculateHotStandBy(MwPath* p);
  void calculateSpaceDiversity(MwPath* p);

 private:
  enum Sum {
    kTotalLength,
    kResidualBer,
    kEquipmentUnavailability,
    kSpare,
    kSpareReturn,
    kRainUnavailability,
    kOutageHighBer,
    kExcessLowBer,
    kRainUnavailabilityReturn,
    kOutageHighBerReturn,
    kExcessLowBerReturn,
    kSums
  };

  // Where one diversity arrangement keeps its two probabilities in a multipath record.
  struct Fields {
    double MwMultipath::*flat;
    double MwMultipath::*selective;
  };
  template <class Evaluate>
  void diversity(Fields fields, Evaluate&& evaluate);
  template <class Formula>
  void combinedDiversity();
  void setStatus(std::string_view text);
  // A result that is not a finite number is an error of the path or link, and is not kept.
  template <class Record, std::size_t N>
  [[gnu::always_inline]] inline void checkFinite(
      Record& record, const std::pair<const char*, double Record::*> (&results)[N]);
  template <class Record, std::size_t N>
  [[gnu::noinline]] void reportNotFinite(Record& record,
                                         const std::pair<const char*, double Record::*> (&results)[N]);
  void checkPathResults();
  void checkLinkResults();
  void report(const char* prefix, int& counter, const std::string& text, bool isError);
  // Runs one guarded block: a formula error is reported and the rest of the block is skipped.
  template <class Body>
  bool guarded(Body&& body) {
    try {
      body();
      return true;
    } catch (const FFormula::FXError& error) {
      LoggError(error.why());
      return false;
    }
  }
  // The same, also reporting formula warnings (as warnings).
  template <class Body>
  bool guardedWithWarnings(Body&& body) {
    try {
      body();
      return true;
    } catch (const FFormula::FXError& error) {
      LoggError(error.why());
    } catch (const FFormula::FXWarning& warning) {
      LoggWarning(warning.why());
    }
    return false;
  }
  bool returnPath() const { return projectData->generateReturnPath != 0; }
  bool isRepeater() const { return planeReflectorPath || backToBackPath; }
  // |gain difference| of the main and the diversity antenna with their feeders at end A or B.
  double deltaGainA() const;
  double deltaGainB() const;
  // Height of the repeater's antenna (or reflector) towards site A and towards site B.
  double repeaterHeightA() const;
  double repeaterHeightB() const;
  void clearWorkingReferences();

  MessageList* errorList_;
  int warningCount = 0;
  int errorCount = 0;
  std::string statusText;
  std::string finalStatus;
  MwProjectData* projectData;
  MwProject* project;
  MwPath* path;
  MwLink* link;
  MwCalculationObserver* observer;
  MwCalculationObserver silent;
  std::unique_ptr<MwNameIndex> names;  // the project's look-ups for this run

  // Working references of the current path.
  MwEnvironment* environment = nullptr;
  MwBitError* bitError = nullptr;
  MwMeanTimeToRepair* mttr = nullptr;
  MwSystem* system = nullptr;
  MwFadingMargins *fade3 = nullptr, *fade6 = nullptr, *fade3b = nullptr, *fade6b = nullptr;
  MwNormalPath* normalPath = nullptr;
  MwPlaneReflectorPath* planeReflectorPath = nullptr;
  MwBackToBackPath* backToBackPath = nullptr;
  MwNormalSite *siteA = nullptr, *siteB = nullptr;
  MwPassiveRepeaterSite* repeaterSite = nullptr;
  MwAntenna *antennaA = nullptr, *antennaB = nullptr, *diversityAntennaA = nullptr,
            *diversityAntennaB = nullptr;
  MwFeeder *feederA = nullptr, *feederB = nullptr, *diversityFeederA = nullptr, *diversityFeederB = nullptr;
  MwGeographical* geo = nullptr;
  MwAttenuation* att = nullptr;
  MwUnavailability *unavail = nullptr, *unavail2 = nullptr;
  MwPlaneReflector* reflector = nullptr;
  MwAntenna *repeaterAntennaA = nullptr, *repeaterAntennaB = nullptr;
  MwGeographical *geoA = nullptr, *geoB = nullptr;
  MwAttenuation *attA = nullptr, *attB = nullptr;
  MwUnavailability *unavailA = nullptr, *unavailB = nullptr, *unavailA2 = nullptr, *unavailB2 = nullptr;
  MwFadingMargins *fadeA3 = nullptr, *fadeB3 = nullptr, *fadeA6 = nullptr, *fadeB6 = nullptr;
  MwFadingMargins *fadeA3b = nullptr, *fadeB3b = nullptr, *fadeA6b = nullptr, *fadeB6b = nullptr;
  double nearFarParameter = 0.0;       // of a plane reflector: from the gain step, read by free space
  FMultipathFactors multipathFactors;  // of the path's records: from the multipath step, read by diversity

  // Working references of the current link.
  MwLinkData* linkData = nullptr;
  MwFailureRate* failureRate = nullptr;
  std::array<double, kSums> linkSums{};

  std::set<const void*> _failed;  // the paths and links that reported an error
};
