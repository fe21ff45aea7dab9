#pragma once
// The calculation run: every calculation of a project, of one path or of one link, in a fixed
// order of steps. The engine takes its inputs from the project, evaluates the formulas without a
// calculation log, stores the results back into the project and reports errors and warnings as
// distinct entries of a message list. Windows and the command line follow the run through an
// observer; the engine itself knows nothing of either.
//
// A whole-project run calculates its paths on several threads when nothing watches it step by
// step: each thread calculates runs of consecutive paths with an engine of its own, which keeps its
// messages instead of listing them; once every path is done, the messages are listed path by path
// as one thread would have listed them. Results, messages, counts and failures are those of a run
// on one thread. The link phase reads the paths' results and runs on the calling thread.
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
  // The most threads a run takes by default, and the fewest paths worth a thread of their own.
  static constexpr unsigned kMaxThreads = 8;
  static constexpr std::size_t kPathsPerThread = 256;

  // At most one of path and link; with neither the whole project is calculated. Empties the
  // message list. Throws XMsg "Received a NULL pointer" without a message list or a project.
  MwCalculation(MessageList* errorList, MwProject* project, MwPath* path = nullptr, MwLink* link = nullptr,
                MwCalculationObserver* observer = nullptr);
  virtual ~MwCalculation();
  MwCalculation(const MwCalculation&) = delete;
  MwCalculation& operator=(const MwCalculation&) = delete;

  // The run; afterwards FinalStatus() tells how it went.
  virtual void Calculate();
  // Threads for a whole-project run: 0 (the default) takes one per core of the machine, at most
  // kMaxThreads; 1 calculates everything on the calling thread. Each thread takes at least
  // `pathsPerThread` objects of the project's list (sites and paths) in the path phase and at
  // least as many paths of links in the link phase, so a small project takes fewer threads or the
  // calling thread alone. A run that an observer follows and a run of one path or link take the
  // calling thread alone.
  void SetThreads(unsigned count, std::size_t pathsPerThread = kPathsPerThread) {
    threadsWanted = count;
    leastPathsPerThread = pathsPerThread;
  }
  // The number of threads a phase of a whole-project run over `paths` objects or paths takes.
  unsigned ThreadsFor(std::size_t paths) const;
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
  // A run of consecutive paths or links calculated on a worker thread, with what it raised in order.
  struct Batch {
    std::size_t begin = 0, end = 0;                         // positions in the run's list
    std::vector<std::pair<bool, std::string>> messages;     // (is an error, the message as listed)
    std::optional<std::pair<double, double>> coefficients;  // the last stored cLon and cLat
  };
  // An engine for a worker thread: the parent's project, index and working state of its own.
  struct WorkerOf {
    const MwCalculation* parent;
  };
  explicit MwCalculation(WorkerOf worker);
  // Calculates each of `items` (the objects, the paths or the links of the project, in list
  // order) on `threads` threads: a worker runs `calculate` on each.
  template <class Item>
  void calculateInParallel(const std::vector<Item*>& items, unsigned threads,
                           void (MwCalculation::*calculate)(Item*));
  // The project's paths in list order.
  std::vector<MwPath*> projectPaths() const;
  // A whole-project run: every object cleared, every path, then every link calculated.
  void calculateProject();
  // The steps of one path, of one link (its name brought up to date first, as the run on one
  // thread does when it shows the name) and of one object of the project's list on a worker
  // thread (cleared, and calculated when it is a path).
  void doPerformanceOf(MwPath* current);
  void doNamedUnavailability(MwLink* current);
  void doObject(MwMwo* object);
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
  void report(const char* prefix, const std::string& text, bool isError);
  // Lists a message once and counts it; on a worker thread keeps it for the parent.
  void list(const std::string& message, bool isError);
  // The longitude and latitude coefficients of the project, kept in the project.
  void storeCoefficients(double cLon, double cLat);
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
  std::unique_ptr<MwNameIndex> ownNames;
  const MwNameIndex* names = nullptr;  // the project's look-ups for this run: own, or the parent's
  unsigned threadsWanted = 0;
  std::size_t leastPathsPerThread = kPathsPerThread;
  Batch* batch = nullptr;  // on a worker thread: where messages and coefficients go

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
