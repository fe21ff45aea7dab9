// The reflection and critical point analysis of the run: once over the profile of a normal path,
// once over each leg of a repeater path, leg A first.
#include <memory>

#include "calc/MwCalculation.h"
#include "formulas/FReflectionAnalysis.h"

namespace {

// What one leg gives the analysis; side A is the end at distance 0.
struct Leg {
  const MwGeographical& geo;
  const MwSite& siteA;
  const MwSite& siteB;
  double heightA, heightB;      // m, antennas (or reflector) above ground
  double diameterA, diameterB;  // m; 0 for a reflector
  FReflectionAnalysisDataList& results;
};

// The stored profile with the two sites as its end samples and the obstacles merged into it.
void analyse(const Leg& leg, MwSystem& system, bool frequencyDiversity, bool spaceDiversity) {
  FSampleList profile(leg.geo.grazingAngle.profile);
  profile.Add(std::make_unique<FSample>(0.0, leg.siteA.altitude, leg.siteA.terrainType));
  profile.Add(std::make_unique<FSample>(leg.geo.distance, leg.siteB.altitude, leg.siteB.terrainType));
  profile.JoinObjects();
  const MwProfileAnalysis& k = leg.geo.grazingAngle.profileAnalysis;
  FReflectionAnalysis(&profile, &leg.results, leg.heightA, leg.heightB, leg.geo.distance, k.kFactor1,
                      k.kFactor2, &system.frequency, leg.diameterA, leg.diameterB, system.diversitySpacingA,
                      system.diversitySpacingB, frequencyDiversity, spaceDiversity, nullptr)
      .Calculate();
}

}  // namespace

void MwCalculation::calculateReflectionAnalysis() {
  // A formula error or warning ends one analysis; the other leg still runs.
  const auto run = [this](const char* status, const Leg& leg, bool frequencyDiversity, bool spaceDiversity) {
    setStatus(status);
    guardedWithWarnings([&] { analyse(leg, *system, frequencyDiversity, spaceDiversity); });
  };
  if (normalPath) {
    const bool combined = system->configCombined2Rx || system->configCombined4Rx;
    run("Calculating reflection and critical points...",
        {*geo, *siteA, *siteB, antennaA->height, antennaB->height, antennaA->diameter, antennaB->diameter,
         path->reflectionAnalysis},
        system->configFrequencyDiversity || combined, system->configSpaceDiversity || combined);
    return;
  }
  // Over a repeater the combined configurations count as neither kind of diversity.
  const bool frequencyDiversity = system->configFrequencyDiversity != 0;
  const bool spaceDiversity = system->configSpaceDiversity != 0;
  MwRepeaterPath& repeater =
      planeReflectorPath ? static_cast<MwRepeaterPath&>(*planeReflectorPath) : *backToBackPath;
  run("Calculating reflection and critical points leg A...",
      {*geoA, *siteA, *repeaterSite, antennaA->height, repeaterHeightA(), antennaA->diameter,
       reflector ? 0.0 : repeaterAntennaA->diameter, repeater.reflectionAnalysis},
      frequencyDiversity, spaceDiversity);
  run("Calculating reflection and critical points leg B...",
      {*geoB, *repeaterSite, *siteB, repeaterHeightB(), antennaB->height,
       reflector ? 0.0 : repeaterAntennaB->diameter, antennaB->diameter, repeater.reflectionAnalysisB},
      frequencyDiversity, spaceDiversity);
}
