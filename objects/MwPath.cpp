#include "objects/MwPath.h"

std::string& MwPath::name() {
  MwMwo::name(siteAName + " - " + siteBName);
  return MwMwo::name();
}

std::string& MwPath::name_return_path() {
  MwMwo::name(siteBName + " - " + siteAName);
  return MwMwo::name();
}

bool MwPath::hasSites() const { return siteAName != kNoName && siteBName != kNoName; }

void MwPath::Initialize() {
  system.Initialize();
  antennaA.Initialize();
  antennaB.Initialize();
  diversityAntennaA.Initialize();
  diversityAntennaB.Initialize();
  feederA.Initialize();
  feederB.Initialize();
  diversityFeederA.Initialize();
  diversityFeederB.Initialize();
  geo.Initialize();
  unavail.Initialize();
  unavail2.Initialize();
  att.Initialize();
  fade3.Initialize();
  fade6.Initialize();
  fade3b.Initialize();
  fade6b.Initialize();
  reflectionAnalysis.Initialize();
}

bool MwRepeaterPath::hasSites() const { return MwPath::hasSites() && repeaterSiteName != kNoName; }

void MwRepeaterPath::Initialize() {
  MwPath::Initialize();
  for (MwGeographical* g : {&geoA, &geoB}) g->Initialize();
  for (MwAttenuation* a : {&attA, &attB}) a->Initialize();
  for (MwUnavailability* u : {&unavailA, &unavailB, &unavailA2, &unavailB2}) u->Initialize();
  for (MwFadingMargins* f : {&fadeA3, &fadeB3, &fadeA6, &fadeB6, &fadeA3b, &fadeB3b, &fadeA6b, &fadeB6b})
    f->Initialize();
  reflectionAnalysis.Initialize();
  reflectionAnalysisB.Initialize();
}

void MwBackToBackPath::Initialize() {
  MwRepeaterPath::Initialize();
  repeaterAntennaA.Initialize();
  repeaterAntennaB.Initialize();
}

void MwPlaneReflectorPath::Initialize() {
  MwRepeaterPath::Initialize();
  reflector.Initialize();
}
