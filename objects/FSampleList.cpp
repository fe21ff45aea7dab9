#include "objects/FSampleList.h"

#include <algorithm>
#include <vector>

#include "objects/FInterpolate.h"
#include "platform/XMsg.h"

namespace {

constexpr double kWallOffset = 0.001;  // km: the end wall of an obstacle stands 1 m behind its end

bool within(const double& d, const double& from, const double& to) { return from <= d && d <= to; }

}  // namespace

FSampleList::FSampleList(const FSampleList& other)
    : samples(CopySorted(other.samples)), objects(CopySorted(other.objects)) {}

void FSampleList::assign(const FSampleList& other) {
  // Copies first, so that assigning a list to itself keeps its contents.
  auto newSamples = CopySorted(other.samples);
  auto newObjects = CopySorted(other.objects);
  samples = std::move(newSamples);
  objects = std::move(newObjects);
}

void FSampleList::append(const FSampleList& other) {
  // Copies first: other may be this list, whose elements Add replaces.
  for (auto& sample : CopySorted(other.samples)) Add(std::move(sample));
  for (auto& object : CopySorted(other.objects)) Add(std::move(object));
}

FSample* FSampleList::Add(std::unique_ptr<FSample> sample) {
  if (!sample) throw XMsg("Invalid sample found");
  auto firstNotLess =
      std::find_if(samples.begin(), samples.end(), [&](const auto& s) { return !(*s < *sample); });
  if (firstNotLess != samples.end() && **firstNotLess == *sample) samples.erase(firstNotLess);
  return InsertSorted(samples, std::move(sample));
}

FSampleObject* FSampleList::Add(std::unique_ptr<FSampleObject> object) {
  if (!object) throw XMsg("Invalid sampleObject found");
  std::erase_if(objects, [&](const auto& stored) { return *stored == *object; });
  return InsertSorted(objects, std::move(object));
}

bool FSampleList::Delete(unsigned index) { return DestroyAt(samples, index); }

bool FSampleList::DeleteObject(unsigned index) { return DestroyAt(objects, index); }

bool FSampleList::Delete(const FSample& probe) { return DestroyFirstEqual(samples, probe); }

bool FSampleList::Delete(const FSampleObject& probe) { return DestroyFirstEqual(objects, probe); }

void FSampleList::Delete(const double& from, const double& to) {
  std::erase_if(samples, [&](const auto& s) { return within(s->distance, from, to); });
}

void FSampleList::AddHeight(const double& h, const double& from, const double& to) {
  // Samples that share a distance are all raised or none, so the order stays.
  for (auto& s : samples)
    if (within(s->distance, from, to)) s->height += h;
}

void FSampleList::ChangeTerrain(const FTerrainType& type, const double& from, const double& to) {
  for (auto& s : samples)
    if (from < s->distance && s->distance <= to) s->terrainType = type;
}

FSample* FSampleList::GetSampleAtDistance(const double& d) {
  auto found = std::find_if(samples.begin(), samples.end(), [&](const auto& s) { return s->distance == d; });
  return found == samples.end() ? nullptr : found->get();
}

const FSample* FSampleList::GetSampleAtDistance(const double& d) const {
  return const_cast<FSampleList*>(this)->GetSampleAtDistance(d);
}

std::optional<double> FSampleList::heightAt(const double& d) const {
  for (std::size_t i = 1; i < samples.size(); ++i) {
    const FSample& q = *samples[i - 1];
    const FSample& r = *samples[i];
    if (!(q.distance <= d && d <= r.distance)) continue;
    // Exact hits return the stored height itself rather than a rounded interpolation.
    if (d == q.distance) return q.height;
    if (d == r.distance) return r.height;
    return FInterpolate(d, q.distance, r.distance, q.height, r.height).Calculate();
  }
  return std::nullopt;
}

double FSampleList::GetHeight(const double& d) const { return heightAt(d).value_or(kNoHeight); }

std::int32_t FSampleList::GetTerrain(const double& d) const {
  for (std::size_t i = 1; i < samples.size(); ++i) {
    const FSample& q = *samples[i - 1];
    const FSample& r = *samples[i];
    if (q.distance < d && d < r.distance) return r.terrainType.type;
    if (d == r.distance) {
      std::size_t last = i;
      while (last + 1 < samples.size() && samples[last + 1]->distance == d) ++last;
      return samples[last]->terrainType.type;
    }
  }
  return FTerrainType::kNotKnown;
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

    Add(std::make_unique<FSample>(s, *hs, GetTerrainType(s)));
    Add(std::make_unique<FSample>(s, *hs + h, t));
    const FSample* endTop = nullptr;
    if (!GetSampleAtDistance(e)) endTop = Add(std::make_unique<FSample>(e, *he + h, t));
    Add(std::make_unique<FSample>(e + kWallOffset, *he, t));

    for (auto& sample : samples) {
      if (sample.get() == endTop || !(s < sample->distance && sample->distance <= e)) continue;
      sample->height += h;
      sample->terrainType = t;
    }
  }
}

void FSampleList::Segmetize(double step) {
  if (!(step > 0.0)) throw XMsg("The profile cannot be divided into segments of 0 km or less");
  // Inserted samples must not be subdivided again: walk the samples as they were at the start.
  std::vector<FSample> original;
  original.reserve(samples.size());
  for (const auto& s : samples) original.push_back(*s);

  for (std::size_t i = 1; i < original.size(); ++i) {
    const FSample& p = original[i - 1];
    const FSample& q = original[i];
    const double gap = q.distance - p.distance;
    if (!(gap > step)) continue;
    for (std::size_t n = 0; static_cast<double>(n) * step < gap; ++n) {
      const double at = p.distance + static_cast<double>(n) * step;
      const double height = FInterpolate(at, p.distance, q.distance, p.height, q.height).Calculate();
      Add(std::make_unique<FSample>(at, height, q.terrainType));
    }
  }
}
