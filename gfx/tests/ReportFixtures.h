#pragma once
// Test support: small projects of each path kind with their results set by hand, the way a
// calculation run would leave them, and the text of a report page.
#include <array>
#include <sstream>
#include <string>

#include "gfx/reports/MwGfxReport.h"
#include "objects/MwPreferences.h"
#include "objects/MwProject.h"
#include "platform/Date.h"

namespace fixtures {

// The heading data every page shows: project "Ringerike", signature "AB", revision "C", first
// table number 1, calculated on 2024-03-05, within Europe/Africa above 60 degrees north.
inline void Heading(MwProject& project) {
  MwProjectData& d = project.projectData;
  d.projectName = "Ringerike";
  d.signature = "AB";
  d.revision = "C";
  d.firstTableNumber = 1;
  d.calculationDate = Date(2024, 3, 5);
  d.environment.lowestTemperature = -2.0;
  project.cLon = 3.0;
  project.cLat = 7.0;
}

inline MwPreferences Preferences() {
  MwPreferences p;
  p.companyName = "Fjordnett AS";
  return p;
}

// Multipath outages in %: flat, selective, then flat and selective with space, frequency and
// combined diversity.
inline void Outages(MwMultipath& m, const std::array<double, 8>& v) {
  m.flat = v[0];
  m.selective = v[1];
  m.spaceDiversityFlat = v[2];
  m.spaceDiversitySelective = v[3];
  m.frequencyDiversityFlat = v[4];
  m.frequencyDiversitySelective = v[5];
  m.combinedFlat = v[6];
  m.combinedSelective = v[7];
}

// Equipment and results common to the fixtures: band frequency, configuration, Tx/Rx data and
// the fading and rain records of both directions.
inline void Radio(MwPath& p, const char* type, double band) {
  MwSystem& s = p.system;
  s.typeName = type;
  s.capacity = "155";
  s.frequency.bandFrequency = band;
  s.tx.outputPowerA = 30.0;
  s.tx.outputPowerB = 29.0;
  s.rx.thresholdHighBer = -80.0;
  s.rx.thresholdLowBer = -76.0;
  s.rx.lowBerCirInfinite = 1;
  s.rx.highBerCirInfinite = 0;
  s.rx.highBerCir = 22.5;
  s.thresholdDegradationA = 1.0;
  s.thresholdDegradationB = 2.0;
  s.residualBer = 1e-12;
  s.branchingAttenuation = 3.0;
  p.feederA.typeName = p.feederB.typeName = "EW77";
  p.feederA.lossPer100m = p.feederB.lossPer100m = 4.6;
  p.feederA.usedLength = 40.0;
  p.feederA.attenuation = 1.84;
  p.feederB.usedLength = 35.0;
  p.feederB.attenuation = 1.61;

  p.fade6.flatFadingMargin = 27.5;
  p.fade3.flatFadingMargin = 31.5;
  p.fade6b.flatFadingMargin = 26.0;
  p.fade3b.flatFadingMargin = 30.0;
  // Distinct values per record and per kind, so that a page showing the wrong one shows.
  Outages(p.fade6.multipath, {0.00123, 0.00045, 0.00011, 0.00005, 0.00031, 0.00007, 0.00002, 0.00001});
  Outages(p.fade3.multipath, {0.00067, 0.00021, 0.00006, 0.00003, 0.00017, 0.00004, 0.00008, 0.00009});
  Outages(p.fade6b.multipath, {0.00156, 0.00052, 0.00013, 0.00006, 0.00036, 0.00008, 0.00003, 0.00002});
  Outages(p.fade3b.multipath, {0.00081, 0.00033, 0.00007, 0.00004, 0.00019, 0.00005, 0.00009, 0.00010});
  p.unavail.rainLowBer = 0.00234;
  p.unavail.rainRaw = 0.00012;
  p.unavail2.rainLowBer = 0.00345;
  p.unavail2.rainRaw = 0.00023;
}

// Oslo (120 m) - Hamar (250 m), 42.5 km over hills at 7.5 GHz, 1+0, vertical polarization,
// attenuators at both ends and an extra attenuation of 2 dB.
inline MwNormalPath* AddNormalPath(MwProject& project) {
  project.Add(new MwNormalSite("Oslo", 120.0, MwPosition(10.75, 59.9125, MwDatum().WGS_1980())));
  project.Add(new MwNormalSite("Hamar", 250.0, MwPosition(11.0678, 60.7945, MwDatum().WGS_1980())));
  auto* p = new MwNormalPath;
  p->siteAName = "Oslo";
  p->siteBName = "Hamar";
  Radio(*p, "SRL-8", 7.5);
  p->antennaA.typeName = "PAR-24";
  p->antennaA.gain = 38.0;
  p->antennaA.height = 30.0;
  p->antennaB.typeName = "PAR-18";
  p->antennaB.gain = 35.5;
  p->antennaB.height = 25.0;
  p->polarizationHorizontal = 0;
  p->polarizationVertical = 1;
  p->geo.terrainNotKnown = 0;
  p->geo.terrainHills = 1;
  p->geo.beamPathLength = 42.5;
  p->geo.pathInclination = 3.125;
  p->att.totalAntennaGain = 73.5;
  p->att.waveguideAttenuation = 3.4;
  p->att.gasAttenuation = 0.31;
  p->att.additionalAttenuationA = 1.0;
  p->att.additionalAttenuationB = 0.5;
  p->att.additionalAttenuation = 2.0;
  p->att.freeSpaceAttenuation = 142.6;
  p->att.netPathAttenuation = 77.5;
  p->att.netPathAttenuationReturn = 77.0;
  p->att.rxInputLevel = -47.5;
  p->att.rxInputLevelReturn = -48.0;
  project.Add(p);
  return p;
}

// Tønsberg - Vestfjellet (back-to-back) - Larvik at 8 GHz with space diversity and Tx standby;
// leg A vertical, leg B horizontal; names longer than the report columns, one of them UTF-8.
inline MwBackToBackPath* AddBackToBackPath(MwProject& project) {
  project.Add(new MwNormalSite("Tønsberg", 45.0, MwPosition()));
  project.Add(new MwBackToBackSite("Vestfjellet", 612.0, MwPosition()));
  project.Add(new MwNormalSite("Larvik", 20.0, MwPosition()));
  auto* p = new MwBackToBackPath;
  p->siteAName = "Tønsberg";
  p->siteBName = "Larvik";
  p->repeaterSiteName = "Vestfjellet";
  Radio(*p, "SRL-8 STM-1", 8.0);
  p->system.config1plus0 = 0;
  p->system.configSpaceDiversity = 1;
  p->system.configStandby = 1;
  p->system.diversitySpacingA = 12.5;
  p->system.diversitySpacingB = 9.0;
  p->system.rx.lowBerCirInfinite = 0;
  p->system.rx.lowBerCir = 18.0;
  p->system.tx.outputPowerA = 28.0;
  p->antennaA.typeName = "PAR-30-8-HP";
  p->antennaA.gain = 41.0;
  p->antennaA.height = 40.0;
  p->antennaB.typeName = "PAR-24-8";
  p->antennaB.gain = 40.5;
  p->antennaB.height = 35.0;
  p->repeaterAntennaA.gain = 44.0;
  p->repeaterAntennaA.height = 12.0;
  p->repeaterAntennaB.gain = 44.5;
  p->repeaterAntennaB.height = 14.0;
  p->polarizationHorizontalA = 0;
  p->polarizationVerticalA = 1;
  p->geoA.inlandPath = 0;
  p->geoA.coastalLargeWater = 1;
  p->geoA.terrainNotKnown = 0;
  p->geoA.terrainPlains = 1;
  p->geoB.terrainNotKnown = 0;
  p->geoB.terrainMountains = 1;
  p->geoA.beamPathLength = 12.34;
  p->geoB.beamPathLength = 23.45;
  p->geo.beamPathLength = 35.79;
  p->geoA.pathInclination = 5.5;
  p->geoB.pathInclination = -2.25;
  p->att.totalAntennaGain = 170.0;
  p->att.waveguideAttenuation = 4.2;
  p->att.freeSpaceAttenuation = 245.7;
  p->attA.freeSpaceAttenuation = 132.4;
  p->attB.freeSpaceAttenuation = 113.3;
  p->att.netPathAttenuation = 82.3;
  p->att.rxInputLevel = -54.3;
  project.Add(p);
  return p;
}

// Drammen - Skoger (plane reflector) - Holmestrand at 13 GHz with frequency diversity.
inline MwPlaneReflectorPath* AddPlaneReflectorPath(MwProject& project) {
  project.Add(new MwNormalSite("Drammen", 390.0, MwPosition()));
  project.Add(new MwPlaneReflectorSite("Skoger", 180.0, MwPosition()));
  project.Add(new MwNormalSite("Holmestrand", 120.0, MwPosition()));
  auto* p = new MwPlaneReflectorPath;
  p->siteAName = "Drammen";
  p->siteBName = "Holmestrand";
  p->repeaterSiteName = "Skoger";
  Radio(*p, "SRL-13", 13.0);
  p->system.config1plus0 = 0;
  p->system.configFrequencyDiversity = 1;
  p->system.frequency.frequency = 12.85;
  p->system.frequency.frequency2 = 13.12;
  p->antennaA.typeName = "PAR-24-13";
  p->antennaA.gain = 47.5;
  p->antennaA.height = 30.0;
  p->antennaB.typeName = "PAR-18-13";
  p->antennaB.gain = 45.0;
  p->antennaB.height = 25.0;
  p->reflector.height = 20.0;
  p->reflector.projectionAngle = 106.0;
  p->reflector.area = 80.0;
  p->reflector.beamwidth = 0.2;
  p->geoA.beamPathLength = 1.87;
  p->geoB.beamPathLength = 27.57;
  p->geo.beamPathLength = 29.44;
  p->geoA.pathInclination = 118.662;
  p->geoB.pathInclination = 1.995;
  p->att.totalAntennaGain = 92.5;
  p->att.repeaterGain = -0.2;
  p->att.waveguideAttenuation = 7.1;
  p->att.gasAttenuation = 0.58;
  p->att.freeSpaceAttenuation = 144.1;
  p->attA.freeSpaceAttenuation = 120.1;
  p->attB.freeSpaceAttenuation = 143.5;
  p->att.netPathAttenuation = 61.9;
  p->att.rxInputLevel = -38.0;
  project.Add(p);
  return p;
}

// The text of one page of a report.
inline std::string Page(MwGfxReport& report, int page) {
  report.SetCurrentPageNo(page);
  std::ostringstream out;
  report.WritePage(out);
  return out.str();
}

}  // namespace fixtures
