#pragma once
// The reflection analysis of a path or leg for one effective earth radius factor: the critical
// point of the first Fresnel zone and the reflection areas found.
#include <memory>
#include <string>

#include "objects/FPrimaryList.h"
#include "objects/FReflectionArea.h"

class FReflectionAnalysisData {
 public:
  // The k-factor that stands for an infinite one (the reports print "Inf.").
  static constexpr double kInfiniteKFactor = 5.0;

  FReflectionAnalysisData() = default;
  FReflectionAnalysisData(const FReflectionAnalysisData& other);
  FReflectionAnalysisData(FReflectionAnalysisData&&) noexcept = default;
  FReflectionAnalysisData& operator=(const FReflectionAnalysisData& other) {
    assign(other);
    return *this;
  }
  FReflectionAnalysisData& operator=(FReflectionAnalysisData&&) noexcept = default;
  ~FReflectionAnalysisData() = default;

  // Copies every field; the areas as deep copies.
  void assign(const FReflectionAnalysisData& other);
  // Adds copies of the other's areas through Add; the other fields stay.
  void append(const FReflectionAnalysisData& other);

  // Takes ownership. An area with start and end both at 0 is not an area and is destroyed. An
  // area equal to stored ones (same start or same end) replaces those that are not wider than
  // itself, and is destroyed when a stored one is wider. Returns the stored area, or null when
  // the new one was destroyed. Throws XMsg on null.
  FReflectionArea* Add(std::unique_ptr<FReflectionArea> area);

  // False when the index is past the end.
  bool DeleteReflectionArea(unsigned index);
  // Destroys the first area equal to the probe.
  bool Delete(const FReflectionArea& probe);
  void FlushReflectionArea() { areas.clear(); }
  void Flush() { areas.clear(); }
  // Clears the results of a new run: the areas and the text. The k-factor and the critical
  // point stay.
  void Initialize();

  // Null past the end.
  FReflectionArea* GetReflectionArea(unsigned index) { return ElementAt(areas, index); }
  const FReflectionArea* GetReflectionArea(unsigned index) const { return ElementAt(areas, index); }

  double kFactor = 0.0;
  double criticalDistance = 0.0;  // km from site A of the critical point
  double fresnelRadius = 0.0;     // m, first Fresnel zone radius at the critical point
  // m between the first Fresnel zone and the terrain at the critical point; the clearance is
  // fresnelRadius + fresnelMargin, and a negative clearance means no line of sight.
  double fresnelMargin = 0.0;
  bool lineOfSight = true;
  std::string text;
  FPrimaryList<FReflectionArea> areas;  // sorted by the area order
};
