#include "objects/FSampleList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "objects/FInterpolate.h"
#include "platform/CNumbers.h"
#include "platform/XMsg.h"

namespace {

constexpr double kWallOffset = 0.001;  // km: the end wall of an obstacle stands 1 m behind its end

bool within(const double& d, const double& from, const double& to) { return from <= d && d <= to; }

}  // namespace

namespace {

// Copies of the samples in the sample order; the stable sort keeps the order of equal samples,
// as inserting each copy after every sample not greater than it would.
FSampleArray copySorted(const FSampleArray& from) {
  FSampleArray to(from);
  if (!std::is_sorted(to.begin(), to.end())) std::stable_sort(to.begin(), to.end());
  return to;
}

}  // namespace

FSampleList::FSampleList(const FSampleList& other)
    : samples(copySorted(other.samples)), objects(CopySorted(other.objects)) {}

void FSampleList::assign(const FSampleList& other) {
  // Copies first, so that assigning a list to itself keeps its contents.
  auto newSamples = copySorted(other.samples);
  auto newObjects = CopySorted(other.objects);
  samples = std::move(newSamples);
  objects = std::move(newObjects);
}

void FSampleList::append(const FSampleList& other) {
  // Copies first: other may be this list, whose elements Add replaces.
  for (const FSample& sample : copySorted(other.samples)) Add(sample);
  for (auto& object : CopySorted(other.objects)) Add(std::move(object));
}

FSample* FSampleList::Add(const FSample& sample) {
  // A sample that cannot be ordered would break every look-up of the profile.
  if (!std::isfinite(sample.distance) || !std::isfinite(sample.height)) throw XMsg("Invalid sample found");
  // A profile built in distance order appends at the end.
  if (samples.empty() || samples.back() < sample) return &samples.emplace_back(sample);
  // The sample order is a strict weak order, so the first element not less than the new one is
  // found by bisection.
  auto firstNotLess = std::lower_bound(samples.begin(), samples.end(), sample);
  if (firstNotLess != samples.end() && *firstNotLess == sample) firstNotLess = samples.erase(firstNotLess);
  auto after = std::upper_bound(firstNotLess, samples.end(), sample);
  return &*samples.insert(after, sample);
}

FSample* FSampleList::Add(std::unique_ptr<FSample> sample) {
  if (!sample) throw XMsg("Invalid sample found");
  return Add(*sample);
}

bool FSampleList::AssignSorted(FSampleArray&& sorted) {
  for (std::size_t i = 1; i < sorted.size(); ++i)
    if (!(sorted[i - 1] < sorted[i])) return false;
  samples = std::move(sorted);
  return true;
}

FSampleObject* FSampleList::Add(std::unique_ptr<FSampleObject> object) {
  if (!object) throw XMsg("Invalid sampleObject found");
  std::erase_if(objects, [&](const auto& stored) { return *stored == *object; });
  return InsertSorted(objects, std::move(object));
}

bool FSampleList::Delete(unsigned index) {
  if (index >= samples.size()) return false;
  samples.erase(samples.begin() + index);
  return true;
}

bool FSampleList::DeleteObject(unsigned index) { return DestroyAt(objects, index); }

bool FSampleList::Delete(const FSample& probe) {
  // The probe may be a sample of this list: compared by value before anything moves.
  const FSample value = probe;
  auto found = std::find(samples.begin(), samples.end(), value);
  if (found == samples.end()) return false;
  samples.erase(found);
  return true;
}

bool FSampleList::Delete(const FSampleObject& probe) { return DestroyFirstEqual(objects, probe); }

void FSampleList::Delete(const double& from, const double& to) {
  std::erase_if(samples, [&](const FSample& s) { return within(s.distance, from, to); });
}

void FSampleList::AddHeight(const double& h, const double& from, const double& to) {
  // Samples that share a distance are all raised or none, so the order stays.
  for (FSample& s : samples)
    if (within(s.distance, from, to)) s.height += h;
}

void FSampleList::ChangeTerrain(const FTerrainType& type, const double& from, const double& to) {
  for (FSample& s : samples)
    if (from < s.distance && s.distance <= to) s.terrainType = type;
}

std::size_t FSampleList::firstAtOrBeyond(const double& d) const {
  return std::size_t(
      std::partition_point(samples.begin(), samples.end(), [&](const FSample& s) { return s.distance < d; }) -
      samples.begin());
}

FSample* FSampleList::GetSampleAtDistance(const double& d) {
  const std::size_t i = firstAtOrBeyond(d);
  return i < samples.size() && samples[i].distance == d ? &samples[i] : nullptr;
}

const FSample* FSampleList::GetSampleAtDistance(const double& d) const {
  return const_cast<FSampleList*>(this)->GetSampleAtDistance(d);
}

// The first pair of neighbours (q, r) with q.distance <= d <= r.distance, found by bisection:
// the same pair a scan from the start would find.
std::optional<double> FSampleList::heightAt(const double& d) const {
  if (samples.size() < 2) return std::nullopt;
  std::size_t i = firstAtOrBeyond(d);
  if (i == samples.size()) return std::nullopt;
  if (i == 0) {
    if (samples[0].distance != d) return std::nullopt;
    i = 1;
  }
  const FSample& q = samples[i - 1];
  const FSample& r = samples[i];
  // Exact hits return the stored height itself rather than a rounded interpolation.
  if (d == q.distance) return q.height;
  if (d == r.distance) return r.height;
  return FInterpolate(d, q.distance, r.distance, q.height, r.height).Calculate();
}

double FSampleList::GetHeight(const double& d) const { return heightAt(d).value_or(kNoHeight); }

std::int32_t FSampleList::GetTerrain(const double& d) const {
  std::size_t i = firstAtOrBeyond(d);
  if (i == samples.size()) return FTerrainType::kNotKnown;
  if (samples[i].distance == d) {
    // The first sample's distance starts no stretch unless a second sample shares it.
    if (i == 0 && !(samples.size() > 1 && samples[1].distance == d)) return FTerrainType::kNotKnown;
    while (i + 1 < samples.size() && samples[i + 1].distance == d) ++i;
    return samples[i].terrainType.type;
  }
  return i == 0 ? FTerrainType::kNotKnown : samples[i].terrainType.type;
}

void FSampleList::JoinObjects() {
  for (const auto& object : objects) {
    const double s = object->distance;
    const double e = object->End();
    const double h = object->objectHeight;
    const FTerrainType t = object->terrainType;
    const std::optional<double> hs = heightAt(s);
    const std::optional<double> he = heightAt(e);
    if (!hs || !he) continue;

    Add(FSample(s, *hs, GetTerrainType(s)));
    Add(FSample(s, *hs + h, t));
    // The top of the end wall, when this adds it, is already at the obstacle's height; it is
    // then the only sample at the end distance.
    const bool endTopAdded = !GetSampleAtDistance(e);
    if (endTopAdded) Add(FSample(e, *he + h, t));
    Add(FSample(e + kWallOffset, *he, t));

    for (FSample& sample : samples) {
      if (!(s < sample.distance && sample.distance <= e) || (endTopAdded && sample.distance == e)) continue;
      sample.height += h;
      sample.terrainType = t;
    }
  }
}

void FSampleList::Segmetize(double step) {
  if (!(step > 0.0)) throw XMsg("The profile cannot be divided into segments of 0 km or less");
  // Inserted samples must not be subdivided again: walk the samples as they were at the start.
  std::vector<FSample> original;
  original.reserve(samples.size());
  original.assign(samples.begin(), samples.end());
  // Bounded before anything is added: the loops below take as many turns as the profile's length
  // holds steps, which a damaged distance makes endless.
  double added = 0.0;
  for (std::size_t i = 1; i < original.size(); ++i)
    added += std::ceil((original[i].distance - original[i - 1].distance) / step);
  if (!(added <= double(kMaxSegmentSamples))) {
    char text[160];
    const CNumbers decimalPoint;
    std::snprintf(text, sizeof text,
                  "The profile cannot be divided into segments of %g km: it would take more than %zu samples",
                  step, kMaxSegmentSamples);
    throw XMsg(text);
  }

  for (std::size_t i = 1; i < original.size(); ++i) {
    const FSample& p = original[i - 1];
    const FSample& q = original[i];
    const double gap = q.distance - p.distance;
    if (!(gap > step)) continue;
    for (std::size_t n = 0; static_cast<double>(n) * step < gap; ++n) {
      const double at = p.distance + static_cast<double>(n) * step;
      const double height = FInterpolate(at, p.distance, q.distance, p.height, q.height).Calculate();
      Add(FSample(at, height, q.terrainType));
    }
  }
}
