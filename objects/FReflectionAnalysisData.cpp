#include "objects/FReflectionAnalysisData.h"

#include <algorithm>

#include "platform/XMsg.h"

FReflectionAnalysisData::FReflectionAnalysisData(const FReflectionAnalysisData& other)
    : kFactor(other.kFactor),
      criticalDistance(other.criticalDistance),
      fresnelRadius(other.fresnelRadius),
      fresnelMargin(other.fresnelMargin),
      lineOfSight(other.lineOfSight),
      text(other.text),
      areas(CopySorted(other.areas)) {}

void FReflectionAnalysisData::assign(const FReflectionAnalysisData& other) {
  if (this == &other) return;
  kFactor = other.kFactor;
  criticalDistance = other.criticalDistance;
  fresnelRadius = other.fresnelRadius;
  fresnelMargin = other.fresnelMargin;
  lineOfSight = other.lineOfSight;
  text = other.text;
  areas = CopySorted(other.areas);
}

void FReflectionAnalysisData::append(const FReflectionAnalysisData& other) {
  // Copies first: other may be this record, whose areas Add replaces.
  for (auto& area : CopySorted(other.areas)) Add(std::move(area));
}

FReflectionArea* FReflectionAnalysisData::Add(std::unique_ptr<FReflectionArea> area) {
  if (!area) throw XMsg("Invalid reflection area found");
  if (area->areaStart.distance == 0.0 && area->areaEnd.distance == 0.0) return nullptr;
  for (;;) {
    auto equal = std::find_if(areas.begin(), areas.end(), [&](const auto& a) { return *a == *area; });
    if (equal == areas.end()) return InsertSorted(areas, std::move(area));
    if (area->Width() < (*equal)->Width()) return nullptr;
    areas.erase(equal);
  }
}

bool FReflectionAnalysisData::DeleteReflectionArea(unsigned index) { return DestroyAt(areas, index); }

bool FReflectionAnalysisData::Delete(const FReflectionArea& probe) { return DestroyFirstEqual(areas, probe); }

void FReflectionAnalysisData::Initialize() {
  areas.clear();
  text.clear();
}
