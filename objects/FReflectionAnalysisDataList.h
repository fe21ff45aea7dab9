#pragma once
// The reflection analyses of a path or leg, one entry per k-factor, in the order in which the
// k-factors were first added.
#include "objects/FPrimaryList.h"
#include "objects/FReflectionAnalysisData.h"

class FReflectionAnalysisDataList {
 public:
  FReflectionAnalysisDataList() = default;
  FReflectionAnalysisDataList(const FReflectionAnalysisDataList& other) { append(other); }
  FReflectionAnalysisDataList(FReflectionAnalysisDataList&&) noexcept = default;
  FReflectionAnalysisDataList& operator=(const FReflectionAnalysisDataList& other) {
    assign(other);
    return *this;
  }
  FReflectionAnalysisDataList& operator=(FReflectionAnalysisDataList&&) noexcept = default;
  ~FReflectionAnalysisDataList() = default;

  // Empties the list, then adds each entry of the other.
  void assign(const FReflectionAnalysisDataList& other);
  // Adds each entry of the other.
  void append(const FReflectionAnalysisDataList& other);

  // An entry with the same k-factor takes copies of the analysis' areas and keeps its own
  // critical point and text; otherwise a copy of the analysis goes to the end. Returns the
  // entry that holds the result.
  FReflectionAnalysisData* Add(const FReflectionAnalysisData& analysis);

  // False when the index is past the end.
  bool Delete(unsigned index);
  // Destroys the entry the pointer points to; false when it is not an entry of this list.
  bool Delete(const FReflectionAnalysisData* entry);
  void Flush() { entries.clear(); }
  // Nothing of a previous run stays: all entries are destroyed.
  void Initialize() { entries.clear(); }

  // Null past the end.
  FReflectionAnalysisData* GetAnalysisData(unsigned index) { return ElementAt(entries, index); }
  const FReflectionAnalysisData* GetAnalysisData(unsigned index) const { return ElementAt(entries, index); }
  // The entry whose k-factor equals k exactly, or null.
  FReflectionAnalysisData* GetAnalysisDataWithKFactor(const double& k);
  const FReflectionAnalysisData* GetAnalysisDataWithKFactor(const double& k) const;

  FPrimaryList<FReflectionAnalysisData> entries;  // no two with the same kFactor
};
