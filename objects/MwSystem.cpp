#include "objects/MwSystem.h"

void MwSystem::Initialize() {
  frequency.Initialize();
  selectiveProbability.Initialize();
  failureRate.Initialize();
  tx.Initialize();
  rx.Initialize();
}

void MwSystem::CopyEquipment(const MwSystem* source) {
  if (source == nullptr) return;
  typeName = source->typeName;
  description = source->description;
  capacity = source->capacity;
  tx.outputPowerA = source->tx.outputPowerA;
  tx.outputPowerB = source->tx.outputPowerA;
  rx = source->rx;
  residualBer = source->residualBer;
  branchingAttenuation = source->branchingAttenuation;
  selectiveProbability = source->selectiveProbability;
  failureRate = source->failureRate;
}
