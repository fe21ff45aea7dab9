#include "calc/MwCalculation.h"

#include <cmath>
#include <cstdio>

#include "formulas/FFormula.h"
#include "objects/MwCast.h"
#include "objects/MwNameIndex.h"
#include "platform/Date.h"
#include "platform/XMsg.h"

namespace {
std::string number(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", n);
  return text;
}
}  // namespace

MwCalculation::MwCalculation(MessageList* errorList, MwProject* project, MwPath* path, MwLink* link,
                             MwCalculationObserver* observer)
    : errorList_(errorList),
      projectData(project ? &project->projectData : nullptr),
      project(project),
      path(path),
      link(link),
      observer(observer ? observer : &silent) {
  if (!project || !errorList) throw XMsg("Received a NULL pointer");
  errorList_->Clear();
}

MwCalculation::~MwCalculation() = default;

void MwCalculation::setStatus(std::string_view text) {
  // Only a listening observer reads the step's text.
  if (observer == &silent) return;
  // Assigned into the kept text: a step's status costs no allocation.
  statusText.assign(text);
  observer->StatusText(statusText);
}

void MwCalculation::Calculate() {
  // Assigned as one character: the literal "0" trips a false GCC 12 -Wrestrict warning at -O3.
  statusText.assign(1, '0');
  observer->WarningCount("0");
  observer->ErrorCount("0");
  observer->PathNumber("0");
  observer->LinkNumber("0");
  projectData->calculationDate = Date::Today();
  ownNames = std::make_unique<MwNameIndex>(*project);
  names = ownNames.get();

  if (path) {
    path->Initialize();
    calculatePerformance();
  } else if (link) {
    link->Initialize();
    calculateUnavailability();
  } else {
    calculateProject();
  }

  finalStatus = errorCount ? kErrors : warningCount ? kWarnings : kSuccess;
  setStatus(finalStatus);
}

// --- messages --------------------------------------------------------------------------------

void MwCalculation::report(const char* prefix, const std::string& text, bool isError) {
  statusText = prefix;
  if (path)
    statusText += path->name() + ", " + text;
  else if (link)
    statusText += link->name() + ", " + text;
  else
    statusText += " " + text;
  list(statusText, isError);
}

void MwCalculation::list(const std::string& message, bool isError) {
  if (batch) {
    batch->messages.emplace_back(isError, message);
    return;
  }
  if (errorList_->Contains(message)) return;
  int& counter = isError ? errorCount : warningCount;
  ++counter;
  errorList_->AddString(message);
  if (isError)
    observer->ErrorCount(number(counter));
  else
    observer->WarningCount(number(counter));
}

void MwCalculation::LoggError(const std::string& text) {
  if (path)
    _failed.insert(path);
  else if (link)
    _failed.insert(link);
  report("ERROR: ", text, true);
}

namespace {

// The results that a run checks, named as its messages name them.
template <class Record>
using Result = std::pair<const char*, double Record::*>;

constexpr Result<MwGeographical> kGeographicalResults[] = {
    {"beam path length", &MwGeographical::beamPathLength},
    {"elevation angle", &MwGeographical::elevationAngle},
    {"path inclination", &MwGeographical::pathInclination}};
constexpr Result<MwAttenuation> kAttenuationResults[] = {
    {"total antenna gain", &MwAttenuation::totalAntennaGain},
    {"repeater gain", &MwAttenuation::repeaterGain},
    {"waveguide attenuation", &MwAttenuation::waveguideAttenuation},
    {"free space attenuation", &MwAttenuation::freeSpaceAttenuation},
    {"gas attenuation", &MwAttenuation::gasAttenuation},
    {"net path attenuation", &MwAttenuation::netPathAttenuation},
    {"net path attenuation (return)", &MwAttenuation::netPathAttenuationReturn},
    {"Rx input level", &MwAttenuation::rxInputLevel},
    {"Rx input level (return)", &MwAttenuation::rxInputLevelReturn}};
constexpr Result<MwFadingMargins> kMarginResults[] = {
    {"flat fading margin", &MwFadingMargins::flatFadingMargin}};
constexpr Result<MwMultipath> kMultipathResults[] = {
    {"flat fading outage", &MwMultipath::flat},
    {"selective fading outage", &MwMultipath::selective},
    {"flat fading outage with space diversity", &MwMultipath::spaceDiversityFlat},
    {"flat fading outage with frequency diversity", &MwMultipath::frequencyDiversityFlat},
    {"flat fading outage with combined diversity", &MwMultipath::combinedFlat},
    {"selective fading outage with space diversity", &MwMultipath::spaceDiversitySelective},
    {"selective fading outage with frequency diversity", &MwMultipath::frequencyDiversitySelective},
    {"selective fading outage with combined diversity", &MwMultipath::combinedSelective}};
constexpr Result<MwUnavailability> kRainResults[] = {
    {"rain unavailability", &MwUnavailability::rainHighBer},
    {"rain unavailability (low BER)", &MwUnavailability::rainLowBer},
    {"rain unavailability difference", &MwUnavailability::rainDifference},
    {"rain unavailability before conversion", &MwUnavailability::rainRaw}};
constexpr Result<MwLinkData> kLinkResults[] = {
    {"unavailability", &MwLinkData::unavailability},
    {"total length", &MwLinkData::totalLength},
    {"residual BER", &MwLinkData::residualBerSum},
    {"spare", &MwLinkData::spareResult},
    {"spare (return)", &MwLinkData::spareResultReturn},
    {"rain unavailability", &MwLinkData::rainUnavailability},
    {"rain unavailability (return)", &MwLinkData::rainUnavailabilityReturn},
    {"outage high BER", &MwLinkData::outageHighBer},
    {"outage low BER", &MwLinkData::outageLowBer},
    {"outage high BER (return)", &MwLinkData::outageHighBerReturn},
    {"outage low BER (return)", &MwLinkData::outageLowBerReturn}};

}  // namespace

template <class Record, std::size_t N>
void MwCalculation::checkFinite(Record& record,
                                const std::pair<const char*, double Record::*> (&results)[N]) {
  // All finite, as nearly always: x * 0 is 0 for every finite x and NaN otherwise, so one sum
  // tests the record without a branch per value.
  double zero = 0.0;
  for (const auto& result : results) zero += record.*result.second * 0.0;
  if (zero == 0.0) return;
  reportNotFinite(record, results);
}

template <class Record, std::size_t N>
void MwCalculation::reportNotFinite(Record& record,
                                    const std::pair<const char*, double Record::*> (&results)[N]) {
  for (const auto& [name, member] : results) {
    double& value = record.*member;
    if (std::isfinite(value)) continue;
    LoggError(std::string("the result ") + name + " is not a finite number (" +
              (std::isnan(value) ? "nan"
               : value > 0       ? "inf"
                                 : "-inf") +
              ")");
    value = 0.0;
  }
}

void MwCalculation::checkPathResults() {
  checkFinite(path->geo, kGeographicalResults);
  checkFinite(path->att, kAttenuationResults);
  for (MwFadingMargins* fade : {&path->fade3, &path->fade6, &path->fade3b, &path->fade6b}) {
    checkFinite(*fade, kMarginResults);
    checkFinite(fade->multipath, kMultipathResults);
  }
  for (MwUnavailability* rain : {&path->unavail, &path->unavail2}) checkFinite(*rain, kRainResults);
}

void MwCalculation::checkLinkResults() { checkFinite(link->linkData, kLinkResults); }

void MwCalculation::LoggWarning(const std::string& text) { report("WARNING: ", text, false); }

void MwCalculation::storeCoefficients(double cLon, double cLat) {
  if (batch) {
    batch->coefficients = {cLon, cLat};
    return;
  }
  project->cLon = cLon;
  project->cLat = cLat;
}

// --- path phase ------------------------------------------------------------------------------

std::vector<MwPath*> MwCalculation::projectPaths() const {
  // The paths in list order, as GetPath(0), GetPath(1) ... give them, without a scan per path.
  std::vector<MwPath*> paths;
  for (const auto& entry : project->mwoList)
    if (auto* current = MwCast<MwPath, MwNormalPath, MwNormalSite>(entry.get())) paths.push_back(current);
  return paths;
}

void MwCalculation::calculateProject() {
  // The size of the list stands for the number of paths: counting them would take a walk over
  // every object, which on several threads is what the threads share out.
  const unsigned threads = ThreadsFor(project->mwoList.size());
  if (threads == 1) {
    project->Initialize();
    calculatePerformance();
  } else {
    for (const auto& current : project->linkList)
      if (current) current->Initialize();
    // Each thread clears the objects it takes and calculates its paths right after: no step reads
    // another path, so this is clearing every object first, and each object is fetched once.
    std::vector<MwMwo*> objects;
    objects.reserve(project->mwoList.size());
    for (const auto& entry : project->mwoList) objects.push_back(entry.get());
    calculateInParallel(objects, threads, &MwCalculation::doObject);
  }
  calculateUnavailability();
}

void MwCalculation::calculatePerformance() {
  if (path) {
    observer->PathNumber("1");
    observer->ObjectName(path->name());
    doPerformance();
    return;
  }
  const std::vector<MwPath*> paths = projectPaths();
  if (const unsigned threads = ThreadsFor(paths.size()); threads > 1) {
    calculateInParallel(paths, threads, &MwCalculation::doPerformanceOf);
    return;
  }
  int n = 0;
  for (MwPath* current : paths) {
    path = current;
    ++n;
    // The texts for an observer are made only when one listens.
    if (observer != &silent) {
      observer->PathNumber(number(n));
      observer->ObjectName(path->name());
    }
    doPerformance();
  }
  path = nullptr;
}

void MwCalculation::doPerformanceOf(MwPath* current) {
  path = current;
  doPerformance();
}

void MwCalculation::doObject(MwMwo* object) {
  if (auto* current = MwCast<MwPath, MwNormalPath, MwNormalSite>(object)) {
    current->Initialize();
    doPerformanceOf(current);
  } else if (object) {
    object->Initialize();
  }
}

void MwCalculation::doPerformance() {
  try {
    initializePerformanceData();
    if (projectData->considerSiteCoordinates) calculateDistances();
    calculateFrequencyBand();
    calculateWaveguideAttenuation();
    calculateBeamPath();
    if (projectData->reflectionAnalysisMode) calculateReflectionAnalysis();
    calculateGasAttenuation();
    calculateTotalAntennaGain();
    calculateSpaceAttenuation();
    calculateNetPathAttenuation();
    calculateElevationAngle();
    calculateRxInputLevel();
    calculateFlatFadingMargin();
    calculateMultipathFading();
    calculateRain();
    calculateFrequencyDiversity();
    calculateSpaceDiversity();
    calculateCombined2RxDiversity();
    calculateCombined4RxDiversity();
  } catch (const XMsg& error) {
    // Formula errors and warnings and the set-up texts end the path alike.
    LoggError(error.why());
  } catch (...) {
    LoggError(", unhandled error");
  }
  checkPathResults();
}

void MwCalculation::clearWorkingReferences() {
  environment = nullptr;
  bitError = nullptr;
  mttr = nullptr;
  system = nullptr;
  fade3 = fade6 = fade3b = fade6b = nullptr;
  normalPath = nullptr;
  planeReflectorPath = nullptr;
  backToBackPath = nullptr;
  siteA = siteB = nullptr;
  repeaterSite = nullptr;
  antennaA = antennaB = diversityAntennaA = diversityAntennaB = nullptr;
  feederA = feederB = diversityFeederA = diversityFeederB = nullptr;
  geo = nullptr;
  att = nullptr;
  unavail = unavail2 = nullptr;
  reflector = nullptr;
  repeaterAntennaA = repeaterAntennaB = nullptr;
  geoA = geoB = nullptr;
  attA = attB = nullptr;
  unavailA = unavailB = unavailA2 = unavailB2 = nullptr;
  fadeA3 = fadeB3 = fadeA6 = fadeB6 = nullptr;
  fadeA3b = fadeB3b = fadeA6b = fadeB6b = nullptr;
  nearFarParameter = 0.0;
}

void MwCalculation::initializePerformanceData() {
  clearWorkingReferences();
  environment = &projectData->environment;
  bitError = &projectData->bitError;
  mttr = &projectData->mttr;

  siteA = MwCast<MwNormalSite>(names->GetSite(path->siteAName));
  siteB = MwCast<MwNormalSite>(names->GetSite(path->siteBName));
  if (!siteA || !siteB) throw XMsg("Incomplete path");

  system = &path->system;
  fade3 = &path->fade3;
  fade6 = &path->fade6;
  fade3b = &path->fade3b;
  fade6b = &path->fade6b;
  antennaA = &path->antennaA;
  antennaB = &path->antennaB;
  diversityAntennaA = &path->diversityAntennaA;
  diversityAntennaB = &path->diversityAntennaB;
  feederA = &path->feederA;
  feederB = &path->feederB;
  diversityFeederA = &path->diversityFeederA;
  diversityFeederB = &path->diversityFeederB;
  geo = &path->geo;
  att = &path->att;
  unavail = &path->unavail;
  unavail2 = &path->unavail2;

  if ((normalPath = MwCast<MwNormalPath>(path))) return;
  auto* repeater = dynamic_cast<MwRepeaterPath*>(path);
  planeReflectorPath = dynamic_cast<MwPlaneReflectorPath*>(path);
  backToBackPath = dynamic_cast<MwBackToBackPath*>(path);
  if (!repeater || !(planeReflectorPath || backToBackPath))
    throw XMsg("Not an allowed MWO i performance engine");

  repeaterSite = dynamic_cast<MwPassiveRepeaterSite*>(names->GetSite(repeater->repeaterSiteName));
  if (!repeaterSite) throw XMsg("Must have a passive site!");
  if (planeReflectorPath) {
    reflector = &planeReflectorPath->reflector;
  } else {
    repeaterAntennaA = &backToBackPath->repeaterAntennaA;
    repeaterAntennaB = &backToBackPath->repeaterAntennaB;
  }
  geoA = &repeater->geoA;
  geoB = &repeater->geoB;
  attA = &repeater->attA;
  attB = &repeater->attB;
  unavailA = &repeater->unavailA;
  unavailB = &repeater->unavailB;
  unavailA2 = &repeater->unavailA2;
  unavailB2 = &repeater->unavailB2;
  fadeA3 = &repeater->fadeA3;
  fadeB3 = &repeater->fadeB3;
  fadeA6 = &repeater->fadeA6;
  fadeB6 = &repeater->fadeB6;
  fadeA3b = &repeater->fadeA3b;
  fadeB3b = &repeater->fadeB3b;
  fadeA6b = &repeater->fadeA6b;
  fadeB6b = &repeater->fadeB6b;
}

double MwCalculation::deltaGainA() const {
  return std::fabs(antennaA->gain - diversityAntennaA->gain - feederA->attenuation +
                   diversityFeederA->attenuation);
}

double MwCalculation::deltaGainB() const {
  return std::fabs(antennaB->gain - diversityAntennaB->gain - feederB->attenuation +
                   diversityFeederB->attenuation);
}

double MwCalculation::repeaterHeightA() const {
  return reflector ? reflector->height : repeaterAntennaA->height;
}

double MwCalculation::repeaterHeightB() const {
  return reflector ? reflector->height : repeaterAntennaB->height;
}

// --- link phase ------------------------------------------------------------------------------

void MwCalculation::calculateUnavailability() {
  if (link) {
    observer->ObjectName(link->name());
    observer->LinkNumber("1");
    doUnavailability();
    return;
  }
  // The links as GetLink(0), GetLink(1) ... give them, up to the first empty entry; their work
  // grows with their paths.
  std::vector<MwLink*> links;
  std::size_t members = 0;
  for (unsigned i = 0; MwLink* current = project->GetLink(i); ++i) {
    links.push_back(current);
    members += current->pathNames.size();
  }
  if (const unsigned threads = ThreadsFor(members); threads > 1) {
    calculateInParallel(links, threads, &MwCalculation::doNamedUnavailability);
    return;
  }
  for (std::size_t i = 0; i < links.size(); ++i) {
    link = links[i];
    observer->ObjectName(link->name());
    observer->LinkNumber(number(int(i) + 1));
    doUnavailability();
  }
  link = nullptr;
}

void MwCalculation::doNamedUnavailability(MwLink* current) {
  link = current;
  link->name();
  doUnavailability();
}

void MwCalculation::doUnavailability() {
  try {
    initializeUnavailabilityData();
    calculateSumOfPaths();
    calculateLinkData();
    calculateGrade();
  } catch (const FFormula::FXError& error) {
    LoggError(error.why());
  } catch (const XMsg& message) {
    // In the link phase the length warnings of the objectives and the set-up texts are warnings;
    // either way the link's steps after it did not run.
    _failed.insert(link);
    LoggWarning(message.why());
  } catch (...) {
    LoggError(", unhandled error");
  }
  checkLinkResults();
}
