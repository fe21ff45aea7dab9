// Builds the Oslofjord example network: nine sites around the Oslofjord, six paths (one with
// space diversity, a back-to-back repeater with legs of different polarization, a plane
// reflector, a crossing of the fjord) and two links, from the terrain profiles in
// oslofjord/profiles. Writes the project file and an equipment database of the equipment used.
//
//   sendivo-make-example OUT.mw [OUT.eqm]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "objects/FProfileText.h"
#include "objects/MwEquipmentList.h"
#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"
#include "platform/XMsg.h"

namespace {

// Root directory for the example inputs. profile() looks up each terrain profile here as
// profiles/<name>.txt.
const std::filesystem::path kInputs = SENDIVO_EXAMPLE_DIR;

// One site of the example. The kind field decides whether build() creates a normal, back-to-back
// or plane reflector site.
struct Site {
  const char* name;
  double latitude, longitude, altitude;
  enum Kind { kNormal, kBackToBack, kReflector } kind;
};

// The names here must match the site names that build() gives as path ends and as repeater sites.
// Latitude and longitude are decimal degrees, and build() passes them to MwPosition with longitude
// first.
const Site kSites[] = {
    {"Oslo", 59.9847, 10.6692, 529.0, Site::kNormal},
    {"Drammen", 59.7275, 10.1419, 390.0, Site::kNormal},
    {"Kongsberg", 59.6686, 9.6502, 250.0, Site::kNormal},
    {"Jonsknuten", 59.6490, 9.5830, 904.0, Site::kBackToBack},
    {"Notodden", 59.5594, 9.2585, 30.0, Site::kNormal},
    {"Skoger", 59.7275, 10.1750, 180.0, Site::kReflector},
    {"Holmestrand", 59.4894, 10.3126, 120.0, Site::kNormal},
    {"Horten", 59.4125, 10.4853, 60.0, Site::kNormal},
    {"Moss", 59.4340, 10.6600, 40.0, Site::kNormal},
};

// Radio systems of the equipment database: thresholds at BER 1e-3 and 1e-6, signatures for the
// selective fading prediction, failure rates per hour (MTBF of 150 000 to 400 000 h per unit).
struct Radio {
  // Type name under which the system is stored, both on the paths and in the equipment database.
  const char* type;
  const char* description;
  const char* capacity;
  // thresholdHigh goes to the high-BER threshold and thresholdLow to the low-BER one. So the
  // high-BER value is the lower level, for example -74.5 against -71.0 for the first radio.
  double txPower, thresholdHigh, thresholdLow, branching;
  double signatureWidthHigh, signatureWidthLow, notchDepthHigh, notchDepthLow;
};

// build() picks entries by index: 0 for the 8 GHz paths, 1 for 13 GHz, 2 for 23 GHz and 3 for 18
// GHz. Reordering the table changes which radio each path gets.
const Radio kRadios[] = {
    {"SRL-8 STM-1", "8 GHz trunk radio, 128 QAM", "155", 29.0, -74.5, -71.0, 2.5, 24.0, 28.0, 17.0, 13.0},
    {"SRL-13 STM-1", "13 GHz trunk radio, 128 QAM", "155", 23.0, -73.0, -69.5, 2.0, 24.0, 28.0, 17.0, 13.0},
    {"ODU-23 100M", "23 GHz split-mount radio, 64 QAM", "100", 18.0, -78.0, -74.5, 0.0, 20.0, 24.0, 15.0, 11.0},
    {"ODU-18 100M", "18 GHz split-mount radio, 64 QAM", "100", 20.0, -78.5, -75.0, 0.0, 20.0, 24.0, 15.0, 11.0},
};

// Builds a system record from a table row plus the two channel frequencies f1 and f2. Residual BER
// and every failure rate are the same for all radios; only the table fields differ.
MwSystem radio(const Radio& r, double f1, double f2) {
  MwSystem s;
  s.typeName = r.type;
  s.description = r.description;
  s.capacity = r.capacity;
  // Both transmitters get the same output power.
  s.tx.outputPowerA = s.tx.outputPowerB = r.txPower;
  s.rx.thresholdHighBer = r.thresholdHigh;
  s.rx.thresholdLowBer = r.thresholdLow;
  s.branchingAttenuation = r.branching;
  s.residualBer = 1e-12;
  s.selectiveProbability.signatureWidthHighBer = r.signatureWidthHigh;
  s.selectiveProbability.signatureWidthLowBer = r.signatureWidthLow;
  s.selectiveProbability.notchDepthHighBer = r.notchDepthHigh;
  s.selectiveProbability.notchDepthLowBer = r.notchDepthLow;
  // Marks the failure rates below as given.
  s.failureRatesGiven = 1;
  s.failureRate.txModulator = 4.0e-6;
  s.failureRate.rxDemodulator = 3.5e-6;
  s.failureRate.powerSupply = 2.5e-6;
  s.failureRate.branching = 0.5e-6;
  s.failureRate.txSwitchUnprotected = 0.2e-6;
  s.failureRate.rxSwitchUnprotected = 0.2e-6;
  s.failureRate.txSwitchDuplicated = 1.0e-6;
  s.failureRate.rxSwitchDuplicated = 1.0e-6;
  s.failureRate.unprotectedUnits = 0.5e-6;
  s.frequency.frequency = f1;
  s.frequency.frequency2 = f2;
  return s;
}

// Antenna record with the given type, diameter, gain and mounting height. Every antenna made here
// gets the same single-polarized description.
MwAntenna antenna(const char* type, double diameter, double gain, double height) {
  MwAntenna a;
  a.typeName = type;
  a.description = "Parabolic antenna, single polarized";
  a.diameter = diameter;
  a.gain = gain;
  a.height = height;
  return a;
}

// Feeder record for a waveguide run, described only by its loss per 100 m.
MwFeeder waveguide(const char* type, double lossPer100m) {
  MwFeeder f;
  f.typeName = type;
  f.description = "Elliptical waveguide";
  f.lossPer100m = lossPer100m;
  return f;  // antenna height + 10 m
}

// Feeder record for an outdoor unit mounted on the antenna. It sets antennaMounted and clears
// heightPlus10, which waveguide() leaves as it is.
MwFeeder antennaMounted() {
  MwFeeder f;
  f.typeName = "Direct mount";
  f.description = "Outdoor unit on the antenna";
  f.heightPlus10 = 0;
  f.antennaMounted = 1;
  return f;
}

// Reads profiles/<name>.txt under kInputs. A file that cannot be opened throws XMsg, which main()
// reports with exit code 1.
FSampleList profile(const char* name) {
  const std::filesystem::path file = kInputs / "profiles" / (std::string(name) + ".txt");
  std::ifstream in(file);
  if (!in) throw XMsg("Cannot open " + file.string());
  return ReadProfileText(in, file.string());
}

// The geographical record of a hop: its profile, and the length where the profile ends.
void hop(MwGeographical& g, const char* profileName) {
  g.grazingAngle.profile = profile(profileName);
  // The hop length is the distance of the last profile sample, so the profile must hold at least
  // one sample and end at the far site.
  g.distance = g.grazingAngle.profile.samples.back().distance;
}

// Allocates a path of the given type and sets its two end-site names. Path is one of the path
// classes used below.
template <class Path>
Path* newPath(const char* a, const char* b) {
  auto* p = new Path;
  p->siteAName = a;
  p->siteBName = b;
  return p;
}

// Fills the project with sites, paths and links in that order, then fills the equipment database
// from the finished paths. The database reads from path fields, so it has to come last.
void build(MwProject& project, MwEquipmentList& equipment) {
  MwProjectData& data = project.projectData;
  data.projectName = "Oslofjord backbone";
  data.signature = "KLH";
  data.revision = "B";
  data.history = "Rev A: first layout. Rev B: space diversity on Oslo - Drammen, reflector at Skoger.";
  data.generateReturnPath = 1;
  data.environment.rainIntensity = 30.0;  // ITU-R P.837 rain zone E around Oslo
  data.environment.waterVapourDensity = 7.5;
  data.environment.lowestTemperature = -10.0;
  // Layout view centred at longitude 10.1, latitude 59.7.
  project.layoutCentre = MwPosition(10.1, 59.7, MwDatum().WGS_1980());
  project.layoutScale = 500000;

  for (const Site& s : kSites) {
    const MwPosition position(s.longitude, s.latitude, MwDatum().WGS_1980());
    // One arm is cast to MwSite* because the conditional operator has no common type for pointers
    // to two different derived classes. With the cast, the other arm converts, and the nested
    // result is MwSite* as well.
    MwSite* site = s.kind == Site::kNormal       ? static_cast<MwSite*>(new MwNormalSite(s.name, s.altitude, position))
                   : s.kind == Site::kBackToBack ? new MwBackToBackSite(s.name, s.altitude, position)
                                                 : static_cast<MwSite*>(new MwPlaneReflectorSite(s.name, s.altitude, position));
    site->position.Decimal2GMS();
    // Every site gets the same terrain type.
    site->terrainType.type = 2;  // forest
    project.Add(site);
  }

  // Oslo - Drammen: 41 km at 8 GHz over hills, space diversity at both ends.
  auto* osloDrammen = newPath<MwNormalPath>("Oslo", "Drammen");
  // The two channel frequencies are passed as f1 and f2, here 7.79 and 8.10.
  osloDrammen->system = radio(kRadios[0], 7.79, 8.10);
  // Space diversity is set on top of the 1+0 configuration. The diversity antennas and feeders
  // below are filled only for this path.
  osloDrammen->system.config1plus0 = 1;
  osloDrammen->system.configSpaceDiversity = 1;
  osloDrammen->system.diversitySpacingA = 12.0;
  osloDrammen->system.diversitySpacingB = 10.0;
  osloDrammen->antennaA = antenna("PAR-18-8", 1.8, 41.0, 62.0);
  osloDrammen->antennaB = antenna("PAR-18-8", 1.8, 41.0, 40.0);
  osloDrammen->diversityAntennaA = antenna("PAR-12-8", 1.2, 37.5, 50.0);
  osloDrammen->diversityAntennaB = antenna("PAR-12-8", 1.2, 37.5, 30.0);
  // All four feeders, main and diversity at both ends, get separate copies of the same EW77
  // waveguide.
  for (MwFeeder* f : {&osloDrammen->feederA, &osloDrammen->feederB, &osloDrammen->diversityFeederA,
                      &osloDrammen->diversityFeederB})
    *f = waveguide("EW77", 4.6);
  osloDrammen->polarizationVertical = 1;
  osloDrammen->polarizationHorizontal = 0;
  // terrainNotKnown is cleared before a terrain class is set. The same pattern is used on the
  // other paths that give a terrain.
  osloDrammen->geo.terrainNotKnown = 0;
  osloDrammen->geo.terrainHills = 1;
  osloDrammen->geo.meanAltitude = 300.0;
  hop(osloDrammen->geo, "oslo-drammen");
  project.Add(osloDrammen);

  // Drammen - Kongsberg: 28 km at 13 GHz, 1+1 frequency diversity over two channels 270 MHz apart.
  auto* drammenKongsberg = newPath<MwNormalPath>("Drammen", "Kongsberg");
  drammenKongsberg->system = radio(kRadios[1], 12.85, 13.12);
  // 1+0 is cleared so that frequency diversity is the only configuration set.
  drammenKongsberg->system.config1plus0 = 0;
  drammenKongsberg->system.configFrequencyDiversity = 1;
  drammenKongsberg->antennaA = antenna("PAR-18-13", 1.8, 45.0, 35.0);
  drammenKongsberg->antennaB = antenna("PAR-18-13", 1.8, 45.0, 30.0);
  // The chained assignment builds one waveguide, copies it into feederB and then copies feederB
  // into feederA.
  drammenKongsberg->feederA = drammenKongsberg->feederB = waveguide("EW127", 9.5);
  drammenKongsberg->geo.meanAltitude = 280.0;
  hop(drammenKongsberg->geo, "drammen-kongsberg");
  project.Add(drammenKongsberg);

  // Kongsberg - Notodden over the back-to-back repeater on Jonsknuten: leg A vertical, leg B
  // horizontal to keep the two hops apart.
  auto* kongsbergNotodden = newPath<MwBackToBackPath>("Kongsberg", "Notodden");
  // The repeater name must be a back-to-back site in kSites, here Jonsknuten.
  kongsbergNotodden->repeaterSiteName = "Jonsknuten";
  kongsbergNotodden->system = radio(kRadios[0], 7.82, 8.13);
  kongsbergNotodden->system.config1plus0 = 0;
  kongsbergNotodden->system.configStandby = 1;
  kongsbergNotodden->antennaA = antenna("PAR-24-8", 2.4, 44.0, 40.0);
  kongsbergNotodden->antennaB = antenna("PAR-24-8", 2.4, 44.0, 30.0);
  kongsbergNotodden->repeaterAntennaA = antenna("PAR-37-8", 3.7, 47.5, 15.0);
  kongsbergNotodden->repeaterAntennaB = antenna("PAR-37-8", 3.7, 47.5, 15.0);
  kongsbergNotodden->feederA = kongsbergNotodden->feederB = waveguide("EW77", 4.6);
  // Only leg A's polarization is set here.
  kongsbergNotodden->polarizationVerticalA = 1;
  kongsbergNotodden->polarizationHorizontalA = 0;
  // Both legs get the same terrain description and mean altitude.
  for (MwGeographical* g : {&kongsbergNotodden->geoA, &kongsbergNotodden->geoB}) {
    g->terrainNotKnown = 0;
    g->terrainHills = 1;
    g->terrainMountains = 1;
    g->meanAltitude = 450.0;
  }
  // Each leg has its own profile and length.
  hop(kongsbergNotodden->geoA, "kongsberg-jonsknuten");
  hop(kongsbergNotodden->geoB, "jonsknuten-notodden");
  // The whole path has no profile of its own, so its distance is the sum of the two leg lengths.
  kongsbergNotodden->geo.distance = kongsbergNotodden->geoA.distance + kongsbergNotodden->geoB.distance;
  project.Add(kongsbergNotodden);

  // Drammen - Holmestrand over the plane reflector at Skoger, 1.9 km east of Drammen.
  auto* drammenHolmestrand = newPath<MwPlaneReflectorPath>("Drammen", "Holmestrand");
  // The repeater name must be a plane reflector site in kSites, here Skoger.
  drammenHolmestrand->repeaterSiteName = "Skoger";
  drammenHolmestrand->system = radio(kRadios[1], 12.78, 13.05);
  drammenHolmestrand->antennaA = antenna("PAR-24-13", 2.4, 47.5, 30.0);
  drammenHolmestrand->antennaB = antenna("PAR-18-13", 1.8, 45.0, 25.0);
  drammenHolmestrand->feederA = drammenHolmestrand->feederB = waveguide("EW127", 9.5);
  drammenHolmestrand->reflector.typeName = "PR 8x10";
  drammenHolmestrand->reflector.description = "Plane reflector 8 m x 10 m";
  drammenHolmestrand->reflector.height = 20.0;
  // The area of 80 agrees with the 8 m x 10 m description, and largestSide holds the 10 m side.
  drammenHolmestrand->reflector.area = 80.0;
  drammenHolmestrand->reflector.largestSide = 10.0;
  drammenHolmestrand->reflector.projectionAngle = 106.0;
  drammenHolmestrand->geoA.meanAltitude = 280.0;
  drammenHolmestrand->geoB.meanAltitude = 150.0;
  hop(drammenHolmestrand->geoA, "drammen-skoger");
  hop(drammenHolmestrand->geoB, "skoger-holmestrand");
  drammenHolmestrand->geo.distance = drammenHolmestrand->geoA.distance + drammenHolmestrand->geoB.distance;
  project.Add(drammenHolmestrand);

  // Holmestrand - Horten: 13 km at 23 GHz with radios on the antennas.
  auto* holmestrandHorten = newPath<MwNormalPath>("Holmestrand", "Horten");
  holmestrandHorten->system = radio(kRadios[2], 22.10, 23.10);
  holmestrandHorten->antennaA = antenna("PAR-6-23", 0.6, 40.5, 30.0);
  holmestrandHorten->antennaB = antenna("PAR-6-23", 0.6, 40.5, 25.0);
  // Both ends use direct-mount feeders, so they add no waveguide run.
  holmestrandHorten->feederA = holmestrandHorten->feederB = antennaMounted();
  holmestrandHorten->geo.terrainNotKnown = 0;
  holmestrandHorten->geo.terrainPlains = 1;
  holmestrandHorten->geo.meanAltitude = 90.0;
  hop(holmestrandHorten->geo, "holmestrand-horten");
  project.Add(holmestrandHorten);

  // Horten - Moss: 10 km across the Oslofjord at 18 GHz.
  auto* hortenMoss = newPath<MwNormalPath>("Horten", "Moss");
  hortenMoss->system = radio(kRadios[3], 18.10, 19.11);
  hortenMoss->antennaA = antenna("PAR-6-18", 0.6, 38.5, 25.0);
  hortenMoss->antennaB = antenna("PAR-6-18", 0.6, 38.5, 20.0);
  hortenMoss->feederA = hortenMoss->feederB = antennaMounted();
  // The path is marked as coastal over large water instead of inland.
  hortenMoss->geo.inlandPath = 0;
  hortenMoss->geo.coastalLargeWater = 1;
  hortenMoss->geo.terrainNotKnown = 0;
  hortenMoss->geo.terrainPlains = 1;
  hortenMoss->geo.meanAltitude = 10.0;
  hop(hortenMoss->geo, "horten-moss");
  project.Add(hortenMoss);

  // The backbone to Notodden under high-grade objectives; the coastal link as medium grade class 2.
  auto* backbone = new MwLink;
  // The element type is spelled out because the list mixes MwNormalPath* and MwBackToBackPath*,
  // which a braced list cannot deduce. Naming MwPath* converts each pointer to the base.
  for (MwPath* p : std::initializer_list<MwPath*>{osloDrammen, drammenKongsberg, kongsbergNotodden})
    backbone->Add(p);
  // The medium grade class 2 flag is cleared and the high-grade flag is set. The coastal link
  // leaves its link data as constructed.
  backbone->linkData.mediumGradeClass2 = 0;
  backbone->linkData.highGrade = 1;
  project.Add(backbone);
  auto* coastal = new MwLink;
  for (MwPath* p : std::initializer_list<MwPath*>{drammenHolmestrand, holmestrandHorten, hortenMoss}) coastal->Add(p);
  project.Add(coastal);

  // The database holds one of each equipment type used.
  for (const Radio& r : kRadios) equipment.Add(new MwSystem(radio(r, 0.0, 0.0)));
  // Antennas are copy-constructed from the path fields, so the database entries are separate
  // objects from the paths' own antennas. Only the A-side antenna is taken where the B side uses
  // the same type.
  for (const MwAntenna* a : {&osloDrammen->antennaA, &osloDrammen->diversityAntennaA, &drammenKongsberg->antennaA,
                             &kongsbergNotodden->antennaA, &kongsbergNotodden->repeaterAntennaA,
                             &drammenHolmestrand->antennaA, &drammenHolmestrand->antennaB, &holmestrandHorten->antennaA,
                             &hortenMoss->antennaA})
    equipment.Add(new MwAntenna(*a));
  // The single reflector is copied from the reflector path.
  equipment.Add(new MwPlaneReflector(drammenHolmestrand->reflector));
  // Takes the EW77 waveguide, the EW127 waveguide and the direct-mount feeder, one from each path
  // that uses them.
  for (const MwFeeder* f : {&osloDrammen->feederA, &drammenKongsberg->feederA, &hortenMoss->feederA})
    equipment.Add(new MwFeeder(*f));
}

}  // namespace

// Exit code 2 means wrong arguments, 1 means an XMsg was thrown while building or saving, and 0
// means success.
int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "Usage: sendivo-make-example OUT.mw [OUT.eqm]\n");
    return 2;
  }
  try {
    MwProject project;
    MwEquipmentList equipment;
    build(project, equipment);
    // The project is saved before the equipment file. If saving the equipment throws, the project
    // file is already written.
    SaveProject(project, argv[1]);
    if (argc == 3) SaveEquipment(equipment, argv[2]);
    // The summary counts come from the project after building, for example 9 sites, 6 paths and 2
    // links.
    std::printf("Wrote %s: %d sites, %d paths, %d links\n", argv[1], project.GetNumberOfSites(),
                project.GetNumberOfPaths(), project.GetNumberOfLinks());
  } catch (const XMsg& error) {
    std::fprintf(stderr, "sendivo-make-example: %s\n", error.why().c_str());
    return 1;
  }
  return 0;
}
