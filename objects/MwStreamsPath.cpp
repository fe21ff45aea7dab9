// Stream bodies of the paths and of their geographical and calculation records.
#include "objects/MwStreams.h"

namespace {

// The diversity antennas and feeders take part only in these configurations.
bool hasDiversity(const MwSystem& system) {
  return system.configSpaceDiversity || system.configCombined2Rx || system.configCombined4Rx;
}

// Old layouts name a site through a pointer to it.
std::string siteName(ObjectReader& in) {
  MwSite* site = nullptr;
  readPtr(in, site);
  if (!site) in.Fail("NULL pointer found");
  in.ChargeCopy(site->storedName().size());
  return site->storedName();
}

template <class T>
void skipRefs(ObjectReader& in, int count) {
  for (int i = 0; i < count; ++i) skipRef<T>(in);
}

template <class T>
void resetAll(std::initializer_list<T*> records) {
  for (T* record : records) *record = T();
}

}  // namespace

// --- MwPath ----------------------------------------------------------------------------------

void StreamTraits<MwPath>::Write(ObjectWriter& out, const MwPath& path) {
  writeBase<MwMwo>(out, path);
  out.WriteString(path.siteAName);
  out.WriteString(path.siteBName);
  writeRef(out, path.system);
  writeRef(out, path.antennaA);
  writeRef(out, path.antennaB);
  writeRef(out, path.feederA);
  writeRef(out, path.feederB);
  if (hasDiversity(path.system)) {
    writeRef(out, path.diversityAntennaA);
    writeRef(out, path.diversityAntennaB);
    writeRef(out, path.diversityFeederA);
    writeRef(out, path.diversityFeederB);
  }
  writeRef(out, path.geo);
  writeRef(out, path.unavail);
  writeRef(out, path.att);
  writeRef(out, path.fade3);
  writeRef(out, path.fade6);
  out.WriteI32(path.polarizationVertical);
  out.WriteI32(path.polarizationHorizontal);
  writeRef(out, path.reflectionAnalysis);
  writeRef(out, path.fade3b);
  writeRef(out, path.fade6b);
  writeRef(out, path.unavail2);
}

void StreamTraits<MwPath>::Read(ObjectReader& in, MwPath& path, std::int32_t version) {
  readBase<MwMwo>(in, path);
  if (version <= 3) {
    path.siteAName = siteName(in);
    path.siteBName = siteName(in);
  } else {
    path.siteAName = in.ReadString();
    path.siteBName = in.ReadString();
  }
  readRef(in, path.system);
  readRef(in, path.antennaA);
  readRef(in, path.antennaB);
  readRef(in, path.feederA);
  readRef(in, path.feederB);
  if (!hasDiversity(path.system)) {
    resetAll({&path.diversityAntennaA, &path.diversityAntennaB});
    resetAll({&path.diversityFeederA, &path.diversityFeederB});
  } else if (version >= 9) {
    readRef(in, path.diversityAntennaA);
    readRef(in, path.diversityAntennaB);
    readRef(in, path.diversityFeederA);
    readRef(in, path.diversityFeederB);
  } else {
    // Older files had no diversity equipment of its own: it was the main equipment.
    path.diversityAntennaA = path.antennaA;
    path.diversityAntennaB = path.antennaB;
    path.diversityFeederA = path.feederA;
    path.diversityFeederB = path.feederB;
  }
  if (version <= 2) {
    readRef(in, path.system.tx);
    readRef(in, path.system.rx);
  }
  readRef(in, path.geo);
  readRef(in, path.unavail);
  readRef(in, path.att);
  readRef(in, path.fade3);
  readRef(in, path.fade6);
  if (version <= 9) skipRefs<MwDiversity>(in, 2);
  if (version <= 2) readRef(in, path.system.failureRate);
  if (version == 1) in.SkipI32(1);
  path.polarizationVertical = in.ReadI32();
  path.polarizationHorizontal = in.ReadI32();
  if (version == 5 || version == 6) skipRef<FTerrainTypeList>(in);
  if (version >= 6)
    readRef(in, path.reflectionAnalysis);
  else
    path.reflectionAnalysis.Flush();
  if (version <= 7) {
    resetAll({&path.fade3b, &path.fade6b});
    path.unavail2 = MwUnavailability();
    return;
  }
  readRef(in, path.fade3b);
  readRef(in, path.fade6b);
  if (version <= 9) skipRefs<MwDiversity>(in, 2);
  readRef(in, path.unavail2);
}

void StreamTraits<MwNormalPath>::Write(ObjectWriter& out, const MwNormalPath& path) {
  writeBase<MwPath>(out, path);
}

void StreamTraits<MwNormalPath>::Read(ObjectReader& in, MwNormalPath& path, std::int32_t) {
  readBase<MwPath>(in, path);
}

void StreamTraits<MwRepeaterPath>::Write(ObjectWriter& out, const MwRepeaterPath& path) {
  writeBase<MwPath>(out, path);
  out.WriteString(path.repeaterSiteName);
  for (const MwGeographical* g : {&path.geoA, &path.geoB}) writeRef(out, *g);
  for (const MwAttenuation* a : {&path.attA, &path.attB}) writeRef(out, *a);
  for (const MwUnavailability* u : {&path.unavailA, &path.unavailB}) writeRef(out, *u);
  for (const MwFadingMargins* f : {&path.fadeA3, &path.fadeB3, &path.fadeA6, &path.fadeB6}) writeRef(out, *f);
  writeRef(out, path.reflectionAnalysisB);
  for (const MwFadingMargins* f : {&path.fadeA3b, &path.fadeB3b, &path.fadeA6b, &path.fadeB6b})
    writeRef(out, *f);
  for (const MwUnavailability* u : {&path.unavailA2, &path.unavailB2}) writeRef(out, *u);
}

void StreamTraits<MwRepeaterPath>::Read(ObjectReader& in, MwRepeaterPath& path, std::int32_t version) {
  readBase<MwPath>(in, path);
  path.repeaterSiteName = version == 1 ? siteName(in) : in.ReadString();
  for (MwGeographical* g : {&path.geoA, &path.geoB}) readRef(in, *g);
  for (MwAttenuation* a : {&path.attA, &path.attB}) readRef(in, *a);
  for (MwUnavailability* u : {&path.unavailA, &path.unavailB}) readRef(in, *u);
  for (MwFadingMargins* f : {&path.fadeA3, &path.fadeB3, &path.fadeA6, &path.fadeB6}) readRef(in, *f);
  if (version <= 5) skipRefs<MwDiversity>(in, 4);
  if (version == 3) skipRef<FTerrainTypeList>(in);
  if (version >= 3)
    readRef(in, path.reflectionAnalysisB);
  else
    path.reflectionAnalysisB.Flush();
  const std::initializer_list<MwFadingMargins*> returnMargins = {&path.fadeA3b, &path.fadeB3b, &path.fadeA6b,
                                                                 &path.fadeB6b};
  if (version <= 4) {
    resetAll(returnMargins);
    resetAll({&path.unavailA2, &path.unavailB2});
    return;
  }
  for (MwFadingMargins* f : returnMargins) readRef(in, *f);
  if (version == 5) skipRefs<MwDiversity>(in, 4);
  for (MwUnavailability* u : {&path.unavailA2, &path.unavailB2}) readRef(in, *u);
}

void StreamTraits<MwBackToBackPath>::Write(ObjectWriter& out, const MwBackToBackPath& path) {
  writeBase<MwRepeaterPath>(out, path);
  writeRef(out, path.repeaterAntennaA);
  writeRef(out, path.repeaterAntennaB);
  for (std::int32_t flag : {path.polarizationVerticalA, path.polarizationHorizontalA,
                            path.polarizationVerticalB, path.polarizationHorizontalB})
    out.WriteI32(flag);
}

void StreamTraits<MwBackToBackPath>::Read(ObjectReader& in, MwBackToBackPath& path, std::int32_t) {
  readBase<MwRepeaterPath>(in, path);
  readRef(in, path.repeaterAntennaA);
  readRef(in, path.repeaterAntennaB);
  for (std::int32_t* flag : {&path.polarizationVerticalA, &path.polarizationHorizontalA,
                             &path.polarizationVerticalB, &path.polarizationHorizontalB})
    *flag = in.ReadI32();
}

void StreamTraits<MwPlaneReflectorPath>::Write(ObjectWriter& out, const MwPlaneReflectorPath& path) {
  writeBase<MwRepeaterPath>(out, path);
  writeRef(out, path.reflector);
}

void StreamTraits<MwPlaneReflectorPath>::Read(ObjectReader& in, MwPlaneReflectorPath& path, std::int32_t) {
  readBase<MwRepeaterPath>(in, path);
  readRef(in, path.reflector);
}

// --- geography -------------------------------------------------------------------------------

namespace {

// The five path type flags, then the four terrain flags, in declaration order.
constexpr std::int32_t MwGeographical::*kClassification[] = {
    &MwGeographical::inlandPath,         &MwGeographical::coastalLargeWater,
    &MwGeographical::coastalMediumWater, &MwGeographical::coastalUncertainWater,
    &MwGeographical::inlandManyLakes,    &MwGeographical::terrainNotKnown,
    &MwGeographical::terrainPlains,      &MwGeographical::terrainHills,
    &MwGeographical::terrainMountains};

}  // namespace

void StreamTraits<MwGeographical>::Write(ObjectWriter& out, const MwGeographical& g) {
  out.WriteF64(g.distance);
  out.WriteF64(g.beamPathLength);
  out.WriteF64(g.elevationAngle);
  for (auto flag : kClassification) out.WriteI32(g.*flag);
  out.WriteF64(g.meanAltitude);
  writeRef(out, g.grazingAngle);
  out.WriteF64(g.pathInclination);
}

void StreamTraits<MwGeographical>::Read(ObjectReader& in, MwGeographical& g, std::int32_t version) {
  g.distance = in.ReadF64();
  g.beamPathLength = in.ReadF64();
  g.elevationAngle = in.ReadF64();
  if (version == 1) in.SkipF64(1);
  if (version >= 5) {
    for (auto flag : kClassification) g.*flag = in.ReadI32();
    g.meanAltitude = in.ReadF64();
  } else {
    in.SkipI32(version <= 3 ? 5 : 1);
    const MwGeographical defaults;
    for (auto flag : kClassification) g.*flag = defaults.*flag;
    g.meanAltitude = defaults.meanAltitude;
  }
  readRef(in, g.grazingAngle);
  if (version >= 3) {
    g.pathInclination = in.ReadF64();
  } else {
    // What old files called the elevation angle is the path inclination.
    g.pathInclination = g.elevationAngle;
    g.elevationAngle = 0.0;
  }
}

void StreamTraits<MwGrazingAngle>::Write(ObjectWriter& out, const MwGrazingAngle& a) {
  out.WriteF64(a.value);
  out.WriteI32(a.mode);
  writeRef(out, a.profileAnalysis);
  writeRef(out, a.profile);
  out.WriteF64(a.fixedValue);
}

void StreamTraits<MwGrazingAngle>::Read(ObjectReader& in, MwGrazingAngle& a, std::int32_t version) {
  const double first = in.ReadF64();
  if (version >= 4) {
    a.mode = in.ReadI32();
  } else {
    const std::int32_t fixed = in.ReadI32();
    const std::int32_t calculated = in.ReadI32();
    in.SkipI32(1);
    a.mode = fixed        ? MwGrazingAngle::kFixed
             : calculated ? MwGrazingAngle::kCalculated
                          : MwGrazingAngle::kNotConsidered;
  }
  readRef(in, a.profileAnalysis);
  if (version == 1) a.profileAnalysis = MwProfileAnalysis();
  readRef(in, a.profile);
  if (version >= 3) {
    a.value = first;
    a.fixedValue = in.ReadF64();
  } else {
    // Old files kept only the entered value.
    a.fixedValue = first;
    a.value = 0.0;
  }
}

void StreamTraits<MwProfileAnalysis>::Write(ObjectWriter& out, const MwProfileAnalysis& p) {
  for (double v : {p.clearance1, p.clearance2, p.kFactor1, p.kFactor2, p.analysisResult}) out.WriteF64(v);
}

void StreamTraits<MwProfileAnalysis>::Read(ObjectReader& in, MwProfileAnalysis& p, std::int32_t version) {
  p.clearance1 = in.ReadF64();
  p.clearance2 = version >= 3 ? in.ReadF64() : 60.0;
  p.kFactor1 = version >= 3 ? in.ReadF64() : 1.33;
  p.kFactor2 = in.ReadF64();
  p.analysisResult = in.ReadF64();
  if (version == 2) skipRef<FSampleList>(in);
}

// --- calculation records ---------------------------------------------------------------------

void StreamTraits<MwAttenuation>::Write(ObjectWriter& out, const MwAttenuation& a) {
  for (double v :
       {a.totalAntennaGain, a.repeaterGain, a.additionalAttenuationA, a.additionalAttenuation,
        a.waveguideAttenuation, a.freeSpaceAttenuation, a.gasAttenuation, a.netPathAttenuation,
        a.rxInputLevel, a.additionalAttenuationB, a.netPathAttenuationReturn, a.rxInputLevelReturn})
    out.WriteF64(v);
}

void StreamTraits<MwAttenuation>::Read(ObjectReader& in, MwAttenuation& a, std::int32_t version) {
  for (double* v : {&a.totalAntennaGain, &a.repeaterGain, &a.additionalAttenuationA, &a.additionalAttenuation,
                    &a.waveguideAttenuation, &a.freeSpaceAttenuation, &a.gasAttenuation,
                    &a.netPathAttenuation, &a.rxInputLevel})
    *v = in.ReadF64();
  a.additionalAttenuationB = version >= 2 ? in.ReadF64() : 0.0;
  a.netPathAttenuationReturn = version >= 3 ? in.ReadF64() : 0.0;
  a.rxInputLevelReturn = version >= 3 ? in.ReadF64() : 0.0;
}

void StreamTraits<MwUnavailability>::Write(ObjectWriter& out, const MwUnavailability& u) {
  for (double v : {u.rainHighBer, u.rainLowBer, u.rainDifference, u.rainRaw}) out.WriteF64(v);
}

void StreamTraits<MwUnavailability>::Read(ObjectReader& in, MwUnavailability& u, std::int32_t) {
  for (double* v : {&u.rainHighBer, &u.rainLowBer, &u.rainDifference, &u.rainRaw}) *v = in.ReadF64();
}

void StreamTraits<MwFadingMargins>::Write(ObjectWriter& out, const MwFadingMargins& f) {
  out.WriteF64(f.flatFadingMargin);
  writeRef(out, f.multipath);
}

void StreamTraits<MwFadingMargins>::Read(ObjectReader& in, MwFadingMargins& f, std::int32_t version) {
  f.flatFadingMargin = in.ReadF64();
  if (version <= 2) in.SkipF64(1);
  if (version == 2) {
    in.SkipI32(2);
    in.SkipF64(1);
  }
  readRef(in, f.multipath);
}

void StreamTraits<MwMultipath>::Write(ObjectWriter& out, const MwMultipath& m) {
  for (double v : {m.flat, m.selective, m.frequencyDiversityFlat, m.spaceDiversityFlat, m.combinedFlat,
                   m.frequencyDiversitySelective, m.spaceDiversitySelective, m.combinedSelective})
    out.WriteF64(v);
}

void StreamTraits<MwMultipath>::Read(ObjectReader& in, MwMultipath& m, std::int32_t version) {
  for (double* v : {&m.flat, &m.selective, &m.frequencyDiversityFlat, &m.spaceDiversityFlat, &m.combinedFlat})
    *v = in.ReadF64();
  for (double* v : {&m.frequencyDiversitySelective, &m.spaceDiversitySelective, &m.combinedSelective})
    *v = version >= 2 ? in.ReadF64() : 0.0;
}

void StreamTraits<MwDiversity>::Write(ObjectWriter& out, const MwDiversity& d) {
  for (double v : d.values) out.WriteF64(v);
}

void StreamTraits<MwDiversity>::Read(ObjectReader& in, MwDiversity& d, std::int32_t) {
  for (double& v : d.values) v = in.ReadF64();
}
