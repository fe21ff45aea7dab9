// Stream bodies of the terrain profile and of the reflection analysis results.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "objects/FProfileLimits.h"
#include "objects/MwStreams.h"

namespace {

std::string outsideProfile(const char* what) {
  return std::string("Invalid ") + what + " found: it lies outside 0 to " +
         std::to_string(int(kMaxProfileDistance)) + " km";
}

}  // namespace

// --- terrain ---------------------------------------------------------------------------------

void StreamTraits<FTerrainType>::Write(ObjectWriter& out, const FTerrainType& t) { out.WriteI32(t.type); }

void StreamTraits<FTerrainType>::Read(ObjectReader& in, FTerrainType& t, std::int32_t version) {
  if (version == 1) in.SkipF64(2);
  const std::int32_t type = in.ReadI32();
  t.type = type >= 0 && type <= FTerrainType::kOtherReflective ? type : FTerrainType::kOtherReflective;
}

void StreamTraits<FTerrainTypeList>::Write(ObjectWriter&, const FTerrainTypeList&) {}

void StreamTraits<FTerrainTypeList>::Read(ObjectReader& in, FTerrainTypeList&, std::int32_t) {
  const std::size_t count = in.ReadCount("terrain types");
  for (std::size_t i = 0; i < count; ++i) {
    FTerrainType* discarded = nullptr;
    readPtr(in, discarded);
  }
}

// --- profile ---------------------------------------------------------------------------------

void StreamTraits<FSample>::Write(ObjectWriter& out, const FSample& s) {
  out.WriteF64(s.distance);
  out.WriteF64(s.height);
  writeRef(out, s.terrainType);
}

void StreamTraits<FSample>::Read(ObjectReader& in, FSample& s, std::int32_t version) {
  s.distance = in.ReadF64();
  s.height = in.ReadF64();
  if (version >= 2)
    readRef(in, s.terrainType);
  else
    s.terrainType = FTerrainType();
}

// An obstacle's body starts with the body of a sample, as the base of its class.
void StreamTraits<FSampleObject>::Write(ObjectWriter& out, const FSampleObject& o) {
  writeBase(out, FSample(o.distance, o.height, o.terrainType));
  out.WriteF64(o.width);
  out.WriteF64(o.objectHeight);
  out.WriteBool32(o.single);
}

void StreamTraits<FSampleObject>::Read(ObjectReader& in, FSampleObject& o, std::int32_t version) {
  FSample base;
  readBase(in, base);
  o.distance = base.distance;
  o.height = base.height;
  o.terrainType = base.terrainType;
  o.width = in.ReadF64();
  o.objectHeight = in.ReadF64();
  o.single = version >= 2 ? in.ReadBool32() : o.width < 0.1;
}

namespace {

// From version 3 on the samples are one array of records: distance, height, terrain class.
constexpr std::size_t kSampleRecord = 8 + 8 + 4;

void writeSamples(ObjectWriter& out, const FSampleArray& samples) {
  char* at = out.WriteArray(samples.size(), kSampleRecord);
  for (const FSample& s : samples) {
    StoreLittleEndian(at, s.distance);
    StoreLittleEndian(at + 8, s.height);
    StoreLittleEndian(at + 16, s.terrainType.type);
    at += kSampleRecord;
  }
}

std::string notFinite(double value) {
  return std::string("the value ") +
         (std::isnan(value) ? "nan"
          : value > 0       ? "inf"
                            : "-inf") +
         " is not a finite number";
}

FSampleArray readSampleArray(ObjectReader& in) {
  const std::size_t count = in.ReadCount("profile samples", kSampleRecord);
  const std::size_t start = in.Position();
  const std::string_view records = in.ReadArray(count, kSampleRecord, "profile samples");
  // Exactly the room the records need, each sample written once.
  FSampleArray samples;
  samples.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const char* at = records.data() + i * kSampleRecord;
    const std::size_t offset = start + i * kSampleRecord;
    const auto distance = LoadLittleEndian<double>(at);
    const auto height = LoadLittleEndian<double>(at + 8);
    const auto type = LoadLittleEndian<std::int32_t>(at + 16);
    if (!std::isfinite(distance)) in.FailAt(offset, notFinite(distance));
    if (!std::isfinite(height)) in.FailAt(offset + 8, notFinite(height));
    if (!IsProfileDistance(distance)) in.FailAt(offset, outsideProfile("sample"));
    samples.emplace_back(
        distance, height,
        FTerrainType(type >= 0 && type <= FTerrainType::kOtherReflective ? type
                                                                         : FTerrainType::kOtherReflective));
  }
  return samples;
}

// Versions 1 and 2: one pointer object per sample.
FSampleArray readSamplePointers(ObjectReader& in) {
  const std::size_t count = in.ReadCount("profile samples");
  FSampleArray samples;
  for (std::size_t i = 0; i < count; ++i) {
    const auto sample = readOwnedPtr<FSample>(in);
    if (!sample) in.Fail("Invalid sample found");
    if (!IsProfileDistance(sample->distance)) in.Fail(outsideProfile("sample"));
    samples.push_back(*sample);
  }
  return samples;
}

}  // namespace

// The profile keeps its samples and obstacles ordered by distance from site A. A distance before
// site A or far beyond any path (FProfileLimits.h) is a damaged value, which every walk along the
// profile would follow without end: such a file is refused.
void StreamTraits<FSampleList>::Write(ObjectWriter& out, const FSampleList& list) {
  writeSamples(out, list.samples);
  out.WriteCount(list.objects.size());
  for (const auto& object : list.objects) writePtr(out, object.get());
}

void StreamTraits<FSampleList>::Read(ObjectReader& in, FSampleList& list, std::int32_t version) {
  if (version == 1) in.SkipF64(2);
  FSampleArray samples = version >= 3 ? readSampleArray(in) : readSamplePointers(in);
  // A profile stored in order is taken as it is. Any other order is sorted first: added in their
  // order, each sample goes to the end of the list, where adding one out of order would cost a
  // shift of the whole list. The stable sort keeps the file's order among equal samples, so that
  // the last of them stays, as adding them in file order does.
  if (!list.samples.empty() || !list.AssignSorted(std::move(samples))) {
    std::stable_sort(samples.begin(), samples.end());
    for (const FSample& sample : samples) list.Add(sample);
  }
  if (version == 1) return;
  const std::size_t objects = in.ReadCount("profile objects");
  for (std::size_t i = 0; i < objects; ++i) {
    auto object = readOwnedPtr<FSampleObject>(in);
    if (!object) in.Fail("Invalid sampleObject found");
    if (!IsProfileDistance(object->distance) || !(object->width >= 0.0) || !IsProfileDistance(object->End()))
      in.Fail(outsideProfile("sampleObject"));
    list.Add(std::move(object));
  }
}

// --- reflection analysis ---------------------------------------------------------------------

void StreamTraits<FAntennaDiscrimination>::Write(ObjectWriter& out, const FAntennaDiscrimination& d) {
  out.WriteF64(d.angle);
  out.WriteF64(d.discrimination);
}

void StreamTraits<FAntennaDiscrimination>::Read(ObjectReader& in, FAntennaDiscrimination& d, std::int32_t) {
  d.angle = in.ReadF64();
  d.discrimination = in.ReadF64();
}

void StreamTraits<FReflectionPoint>::Write(ObjectWriter& out, const FReflectionPoint& p) {
  out.WriteF64(p.distance);
  out.WriteF64(p.height);
  writeRef(out, p.discriminationA);
  writeRef(out, p.discriminationB);
}

void StreamTraits<FReflectionPoint>::Read(ObjectReader& in, FReflectionPoint& p, std::int32_t version) {
  p.distance = in.ReadF64();
  p.height = in.ReadF64();
  if (version >= 2) {
    readRef(in, p.discriminationA);
    readRef(in, p.discriminationB);
  } else {
    p.discriminationA = FAntennaDiscrimination();
    p.discriminationB = FAntennaDiscrimination();
  }
}

void StreamTraits<FReflectionArea>::Write(ObjectWriter& out, const FReflectionArea& a) {
  for (const FReflectionPoint* p : {&a.reflectionPoint, &a.areaStart, &a.areaEnd}) writeRef(out, *p);
  for (double v : {a.waveDifferenceFactor, a.waveDifferenceFactor2, a.optimumSpaceA, a.optimumSpaceB})
    out.WriteF64(v);
  out.WriteBool32(a.shielded);
  out.WriteBool32(a.areaOpen);
  out.WriteF64(a.effectivenessA);
  out.WriteF64(a.effectivenessB);
}

void StreamTraits<FReflectionArea>::Read(ObjectReader& in, FReflectionArea& a, std::int32_t version) {
  for (FReflectionPoint* p : {&a.reflectionPoint, &a.areaStart, &a.areaEnd}) readRef(in, *p);
  for (double* v : {&a.waveDifferenceFactor, &a.waveDifferenceFactor2, &a.optimumSpaceA, &a.optimumSpaceB})
    *v = version >= 3 ? in.ReadF64() : 0.0;
  a.shielded = version >= 4 ? in.ReadBool32() : false;
  a.areaOpen = version >= 4 ? in.ReadBool32() : false;
  a.effectivenessA = version >= 5 ? in.ReadF64() : 0.0;
  a.effectivenessB = version >= 5 ? in.ReadF64() : 0.0;
}

void StreamTraits<FReflectionAnalysisData>::Write(ObjectWriter& out, const FReflectionAnalysisData& d) {
  for (double v : {d.kFactor, d.criticalDistance, d.fresnelRadius, d.fresnelMargin}) out.WriteF64(v);
  out.WriteString(d.text);
  out.WriteBool32(d.lineOfSight);
  out.WriteCount(d.areas.size());
  for (const auto& area : d.areas) writePtr(out, area.get());
}

void StreamTraits<FReflectionAnalysisData>::Read(ObjectReader& in, FReflectionAnalysisData& d,
                                                 std::int32_t version) {
  d.kFactor = in.ReadF64();
  for (double* v : {&d.criticalDistance, &d.fresnelRadius, &d.fresnelMargin})
    *v = version >= 2 ? in.ReadF64() : 0.0;
  if (version <= 2) in.SkipF64(4);
  d.text = in.ReadString();
  d.lineOfSight = version >= 5 ? in.ReadBool32() : true;
  if (version <= 3) {
    const std::size_t points = in.ReadCount("reflection points");
    for (std::size_t i = 0; i < points; ++i) {
      FReflectionPoint* discarded = nullptr;
      readPtr(in, discarded);
    }
  }
  const std::size_t areas = in.ReadCount("reflection areas");
  for (std::size_t i = 0; i < areas; ++i) {
    auto area = readOwnedPtr<FReflectionArea>(in);
    if (!area) in.Fail("Invalid reflection area found");
    d.Add(std::move(area));
  }
}

// The list keeps one entry per k-factor: each entry read is added as a copy, merging entries of
// the same k-factor, and the one read is destroyed.
void StreamTraits<FReflectionAnalysisDataList>::Write(ObjectWriter& out,
                                                      const FReflectionAnalysisDataList& list) {
  out.WriteCount(list.entries.size());
  for (const auto& entry : list.entries) writePtr(out, entry.get());
}

void StreamTraits<FReflectionAnalysisDataList>::Read(ObjectReader& in, FReflectionAnalysisDataList& list,
                                                     std::int32_t) {
  const std::size_t count = in.ReadCount("reflection analyses");
  for (std::size_t i = 0; i < count; ++i) {
    const auto entry = readOwnedPtr<FReflectionAnalysisData>(in);
    if (!entry) in.Fail("Invalid analysis data found");
    list.Add(*entry);
  }
}
