#pragma once
// Test support: every persistent field of the model, visited in one place, so that a project can
// be filled with a distinct value in every field and two projects compared field by field.
// Lists are filled by the builders at the end and compared element by element.
#include <cinttypes>
#include <cstdio>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "objects/MwEquipmentList.h"
#include "objects/MwPreferences.h"
#include "objects/MwProject.h"
#include "platform/Date.h"

namespace samples {

// Visitors: operator()(label, field) for double, int32, uint32, bool, string and Date fields;
// terrain(label, type) for a terrain class (0..9); name(label, mwo) for an object's stored name;
// record(label, fn) around a nested record; list(label, elements, fn) over a list.

#define SD_F(field) v(#field, o.field)
#define SD_R(field) v.record(#field, [&] { Fields(v, o.field); })

template <class V>
void Fields(V& v, FTerrainType& o) {
  v.terrain("type", o.type);
}

template <class V>
void Fields(V& v, MwDatum& o) {
  SD_F(semiMajorAxis), SD_F(inverseFlattening), SD_F(datumName);
}

template <class V>
void Fields(V& v, MwPosition& o) {
  SD_F(latitude), SD_F(longitude);
  SD_R(datum);
}

template <class V>
void Fields(V& v, MwSite& o) {
  v.name("name", o);
  SD_F(altitude);
  SD_R(position);
  SD_R(terrainType);
}

template <class V>
void Fields(V& v, MwRadiationPattern& o) {
  v.list("samples", o.samples(),
         [&](MwRadiationPatternSample& s) { v("angle", s.angle), v("value", s.value); });
}

template <class V>
void Fields(V& v, MwAntenna& o) {
  SD_F(typeName), SD_F(description), SD_F(height), SD_F(gain), SD_F(diameter), SD_F(beamwidth), SD_F(result2);
  SD_R(pattern1);
  SD_R(pattern2);
  if (auto* r = dynamic_cast<MwPlaneReflector*>(&o))
    v("projectionAngle", r->projectionAngle), v("area", r->area), v("largestSide", r->largestSide);
}

template <class V>
void Fields(V& v, MwFeeder& o) {
  SD_F(typeName), SD_F(description), SD_F(attenuation), SD_F(lossPer100m), SD_F(length), SD_F(usedLength);
  SD_F(lengthGiven), SD_F(antennaMounted), SD_F(heightPlus10);
}

template <class V>
void Fields(V& v, MwFrequency& o) {
  SD_F(frequency), SD_F(frequency2), SD_F(bandFrequency);
}

template <class V>
void Fields(V& v, MwSelectiveProbability& o) {
  SD_F(referenceDelay), SD_F(signatureWidthHighBer), SD_F(signatureWidthLowBer), SD_F(notchDepthHighBer),
      SD_F(notchDepthLowBer);
}

template <class V>
void Fields(V& v, MwFailureRate& o) {
  SD_F(txModulator), SD_F(rxDemodulator), SD_F(powerSupply), SD_F(branching), SD_F(txSwitchUnprotected),
      SD_F(rxSwitchUnprotected), SD_F(txSwitchDuplicated), SD_F(rxSwitchDuplicated), SD_F(unprotectedUnits);
}

template <class V>
void Fields(V& v, MwTx& o) {
  SD_F(outputPowerA), SD_F(outputPowerB);
}

template <class V>
void Fields(V& v, MwRx& o) {
  SD_F(thresholdHighBer), SD_F(highBerCir), SD_F(thresholdLowBer), SD_F(lowBerCir), SD_F(highBerCirInfinite),
      SD_F(lowBerCirInfinite);
}

template <class V>
void Fields(V& v, MwSystem& o) {
  SD_F(typeName), SD_F(description), SD_F(capacity), SD_F(failureRatesGiven), SD_F(branchingAttenuation);
  SD_F(thresholdDegradationA), SD_F(thresholdDegradationB), SD_F(residualBer), SD_F(diversitySpacingA),
      SD_F(diversitySpacingB);
  SD_R(frequency);
  SD_R(selectiveProbability);
  SD_F(config1plus0), SD_F(configFrequencyDiversity), SD_F(configSpaceDiversity), SD_F(configStandby),
      SD_F(configCombined2Rx), SD_F(configCombined4Rx);
  SD_R(failureRate);
  SD_R(tx);
  SD_R(rx);
}

template <class V>
void Fields(V& v, MwProfileAnalysis& o) {
  SD_F(clearance1), SD_F(clearance2), SD_F(kFactor1), SD_F(kFactor2), SD_F(analysisResult);
}

template <class V>
void Fields(V& v, FSampleList& o) {
  v.list("samples", o.samples, [&](FSample& s) {
    v("distance", s.distance), v("height", s.height), v.terrain("terrain", s.terrainType.type);
  });
  v.list("objects", o.objects, [&](FSampleObject& s) {
    v("distance", s.distance), v("height", s.height), v.terrain("terrain", s.terrainType.type);
    v("width", s.width), v("objectHeight", s.objectHeight), v("single", s.single);
  });
}

template <class V>
void Fields(V& v, MwGrazingAngle& o) {
  SD_F(value), SD_F(fixedValue), SD_F(mode);
  SD_R(profile);
  SD_R(profileAnalysis);
}

template <class V>
void Fields(V& v, MwGeographical& o) {
  SD_F(distance), SD_F(beamPathLength), SD_F(inlandPath), SD_F(coastalLargeWater), SD_F(coastalMediumWater),
      SD_F(coastalUncertainWater), SD_F(inlandManyLakes);
  SD_F(terrainNotKnown), SD_F(terrainPlains), SD_F(terrainHills), SD_F(terrainMountains),
      SD_F(elevationAngle), SD_F(pathInclination), SD_F(meanAltitude);
  SD_R(grazingAngle);
}

template <class V>
void Fields(V& v, MwAttenuation& o) {
  SD_F(totalAntennaGain), SD_F(repeaterGain), SD_F(additionalAttenuationA), SD_F(additionalAttenuationB),
      SD_F(additionalAttenuation), SD_F(waveguideAttenuation), SD_F(freeSpaceAttenuation);
  SD_F(gasAttenuation), SD_F(netPathAttenuation), SD_F(netPathAttenuationReturn), SD_F(rxInputLevel),
      SD_F(rxInputLevelReturn);
}

template <class V>
void Fields(V& v, MwUnavailability& o) {
  SD_F(rainHighBer), SD_F(rainLowBer), SD_F(rainDifference), SD_F(rainRaw);
}

template <class V>
void Fields(V& v, MwMultipath& o) {
  SD_F(flat), SD_F(selective), SD_F(spaceDiversityFlat), SD_F(frequencyDiversityFlat), SD_F(combinedFlat),
      SD_F(spaceDiversitySelective), SD_F(frequencyDiversitySelective), SD_F(combinedSelective);
}

template <class V>
void Fields(V& v, MwFadingMargins& o) {
  SD_F(flatFadingMargin);
  SD_R(multipath);
}

template <class V>
void Fields(V& v, FAntennaDiscrimination& o) {
  SD_F(angle), SD_F(discrimination);
}

template <class V>
void Fields(V& v, FReflectionPoint& o) {
  SD_F(distance), SD_F(height);
  SD_R(discriminationA);
  SD_R(discriminationB);
}

template <class V>
void Fields(V& v, FReflectionArea& o) {
  SD_R(reflectionPoint);
  SD_R(areaStart);
  SD_R(areaEnd);
  SD_F(waveDifferenceFactor), SD_F(waveDifferenceFactor2), SD_F(optimumSpaceA), SD_F(optimumSpaceB),
      SD_F(effectivenessA), SD_F(effectivenessB), SD_F(shielded), SD_F(areaOpen);
}

template <class V>
void Fields(V& v, FReflectionAnalysisData& o) {
  SD_F(kFactor), SD_F(criticalDistance), SD_F(fresnelRadius), SD_F(fresnelMargin), SD_F(lineOfSight),
      SD_F(text);
  v.list("areas", o.areas, [&](FReflectionArea& a) { Fields(v, a); });
}

template <class V>
void Fields(V& v, FReflectionAnalysisDataList& o) {
  v.list("entries", o.entries, [&](FReflectionAnalysisData& d) { Fields(v, d); });
}

template <class V>
void Fields(V& v, MwPath& o) {
  v.name("name", o);
  SD_F(siteAName), SD_F(siteBName);
  SD_R(system);
  SD_R(antennaA);
  SD_R(antennaB);
  SD_R(diversityAntennaA);
  SD_R(diversityAntennaB);
  SD_R(feederA);
  SD_R(feederB);
  SD_R(diversityFeederA);
  SD_R(diversityFeederB);
  SD_R(geo);
  SD_R(att);
  SD_R(unavail);
  SD_R(unavail2);
  SD_R(fade3);
  SD_R(fade6);
  SD_R(fade3b);
  SD_R(fade6b);
  SD_F(polarizationVertical), SD_F(polarizationHorizontal);
  SD_R(reflectionAnalysis);
  if (auto* r = dynamic_cast<MwRepeaterPath*>(&o)) {
    v("repeaterSiteName", r->repeaterSiteName);
    for (auto* g : {&r->geoA, &r->geoB}) v.record("geo", [&] { Fields(v, *g); });
    for (auto* a : {&r->attA, &r->attB}) v.record("att", [&] { Fields(v, *a); });
    for (auto* u : {&r->unavailA, &r->unavailB, &r->unavailA2, &r->unavailB2})
      v.record("unavail", [&] { Fields(v, *u); });
    for (auto* f :
         {&r->fadeA3, &r->fadeB3, &r->fadeA6, &r->fadeB6, &r->fadeA3b, &r->fadeB3b, &r->fadeA6b, &r->fadeB6b})
      v.record("fade", [&] { Fields(v, *f); });
    v.record("reflectionAnalysisB", [&] { Fields(v, r->reflectionAnalysisB); });
  }
  if (auto* b = dynamic_cast<MwBackToBackPath*>(&o)) {
    v.record("repeaterAntennaA", [&] { Fields(v, b->repeaterAntennaA); });
    v.record("repeaterAntennaB", [&] { Fields(v, b->repeaterAntennaB); });
    v("polarizationVerticalA", b->polarizationVerticalA),
        v("polarizationHorizontalA", b->polarizationHorizontalA);
    v("polarizationVerticalB", b->polarizationVerticalB),
        v("polarizationHorizontalB", b->polarizationHorizontalB);
  }
  if (auto* p = dynamic_cast<MwPlaneReflectorPath*>(&o))
    v.record("reflector", [&] { Fields(v, p->reflector); });
}

template <class V>
void Fields(V& v, MwPlanningObjectives& o) {
  SD_F(highBerObjective), SD_F(lowBerObjective), SD_F(rberObjective), SD_F(unavailabilityObjective);
}

template <class V>
void Fields(V& v, MwLinkData& o) {
  SD_F(unavailability), SD_F(totalLength), SD_F(residualBerSum), SD_F(spareResult), SD_F(spareResultReturn),
      SD_F(rainUnavailability), SD_F(rainUnavailabilityReturn);
  SD_F(outageHighBer), SD_F(outageLowBer), SD_F(outageHighBerReturn), SD_F(outageLowBerReturn);
  SD_F(unavailCalculate), SD_F(unavailNone), SD_F(unavailFixed), SD_F(highGrade), SD_F(mediumGrade1250),
      SD_F(mediumGradeClass1), SD_F(mediumGradeClass2), SD_F(mediumGradeClass3);
  SD_F(mediumGradeClass4), SD_F(localGrade), SD_F(nonItuObjectives), SD_F(mediumGradeByDistance);
  SD_R(objectives);
}

template <class V>
void Fields(V& v, MwLink& o) {
  v.name("name", o);
  v.list("pathNames", o.pathNames, [&](std::string& s) { v("member", s); });
  SD_R(linkData);
  SD_F(terminalAName), SD_F(terminalBName);
}

template <class V>
void Fields(V& v, MwEnvironment& o) {
  SD_F(rainIntensity), SD_F(waterVapourDensity), SD_F(lowestTemperature), SD_F(airPressure),
      SD_F(refractivityGradient);
}

template <class V>
void Fields(V& v, MwProjectData& o) {
  SD_F(projectName), SD_F(signature), SD_F(revision), SD_F(firstTableNumber);
  SD_R(environment);
  v.record("bitError", [&] { v("highBer", o.bitError.highBer), v("lowBer", o.bitError.lowBer); });
  v.record("mttr",
           [&] { v("mttrSwitching", o.mttr.mttrSwitching), v("mttrEquipment", o.mttr.mttrEquipment); });
  SD_F(unavailabilityAllowance), SD_F(calculationDate), SD_F(history), SD_F(generateReturnPath),
      SD_F(considerSiteCoordinates), SD_F(reflectionAnalysisMode);
}

// A list element of a project or the equipment database, by its class.
template <class V>
void Fields(V& v, MwMwo& o) {
  v.kind(typeid(o).name());
  if (auto* s = dynamic_cast<MwSite*>(&o)) return Fields(v, *s);
  if (auto* p = dynamic_cast<MwPath*>(&o)) return Fields(v, *p);
  if (auto* a = dynamic_cast<MwAntenna*>(&o)) return Fields(v, *a);
  if (auto* f = dynamic_cast<MwFeeder*>(&o)) return Fields(v, *f);
  if (auto* s = dynamic_cast<MwSystem*>(&o)) return Fields(v, *s);
}

template <class V>
void Fields(V& v, MwProject& o) {
  v.name("name", o);
  SD_R(projectData);
  SD_R(layoutCentre);
  SD_F(cLon), SD_F(cLat), SD_F(reservedValue), SD_F(layoutScale), SD_F(unnamedSiteCounter);
  v.list("mwoList", o.mwoList, [&](MwMwo& m) { Fields(v, m); });
  v.list("linkList", o.linkList, [&](MwLink& l) { Fields(v, l); });
}

template <class V>
void Fields(V& v, MwEquipmentList& o) {
  v.list("items", o.items(), [&](MwMwo& m) { Fields(v, m); });
}

template <class V>
void Fields(V& v, MwPreferences& o) {
  SD_F(preferenceFlag), SD_F(companyName), SD_F(equipmentFile), SD_F(generateAsciiReports),
      SD_F(useDefaultPath), SD_F(pathLineWidth), SD_F(linkLineWidth);
}

#undef SD_F
#undef SD_R

// Gives every field visited a value of its own; lists are left to the builders.
class Filler {
 public:
  void operator()(const char*, double& x) { x = ++_n + 0.25; }
  void operator()(const char*, std::int32_t& x) { x = ++_n; }
  void operator()(const char*, std::uint32_t& x) { x = std::uint32_t(++_n); }
  void operator()(const char*, bool& x) { x = ++_n % 2 == 0; }
  void operator()(const char*, std::string& x) { x = "text " + std::to_string(++_n) + " øæ"; }
  void operator()(const char*, Date& x) { x = Date::FromDayNumber(10000 + ++_n); }
  void terrain(const char*, std::int32_t& type) { type = ++_n % 10; }
  void name(const char*, MwMwo& mwo) { mwo.name("name " + std::to_string(++_n)); }
  template <class Fn>
  void record(const char*, Fn fn) {
    fn();
  }
  template <class List, class Fn>
  void list(const char*, List&, Fn) {}
  void kind(const char*) {}

 private:
  int _n = 0;
};

// Every field as a line "record.field = value".
class Dumper {
 public:
  void operator()(const char* label, double x) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", x);
    line(label, text);
  }
  void operator()(const char* label, std::int32_t x) { line(label, std::to_string(x)); }
  void operator()(const char* label, std::uint32_t x) { line(label, std::to_string(x)); }
  void operator()(const char* label, bool x) { line(label, x ? "true" : "false"); }
  void operator()(const char* label, const std::string& x) { line(label, "'" + x + "'"); }
  void operator()(const char* label, const Date& x) { line(label, x.AsString()); }
  void terrain(const char* label, std::int32_t type) { (*this)(label, type); }
  void name(const char* label, MwMwo& mwo) { line(label, "'" + mwo.storedName() + "'"); }
  template <class Fn>
  void record(const char* label, Fn fn) {
    const std::size_t outer = _prefix.size();
    _prefix += std::string(label) + ".";
    fn();
    _prefix.resize(outer);
  }
  template <class List, class Fn>
  void list(const char* label, List& elements, Fn fn) {
    line(label, std::to_string(elements.size()) + " elements");
    int i = 0;
    for (auto& e : elements)
      record((std::string(label) + "[" + std::to_string(i++) + "]").c_str(), [&] { fn(deref(e)); });
  }
  void kind(const char* type) { line("class", type); }

  const std::vector<std::string>& lines() const { return _lines; }

 private:
  template <class T>
  static T& deref(std::unique_ptr<T>& p) {
    return *p;
  }
  template <class T>
  static T& deref(const std::unique_ptr<T>& p) {
    return *p;
  }
  template <class T>
  static T& deref(T& x) {
    return x;
  }
  void line(const char* label, const std::string& value) {
    _lines.push_back(_prefix + label + " = " + value);
  }

  std::string _prefix;
  std::vector<std::string> _lines;
};

template <class T>
std::vector<std::string> Dump(T& object) {
  Dumper d;
  Fields(d, object);
  return d.lines();
}

template <class T>
void Fill(T& object) {
  Filler f;
  Fields(f, object);
}

// --- builders ----------------------------------------------------------------------------------

inline void FillPattern(MwRadiationPattern& p, double first) {
  for (double a : {first + 2.0, first, first + 1.0}) p.Add(new MwRadiationPatternSample(a, -a * 1.5));
}

template <class A>
A FullAntenna(double first) {
  A a;
  Fill(a);
  FillPattern(a.pattern1, first);
  FillPattern(a.pattern2, first + 10.0);
  return a;
}

// A profile of `count` samples within `length` km with two obstacles that do not overlap.
inline void FillProfile(FSampleList& profile, double length, int count) {
  for (int i = 0; i < count; ++i)
    profile.Add(std::make_unique<FSample>(length * i / (count - 1), 100.0 + 7.25 * i, FTerrainType(i % 10)));
  profile.Add(std::make_unique<FSampleObject>(length * 0.25, 0.05, 12.5, true, FTerrainType(8)));
  profile.Add(std::make_unique<FSampleObject>(length * 0.5, 0.4, 18.25, false, FTerrainType(2)));
  profile.objects.back()->height = 3.5;  // not used by the model, but stored
}

inline void FillReflections(FReflectionAnalysisDataList& list, double k) {
  for (int entry = 0; entry < 2; ++entry) {
    FReflectionAnalysisData data;
    Fill(data);
    data.kFactor = k + entry;
    for (int area = 0; area < 2; ++area) {
      auto a = std::make_unique<FReflectionArea>();
      Fill(*a);
      a->areaStart.distance = 1.0 + 3.0 * area;
      a->areaEnd.distance = 2.0 + 3.0 * area;
      data.Add(std::move(a));
    }
    list.Add(data);
  }
}

template <class P>
void FillPath(P& path, const std::string& a, const std::string& b, bool diversity) {
  Fill(path);
  path.system.configSpaceDiversity = diversity ? 1 : 0;
  path.system.configCombined2Rx = 0;
  path.system.configCombined4Rx = 0;
  path.antennaA = FullAntenna<MwAntenna>(1.0);
  path.antennaB = FullAntenna<MwAntenna>(2.0);
  path.diversityAntennaA = FullAntenna<MwAntenna>(3.0);
  path.diversityAntennaB = FullAntenna<MwAntenna>(4.0);
  if (!diversity) {
    path.diversityAntennaA = MwAntenna();
    path.diversityAntennaB = MwAntenna();
    path.diversityFeederA = MwFeeder();
    path.diversityFeederB = MwFeeder();
  }
  path.siteAName = a;
  path.siteBName = b;
  path.geo.distance = 40.0;
  FillProfile(path.geo.grazingAngle.profile, 40.0, 12);
  FillReflections(path.reflectionAnalysis, 0.5);
}

// Every class of a project with a value of its own in every field: three site classes, the three
// path classes with and without diversity, and a link.
inline std::unique_ptr<MwProject> FullProject() {
  auto project = std::make_unique<MwProject>();
  Fill(*project);
  const char* names[] = {"Oslo", "Bergen", "Hamar", "R1", "R2"};
  for (int i = 0; i < 5; ++i) {
    std::unique_ptr<MwSite> site;
    if (i < 3)
      site = std::make_unique<MwNormalSite>();
    else if (i == 3)
      site = std::make_unique<MwBackToBackSite>();
    else
      site = std::make_unique<MwPlaneReflectorSite>();
    Fill(*site);
    site->name(names[i]);
    project->mwoList.push_back(std::move(site));
  }
  auto normal = std::make_unique<MwNormalPath>();
  FillPath(*normal, "Oslo", "Bergen", true);
  auto plain = std::make_unique<MwNormalPath>();
  FillPath(*plain, "Bergen", "Hamar", false);
  auto backToBack = std::make_unique<MwBackToBackPath>();
  FillPath(*backToBack, "Hamar", "Oslo", true);
  backToBack->repeaterSiteName = "R1";
  backToBack->repeaterAntennaA = FullAntenna<MwAntenna>(5.0);
  backToBack->repeaterAntennaB = FullAntenna<MwAntenna>(6.0);
  auto reflector = std::make_unique<MwPlaneReflectorPath>();
  FillPath(*reflector, "Oslo", "Bergen", false);
  reflector->repeaterSiteName = "R2";
  reflector->reflector = FullAntenna<MwPlaneReflector>(7.0);
  for (MwRepeaterPath* r :
       {static_cast<MwRepeaterPath*>(backToBack.get()), static_cast<MwRepeaterPath*>(reflector.get())}) {
    r->geoA.distance = 20.0;
    r->geoB.distance = 25.0;
    FillProfile(r->geoA.grazingAngle.profile, 20.0, 8);
    FillProfile(r->geoB.grazingAngle.profile, 25.0, 9);
    FillReflections(r->reflectionAnalysisB, 1.5);
  }

  auto link = std::make_unique<MwLink>();
  Fill(*link);
  link->Flush();
  link->Add(normal.get());
  link->Add(plain.get());
  for (auto* path : std::initializer_list<MwPath*>{normal.release(), plain.release(), backToBack.release(),
                                                   reflector.release()})
    project->mwoList.emplace_back(path);
  project->linkList.push_back(std::move(link));
  return project;
}

// Every class of a project again, with lists of one or two elements: small enough to try every
// prefix and byte of its file.
inline std::unique_ptr<MwProject> CompactProject() {
  auto project = std::make_unique<MwProject>();
  Fill(*project);
  project->mwoList.push_back(std::make_unique<MwNormalSite>("A"));
  project->mwoList.push_back(std::make_unique<MwNormalSite>("B"));
  project->mwoList.push_back(std::make_unique<MwBackToBackSite>("R1"));
  project->mwoList.push_back(std::make_unique<MwPlaneReflectorSite>("R2"));
  Fill(*project->GetSite(0u));
  project->GetSite(0u)->name("A");

  auto normal = std::make_unique<MwNormalPath>();
  Fill(*normal);
  normal->siteAName = "A";
  normal->siteBName = "B";
  normal->system.configSpaceDiversity = 1;
  normal->antennaA.pattern1.Add(new MwRadiationPatternSample(5.0, -20.0));
  normal->geo.distance = 10.0;
  FSampleList& profile = normal->geo.grazingAngle.profile;
  profile.Add(std::make_unique<FSample>(0.0, 100.0, FTerrainType(2)));
  profile.Add(std::make_unique<FSample>(10.0, 120.0, FTerrainType(0)));
  profile.Add(std::make_unique<FSampleObject>(4.0, 0.05, 12.5, true, FTerrainType(8)));
  FReflectionAnalysisData analysis;
  analysis.kFactor = 1.33;
  auto area = std::make_unique<FReflectionArea>();
  Fill(*area);
  analysis.Add(std::move(area));
  normal->reflectionAnalysis.Add(analysis);

  auto backToBack = std::make_unique<MwBackToBackPath>();
  Fill(*backToBack);
  backToBack->system.configSpaceDiversity = 0;
  backToBack->system.configCombined2Rx = 0;
  backToBack->system.configCombined4Rx = 0;
  backToBack->siteAName = "A";
  backToBack->siteBName = "B";
  backToBack->repeaterSiteName = "R1";

  auto reflector = std::make_unique<MwPlaneReflectorPath>();
  Fill(*reflector);
  reflector->siteAName = "B";
  reflector->siteBName = "A";
  reflector->repeaterSiteName = "R2";

  auto link = std::make_unique<MwLink>();
  Fill(*link);
  link->Flush();
  link->Add(normal.get());
  project->mwoList.push_back(std::move(normal));
  project->mwoList.push_back(std::move(backToBack));
  project->mwoList.push_back(std::move(reflector));
  project->linkList.push_back(std::move(link));
  return project;
}

// The equipment database with every equipment class.
inline MwEquipmentList FullEquipment() {
  MwEquipmentList list;
  list.Add(new MwAntenna(FullAntenna<MwAntenna>(1.0)));
  list.Add(new MwPlaneReflector(FullAntenna<MwPlaneReflector>(2.0)));
  auto* feeder = new MwFeeder;
  Fill(*feeder);
  list.Add(feeder);
  auto* system = new MwSystem;
  Fill(*system);
  list.Add(system);
  return list;
}

}  // namespace samples
