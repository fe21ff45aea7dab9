#pragma once
// The discrimination of an antenna against the angle off its axis: samples kept in ascending
// angle order, so that readers can walk them as a curve.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/LoadArena.h"

// Antennas keep a pattern of samples each: a project file makes them by the thousand.
class MwRadiationPatternSample : public ArenaObject {
 public:
  MwRadiationPatternSample() = default;
  MwRadiationPatternSample(double angle, double value) : angle(angle), value(value) {}

  // Only the angle orders samples; equality also needs the same discrimination.
  bool operator<(const MwRadiationPatternSample& other) const { return angle < other.angle; }
  bool operator==(const MwRadiationPatternSample& other) const {
    return angle == other.angle && value == other.value;
  }

  double angle = 0.0;  // degrees off the antenna axis
  double value = 0.0;  // dB, discrimination at that angle
};

class MwRadiationPattern {
 public:
  MwRadiationPattern() = default;
  MwRadiationPattern(const MwRadiationPattern& other) { assign(other); }
  MwRadiationPattern& operator=(const MwRadiationPattern& other) {
    assign(other);
    return *this;
  }
  MwRadiationPattern(MwRadiationPattern&&) noexcept = default;
  MwRadiationPattern& operator=(MwRadiationPattern&&) noexcept = default;

  // Inserts after every sample of the same or a smaller angle and takes ownership. Returns false
  // and leaves the sample with the caller when it is null, has no orderable angle (NaN), is
  // already in this pattern, or memory is exhausted.
  bool Add(MwRadiationPatternSample* sample);
  // Destroys the i-th sample in angle order; false when there is none.
  bool Delete(unsigned i);
  // Destroys the first sample equal (angle and value) to `sample`; false when there is none.
  bool Delete(const MwRadiationPatternSample* sample);
  void Flush() { _samples.clear(); }

  // The i-th sample in angle order, null past the end. The pattern keeps ownership.
  MwRadiationPatternSample* GetSample(unsigned i) const;
  std::size_t Count() const { return _samples.size(); }
  const std::vector<std::unique_ptr<MwRadiationPatternSample>>& samples() const { return _samples; }

  // Replaces all samples by copies of the other's.
  void assign(const MwRadiationPattern& other);
  // Inserts copies of the other's samples, each after the samples of equal angle already here.
  void append(const MwRadiationPattern& other);

 private:
  // Private so that nothing can break the angle order.
  std::vector<std::unique_ptr<MwRadiationPatternSample>> _samples;
};
