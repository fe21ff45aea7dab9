#include "objects/MwAttenuation.h"

void MwAttenuation::Initialize() {
  totalAntennaGain = 0.0;
  repeaterGain = 0.0;
  waveguideAttenuation = 0.0;
  freeSpaceAttenuation = 0.0;
  gasAttenuation = 0.0;
  netPathAttenuation = 0.0;
  netPathAttenuationReturn = 0.0;
  rxInputLevel = 0.0;
  rxInputLevelReturn = 0.0;
}
