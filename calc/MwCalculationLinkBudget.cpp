// The link budget steps of the run: distances, band frequency, feeder losses, beam path, gas and
// free-space attenuation, total antenna gain with the passive repeater, net path attenuation,
// elevation angles and the received level.
#include <algorithm>
#include <cmath>

#include "calc/MwCalculation.h"
#include "formulas/FBandFrequency.h"
#include "formulas/FBeamPath.h"
#include "formulas/FGas.h"
#include "formulas/FGreatCircleDistance.h"
#include "formulas/FPathInclination.h"
#include "formulas/FReflectorFormulas.h"
#include "formulas/FRepeaterGainOrLoss.h"
#include "formulas/FSpaceAttenuation.h"

namespace {

double greatCircle(const MwSite& a, const MwSite& b) {
  return FGreatCircleDistance(a.position, b.position, nullptr).Calculate();
}

double beamPath(double distance, double heightA, double heightB, double altitudeA, double altitudeB) {
  return FBeamPath(distance, heightA, heightB, altitudeA, altitudeB, nullptr).Calculate();
}

double freeSpace(double distance, double frequency) {
  return FSpaceAttenuation(distance, frequency, nullptr).Calculate();
}

// Elevation angle and path inclination of one hop from one formula object.
void elevation(MwGeographical& g, double heightA, double heightB, double altitudeA, double altitudeB) {
  FElevationAngle formula(g.distance, heightA, heightB, altitudeA, altitudeB, nullptr);
  g.elevationAngle = formula.Calculate();
  g.pathInclination = formula.FPathInclination::Calculate();
}

}  // namespace

void MwCalculation::calculateDistances() {
  setStatus("Calculating distances...");
  if (normalPath) {
    guarded([&] { geo->distance = greatCircle(*siteA, *siteB); });
  } else {
    guarded([&] {
      geoA->distance = greatCircle(*siteA, *repeaterSite);
      geoB->distance = greatCircle(*repeaterSite, *siteB);
    });
  }
}

void MwCalculation::calculateFrequencyBand() {
  setStatus("Calculating band frequency...");
  FBandFrequency formula(system->frequency.frequency, system->frequency.frequency2, nullptr);
  try {
    system->frequency.bandFrequency = formula.Calculate();
  } catch (const FFormula::FXWarning& warning) {
    // A frequency outside every band is reported and used as it is.
    LoggWarning(warning.why());
    system->frequency.bandFrequency = formula.FFormula::Calculate();
  }
}

void MwCalculation::calculateWaveguideAttenuation() {
  setStatus("Calculating waveguide attenuation...");
  auto feed = [&](MwFeeder& feeder, const MwAntenna& antenna, const char* message) {
    if (feeder.heightPlus10)
      feeder.usedLength = antenna.height + 10.0;
    else if (feeder.antennaMounted)
      feeder.usedLength = 0.0;
    else if (feeder.lengthGiven)
      feeder.usedLength = feeder.length;
    else
      LoggError(message);
    feeder.attenuation = feeder.usedLength * feeder.lossPer100m * 0.01;
  };
  feed(*feederA, *antennaA, "Invalid feeder configuration for site A");
  feed(*feederB, *antennaB, "Invalid feeder configuration for site B");
  att->waveguideAttenuation = feederA->attenuation + feederB->attenuation;
  if (system->configSpaceDiversity || system->configCombined2Rx || system->configCombined4Rx) {
    feed(*diversityFeederA, *diversityAntennaA, "Invalid diversity feeder configuration for site A");
    feed(*diversityFeederB, *diversityAntennaB, "Invalid diversity feeder configuration for site B");
  }
}

void MwCalculation::calculateBeamPath() {
  setStatus("Calculating beam path...");
  if (normalPath) {
    guarded([&] {
      geo->beamPathLength = beamPath(geo->distance, antennaA->height, antennaB->height, siteA->altitude, siteB->altitude);
    });
    return;
  }
  guarded([&] {
    geoA->beamPathLength =
        beamPath(geoA->distance, antennaA->height, repeaterHeightA(), siteA->altitude, repeaterSite->altitude);
    geoB->beamPathLength =
        beamPath(geoB->distance, repeaterHeightB(), antennaB->height, repeaterSite->altitude, siteB->altitude);
    geo->beamPathLength = geoA->beamPathLength + geoB->beamPathLength;
  });
}

void MwCalculation::calculateGasAttenuation() {
  setStatus("Calculating atmospheric gas attenuation...");
  if (system->frequency.bandFrequency < 13.0) return;
  guarded([&] {
    att->gasAttenuation = FGas(geo->beamPathLength, system->frequency.bandFrequency, environment->waterVapourDensity,
                               environment->lowestTemperature, environment->airPressure, nullptr)
                              .Calculate();
  });
}

void MwCalculation::calculateTotalAntennaGain() {
  setStatus("Calculating total antenna gain...");
  if (normalPath) {
    att->totalAntennaGain = antennaA->gain + antennaB->gain;
  } else if (backToBackPath) {
    att->totalAntennaGain = antennaA->gain + antennaB->gain + repeaterAntennaA->gain + repeaterAntennaB->gain;
  } else {
    guarded([&] {
      // The near leg is the shorter one; ties choose leg A.
      const bool nearIsB = geoA->beamPathLength > geoB->beamPathLength;
      const MwAntenna& nearAntenna = nearIsB ? *antennaB : *antennaA;
      const MwAntenna& farAntenna = nearIsB ? *antennaA : *antennaB;
      const MwSite& nearSite = nearIsB ? *siteB : *siteA;
      const MwSite& farSite = nearIsB ? *siteA : *siteB;
      FRepeaterGainOrLoss repeater(geo->beamPathLength, nearIsB ? geoB->beamPathLength : geoA->beamPathLength,
                                   system->frequency.bandFrequency, reflector->area, reflector->projectionAngle,
                                   nearAntenna.diameter, nearAntenna.height + nearSite.altitude,
                                   farAntenna.height + farSite.altitude, repeaterSite->altitude, nullptr);
      att->repeaterGain = repeater.Calculate();
      nearFarParameter = repeater._farNearField;
      att->totalAntennaGain = antennaA->gain + antennaB->gain + att->repeaterGain;
      reflector->beamwidth = FReflectorBeamwidth(system->frequency.bandFrequency, reflector->largestSide,
                                                 repeater._angleInSpace, nullptr)
                                 .Calculate();
    });
  }
}

void MwCalculation::calculateSpaceAttenuation() {
  setStatus("Calculating free space attenuation..");
  const double f = system->frequency.bandFrequency;
  if (!guarded([&] { att->freeSpaceAttenuation = freeSpace(geo->beamPathLength, f); }) || normalPath) return;
  guarded([&] {
    if (backToBackPath || nearFarParameter >= 2.5) {
      attA->freeSpaceAttenuation = freeSpace(geoA->beamPathLength, f);
      attB->freeSpaceAttenuation = freeSpace(geoB->beamPathLength, f);
    } else if (geoA->beamPathLength >= geoB->beamPathLength) {
      // Near field of the reflector: only the longer leg counts.
      attB->freeSpaceAttenuation = 0.0;
      attA->freeSpaceAttenuation = freeSpace(geoA->beamPathLength, f);
    } else {
      attA->freeSpaceAttenuation = 0.0;
      attB->freeSpaceAttenuation = freeSpace(geoB->beamPathLength, f);
    }
    att->freeSpaceAttenuation = attA->freeSpaceAttenuation + attB->freeSpaceAttenuation;
  });
}

void MwCalculation::calculateNetPathAttenuation() {
  setStatus("Calculating net path attenuation...");
  const double common = att->freeSpaceAttenuation + att->gasAttenuation + att->additionalAttenuation +
                        system->branchingAttenuation + att->waveguideAttenuation - att->totalAntennaGain;
  att->netPathAttenuation = common + att->additionalAttenuationA;
  if (returnPath()) att->netPathAttenuationReturn = common + att->additionalAttenuationB;
}

void MwCalculation::calculateElevationAngle() {
  setStatus("Calculating elevation angles...");
  if (normalPath) {
    guarded([&] { elevation(*geo, antennaA->height, antennaB->height, siteA->altitude, siteB->altitude); });
    return;
  }
  guarded([&] {
    elevation(*geoA, antennaA->height, repeaterHeightA(), siteA->altitude, repeaterSite->altitude);
    elevation(*geoB, repeaterHeightB(), antennaB->height, repeaterSite->altitude, siteB->altitude);
  });
}

void MwCalculation::calculateRxInputLevel() {
  setStatus("Calculating rx input level...");
  double deltaG = 0.0;
  if (system->configSpaceDiversity)
    deltaG = std::min(deltaGainA(), deltaGainB());
  att->rxInputLevel = system->tx.outputPowerA - att->netPathAttenuation - deltaG;
  if (returnPath()) att->rxInputLevelReturn = system->tx.outputPowerB - att->netPathAttenuationReturn - deltaG;
}
