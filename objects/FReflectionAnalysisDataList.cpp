#include "objects/FReflectionAnalysisDataList.h"

#include <algorithm>
#include <memory>

void FReflectionAnalysisDataList::assign(const FReflectionAnalysisDataList& other) {
  // Built apart first, so that assigning a list to itself keeps its contents.
  FReflectionAnalysisDataList copy;
  copy.append(other);
  entries = std::move(copy.entries);
}

void FReflectionAnalysisDataList::append(const FReflectionAnalysisDataList& other) {
  // By index: when other is this list, Add may append to it while it is walked.
  const std::size_t count = other.entries.size();
  for (std::size_t i = 0; i < count; ++i) Add(*other.entries[i]);
}

FReflectionAnalysisData* FReflectionAnalysisDataList::Add(const FReflectionAnalysisData& analysis) {
  if (FReflectionAnalysisData* same = GetAnalysisDataWithKFactor(analysis.kFactor)) {
    same->append(analysis);
    return same;
  }
  entries.push_back(std::make_unique<FReflectionAnalysisData>(analysis));
  return entries.back().get();
}

bool FReflectionAnalysisDataList::Delete(unsigned index) { return DestroyAt(entries, index); }

bool FReflectionAnalysisDataList::Delete(const FReflectionAnalysisData* entry) {
  auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.get() == entry; });
  if (found == entries.end()) return false;
  entries.erase(found);
  return true;
}

FReflectionAnalysisData* FReflectionAnalysisDataList::GetAnalysisDataWithKFactor(const double& k) {
  auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e->kFactor == k; });
  return found == entries.end() ? nullptr : found->get();
}

const FReflectionAnalysisData* FReflectionAnalysisDataList::GetAnalysisDataWithKFactor(
    const double& k) const {
  return const_cast<FReflectionAnalysisDataList*>(this)->GetAnalysisDataWithKFactor(k);
}
