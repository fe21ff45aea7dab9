#pragma once
// The terrain profile of a path or leg: terrain points sorted by distance from site A, and the
// obstacles on them, kept apart until an analysis or a drawing needs the effective profile
// (JoinObjects on a copy).
//
// The terrain points are held by value in one contiguous array: a pointer or reference to a
// sample (GetSample, Add) stays valid only until the list of samples changes. The arrays of a
// profile read from a large file share the file's load arena (platform/LoadArena.h).
//
// The object list never holds two overlapping obstacles: a new obstacle replaces every stored
// obstacle it overlaps. Merging overlapping obstacles would stack one on top of the other.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "objects/FPrimaryList.h"
#include "objects/FSample.h"
#include "objects/FTerrainType.h"
#include "platform/LoadArena.h"

using FSampleArray = std::vector<FSample, ArenaAllocator<FSample>>;

class FSampleList {
 public:
  // GetHeight's answer where the profile gives no height.
  static constexpr double kNoHeight = -9999.0;

  FSampleList() = default;
  FSampleList(const FSampleList& other);
  FSampleList(FSampleList&&) noexcept = default;
  FSampleList& operator=(const FSampleList& other) {
    assign(other);
    return *this;
  }
  FSampleList& operator=(FSampleList&&) noexcept = default;
  ~FSampleList() = default;

  // Replaces both lists by deep copies of the other's, without the replacing rules of Add.
  void assign(const FSampleList& other);
  // Adds copies of the other's samples, then of its objects, each through Add.
  void append(const FSampleList& other);

  // Stores a copy and returns it. A stored sample with the same distance and height is replaced;
  // one at the same distance with another height stays beside it. Throws XMsg on a distance or
  // height that is no finite number.
  FSample* Add(const FSample& sample);
  // The same for a sample made on the heap, which is destroyed. Throws XMsg on null.
  FSample* Add(std::unique_ptr<FSample> sample);
  // Replaces the samples by `sorted`, which must be in the sample order without two equal
  // samples; false (and nothing changed) when it is not.
  bool AssignSorted(FSampleArray&& sorted);
  // Takes ownership and returns the stored object. Every stored object that the new one
  // overlaps is destroyed first. Throws XMsg on null.
  FSampleObject* Add(std::unique_ptr<FSampleObject> object);

  // Index deletions report false when the index is past the end.
  bool Delete(unsigned index);
  bool DeleteObject(unsigned index);
  // Destroys the first sample with the probe's distance and height.
  bool Delete(const FSample& probe);
  // Destroys the first object that overlaps the probe.
  bool Delete(const FSampleObject& probe);
  // Destroys every sample with from <= distance <= to.
  void Delete(const double& from, const double& to);

  // Adds h to the height of every sample with from <= distance <= to.
  void AddHeight(const double& h, const double& from, const double& to);
  // Sets the terrain of the stretch (from, to]: every sample with from < distance <= to.
  void ChangeTerrain(const FTerrainType& type, const double& from, const double& to);

  void Flush() { samples.clear(); }
  void FlushObject() { objects.clear(); }
  void Clear() {
    Flush();
    FlushObject();
  }

  // Null when the index is not below the count.
  FSample* GetSample(unsigned index) { return index < samples.size() ? &samples[index] : nullptr; }
  const FSample* GetSample(unsigned index) const {
    return index < samples.size() ? &samples[index] : nullptr;
  }
  FSampleObject* GetSampleObject(unsigned index) { return ElementAt(objects, index); }
  const FSampleObject* GetSampleObject(unsigned index) const { return ElementAt(objects, index); }
  // The first sample exactly at distance d, or null.
  FSample* GetSampleAtDistance(const double& d);
  const FSample* GetSampleAtDistance(const double& d) const;

  // Terrain height at d (km), interpolated between the samples around it; at a vertical step
  // the lower height. kNoHeight before the first or after the last sample, or with fewer than
  // two samples.
  double GetHeight(const double& d) const;
  // Terrain class at d: the class of the stretch that contains d, or of the last sample at
  // exactly d. FTerrainType::kNotKnown where no stretch holds d, which includes the first
  // sample's distance.
  std::int32_t GetTerrain(const double& d) const;
  FTerrainType GetTerrainType(const double& d) const { return FTerrainType(GetTerrain(d)); }

  // Merges the obstacles into the samples: each obstacle raises the ground it covers by its
  // height and gets a wall at its start and one 1 m (0.001 km) behind its end. The objects stay
  // in their list, so this is applied once, to a copy of the stored profile, after the site
  // samples have been added at both ends. An obstacle whose start or end lies outside the
  // sampled distance range has no ground to stand on and is left out.
  void JoinObjects();
  // Inserts interpolated samples so that no gap between consecutive samples exceeds step (km).
  // A subdivided stretch keeps the class of its end sample, which its first sample takes too.
  // Throws XMsg when step is not greater than 0, or when the segments would take more than
  // kMaxSegmentSamples new samples.
  void Segmetize(double step);
  static constexpr std::size_t kMaxSegmentSamples = 1000000;

  FSampleArray samples;                 // sorted by the sample order
  FPrimaryList<FSampleObject> objects;  // sorted by the object order, never overlapping

 private:
  std::optional<double> heightAt(const double& d) const;
  // Index of the first sample whose distance is not below d (the count when there is none).
  std::size_t firstAtOrBeyond(const double& d) const;
};
