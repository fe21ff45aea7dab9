#include "objects/MwAntenna.h"

void MwAntenna::Initialize() {
  beamwidth = 0.0;
  result2 = 0.0;
}

void MwAntenna::CopyEquipment(const MwAntenna* source) {
  if (source == nullptr) return;
  typeName = source->typeName;
  description = source->description;
  gain = source->gain;
  diameter = source->diameter;
  pattern1.assign(source->pattern1);
  pattern2.assign(source->pattern2);
}
