#include "objects/MwGeographical.h"

void MwProfileAnalysis::Initialize() { analysisResult = 0.0; }

void MwGrazingAngle::Initialize() {
  if (mode != kCalculated) return;
  value = 0.0;
  profileAnalysis.Initialize();
}

void MwGeographical::Initialize() {
  beamPathLength = 0.0;
  elevationAngle = 0.0;
  pathInclination = 0.0;
  grazingAngle.Initialize();
}

std::string MwGeographical::pathTypeText() const {
  if (inlandPath) return "Inland paths";
  if (coastalLargeWater) return "Coastal paths over or near large bodies of water";
  if (coastalMediumWater) return "Coastal paths over or near medium-sized bodies of water";
  if (coastalUncertainWater) return "Coastal paths over or near unceratain bodies of water";
  if (inlandManyLakes) return "Inland paths over regions with many lakes";
  return "Unknown path type!";
}

std::string MwGeographical::terrainTypeText() const {
  if (terrainNotKnown) return "Not known";
  if (terrainPlains) return "Plains";
  if (terrainHills) return "Hills";
  if (terrainMountains) return "Mountains";
  return "Unknown terrain type!";
}
