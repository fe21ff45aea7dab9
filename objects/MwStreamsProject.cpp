// Stream bodies of the project, its parameter records and the links; the registry of the model.
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "objects/MwStreams.h"

namespace {

// The C library's decimal conversion of the leading digits, as old files need it for the first
// table number, without its undefined overflow: larger values stop at the int32 limits.
std::int32_t leadingInteger(const std::string& text) {
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  return std::int32_t(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

template <class... T>
StreamRegistry registryOf() {
  StreamRegistry registry;
  (registry.Add(StreamClassOf<T>()), ...);
  return registry;
}

}  // namespace

const StreamRegistry& ModelStreamClasses() {
  static const StreamRegistry registry =
      registryOf<MwMwo, MwProject, MwProjectData, MwEnvironment, MwBitError, MwMeanTimeToRepair, MwPosition,
                 MwDatum, MwCoordinate, MwTransverseMercator, MwSite, MwNormalSite, MwPassiveRepeaterSite,
                 MwBackToBackSite, MwPlaneReflectorSite, MwPath, MwNormalPath, MwRepeaterPath,
                 MwBackToBackPath, MwPlaneReflectorPath, MwSystem, MwTx, MwRx, MwFrequency,
                 MwSelectiveProbability, MwFailureRate, MwAntenna, MwPlaneReflector, MwRadiationPattern,
                 MwRadiationPatternSample, MwFeeder, MwGeographical, MwGrazingAngle, MwProfileAnalysis,
                 MwAttenuation, MwUnavailability, MwFadingMargins, MwMultipath, MwDiversity, MwLink,
                 MwLinkData, MwPlanningObjectives, MwEquipmentList, MwPreferences, FSampleList, FSample,
                 FSampleObject, FTerrainType, FTerrainTypeList, FReflectionAnalysisDataList,
                 FReflectionAnalysisData, FReflectionArea, FReflectionPoint, FAntennaDiscrimination>();
  return registry;
}

// --- MwMwo -----------------------------------------------------------------------------------

void StreamTraits<MwMwo>::Write(ObjectWriter& out, const MwMwo& mwo) { out.WriteString(mwo.storedName()); }

void StreamTraits<MwMwo>::Read(ObjectReader& in, MwMwo& mwo, std::int32_t) {
  mwo.name(in.ReadString("a name"));
}

// --- MwProject -------------------------------------------------------------------------------

void StreamTraits<MwProject>::Write(ObjectWriter& out, const MwProject& project) {
  writeBase<MwMwo>(out, project);
  writeRef(out, project.projectData);
  writeRef(out, project.layoutCentre);
  out.WriteF64(project.reservedValue);
  out.WriteI32(project.unnamedSiteCounter);
  out.WriteI32(project.layoutScale);
  out.WriteF64(project.cLon);
  out.WriteF64(project.cLat);
  out.WriteCount(project.mwoList.size());
  for (const auto& mwo : project.mwoList) writePtr(out, mwo.get());
  out.WriteCount(project.linkList.size());
  for (const auto& link : project.linkList) writePtr(out, link.get());
}

void StreamTraits<MwProject>::Read(ObjectReader& in, MwProject& project, std::int32_t version) {
  if (version >= 3) readBase<MwMwo>(in, project);
  readRef(in, project.projectData);
  if (version <= 3) {
    skipRef<MwCoordinate>(in);
    project.layoutCentre = MwPosition();
  } else {
    readRef(in, project.layoutCentre);
  }
  project.reservedValue = in.ReadF64();
  project.unnamedSiteCounter = version >= 2 ? in.ReadI32() : 0;
  project.layoutScale = version >= 5 ? in.ReadI32() : 50000;
  project.versionRead = version == 6 ? in.ReadI32() : version;
  project.cLon = version >= 8 ? in.ReadF64() : 0.0;
  project.cLat = version >= 8 ? in.ReadF64() : 0.0;

  // Appended as they are: no undo records, no renaming, no duplicate test.
  const char* const invalidMwo = "Invalid radio link object found";
  const std::size_t objects = in.ReadCount("radio link objects");
  for (std::size_t i = 0; i < objects; ++i) {
    auto mwo = readOwnedPtrOf<MwMwo, MwSite, MwPath>(in, invalidMwo);
    if (!mwo) in.Fail(invalidMwo);
    project.mwoList.push_back(std::move(mwo));
  }
  const std::size_t links = in.ReadCount("links");
  for (std::size_t i = 0; i < links; ++i) {
    auto link = readOwnedPtr<MwLink>(in);
    if (!link) in.Fail("Invalid link found");
    project.linkList.push_back(std::move(link));
  }

  project.Update();
  // A project read from a file starts without undo history, so the objects that the clean-up
  // removed cannot come back.
  project.undoList.clear();
  project.undoCounter = 0;
  project.undoPosition = 0;
}

// --- project parameters ----------------------------------------------------------------------

void StreamTraits<MwProjectData>::Write(ObjectWriter& out, const MwProjectData& data) {
  out.WriteString(data.projectName);
  out.WriteString(data.signature);
  out.WriteString(data.revision);
  out.WriteI32(data.firstTableNumber);
  writeRef(out, data.environment);
  writeRef(out, data.bitError);
  writeRef(out, data.mttr);
  out.WriteDate(data.calculationDate);
  out.WriteString(data.history);
  out.WriteF64(data.unavailabilityAllowance);
  out.WriteI32(data.generateReturnPath);
  out.WriteI32(data.considerSiteCoordinates);
  out.WriteI32(data.reflectionAnalysisMode);
}

void StreamTraits<MwProjectData>::Read(ObjectReader& in, MwProjectData& data, std::int32_t version) {
  data.projectName = in.ReadString();
  data.signature = in.ReadString();
  data.revision = in.ReadString();
  data.firstTableNumber = version <= 3 ? leadingInteger(in.ReadString()) : in.ReadI32();
  readRef(in, data.environment);
  readRef(in, data.bitError);
  readRef(in, data.mttr);
  data.calculationDate = version >= 2 ? in.ReadDate() : Date::Today();
  data.history = version >= 3 ? in.ReadString() : std::string();
  data.unavailabilityAllowance = version >= 5 ? in.ReadF64() : 80.0;
  data.generateReturnPath = version >= 6 ? in.ReadI32() : 0;
  data.considerSiteCoordinates = version >= 7 ? in.ReadI32() : 0;
  data.reflectionAnalysisMode = version >= 7 ? in.ReadI32() : 1;
}

void StreamTraits<MwEnvironment>::Write(ObjectWriter& out, const MwEnvironment& e) {
  for (double v :
       {e.rainIntensity, e.waterVapourDensity, e.lowestTemperature, e.refractivityGradient, e.airPressure})
    out.WriteF64(v);
}

void StreamTraits<MwEnvironment>::Read(ObjectReader& in, MwEnvironment& e, std::int32_t version) {
  for (double* v : {&e.rainIntensity, &e.waterVapourDensity, &e.lowestTemperature, &e.refractivityGradient})
    *v = in.ReadF64();
  e.airPressure = version >= 2 ? in.ReadF64() : 1013.0;
}

void StreamTraits<MwBitError>::Write(ObjectWriter& out, const MwBitError& b) {
  out.WriteF64(b.highBer);
  out.WriteF64(b.lowBer);
}

void StreamTraits<MwBitError>::Read(ObjectReader& in, MwBitError& b, std::int32_t) {
  b.highBer = in.ReadF64();
  b.lowBer = in.ReadF64();
}

void StreamTraits<MwMeanTimeToRepair>::Write(ObjectWriter& out, const MwMeanTimeToRepair& m) {
  out.WriteF64(m.mttrSwitching);
  out.WriteF64(m.mttrEquipment);
}

void StreamTraits<MwMeanTimeToRepair>::Read(ObjectReader& in, MwMeanTimeToRepair& m, std::int32_t) {
  m.mttrSwitching = in.ReadF64();
  m.mttrEquipment = in.ReadF64();
}

void StreamTraits<MwPlanningObjectives>::Write(ObjectWriter& out, const MwPlanningObjectives& o) {
  for (double v : {o.highBerObjective, o.lowBerObjective, o.rberObjective, o.unavailabilityObjective})
    out.WriteF64(v);
}

void StreamTraits<MwPlanningObjectives>::Read(ObjectReader& in, MwPlanningObjectives& o, std::int32_t) {
  for (double* v : {&o.highBerObjective, &o.lowBerObjective, &o.rberObjective, &o.unavailabilityObjective})
    *v = in.ReadF64();
}

void StreamTraits<MwPreferences>::Write(ObjectWriter& out, const MwPreferences& p) {
  out.WriteBool32(p.preferenceFlag);
  out.WriteString(p.companyName);
  out.WriteString(p.equipmentFile);
  out.WriteI32(p.generateAsciiReports);
  out.WriteI32(p.useDefaultPath);
  out.WriteI32(p.pathLineWidth);
  out.WriteI32(p.linkLineWidth);
}

void StreamTraits<MwPreferences>::Read(ObjectReader& in, MwPreferences& p, std::int32_t version) {
  p.preferenceFlag = in.ReadBool32();
  p.companyName = in.ReadString();
  p.equipmentFile = in.ReadString();
  p.generateAsciiReports = version >= 2 ? in.ReadI32() : 0;
  p.useDefaultPath = version >= 3 ? in.ReadI32() : 0;
  p.pathLineWidth = version >= 4 ? in.ReadI32() : 1;
  p.linkLineWidth = version >= 4 ? in.ReadI32() : 8;
}

// --- links -----------------------------------------------------------------------------------

void StreamTraits<MwLink>::Write(ObjectWriter& out, const MwLink& link) {
  writeBase<MwMwo>(out, link);
  writeRef(out, link.linkData);
  out.WriteString(link.terminalAName);
  out.WriteString(link.terminalBName);
  out.WriteCount(link.pathNames.size());
  for (const std::string& member : link.pathNames) out.WriteString(member);
}

void StreamTraits<MwLink>::Read(ObjectReader& in, MwLink& link, std::int32_t version) {
  if (version >= 4) readBase<MwMwo>(in, link);
  readRef(in, link.linkData);
  if (version <= 2) {
    for (int end = 0; end < 2; ++end) {
      MwSite* discarded = nullptr;
      readPtr(in, discarded);
    }
  }
  if (version == 1) in.SkipI32(1);
  if (version <= 4) {
    // Old links hold their paths: adding them rebuilds the terminals and the member names.
    const MwLink defaults;
    link.terminalAName = defaults.terminalAName;
    link.terminalBName = defaults.terminalBName;
    const std::size_t members = in.ReadCount("link members");
    for (std::size_t i = 0; i < members; ++i) {
      MwPath* path = nullptr;
      readPtr(in, path);
      if (!path) in.Fail("Invalid path found");
      in.ChargeCopy(path->siteAName.size() + path->siteBName.size());
      link.Add(path);
    }
    return;
  }
  link.terminalAName = in.ReadString();
  link.terminalBName = in.ReadString();
  const std::size_t members = in.ReadCount("link members", 4);
  for (std::size_t i = 0; i < members; ++i) link.pathNames.push_back(in.ReadString());
  if (version <= 6) in.SkipI32(2);
}

void StreamTraits<MwLinkData>::Write(ObjectWriter& out, const MwLinkData& d) {
  for (double v : {d.unavailability, d.totalLength, d.residualBerSum, d.spareResult, d.rainUnavailability,
                   d.outageHighBer, d.outageLowBer})
    out.WriteF64(v);
  for (std::int32_t flag : {d.unavailCalculate, d.unavailNone, d.unavailFixed, d.highGrade, d.mediumGrade1250,
                            d.mediumGradeClass1, d.mediumGradeClass2, d.mediumGradeClass3,
                            d.mediumGradeClass4, d.localGrade, d.nonItuObjectives})
    out.WriteI32(flag);
  writeRef(out, d.objectives);
  out.WriteI32(d.mediumGradeByDistance);
  for (double v :
       {d.spareResultReturn, d.rainUnavailabilityReturn, d.outageHighBerReturn, d.outageLowBerReturn})
    out.WriteF64(v);
}

void StreamTraits<MwLinkData>::Read(ObjectReader& in, MwLinkData& d, std::int32_t version) {
  for (double* v : {&d.unavailability, &d.totalLength, &d.residualBerSum, &d.spareResult,
                    &d.rainUnavailability, &d.outageHighBer, &d.outageLowBer})
    *v = in.ReadF64();
  if (version <= 4) in.SkipF64(2);
  if (version == 1) in.SkipF64(1);
  for (std::int32_t* flag : {&d.unavailCalculate, &d.unavailNone, &d.unavailFixed, &d.highGrade,
                             &d.mediumGrade1250, &d.mediumGradeClass1, &d.mediumGradeClass2,
                             &d.mediumGradeClass3, &d.mediumGradeClass4, &d.localGrade, &d.nonItuObjectives})
    *flag = in.ReadI32();
  readRef(in, d.objectives);
  d.mediumGradeByDistance = version >= 3 ? in.ReadI32() : 0;
  const std::initializer_list<double*> returnValues = {&d.spareResultReturn, &d.rainUnavailabilityReturn,
                                                       &d.outageHighBerReturn, &d.outageLowBerReturn};
  if (version <= 4) {
    if (version == 4) in.SkipF64(2);
    for (double* v : returnValues) *v = 0.0;
    return;
  }
  for (double* v : returnValues) *v = in.ReadF64();
}
