#include "objects/MwRadiationPattern.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr std::size_t kInitialCapacity = 10;

// Makes room for one more element before anything takes ownership, so that running out of
// memory leaves both the vector and the caller's object as they were.
template <typename Vector>
bool reserveOneMore(Vector& v) {
  if (v.size() < v.capacity()) return true;
  try {
    v.reserve(std::max(kInitialCapacity, 2 * v.size()));
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

}  // namespace

bool MwRadiationPattern::Add(MwRadiationPatternSample* sample) {
  if (sample == nullptr || std::isnan(sample->angle)) return false;
  const auto owned = [sample](const auto& s) { return s.get() == sample; };
  if (std::any_of(_samples.begin(), _samples.end(), owned)) return false;
  if (!reserveOneMore(_samples)) return false;
  // After the last sample whose angle is not greater: equal angles keep the order of adding.
  const auto at = std::upper_bound(_samples.begin(), _samples.end(), sample->angle,
                                   [](double angle, const auto& s) { return angle < s->angle; });
  _samples.emplace(at, sample);
  return true;
}

bool MwRadiationPattern::Delete(unsigned i) {
  if (i >= _samples.size()) return false;
  _samples.erase(_samples.begin() + i);
  return true;
}

bool MwRadiationPattern::Delete(const MwRadiationPatternSample* sample) {
  if (sample == nullptr) return false;
  const auto found =
      std::find_if(_samples.begin(), _samples.end(), [sample](const auto& s) { return *s == *sample; });
  if (found == _samples.end()) return false;
  _samples.erase(found);
  return true;
}

MwRadiationPatternSample* MwRadiationPattern::GetSample(unsigned i) const {
  return i < _samples.size() ? _samples[i].get() : nullptr;
}

void MwRadiationPattern::assign(const MwRadiationPattern& other) {
  if (&other == this) return;
  Flush();
  append(other);
}

void MwRadiationPattern::append(const MwRadiationPattern& other) {
  // Copies first: appending a pattern to itself must not walk the samples it is inserting.
  std::vector<MwRadiationPatternSample> copies;
  copies.reserve(other._samples.size());
  for (const auto& s : other._samples) copies.push_back(*s);
  for (const auto& copy : copies) {
    auto sample = std::make_unique<MwRadiationPatternSample>(copy);
    if (!Add(sample.get())) throw std::bad_alloc();
    sample.release();
  }
}
