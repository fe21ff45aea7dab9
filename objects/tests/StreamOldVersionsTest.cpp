// Reading bodies of older class versions. No old file exists, so each test writes the old layout
// by hand with the stream's framing and checks what the current reader makes of it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <span>

#include "ModelSamples.h"
#include "objects/MwProjectFile.h"
#include "objects/MwStreams.h"
#include "platform/XMsg.h"

namespace {

using Body = std::function<void(ObjectWriter&)>;

void F(ObjectWriter& out, std::initializer_list<double> values) {
  for (double v : values) out.WriteF64(v);
}

void I(ObjectWriter& out, std::initializer_list<std::int32_t> values) {
  for (std::int32_t v : values) out.WriteI32(v);
}

template <class T>
std::string OldStream(std::int32_t version, const Body& body) {
  ObjectWriter out(ModelStreamClasses());
  out.WriteEmbedded(StreamTraits<T>::kName, version);
  body(out);
  return out.Data();
}

// An object of class T read from the layout of `version`.
template <class T>
T ReadOld(std::int32_t version, const Body& body) {
  // The bytes are read back with a reader built on the same class table that wrote them, so the
  // class names and versions in the framing resolve to the current classes.
  const std::string data = OldStream<T>(version, body);
  ObjectReader in(data, ModelStreamClasses());
  T object;
  readRef(in, object);
  // An old layout with a field the reader skips leaves bytes at the end, and this check reports
  // it. The object is still returned, so the caller's own expectations run as well.
  EXPECT_TRUE(in.AtEnd()) << StreamTraits<T>::kName << " version " << version << " left bytes unread";
  return object;
}

// Returns the reason carried by the XMsg thrown while reading. If the read succeeds, it returns
// "no failure", so a substring check on the message fails with readable text. Exceptions of other
// types are not caught here.
template <class T>
std::string FailureOld(std::int32_t version, const Body& body) {
  try {
    ReadOld<T>(version, body);
  } catch (const XMsg& e) {
    return e.why();
  }
  return "no failure";
}

// Writes `count` default diversity records. No test checks their contents; the end-of-data check
// in ReadOld only shows that the reader consumes them.
void Diversities(ObjectWriter& out, int count) {
  for (int i = 0; i < count; ++i) writeRef(out, MwDiversity());
}

// An embedded version 1 list of two entries: one stored terrain type and one null. Path and
// repeater layouts that carried this list check only that the reader steps over all of it.
void TerrainTypeList(ObjectWriter& out) {
  out.WriteEmbedded("FTerrainTypeList", 1);
  static const FTerrainType hills(3);
  out.WriteCount(2);
  writePtr(out, &hills);
  out.WriteNull();
}

// Each helper sets a single field to a value of its own, so expectations can tell which stored
// record ended up in which member.
MwAntenna Antenna(const char* type) {
  MwAntenna a;
  a.typeName = type;
  return a;
}

MwFeeder Feeder(const char* type) {
  MwFeeder f;
  f.typeName = type;
  return f;
}

MwFadingMargins Margins(double flat) {
  MwFadingMargins m;
  m.flatFadingMargin = flat;
  return m;
}

MwUnavailability Unavailability(double rain) {
  MwUnavailability u;
  u.rainHighBer = rain;
  return u;
}

// One entry is enough: tests compare the entry count with 1 or 0 to see whether the layout carried
// the list.
FReflectionAnalysisDataList Reflections() {
  FReflectionAnalysisDataList list;
  FReflectionAnalysisData data;
  data.kFactor = 1.33;
  list.Add(data);
  return list;
}

// --- paths -------------------------------------------------------------------------------------

const MwNormalSite kOslo("Oslo");
// These sites are pointer targets for layouts that stored sites as objects: path base versions up
// to 3 and repeater path version 1.
const MwNormalSite kBergen("Bergen");
const MwBackToBackSite kRepeater("R");

// The body of MwPath in the layout of `version`, with a value of its own in each record.
void OldPathBody(ObjectWriter& out, std::int32_t version, bool diversity) {
  // The MwPath base part carries its own version, while ReadOld frames the MwNormalPath itself as
  // version 1. Only the base layout varies with `version`.
  out.WriteBaseVersion(version);
  writeBase(out, MwMwo("stored"));
  // Up to version 3 the two sites are stored as site objects; later versions store only their
  // names. The test expects siteAName "Oslo" and siteBName "Bergen" either way.
  if (version <= 3) {
    writePtr<MwSite>(out, &kOslo);
    writePtr<MwSite>(out, &kBergen);
  } else {
    out.WriteString("Oslo");
    out.WriteString("Bergen");
  }
  // The system's transmitter power and failure rate differ from those in the separate records
  // written below for versions 1 and 2. This shows which source the reader keeps.
  MwSystem system;
  system.config1plus0 = diversity ? 0 : 1;
  system.configSpaceDiversity = diversity ? 1 : 0;
  system.tx.outputPowerA = 30.0;
  system.failureRate.txModulator = 2e-6;
  writeRef(out, system);
  writeRef(out, Antenna("antenna A"));
  writeRef(out, Antenna("antenna B"));
  writeRef(out, Feeder("feeder A"));
  writeRef(out, Feeder("feeder B"));
  // Separate diversity equipment exists only from version 9 and only when diversity is set. The
  // test expects older diversity paths to reuse the main antenna A and feeder B.
  if (version >= 9 && diversity) {
    writeRef(out, Antenna("diversity antenna A"));
    writeRef(out, Antenna("diversity antenna B"));
    writeRef(out, Feeder("diversity feeder A"));
    writeRef(out, Feeder("diversity feeder B"));
  }
  // Versions 1 and 2 carried a transmitter and a receiver beside the system. The test expects
  // their values, 11 and -77, to replace the system's 30 and 0.
  if (version <= 2) {
    MwTx tx;
    tx.outputPowerA = 11.0;
    writeRef(out, tx);
    MwRx rx;
    rx.thresholdHighBer = -77.0;
    writeRef(out, rx);
  }
  MwGeographical geo;
  geo.distance = 42.0;
  writeRef(out, geo);
  writeRef(out, Unavailability(1.0));
  writeRef(out, MwAttenuation());
  writeRef(out, Margins(3.0));
  writeRef(out, Margins(6.0));
  // Versions up to 9 store two diversity records here. No current member is expected to receive
  // them.
  if (version <= 9) Diversities(out, 2);
  // The old separate failure rates (1e-5) are expected to replace the system's own rate (2e-6) for
  // versions 1 and 2.
  if (version <= 2) {
    MwFailureRate rates;
    rates.txModulator = 1e-5;
    writeRef(out, rates);
  }
  // Version 1 has one extra integer before the polarization flags. The flags must still read 1 and
  // 0, so the reader has to skip 99 rather than take it as the first flag.
  if (version == 1) I(out, {99});
  I(out, {1, 0});
  // Only versions 5 and 6 carry the terrain type list. Reflection lists start at version 6.
  if (version == 5 || version == 6) TerrainTypeList(out);
  if (version >= 6) writeRef(out, Reflections());
  // Versions up to 7 stop here. The test expects the second pair of margins and the second
  // unavailability to stay 0.
  if (version <= 7) return;
  writeRef(out, Margins(33.0));
  writeRef(out, Margins(66.0));
  // Versions 8 and 9 store a second pair of diversity records after the second margins. Version 10
  // drops them.
  if (version <= 9) Diversities(out, 2);
  writeRef(out, Unavailability(2.0));
}

// Twenty combinations are checked: ten base versions, each with and without diversity.
// SCOPED_TRACE names the failing combination.
TEST(OldVersions, PathsOfEveryVersion) {
  for (std::int32_t version = 1; version <= 10; ++version)
    for (bool diversity : {false, true}) {
      SCOPED_TRACE("MwPath version " + std::to_string(version) + (diversity ? " with" : " without") +
                   " diversity");
      const auto path =
          ReadOld<MwNormalPath>(1, [&](ObjectWriter& out) { OldPathBody(out, version, diversity); });
      EXPECT_EQ(path.storedName(), "stored");
      EXPECT_EQ(path.siteAName, "Oslo");
      EXPECT_EQ(path.siteBName, "Bergen");
      EXPECT_EQ(path.antennaB.typeName, "antenna B");
      EXPECT_EQ(path.feederB.typeName, "feeder B");
      // Expected diversity equipment: no name without diversity, its own records from version 9,
      // otherwise the main antenna A and feeder B.
      const char* diversityAntenna = !diversity     ? MwMwo::kNoName
                                     : version >= 9 ? "diversity antenna A"
                                                    : "antenna A";
      const char* diversityFeeder = !diversity     ? MwMwo::kNoName
                                    : version >= 9 ? "diversity feeder B"
                                                   : "feeder B";
      EXPECT_EQ(path.diversityAntennaA.typeName, diversityAntenna);
      EXPECT_EQ(path.diversityFeederB.typeName, diversityFeeder);
      // For versions 1 and 2 the expectations follow the old separate transmitter, receiver and
      // failure-rate records, not the system's.
      EXPECT_EQ(path.system.tx.outputPowerA, version <= 2 ? 11.0 : 30.0);
      EXPECT_EQ(path.system.rx.thresholdHighBer, version <= 2 ? -77.0 : 0.0);
      EXPECT_EQ(path.system.failureRate.txModulator, version <= 2 ? 1e-5 : 2e-6);
      EXPECT_EQ(path.geo.distance, 42.0);
      EXPECT_EQ(path.unavail.rainHighBer, 1.0);
      EXPECT_EQ(path.fade6.flatFadingMargin, 6.0);
      EXPECT_EQ(path.polarizationVertical, 1);
      EXPECT_EQ(path.polarizationHorizontal, 0);
      EXPECT_EQ(path.reflectionAnalysis.entries.size(), version >= 6 ? 1u : 0u);
      EXPECT_EQ(path.fade3b.flatFadingMargin, version >= 8 ? 33.0 : 0.0);
      EXPECT_EQ(path.fade6b.flatFadingMargin, version >= 8 ? 66.0 : 0.0);
      EXPECT_EQ(path.unavail2.rainHighBer, version >= 8 ? 2.0 : 0.0);
    }
}

// A version 3 base whose first site is a null pointer. The reader is expected to throw an XMsg
// whose reason mentions the null pointer.
TEST(OldVersions, OldPathsNeedTheirSites) {
  const std::string message = FailureOld<MwNormalPath>(1, [](ObjectWriter& out) {
    out.WriteBaseVersion(3);
    writeBase(out, MwMwo());
    out.WriteNull();
  });
  EXPECT_NE(message.find("NULL pointer found"), std::string::npos) << message;
}

// The body of MwRepeaterPath in the layout of `version`.
void OldRepeaterBody(ObjectWriter& out, std::int32_t version) {
  // The repeater's own version leads. Its MwPath part is then written from a current path object,
  // so only the repeater fields follow the old layout.
  out.WriteBaseVersion(version);
  MwNormalPath path;
  path.siteAName = "Oslo";
  writeBase<MwPath>(out, path);
  // Version 1 stores the repeater site as an object; later versions store its name only.
  if (version == 1)
    writePtr<MwSite>(out, &kRepeater);
  else
    out.WriteString("R");
  // One geographical record per hop. The second, distance 12, is expected in geoB.
  for (double distance : {11.0, 12.0}) {
    MwGeographical geo;
    geo.distance = distance;
    writeRef(out, geo);
  }
  for (int i = 0; i < 2; ++i) writeRef(out, MwAttenuation());
  writeRef(out, Unavailability(3.0));
  writeRef(out, Unavailability(4.0));
  // Four fading margins per hop pair. The test expects the fourth, 62, in fadeB6.
  for (double flat : {31.0, 32.0, 61.0, 62.0}) writeRef(out, Margins(flat));
  // Versions up to 5 store four diversity records; none of them is checked after reading.
  if (version <= 5) Diversities(out, 4);
  // The terrain list appears only in version 3. Reflection data appears from version 3 onward,
  // which the entry count checks.
  if (version == 3) TerrainTypeList(out);
  if (version >= 3) writeRef(out, Reflections());
  // Versions up to 4 end here, so the second margins and second unavailabilities are expected to
  // stay 0.
  if (version <= 4) return;
  for (double flat : {41.0, 42.0, 71.0, 72.0}) writeRef(out, Margins(flat));
  // Only version 5 writes a second block of four diversity records between the second margins and
  // the unavailabilities.
  if (version == 5) Diversities(out, 4);
  writeRef(out, Unavailability(5.0));
  writeRef(out, Unavailability(6.0));
}

// After the repeater body, the back-to-back path's own fields follow in every version: two
// antennas and four flags. The test expects the fourth flag in polarizationHorizontalB.
TEST(OldVersions, RepeaterPathsOfEveryVersion) {
  for (std::int32_t version = 1; version <= 6; ++version) {
    SCOPED_TRACE("MwRepeaterPath version " + std::to_string(version));
    const auto path = ReadOld<MwBackToBackPath>(1, [&](ObjectWriter& out) {
      OldRepeaterBody(out, version);
      writeRef(out, Antenna("towards A"));
      writeRef(out, Antenna("towards B"));
      I(out, {1, 0, 0, 1});
    });
    EXPECT_EQ(path.siteAName, "Oslo");
    EXPECT_EQ(path.repeaterSiteName, "R");
    EXPECT_EQ(path.geoB.distance, 12.0);
    EXPECT_EQ(path.unavailB.rainHighBer, 4.0);
    EXPECT_EQ(path.fadeB6.flatFadingMargin, 62.0);
    EXPECT_EQ(path.reflectionAnalysisB.entries.size(), version >= 3 ? 1u : 0u);
    EXPECT_EQ(path.fadeA3b.flatFadingMargin, version >= 5 ? 41.0 : 0.0);
    EXPECT_EQ(path.fadeB6b.flatFadingMargin, version >= 5 ? 72.0 : 0.0);
    EXPECT_EQ(path.unavailB2.rainHighBer, version >= 5 ? 6.0 : 0.0);
    EXPECT_EQ(path.repeaterAntennaB.typeName, "towards B");
    EXPECT_EQ(path.polarizationHorizontalB, 1);
  }
}

// --- equipment ---------------------------------------------------------------------------------

// The body of MwSystem in the layout of `version`: flags 1+0, frequency diversity, space
// diversity, stand-by as given.
Body OldSystem(std::int32_t version, std::initializer_list<std::int32_t> flags) {
  return [=](ObjectWriter& out) {
    // The third string is expected as the capacity.
    for (const char* text : {"type", "description", "34"}) out.WriteString(text);
    I(out, {1});
    // Four doubles; the test expects the fourth, 4.0, as diversitySpacingB.
    F(out, {2.5, 1e-10, 3.0, 4.0});
    writeRef(out, MwFrequency());
    // The four configuration flags, in the order named above. The systems test passes space
    // diversity alone.
    I(out, flags);
    // Version 7 adds two flags; the second, 1, is expected in configCombined4Rx.
    if (version >= 7) I(out, {0, 1});
    // Versions up to 5 store two integers here and version 1 two more. No expectation takes their
    // value 7 or 8.
    if (version <= 5) I(out, {7, 7});
    if (version == 1) I(out, {8, 8});
    writeRef(out, MwSelectiveProbability());
    // Versions 1 and 2 end after the selective probability. Failure rates, transmitter and
    // thresholds are then expected to stay 0.
    if (version <= 2) return;
    MwFailureRate rates;
    rates.powerSupply = 5e-6;
    writeRef(out, rates);
    MwTx tx;
    tx.outputPowerB = 27.0;
    writeRef(out, tx);
    writeRef(out, MwRx());
    // Threshold degradation A appears from version 4 and B from version 5.
    if (version >= 4) F(out, {1.5});
    if (version >= 5) F(out, {2.5});
  };
}

// Unlike the path tests, each system is framed with its own version, since MwSystem has no
// separate base version.
TEST(OldVersions, SystemsOfEveryVersion) {
  for (std::int32_t version = 1; version <= 7; ++version) {
    SCOPED_TRACE("MwSystem version " + std::to_string(version));
    const auto s = ReadOld<MwSystem>(version, OldSystem(version, {0, 0, 1, 0}));
    EXPECT_EQ(s.capacity, "34");
    EXPECT_EQ(s.diversitySpacingB, 4.0);
    EXPECT_EQ(s.configSpaceDiversity, 1);
    EXPECT_EQ(s.configCombined4Rx, version >= 7 ? 1 : 0);
    EXPECT_EQ(s.failureRate.powerSupply, version >= 3 ? 5e-6 : 0.0);
    EXPECT_EQ(s.tx.outputPowerB, version >= 3 ? 27.0 : 0.0);
    EXPECT_EQ(s.thresholdDegradationA, version >= 4 ? 1.5 : 0.0);
    EXPECT_EQ(s.thresholdDegradationB, version >= 5 ? 2.5 : 0.0);
  }
}

// Version 6 with frequency and space diversity both set. The reader is expected to clear both and
// set the combined two-receiver flag instead.
TEST(OldVersions, FrequencyAndSpaceDiversityTogetherBecomeCombinedDiversity) {
  const auto s = ReadOld<MwSystem>(6, OldSystem(6, {0, 1, 1, 0}));
  EXPECT_EQ(s.configFrequencyDiversity, 0);
  EXPECT_EQ(s.configSpaceDiversity, 0);
  EXPECT_EQ(s.configCombined2Rx, 1);
  EXPECT_EQ(s.configCombined4Rx, 0);

  // A path of that time writes no diversity equipment; its main equipment serves.
  const auto path = ReadOld<MwNormalPath>(1, [](ObjectWriter& out) {
    out.WriteBaseVersion(8);
    writeBase(out, MwMwo());
    out.WriteString("A");
    out.WriteString("B");
    out.WriteEmbedded("MwSystem", 6);
    OldSystem(6, {0, 1, 1, 0})(out);
    writeRef(out, Antenna("main A"));
    writeRef(out, Antenna("main B"));
    writeRef(out, Feeder("main A"));
    writeRef(out, Feeder("main B"));
    writeRef(out, MwGeographical());
    writeRef(out, MwUnavailability());
    writeRef(out, MwAttenuation());
    writeRef(out, Margins(3.0));
    writeRef(out, Margins(6.0));
    Diversities(out, 2);
    // Version 8 stores neither a version 1 extra integer nor a terrain list. The two polarization
    // flags come straight after the diversity records.
    I(out, {0, 1});
    writeRef(out, FReflectionAnalysisDataList());
    writeRef(out, Margins(33.0));
    writeRef(out, Margins(66.0));
    Diversities(out, 2);
    writeRef(out, Unavailability(2.0));
  });
  EXPECT_EQ(path.diversityAntennaB.typeName, "main B");
  EXPECT_EQ(path.diversityFeederA.typeName, "main A");
  EXPECT_EQ(path.fade6b.flatFadingMargin, 66.0);
}

TEST(OldVersions, ReceiversTransmittersAndSignatures) {
  // Receiver version 1 has six doubles and no flags. The fourth double is expected as lowBerCir,
  // and both infinite flags as 0.
  const auto rx1 = ReadOld<MwRx>(1, [](ObjectWriter& out) { F(out, {-80, 20, -70, 15, 9, 9}); });
  EXPECT_EQ(rx1.lowBerCir, 15.0);
  EXPECT_EQ(rx1.highBerCirInfinite, 0) << "version 1 had no flags: both 0";
  EXPECT_EQ(rx1.lowBerCirInfinite, 0);
  // Version 2 appends two flags. The expectations show the low BER flag is read first.
  const auto rx2 = ReadOld<MwRx>(2, [](ObjectWriter& out) {
    F(out, {-80, 20, -70, 15, 9, 9}), I(out, {0, 1});
  });
  EXPECT_EQ(rx2.lowBerCirInfinite, 0) << "the low BER flag comes first";
  EXPECT_EQ(rx2.highBerCirInfinite, 1);

  // Transmitter version 1 holds one double, so output power B is expected to keep 0.
  EXPECT_EQ(ReadOld<MwTx>(1, [](ObjectWriter& out) { F(out, {30}); }).outputPowerB, 0.0);

  // Signature version 2 has seven doubles and two integers. The fifth double, 12, is expected as
  // notchDepthLowBer.
  const auto signature = ReadOld<MwSelectiveProbability>(2, [](ObjectWriter& out) {
    F(out, {6.3, 20, 25, 15, 12, 1, 2}), I(out, {3, 4});
  });
  EXPECT_EQ(signature.notchDepthLowBer, 12.0);
}

TEST(OldVersions, AntennasAndFeeders) {
  // Antenna version 1 has two strings and four doubles, with diameter third and beamwidth fourth.
  // Later fields such as result2 and the pattern stay empty.
  const auto antenna = ReadOld<MwAntenna>(1, [](ObjectWriter& out) {
    out.WriteString("ANT"), out.WriteString("dish");
    F(out, {30, 38.5, 1.8, 1.2});
  });
  EXPECT_EQ(antenna.diameter, 1.8);
  EXPECT_EQ(antenna.beamwidth, 1.2);
  EXPECT_EQ(antenna.result2, 0.0);
  EXPECT_EQ(antenna.pattern1.Count(), 0u);

  // Per version, the body below adds a leading attenuation double from version 5, a used length
  // from version 2, and three flags from version 4. The table lists what each version is expected
  // to yield.
  struct Case {
    std::int32_t version;
    double attenuation, usedLength;
    std::int32_t lengthGiven, heightPlus10;
  } cases[] = {{1, 0, 0, 0, 1}, {2, 0, 44, 0, 1}, {3, 0, 44, 0, 1}, {4, 0, 44, 1, 0}, {5, 3.5, 44, 1, 0}};
  for (const Case& c : cases) {
    const auto feeder = ReadOld<MwFeeder>(c.version, [&](ObjectWriter& out) {
      out.WriteString("EW77"), out.WriteString("waveguide");
      if (c.version >= 5) F(out, {3.5});
      F(out, {5.9, 40});
      if (c.version >= 2) F(out, {44});
      // With the flags 1, 0, 0 stored, lengthGiven reads 1 and heightPlus10 reads 0. Without flags
      // heightPlus10 is expected as 1, lengthGiven as 0.
      if (c.version >= 4) I(out, {1, 0, 0});
    });
    EXPECT_EQ(feeder.lossPer100m, 5.9) << "version " << c.version;
    EXPECT_EQ(feeder.attenuation, c.attenuation) << "version " << c.version;
    EXPECT_EQ(feeder.usedLength, c.usedLength) << "version " << c.version;
    EXPECT_EQ(feeder.lengthGiven, c.lengthGiven) << "version " << c.version;
    EXPECT_EQ(feeder.heightPlus10, c.heightPlus10) << "version " << c.version;
  }
}

// --- sites and coordinates ---------------------------------------------------------------------

TEST(OldVersions, PositionsAndSites) {
  // Position version 1 stores two coordinate records and no datum. The test expects their values
  // as latitude and longitude and the default datum.
  const auto p1 = ReadOld<MwPosition>(1, [](ObjectWriter& out) {
    writeRef(out, MwCoordinate(59.9, 1));
    writeRef(out, MwCoordinate(10.7, 2));
  });
  EXPECT_EQ(p1.latitude, 59.9);
  EXPECT_EQ(p1.longitude, 10.7);
  EXPECT_EQ(p1.datum, MwDatum().LogicalWindows());
  // Version 3 has two doubles and an integer. The datum is still expected to be the default.
  const auto p3 = ReadOld<MwPosition>(3, [](ObjectWriter& out) { F(out, {1, 2}), I(out, {4}); });
  EXPECT_EQ(p3.datum, MwDatum().LogicalWindows());

  // Coordinate version 1 mixes doubles and integers after the value. Only the value is kept; kind
  // is expected as 0.
  const auto c1 = ReadOld<MwCoordinate>(1, [](ObjectWriter& out) {
    F(out, {-33.5}), I(out, {1, 2}), F(out, {3, 4}), I(out, {5, 6}), F(out, {7});
  });
  EXPECT_EQ(c1.value, -33.5);
  EXPECT_EQ(c1.kind, 0u);

  // Back-to-back site version 1 has the base and three doubles, the third being the longitude. The
  // datum and terrain type are expected at their defaults.
  const auto s1 = ReadOld<MwBackToBackSite>(1, [](ObjectWriter& out) {
    writeBase(out, MwMwo("Hill"));
    F(out, {640, 61.5, 9.25});
  });
  EXPECT_EQ(s1.storedName(), "Hill");
  EXPECT_EQ(s1.position.longitude, 9.25);
  EXPECT_EQ(s1.position.datum.datumName, "Logical Windows");
  EXPECT_EQ(s1.terrainType.type, FTerrainType::kOtherReflective);
  // Site version 4 stores a position with its own datum and a terrain type record; the trailing
  // integer must be consumed. Terrain class 0 is expected to read as kSeaLakeRiver.
  const auto s4 = ReadOld<MwNormalSite>(4, [](ObjectWriter& out) {
    writeBase(out, MwMwo("Coast"));
    F(out, {3});
    writeRef(out, MwPosition(5.0, 60.0, MwDatum().GRS_1980()));
    writeRef(out, FTerrainType(0));
    I(out, {12345});
  });
  EXPECT_EQ(s4.position.datum.datumName, "GRS 1980");
  EXPECT_EQ(s4.terrainType.type, FTerrainType::kSeaLakeRiver);
}

// In version 2 any stored class outside the known range, here 12, -1, INT_MAX and 10, is expected
// to read as 9, the class this test's name calls other reflective. Version 1 puts two doubles
// before the class and keeps class 2.
TEST(OldVersions, TerrainTypesOutsideTheClassesBecomeOtherReflectiveAreas) {
  for (std::int32_t stored : {12, -1, INT_MAX, 10})
    EXPECT_EQ(ReadOld<FTerrainType>(2, [&](ObjectWriter& out) { I(out, {stored}); }).type, 9) << stored;
  EXPECT_EQ(ReadOld<FTerrainType>(1, [](ObjectWriter& out) { F(out, {1, 2}), I(out, {2}); }).type, 2);
}

// --- geography and results ---------------------------------------------------------------------

TEST(OldVersions, GeographicalRecords) {
  // Version 1: an extra double, five discarded integers, no path inclination.
  const auto g1 = ReadOld<MwGeographical>(1, [](ObjectWriter& out) {
    // Geography version 1 has four doubles, five integers and a grazing angle. Its third double is
    // expected as the path inclination, while elevationAngle stays 0.
    F(out, {30, 30.1, 2.5, 9}), I(out, {1, 1, 1, 1, 1});
    writeRef(out, MwGrazingAngle());
  });
  EXPECT_EQ(g1.pathInclination, 2.5) << "the old elevation angle is the inclination";
  EXPECT_EQ(g1.elevationAngle, 0.0);
  EXPECT_EQ(g1.terrainNotKnown, 1);
  EXPECT_EQ(g1.coastalLargeWater, 0);
  // Version 4 has three doubles, one flag, the grazing angle and a trailing double. The third
  // double is the elevation angle, the trailing one the inclination, and the flag inlandPath.
  const auto g4 = ReadOld<MwGeographical>(4, [](ObjectWriter& out) {
    F(out, {30, 30.1, 0.5}), I(out, {1});
    writeRef(out, MwGrazingAngle());
    F(out, {-4});
  });
  EXPECT_EQ(g4.elevationAngle, 0.5);
  EXPECT_EQ(g4.pathInclination, -4.0);
  EXPECT_EQ(g4.inlandPath, 1);

  // In version 3 the first two flags choose the mode. Fixed wins when both are set, calculated
  // alone gives kCalculated, and neither gives 0.
  struct Case {
    std::int32_t fixed, calculated, mode;
  } modes[] = {{1, 1, MwGrazingAngle::kFixed}, {0, 1, MwGrazingAngle::kCalculated}, {0, 0, 0}};
  for (const Case& c : modes) {
    const auto a = ReadOld<MwGrazingAngle>(3, [&](ObjectWriter& out) {
      F(out, {4.5}), I(out, {c.fixed, c.calculated, 1});
      writeRef(out, MwProfileAnalysis());
      writeRef(out, FSampleList());
      F(out, {7.5});
    });
    EXPECT_EQ(a.mode, c.mode) << c.fixed << c.calculated;
    EXPECT_EQ(a.value, 4.5);
    EXPECT_EQ(a.fixedValue, 7.5);
  }
  // Version 1 stores no separate fixed value, so the single double is expected as fixedValue with
  // value 0. The stored analysis criteria are replaced, so clearance1 reads 100 instead of 30.
  const auto a1 = ReadOld<MwGrazingAngle>(1, [](ObjectWriter& out) {
    F(out, {4.5}), I(out, {1, 0, 0});
    MwProfileAnalysis analysis;
    analysis.clearance1 = 30.0;
    writeRef(out, analysis);
    writeRef(out, FSampleList());
  });
  EXPECT_EQ(a1.fixedValue, 4.5);
  EXPECT_EQ(a1.value, 0.0);
  EXPECT_EQ(a1.profileAnalysis.clearance1, 100.0) << "version 1 criteria are reset";

  // Profile analysis version 2 has three doubles: clearance 1, the second k factor and the result.
  // Clearance 2 (60) and the first k factor (1.33) are expected from defaults.
  const auto pa2 = ReadOld<MwProfileAnalysis>(2, [](ObjectWriter& out) {
    F(out, {90, 0.5, 12});
    writeRef(out, FSampleList());
  });
  EXPECT_EQ(pa2.clearance1, 90.0);
  EXPECT_EQ(pa2.clearance2, 60.0);
  EXPECT_EQ(pa2.kFactor1, 1.33);
  EXPECT_EQ(pa2.kFactor2, 0.5);
  EXPECT_EQ(pa2.analysisResult, 12.0);
}

TEST(OldVersions, CalculationRecords) {
  // Version 1 has nine doubles, the ninth being the receiver input level. Version 2 adds a tenth
  // for additional attenuation B, while the return level stays 0.
  const auto att1 = ReadOld<MwAttenuation>(1, [](ObjectWriter& out) { F(out, {1, 2, 3, 4, 5, 6, 7, 8, 9}); });
  EXPECT_EQ(att1.rxInputLevel, 9.0);
  EXPECT_EQ(att1.additionalAttenuationB, 0.0);
  const auto att2 = ReadOld<MwAttenuation>(2, [](ObjectWriter& out) {
    F(out, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  });
  EXPECT_EQ(att2.additionalAttenuationB, 10.0);
  EXPECT_EQ(att2.rxInputLevelReturn, 0.0);

  // Margins version 1 has two doubles and an embedded multipath version 1 of five doubles. The
  // fifth is expected as combinedFlat; combinedSelective stays 0.
  const auto f1 = ReadOld<MwFadingMargins>(1, [](ObjectWriter& out) {
    F(out, {35, 99});
    out.WriteEmbedded("MwMultipath", 1);
    F(out, {1, 2, 3, 4, 5});
  });
  EXPECT_EQ(f1.flatFadingMargin, 35.0);
  EXPECT_EQ(f1.multipath.combinedFlat, 5.0);
  EXPECT_EQ(f1.multipath.combinedSelective, 0.0);
  // Version 2 adds two integers and a double before the multipath record. Only the first double is
  // checked.
  const auto f2 = ReadOld<MwFadingMargins>(2, [](ObjectWriter& out) {
    F(out, {35, 99}), I(out, {1, 2}), F(out, {98});
    writeRef(out, MwMultipath());
  });
  EXPECT_EQ(f2.flatFadingMargin, 35.0);
}

// Version 2 of the profile: every sample a pointer object of its own with its terrain embedded.
void ProfileVersion2(ObjectWriter& out, std::span<const FSample> samples,
                     const FPrimaryList<FSampleObject>& objects) {
  // Each sample is a new version 2 FSample object holding distance, height and its terrain record.
  // The obstacle objects follow as pointers after their own count.
  out.WriteCount(samples.size());
  for (const FSample& s : samples) {
    out.WriteNew("FSample", 2);
    F(out, {s.distance, s.height});
    writeRef(out, s.terrainType);
  }
  out.WriteCount(objects.size());
  for (const auto& o : objects) writePtr(out, o.get());
}

TEST(OldVersions, ProfileOfSampleObjectsReadsAsTheArrayForm) {
  FSampleList fixture;
  samples::FillProfile(fixture, 12.0, 500);
  FSampleList old = ReadOld<FSampleList>(
      2, [&](ObjectWriter& out) { ProfileVersion2(out, fixture.samples, fixture.objects); });
  EXPECT_EQ(samples::Dump(old), samples::Dump(fixture));

  // The file's order does not matter; of two equal samples the later one stays.
  std::vector<FSample> shuffled(fixture.samples.rbegin(), fixture.samples.rend());
  shuffled.push_back(FSample(fixture.samples[7].distance, fixture.samples[7].height, FTerrainType(4)));
  FSampleList expected = fixture;
  expected.samples[7].terrainType = FTerrainType(4);
  FSampleList reordered =
      ReadOld<FSampleList>(2, [&](ObjectWriter& out) { ProfileVersion2(out, shuffled, fixture.objects); });
  EXPECT_EQ(samples::Dump(reordered), samples::Dump(expected));

  // A null sample object is expected to be refused with "Invalid sample found".
  EXPECT_THAT(FailureOld<FSampleList>(2,
                                      [](ObjectWriter& out) {
                                        out.WriteCount(1);
                                        out.WriteNull();
                                      }),
              testing::HasSubstr("Invalid sample found"));
}

// A profile of the array form: the count, then records of 20 bytes (distance, height, terrain
// class), then no obstacles.
Body ProfileArray(std::int32_t count, std::vector<FSample> records) {
  // The count is a raw 32-bit integer, not WriteCount, so tests can store negative or oversized
  // counts. Each record is two doubles and a 32-bit class: 20 bytes.
  return [=](ObjectWriter& out) {
    out.WriteI32(count);
    for (const FSample& s : records) {
      F(out, {s.distance, s.height});
      out.WriteI32(s.terrainType.type);
    }
    out.WriteCount(0);
  };
}

TEST(ProfileArray, DamagedRecordsAreRefusedWithTheirPlace) {
  // header, class number, class name, version, count
  const std::size_t records = ObjectReader::kHeaderSize + 4 + 4 + std::string("FSampleList").size() + 4 + 4;
  const double nan = std::nan("");
  const struct {
    const char* what;
    std::int32_t count;
    std::vector<FSample> records;
    std::string message;
  } cases[] = {
      {"a count far beyond the data", INT32_MAX, std::vector<FSample>({{0, 10}, {1, 20}}),
       "count 2147483647 of profile samples exceeds the data"},
      {"one record more than the data holds", 3, std::vector<FSample>({{0, 10}, {1, 20}}),
       "count 3 of profile samples exceeds the data"},
      {"a negative count", -1, {}, "negative count -1 of profile samples"},
      {"a height that is no number", 2, std::vector<FSample>({{0, 10}, {1, nan}}),
       "at byte " + std::to_string(records + 20 + 8) +
           ": the value nan is not a finite number (in FSampleList)"},
      {"an endless distance", 2, std::vector<FSample>({{0, 10}, {INFINITY, 20}}),
       "at byte " + std::to_string(records + 20) + ": the value inf is not a finite number"},
      {"a distance before site A", 2, std::vector<FSample>({{-5, 10}, {1, 20}}),
       "at byte " + std::to_string(records) + ": Invalid sample found: it lies outside 0 to 1000 km"},
  };
  // Each damaged body is read as version 3. The expected message must name the count or the byte
  // where reading stopped.
  for (const auto& c : cases)
    EXPECT_THAT(FailureOld<FSampleList>(3, ProfileArray(c.count, c.records)), testing::HasSubstr(c.message))
        << c.what;
}

// The records are stored in reverse distance order with classes 0, -3 and 77. After sorting,
// distance 0 holds 77 and distance 1 holds -3; both are expected as other reflective, while class
// 0 is kept.
TEST(ProfileArray, UnknownTerrainClassesAndAnyOrderRead) {
  const FSampleList list = ReadOld<FSampleList>(
      3, ProfileArray(3, {{2, 30, FTerrainType(0)}, {1, 20, FTerrainType(-3)}, {0, 10, FTerrainType(77)}}));
  ASSERT_EQ(list.samples.size(), 3u);
  EXPECT_EQ(list.samples[0].distance, 0.0) << "sorted";
  EXPECT_EQ(list.samples[0].terrainType.type, FTerrainType::kOtherReflective);
  EXPECT_EQ(list.samples[1].terrainType.type, FTerrainType::kOtherReflective);
  EXPECT_EQ(list.samples[2].terrainType.type, 0);
}

TEST(OldVersions, ProfilesAndReflections) {
  // Profile version 1 has two leading doubles and version 1 samples without terrain. The samples
  // are expected sorted, with terrain class 9.
  const auto list = ReadOld<FSampleList>(1, [](ObjectWriter& out) {
    F(out, {1, 2});
    out.WriteCount(2);
    for (double d : {2.0, 1.0}) {
      out.WriteNew("FSample", 1);
      F(out, {d, 100 + d});
    }
  });
  ASSERT_EQ(list.samples.size(), 2u);
  EXPECT_EQ(list.samples[0].distance, 1.0) << "samples are sorted";
  EXPECT_EQ(list.samples[0].terrainType.type, 9);

  // Version 2 with no samples and two obstacle objects. Each stores a base sample, a width and a
  // height. Width 0.05 is expected to count as single, 0.5 not.
  const auto withObjects = ReadOld<FSampleList>(2, [](ObjectWriter& out) {
    out.WriteCount(0);
    out.WriteCount(2);
    for (double width : {0.05, 0.5}) {
      out.WriteNew("FSampleObject", 1);
      writeBase(out, FSample(width * 10, 0));
      F(out, {width, 15});
    }
  });
  ASSERT_EQ(withObjects.objects.size(), 2u);
  EXPECT_TRUE(withObjects.objects[0]->single) << "narrow: a single object";
  EXPECT_FALSE(withObjects.objects[1]->single);

  // Reflection data version 1 has five doubles, a text, one point and one version 2 area of three
  // embedded points. The third point, 2.0, is expected as the area end; the later fields keep
  // defaults.
  const auto data1 = ReadOld<FReflectionAnalysisData>(1, [](ObjectWriter& out) {
    F(out, {1.33, 1, 2, 3, 4});
    out.WriteString("old");
    out.WriteCount(1);
    out.WriteNew("FReflectionPoint", 1);
    F(out, {5, 6});
    out.WriteCount(1);
    out.WriteNew("FReflectionArea", 2);
    for (double d : {1.5, 1.0, 2.0}) {
      out.WriteEmbedded("FReflectionPoint", 1);
      F(out, {d, 0});
    }
  });
  EXPECT_EQ(data1.kFactor, 1.33);
  EXPECT_EQ(data1.fresnelMargin, 0.0);
  EXPECT_TRUE(data1.lineOfSight);
  EXPECT_EQ(data1.text, "old");
  ASSERT_EQ(data1.areas.size(), 1u);
  EXPECT_EQ(data1.areas[0]->areaEnd.distance, 2.0);
  EXPECT_EQ(data1.areas[0]->optimumSpaceA, 0.0);

  // Area version 4 has three points, four doubles and two flags. The fourth double is expected as
  // optimumSpaceB and the first flag as shielded; effectivenessA stays 0.
  const auto area4 = ReadOld<FReflectionArea>(4, [](ObjectWriter& out) {
    for (int i = 0; i < 3; ++i) writeRef(out, FReflectionPoint());
    F(out, {1, 2, 3, 4}), I(out, {1, 0});
  });
  EXPECT_EQ(area4.optimumSpaceB, 4.0);
  EXPECT_TRUE(area4.shielded);
  EXPECT_EQ(area4.effectivenessA, 0.0);
}

// --- project data, preferences, links ----------------------------------------------------------

TEST(OldVersions, ProjectDataOfEveryVersion) {
  // Up to version 3 the first table number is text; from version 4 it is an integer. The
  // environment record has no air pressure, so 1013 is expected.
  for (std::int32_t version = 1; version <= 7; ++version) {
    SCOPED_TRACE("MwProjectData version " + std::to_string(version));
    const auto d = ReadOld<MwProjectData>(version, [&](ObjectWriter& out) {
      for (const char* text : {"Net", "JB", "B"}) out.WriteString(text);
      if (version <= 3)
        out.WriteString("12 tables");
      else
        I(out, {12});
      out.WriteEmbedded("MwEnvironment", 1);
      F(out, {42, 7.5, -5, 10});
      writeRef(out, MwBitError());
      writeRef(out, MwMeanTimeToRepair());
      // The date appears from version 2, else today's date is expected. History comes from 3, the
      // allowance from 5 (else 80), the return path flag from 6, and the two flags from 7 (older
      // reflection mode 1).
      if (version >= 2) out.WriteDate(Date(2001, 5, 17));
      if (version >= 3) out.WriteString("notes");
      if (version >= 5) F(out, {70});
      if (version >= 6) I(out, {1});
      if (version >= 7) I(out, {1, 0});
    });
    EXPECT_EQ(d.firstTableNumber, 12);
    EXPECT_EQ(d.environment.rainIntensity, 42.0);
    EXPECT_EQ(d.environment.airPressure, 1013.0);
    EXPECT_EQ(d.calculationDate, version >= 2 ? Date(2001, 5, 17) : Date::Today());
    EXPECT_EQ(d.history, version >= 3 ? "notes" : "");
    EXPECT_EQ(d.unavailabilityAllowance, version >= 5 ? 70.0 : 80.0);
    EXPECT_EQ(d.generateReturnPath, version >= 6 ? 1 : 0);
    EXPECT_EQ(d.considerSiteCoordinates, version >= 7 ? 1 : 0);
    EXPECT_EQ(d.reflectionAnalysisMode, version >= 7 ? 0 : 1);
  }
}

// The text reading takes leading spaces and a sign, stops at the first non-digit, gives 0 without
// digits and clamps overflow to INT_MAX or INT_MIN.
TEST(OldVersions, TableNumbersStoredAsTextTakeTheLeadingDigits) {
  struct Case {
    const char* text;
    std::int32_t number;
  } cases[] = {
      {"  -7x", -7}, {"abc", 0}, {"", 0}, {"99999999999999999999", INT_MAX}, {"-99999999999", INT_MIN}};
  for (const Case& c : cases) {
    const auto d = ReadOld<MwProjectData>(3, [&](ObjectWriter& out) {
      for (const char* text : {"", "", "", c.text}) out.WriteString(text);
      writeRef(out, MwEnvironment());
      writeRef(out, MwBitError());
      writeRef(out, MwMeanTimeToRepair());
      out.WriteDate(Date(2001, 5, 17));
      out.WriteString("");
    });
    EXPECT_EQ(d.firstTableNumber, c.number) << "'" << c.text << "'";
  }
}

TEST(OldVersions, Preferences) {
  // Preferences version 1 have one flag and two strings, the second being the equipment file.
  // Report generation and line width are expected at their defaults, 0 and 8.
  const auto p1 = ReadOld<MwPreferences>(1, [](ObjectWriter& out) {
    I(out, {1});
    out.WriteString("Telenor"), out.WriteString("/data/radio.eqm");
  });
  EXPECT_TRUE(p1.preferenceFlag);
  EXPECT_EQ(p1.equipmentFile, "/data/radio.eqm");
  EXPECT_EQ(p1.generateAsciiReports, 0);
  EXPECT_EQ(p1.linkLineWidth, 8);
  // Version 3 appends two integers, expected as useDefaultPath and pathLineWidth.
  const auto p3 = ReadOld<MwPreferences>(3, [](ObjectWriter& out) {
    I(out, {0});
    out.WriteString("T"), out.WriteString("e");
    I(out, {1, 1});
  });
  EXPECT_EQ(p3.useDefaultPath, 1);
  EXPECT_EQ(p3.pathLineWidth, 1);
}

TEST(OldVersions, LinkDataOfEveryVersion) {
  for (std::int32_t version = 1; version <= 5; ++version) {
    SCOPED_TRACE("MwLinkData version " + std::to_string(version));
    // Link data versions up to 4 store two extra doubles here and version 1 a third. Version 3
    // adds a flag after the objectives, version 4 two doubles, and version 5 four doubles whose
    // last is outageLowBerReturn.
    const auto d = ReadOld<MwLinkData>(version, [&](ObjectWriter& out) {
      F(out, {0.01, 120, 1e-9, 0, 0.002, 0.003, 0.004});
      if (version <= 4) F(out, {-1, -1});
      if (version == 1) F(out, {-1});
      I(out, {0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0});
      writeRef(out, MwPlanningObjectives(1, 2, 3, 4));
      if (version >= 3) I(out, {1});
      if (version == 4) F(out, {-1, -1});
      if (version >= 5) F(out, {5, 6, 7, 8});
    });
    EXPECT_EQ(d.outageLowBer, 0.004);
    EXPECT_EQ(d.unavailFixed, 1);
    EXPECT_EQ(d.objectives.unavailabilityObjective, 4.0);
    EXPECT_EQ(d.mediumGradeByDistance, version >= 3 ? 1 : 0);
    EXPECT_EQ(d.outageLowBerReturn, version >= 5 ? 8.0 : 0.0);
  }
}

// Versions up to 4 store no terminal names. The test expects terminal A from the first path's site
// A and terminal B from the second path's site A ("C"), and path names joined as "A - B".
TEST(OldVersions, LinksOfVersionFourAndBeforeRebuildTheirTerminalsFromTheirPaths) {
  MwNormalPath ab;
  ab.siteAName = "A";
  ab.siteBName = "B";
  MwNormalPath cb;
  cb.siteAName = "C";
  cb.siteBName = "B";
  for (std::int32_t version = 1; version <= 4; ++version) {
    const auto link = ReadOld<MwLink>(version, [&](ObjectWriter& out) {
      if (version >= 4) writeBase(out, MwMwo("link"));
      writeRef(out, MwLinkData());
      // Versions 1 and 2 store two site pointers, the second null, and version 1 an extra integer.
      // The names above are still expected from the paths.
      if (version <= 2) writePtr<MwSite>(out, &kOslo), out.WriteNull();
      if (version == 1) I(out, {0});
      out.WriteCount(2);
      writePtr<MwPath>(out, &ab);
      writePtr<MwPath>(out, &cb);
    });
    EXPECT_EQ(link.terminalAName, "A") << "version " << version;
    EXPECT_EQ(link.terminalBName, "C") << "version " << version;
    EXPECT_EQ(link.pathNames, (std::vector<std::string>{"A - B", "C - B"})) << "version " << version;
  }
  // Version 6 stores both terminal names and the path names as strings, followed by two integers.
  const auto link6 = ReadOld<MwLink>(6, [](ObjectWriter& out) {
    writeBase(out, MwMwo());
    writeRef(out, MwLinkData());
    out.WriteString("X"), out.WriteString("Y");
    out.WriteCount(1);
    out.WriteString("X - Y");
    I(out, {0, 0});
  });
  EXPECT_EQ(link6.terminalBName, "Y");
  EXPECT_EQ(link6.pathNames.size(), 1u);

  // A null path in a version 4 link is expected to be refused with "Invalid path found".
  const std::string message = FailureOld<MwLink>(4, [](ObjectWriter& out) {
    writeBase(out, MwMwo());
    writeRef(out, MwLinkData());
    out.WriteCount(1);
    out.WriteNull();
  });
  EXPECT_NE(message.find("Invalid path found"), std::string::npos) << message;
}

// --- whole projects ----------------------------------------------------------------------------

// A project of the given version with two sites, a version 3 path that refers back to them and a
// version 4 link that refers back to the path.
std::string OldProject(std::int32_t version, std::int32_t extra) {
  static const MwNormalSite a("Oslo"), b("Bergen");
  static MwNormalPath path;
  ObjectWriter out(ModelStreamClasses());
  out.WriteEmbedded("MwProject", version);
  // The base appears from version 3 and the layout centre is a coordinate up to version 3. From
  // version 4 it is a position whose datum name, "WGS 1980", the test checks.
  if (version >= 3) writeBase(out, MwMwo("old project"));
  writeRef(out, MwProjectData());
  if (version <= 3)
    writeRef(out, MwCoordinate(60.0, 1));
  else
    writeRef(out, MwPosition(10.0, 60.0, MwDatum().WGS_1980()));
  F(out, {123.0});
  // The site counter comes from version 2 and the scale from 5. Version 6 stores an extra integer
  // expected as versionRead, and version 8 two doubles whose second is cLat.
  if (version >= 2) I(out, {4});
  if (version >= 5) I(out, {25000});
  if (version == 6) I(out, {extra});
  if (version >= 8) F(out, {3, 7});
  // Three objects: the two sites, then a path whose base version 3 refers back to the same site
  // objects. The test expects the path to be named "Oslo - Bergen" from them.
  out.WriteCount(3);
  writePtr<MwMwo>(out, &a);
  writePtr<MwMwo>(out, &b);
  out.WriteNew("MwNormalPath", 1);
  out.WriteBaseVersion(3);
  writeBase(out, MwMwo());
  writePtr<MwSite>(out, &a);  // back-references to the sites above
  writePtr<MwSite>(out, &b);
  writeRef(out, MwSystem());
  for (int i = 0; i < 2; ++i) writeRef(out, MwAntenna());
  for (int i = 0; i < 2; ++i) writeRef(out, MwFeeder());
  writeRef(out, MwGeographical());
  writeRef(out, MwUnavailability());
  writeRef(out, MwAttenuation());
  for (int i = 0; i < 2; ++i) writeRef(out, MwFadingMargins());
  Diversities(out, 2);
  I(out, {0, 1});
  out.WriteCount(1);
  // A version 4 link refers to the path already written, so its terminals and path names must come
  // from that path after the project is read.
  out.WriteNew("MwLink", 4);
  writeBase(out, MwMwo());
  writeRef(out, MwLinkData());
  out.WriteCount(1);
  out.WriteReference(2);  // the path
  return out.Data();
}

// ReadProjectBytes reads the whole stream, including the objects that refer back to earlier ones.
// Scale 50000 and the "Logical Windows" datum are the expected values when an older version lacks
// the field.
TEST(OldVersions, ProjectsOfEveryVersionWithPathsAndLinksReferringBack) {
  for (std::int32_t version = 1; version <= 8; ++version) {
    SCOPED_TRACE("MwProject version " + std::to_string(version));
    const auto project = ReadProjectBytes(OldProject(version, 5));
    EXPECT_EQ(project->storedName(), version >= 3 ? "old project" : MwMwo::kNoName);
    EXPECT_EQ(project->layoutCentre.datum.datumName, version >= 4 ? "WGS 1980" : "Logical Windows");
    EXPECT_EQ(project->reservedValue, 123.0);
    EXPECT_EQ(project->unnamedSiteCounter, version >= 2 ? 4 : 0);
    EXPECT_EQ(project->layoutScale, version >= 5 ? 25000 : 50000);
    EXPECT_EQ(project->versionRead, version == 6 ? 5 : version);
    EXPECT_EQ(project->cLat, version >= 8 ? 7.0 : 0.0);
    ASSERT_EQ(project->GetNumberOfPaths(), 1);
    EXPECT_EQ(project->GetPath(0u)->name(), "Oslo - Bergen");
    ASSERT_EQ(project->GetNumberOfLinks(), 1);
    EXPECT_EQ(project->GetLink(0u)->terminalAName, "Oslo");
    EXPECT_EQ(project->GetLink(0u)->pathNames, std::vector<std::string>{"Oslo - Bergen"});
  }
}

}  // namespace
