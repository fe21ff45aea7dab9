// Stream bodies of the equipment: radio system, antennas, plane reflector, feeders and the
// equipment database list. The MwMwo name of equipment is not used and not stored.
#include <new>

#include "objects/MwStreams.h"

// --- radio system ----------------------------------------------------------------------------

void StreamTraits<MwSystem>::Write(ObjectWriter& out, const MwSystem& s) {
  out.WriteString(s.typeName);
  out.WriteString(s.description);
  out.WriteString(s.capacity);
  out.WriteI32(s.failureRatesGiven);
  for (double v : {s.branchingAttenuation, s.residualBer, s.diversitySpacingA, s.diversitySpacingB})
    out.WriteF64(v);
  writeRef(out, s.frequency);
  for (std::int32_t flag : {s.config1plus0, s.configFrequencyDiversity, s.configSpaceDiversity,
                            s.configStandby, s.configCombined2Rx, s.configCombined4Rx})
    out.WriteI32(flag);
  writeRef(out, s.selectiveProbability);
  writeRef(out, s.failureRate);
  writeRef(out, s.tx);
  writeRef(out, s.rx);
  out.WriteF64(s.thresholdDegradationA);
  out.WriteF64(s.thresholdDegradationB);
}

void StreamTraits<MwSystem>::Read(ObjectReader& in, MwSystem& s, std::int32_t version) {
  s.typeName = in.ReadString();
  s.description = in.ReadString();
  s.capacity = in.ReadString();
  s.failureRatesGiven = in.ReadI32();
  for (double* v : {&s.branchingAttenuation, &s.residualBer, &s.diversitySpacingA, &s.diversitySpacingB})
    *v = in.ReadF64();
  readRef(in, s.frequency);
  for (std::int32_t* flag :
       {&s.config1plus0, &s.configFrequencyDiversity, &s.configSpaceDiversity, &s.configStandby})
    *flag = in.ReadI32();
  if (version >= 7) {
    s.configCombined2Rx = in.ReadI32();
    s.configCombined4Rx = in.ReadI32();
  } else {
    // Older files said "frequency and space diversity" with both flags; that is the combined
    // diversity with two receivers now.
    s.configCombined2Rx = 0;
    s.configCombined4Rx = 0;
    if (s.configFrequencyDiversity && s.configSpaceDiversity) {
      s.configFrequencyDiversity = 0;
      s.configSpaceDiversity = 0;
      s.configCombined2Rx = 1;
    }
  }
  if (version <= 5) in.SkipI32(2);
  if (version == 1) in.SkipI32(2);
  readRef(in, s.selectiveProbability);
  if (version <= 2) {
    s.failureRate = MwFailureRate();
    s.tx = MwTx();
    s.rx = MwRx();
    s.thresholdDegradationA = 0.0;
    s.thresholdDegradationB = 0.0;
    return;
  }
  readRef(in, s.failureRate);
  readRef(in, s.tx);
  readRef(in, s.rx);
  s.thresholdDegradationA = version >= 4 ? in.ReadF64() : 0.0;
  s.thresholdDegradationB = version >= 5 ? in.ReadF64() : 0.0;
}

void StreamTraits<MwTx>::Write(ObjectWriter& out, const MwTx& tx) {
  out.WriteF64(tx.outputPowerA);
  out.WriteF64(tx.outputPowerB);
}

void StreamTraits<MwTx>::Read(ObjectReader& in, MwTx& tx, std::int32_t version) {
  tx.outputPowerA = in.ReadF64();
  tx.outputPowerB = version >= 2 ? in.ReadF64() : 0.0;
}

void StreamTraits<MwRx>::Write(ObjectWriter& out, const MwRx& rx) {
  for (double v : {rx.thresholdHighBer, rx.highBerCir, rx.thresholdLowBer, rx.lowBerCir}) out.WriteF64(v);
  out.WriteI32(rx.lowBerCirInfinite);
  out.WriteI32(rx.highBerCirInfinite);
}

void StreamTraits<MwRx>::Read(ObjectReader& in, MwRx& rx, std::int32_t version) {
  for (double* v : {&rx.thresholdHighBer, &rx.highBerCir, &rx.thresholdLowBer, &rx.lowBerCir})
    *v = in.ReadF64();
  if (version <= 2) in.SkipF64(2);
  rx.lowBerCirInfinite = version >= 2 ? in.ReadI32() : 0;
  rx.highBerCirInfinite = version >= 2 ? in.ReadI32() : 0;
}

void StreamTraits<MwFrequency>::Write(ObjectWriter& out, const MwFrequency& f) {
  for (double v : {f.frequency, f.frequency2, f.bandFrequency}) out.WriteF64(v);
}

void StreamTraits<MwFrequency>::Read(ObjectReader& in, MwFrequency& f, std::int32_t) {
  for (double* v : {&f.frequency, &f.frequency2, &f.bandFrequency}) *v = in.ReadF64();
}

void StreamTraits<MwSelectiveProbability>::Write(ObjectWriter& out, const MwSelectiveProbability& p) {
  for (double v : {p.referenceDelay, p.signatureWidthHighBer, p.signatureWidthLowBer, p.notchDepthHighBer,
                   p.notchDepthLowBer})
    out.WriteF64(v);
}

void StreamTraits<MwSelectiveProbability>::Read(ObjectReader& in, MwSelectiveProbability& p,
                                                std::int32_t version) {
  for (double* v : {&p.referenceDelay, &p.signatureWidthHighBer, &p.signatureWidthLowBer,
                    &p.notchDepthHighBer, &p.notchDepthLowBer})
    *v = in.ReadF64();
  if (version == 2) {
    in.SkipF64(2);
    in.SkipI32(2);
  }
}

void StreamTraits<MwFailureRate>::Write(ObjectWriter& out, const MwFailureRate& f) {
  for (double v : {f.txModulator, f.rxDemodulator, f.powerSupply, f.branching, f.txSwitchUnprotected,
                   f.rxSwitchUnprotected, f.txSwitchDuplicated, f.rxSwitchDuplicated, f.unprotectedUnits})
    out.WriteF64(v);
}

void StreamTraits<MwFailureRate>::Read(ObjectReader& in, MwFailureRate& f, std::int32_t) {
  for (double* v :
       {&f.txModulator, &f.rxDemodulator, &f.powerSupply, &f.branching, &f.txSwitchUnprotected,
        &f.rxSwitchUnprotected, &f.txSwitchDuplicated, &f.rxSwitchDuplicated, &f.unprotectedUnits})
    *v = in.ReadF64();
}

// --- antennas --------------------------------------------------------------------------------

void StreamTraits<MwAntenna>::Write(ObjectWriter& out, const MwAntenna& a) {
  out.WriteString(a.typeName);
  out.WriteString(a.description);
  for (double v : {a.height, a.gain, a.diameter, a.beamwidth, a.result2}) out.WriteF64(v);
  writeRef(out, a.pattern1);
  writeRef(out, a.pattern2);
}

void StreamTraits<MwAntenna>::Read(ObjectReader& in, MwAntenna& a, std::int32_t version) {
  a.typeName = in.ReadString();
  a.description = in.ReadString();
  for (double* v : {&a.height, &a.gain, &a.diameter, &a.beamwidth}) *v = in.ReadF64();
  a.result2 = version >= 2 ? in.ReadF64() : 0.0;
  if (version >= 3) {
    readRef(in, a.pattern1);
    readRef(in, a.pattern2);
  } else {
    a.pattern1.Flush();
    a.pattern2.Flush();
  }
}

void StreamTraits<MwPlaneReflector>::Write(ObjectWriter& out, const MwPlaneReflector& r) {
  writeBase<MwAntenna>(out, r);
  for (double v : {r.projectionAngle, r.area, r.largestSide}) out.WriteF64(v);
}

void StreamTraits<MwPlaneReflector>::Read(ObjectReader& in, MwPlaneReflector& r, std::int32_t) {
  readBase<MwAntenna>(in, r);
  for (double* v : {&r.projectionAngle, &r.area, &r.largestSide}) *v = in.ReadF64();
}

void StreamTraits<MwRadiationPattern>::Write(ObjectWriter& out, const MwRadiationPattern& p) {
  out.WriteCount(p.Count());
  for (const auto& sample : p.samples()) writePtr(out, sample.get());
}

void StreamTraits<MwRadiationPattern>::Read(ObjectReader& in, MwRadiationPattern& p, std::int32_t) {
  const std::size_t count = in.ReadCount("radiation pattern samples");
  for (std::size_t i = 0; i < count; ++i) {
    auto sample = readOwnedPtr<MwRadiationPatternSample>(in);
    if (!sample) in.Fail("Invalid sample found");
    if (!p.Add(sample.get())) throw std::bad_alloc();
    sample.release();
  }
}

void StreamTraits<MwRadiationPatternSample>::Write(ObjectWriter& out, const MwRadiationPatternSample& s) {
  out.WriteF64(s.angle);
  out.WriteF64(s.value);
}

void StreamTraits<MwRadiationPatternSample>::Read(ObjectReader& in, MwRadiationPatternSample& s,
                                                  std::int32_t) {
  s.angle = in.ReadF64();
  s.value = in.ReadF64();
}

// --- feeders ---------------------------------------------------------------------------------

void StreamTraits<MwFeeder>::Write(ObjectWriter& out, const MwFeeder& f) {
  out.WriteString(f.typeName);
  out.WriteString(f.description);
  for (double v : {f.attenuation, f.lossPer100m, f.length, f.usedLength}) out.WriteF64(v);
  for (std::int32_t flag : {f.lengthGiven, f.antennaMounted, f.heightPlus10}) out.WriteI32(flag);
}

void StreamTraits<MwFeeder>::Read(ObjectReader& in, MwFeeder& f, std::int32_t version) {
  f.typeName = in.ReadString();
  f.description = in.ReadString();
  f.attenuation = version >= 5 ? in.ReadF64() : 0.0;
  f.lossPer100m = in.ReadF64();
  f.length = in.ReadF64();
  f.usedLength = version >= 2 ? in.ReadF64() : 0.0;
  if (version >= 4) {
    for (std::int32_t* flag : {&f.lengthGiven, &f.antennaMounted, &f.heightPlus10}) *flag = in.ReadI32();
  } else {
    f.lengthGiven = 0;
    f.antennaMounted = 0;
    f.heightPlus10 = 1;
  }
}

// --- equipment database ----------------------------------------------------------------------

void StreamTraits<MwEquipmentList>::Write(ObjectWriter& out, const MwEquipmentList& list) {
  out.WriteCount(list.Count());
  for (const auto& item : list.items()) writePtr(out, item.get());
}

void StreamTraits<MwEquipmentList>::Read(ObjectReader& in, MwEquipmentList& list, std::int32_t) {
  const char* const invalid = "Invalid equipment found";
  list.Clear();
  const std::size_t count = in.ReadCount("equipment");
  for (std::size_t i = 0; i < count; ++i) {
    auto item = readOwnedPtrOf<MwMwo, MwAntenna, MwFeeder, MwSystem>(in, invalid);
    if (!item) in.Fail(invalid);
    if (!list.Add(item.get())) in.Fail(invalid);
    item.release();
  }
}
