// The equipment text files ANTENNA.MWE, FEEDER.MWE and SYSTEM.MWE and the MWE and EQM jobs.
#include <gtest/gtest.h>

#include <sstream>

#include "objects/MwConvert.h"
#include "objects/MwFeeder.h"
#include "objects/MwPlaneReflector.h"
#include "objects/MwProjectFile.h"
#include "objects/MwSystem.h"
#include "objects/MwTextInput.h"
#include "objects/tests/ConvertTestFiles.h"
#include "platform/XMsg.h"

namespace {

using convert_test::Joined;
using convert_test::ReadText;
using convert_test::ScratchFolder;
using convert_test::WriteText;

// Fills the fields the tests compare with nonzero values, so a round trip that drops one shows up.
// infiniteHigh selects whether the high-BER carrier-to-interference value is written as INF.
MwSystem System(const std::string& type, bool infiniteHigh) {
  MwSystem s;
  s.typeName = type;
  s.description = "13 GHz trunk radio, 128 QAM";
  s.capacity = "2 x 155";
  s.tx.outputPowerA = 23.5;
  s.rx.thresholdHighBer = -73.0;
  s.rx.highBerCir = 21.0;
  s.rx.highBerCirInfinite = infiniteHigh;
  s.rx.thresholdLowBer = -69.5;
  s.rx.lowBerCir = 25.0;
  s.rx.lowBerCirInfinite = 0;
  s.residualBer = 1e-12;
  s.branchingAttenuation = 2.0;
  s.selectiveProbability.referenceDelay = 6.3;
  s.selectiveProbability.signatureWidthHighBer = 24.0;
  s.selectiveProbability.notchDepthHighBer = 17.0;
  s.selectiveProbability.signatureWidthLowBer = 28.0;
  s.selectiveProbability.notchDepthLowBer = 13.0;
  s.failureRate.txModulator = 4e-6;
  s.failureRate.rxDemodulator = 3.5e-6;
  s.failureRate.powerSupply = 2.5e-6;
  s.failureRate.branching = 5e-7;
  s.failureRate.txSwitchUnprotected = 2e-7;
  s.failureRate.rxSwitchUnprotected = 3e-7;
  s.failureRate.txSwitchDuplicated = 1e-6;
  s.failureRate.rxSwitchDuplicated = 1.5e-6;
  s.failureRate.unprotectedUnits = 6e-7;
  s.failureRatesGiven = 1;
  return s;
}

// The system record as the writer writes it, for the reader cases to cut and change.
std::string SystemRecord() {
  std::ostringstream out;
  MwConvert::WriteSystem(out, System("SRL-13", true));
  return out.str();
}

// Replaces only the first occurrence. A missing pattern is reported as a test failure naming it.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

// Reads the text as a file of the kind and returns the messages.
std::string ReadAs(MwEquipmentKind kind, const std::string& text, MwConvert& convert) {
  MessageList messages;
  convert.ReadEquipmentText(messages, kind, text);
  return Joined(messages);
}

class EquipmentFiles : public ::testing::Test {
 protected:
  // Five records in a fixed order: antenna, plane reflector, feeder and two systems. The round
  // trip looks them up by these indexes 0 to 4. The reflector counts as an antenna in the
  // converted counts, which is why two antennas are reported.
  MwEquipmentList Database() {
    MwEquipmentList list;
    auto* dish = new MwAntenna;
    dish->typeName = "PAR 18-8 HP";  // a type name with blanks
    dish->description = "Parabolic antenna, Bj\xC3\xB8rnstad works";
    dish->gain = 41.2;
    dish->diameter = 1.8;
    list.Add(dish);
    auto* reflector = new MwPlaneReflector;
    reflector->typeName = "REF-6x8";
    reflector->gain = 0.0;
    reflector->diameter = 8.0;
    list.Add(reflector);
    auto* feeder = new MwFeeder;
    feeder->typeName = "EW-77";
    feeder->description = "Elliptical waveguide";
    feeder->lossPer100m = 4.55;
    list.Add(feeder);
    list.Add(new MwSystem(System("SRL-13 STM-1", true)));
    list.Add(new MwSystem(System("ODU-23", false)));
    return list;
  }

  // A scratch directory for the text and data files. messages is shared by the jobs of a test, and
  // each job clears it first, as the joined checks after a second job show.
  ScratchFolder folder;
  MwConvert convert;
  MessageList messages;
};

TEST_F(EquipmentFiles, DatabaseToTextAndBackLosesNoRecord) {
  // EQM writes the text files in directory from equipmentFile. MWE reads the text files and writes
  // equipmentFile.
  SaveEquipment(Database(), folder / "in.eqm");
  convert.directory = folder.path;
  convert.equipmentFile = folder / "in.eqm";
  ASSERT_TRUE(convert.EQM(messages));
  EXPECT_EQ(
      Joined(messages),
      "Number of converted antennas: 2\nNumber of converted feeders: 1\nNumber of converted systems: 2\n");

  MwConvert back;
  back.directory = folder.path;
  back.equipmentFile = folder / "out.eqm";
  ASSERT_TRUE(back.MWE(messages));
  // When reading, the first number counts the records converted and the number in brackets the
  // records found. A faulty record below gives "1 (2)".
  EXPECT_EQ(Joined(messages),
            "Number of converted antennas: 2 (2)\nNumber of converted feeders: 1 (1)\n"
            "Number of converted systems: 2 (2)\n");
  EXPECT_EQ(back.failures, 0u);

  const MwEquipmentList read = LoadEquipment(folder / "out.eqm");
  ASSERT_EQ(read.Count(), 5u);
  const auto* dish = dynamic_cast<const MwAntenna*>(read.GetMwo(0));
  ASSERT_TRUE(dish);
  EXPECT_EQ(dish->typeName, "PAR 18-8 HP");
  EXPECT_EQ(dish->description, "Parabolic antenna, Bj\xC3\xB8rnstad works");
  EXPECT_EQ(dish->gain, 41.2);
  EXPECT_EQ(dish->diameter, 1.8);
  // A plane reflector goes through the text file as an antenna record.
  EXPECT_EQ(dynamic_cast<const MwAntenna*>(read.GetMwo(1))->typeName, "REF-6x8");
  EXPECT_EQ(dynamic_cast<const MwFeeder*>(read.GetMwo(2))->lossPer100m, 4.55);
  for (unsigned i : {3u, 4u}) {
    const auto* system = dynamic_cast<const MwSystem*>(read.GetMwo(i));
    ASSERT_TRUE(system);
    // Index 3 is the system with infinite high-BER C/I and index 4 the one without, matching the
    // order in Database.
    const MwSystem expected = System(i == 3 ? "SRL-13 STM-1" : "ODU-23", i == 3);
    EXPECT_EQ(system->typeName, expected.typeName);
    EXPECT_EQ(system->capacity, "2 x 155");
    EXPECT_EQ(system->tx.outputPowerA, 23.5);
    EXPECT_EQ(system->rx.highBerCirInfinite, expected.rx.highBerCirInfinite);
    EXPECT_EQ(system->rx.lowBerCirInfinite, 0);
    EXPECT_EQ(system->rx.lowBerCir, 25.0);
    EXPECT_EQ(system->residualBer, 1e-12);
    EXPECT_EQ(system->selectiveProbability.notchDepthLowBer, 13.0);
    EXPECT_EQ(system->failureRate.rxSwitchDuplicated, 1.5e-6);
    EXPECT_EQ(system->failureRate.unprotectedUnits, 6e-7);
    EXPECT_EQ(system->failureRatesGiven, 1);
  }
}

TEST_F(EquipmentFiles, WrittenLinesHaveTheKeywordColumnAndThreeEmptyLinesAfterEachRecord) {
  std::ostringstream out;
  MwAntenna antenna;
  antenna.typeName = "PAR-12";
  antenna.description = "Parabolic";
  antenna.gain = 37.5;
  antenna.diameter = 1.2;
  MwConvert::WriteAntenna(out, antenna);
  MwConvert::WriteAntenna(out, antenna);
  // Keyword and padding fill 27 characters, so every value starts in column 28; for example
  // "[Description]" has 13 characters and 14 blanks. The record's last line ends with "\n" and
  // three empty lines follow.
  const std::string record =
      "[AntennaEquipment]         PAR-12\n"
      "[Description]              Parabolic\n"
      "[Gain]                     37.5\n"
      "[Diameter]                 1.2\n\n\n\n";
  EXPECT_EQ(out.str(), record + record);

  const std::string system = SystemRecord();
  // Numbers are written in their shortest form, for example 25 and 1e-12, and an infinite C/I as
  // INF.
  EXPECT_NE(system.find("\n[HighBERCIR]               INF\n"), std::string::npos) << system;
  EXPECT_NE(system.find("\n[LowBERCIR]                25\n"), std::string::npos) << system;
  EXPECT_NE(system.find("\n[ResidualBER]              1e-12\n"), std::string::npos) << system;

  // Read back: exactly the written records, none twice.
  MwConvert reader;
  // Two records written give exactly "2 (2)". Neither the empty lines nor the second record make
  // the reader add one twice.
  EXPECT_EQ(ReadAs(MwEquipmentKind::kAntenna, out.str(), reader), "Number of converted antennas: 2 (2)\n");
  EXPECT_EQ(reader.equipment.Count(), 2u);
}

TEST_F(EquipmentFiles, CarrierToInterferenceIsANumberOrInfinite) {
  struct Case {
    const char* value;
    std::int32_t infinite;
    double cir;
  } cases[] = {{"inf", 1, 0.0}, {"INF", 1, 0.0}, {"Infinite", 1, 0.0}, {"25", 0, 25.0}, {"-3.5", 0, -3.5}};
  for (const Case& c : cases) {
    MwConvert reader;
    // A fresh reader per case, so equipment holds only this case's record.
    ReadAs(MwEquipmentKind::kSystem, Replaced(SystemRecord(), "INF", c.value), reader);
    ASSERT_EQ(reader.equipment.Count(), 1u) << c.value;
    const auto* system = dynamic_cast<const MwSystem*>(reader.equipment.GetMwo(0));
    EXPECT_EQ(system->rx.highBerCirInfinite, c.infinite) << c.value;
    EXPECT_EQ(system->rx.highBerCir, c.cir) << c.value;
  }
}

TEST_F(EquipmentFiles, OptionalSystemKeywordsAreAcceptedAndIgnored) {
  // Optional keywords are accepted only at fixed places. ReceiverBandwidth and
  // Equalizer/SelectiveFadeMargin come before ReferenceDelay, SignatureFactorHighBER before
  // SignatureWidthLowBER, and SignatureFactorLowBER before FailureTxMod. Their values are not
  // stored.
  std::string text =
      Replaced(SystemRecord(), "[ReferenceDelay]",
               "[ReceiverBandwidth] 28\n[Equalizer/SelectiveFadeMargin] yes\n[ReferenceDelay]");
  text = Replaced(text, "[SignatureWidthLowBER]", "[SignatureFactorHighBER] 1.2\n[SignatureWidthLowBER]");
  text = Replaced(text, "[FailureTxMod]", "[SignatureFactorLowBER] 0.9\n[FailureTxMod]");
  // A system record may also start with [Equipment], and the reader skips what comes before it.
  text = "Radio systems of the northern region\n" + Replaced(text, "[SystemEquipment]", "[Equipment]");
  MwConvert reader;
  EXPECT_EQ(ReadAs(MwEquipmentKind::kSystem, text, reader), "Number of converted systems: 1 (1)\n");
  const auto* system = dynamic_cast<const MwSystem*>(reader.equipment.GetMwo(0));
  ASSERT_TRUE(system);
  EXPECT_EQ(system->selectiveProbability.referenceDelay, 6.3);
  EXPECT_EQ(system->selectiveProbability.signatureWidthLowBer, 28.0);
  EXPECT_EQ(system->failureRate.txModulator, 4e-6);
}

TEST_F(EquipmentFiles, AFaultyRecordIsNamedByTheKeywordThatWasExpected) {
  const std::string record = SystemRecord();
  // Everything from the failure rates to the end of the record, including its trailing empty
  // lines.
  const std::string failureBlock = record.substr(record.find("[FailureTxMod]"));
  struct Case {
    MwEquipmentKind kind;
    std::string text;
    const char* message;
  } cases[] = {
      {MwEquipmentKind::kSystem, Replaced(record, failureBlock, "\n\n\n"),
       "Expected [SignatureFactorLowBER] while reading system SRL-13"},
      {MwEquipmentKind::kSystem, Replaced(record, failureBlock, "[SignatureFactorLowBER] 1\n"),
       "Expected [FailureTxMod] while reading system SRL-13"},
      {MwEquipmentKind::kSystem, Replaced(record, "[ReferenceDelay]", "[Bandwidth] 28 [ReferenceDelay]"),
       "Expected [ReceiverBandwidth] while reading system SRL-13"},
      {MwEquipmentKind::kSystem, Replaced(record, "[ReferenceDelay]", "[ReceiverBandwidth] 28 [Equalizer] 1"),
       "Expected [Equalizer/SelectiveFadeMargin] while reading system SRL-13"},
      {MwEquipmentKind::kSystem,
       Replaced(record, "[ReferenceDelay]",
                "[ReceiverBandwidth] 28 [Equalizer/SelectiveFadeMargin] 1 [Delay]"),
       "Expected [ReferenceDelay] while reading system SRL-13"},
      {MwEquipmentKind::kSystem, Replaced(record, "[SignatureWidthLowBER]", "[SignatureWidth]"),
       "Expected [SignatureFactorHighBER] while reading system SRL-13"},
      {MwEquipmentKind::kSystem,
       Replaced(record, "[SignatureWidthLowBER]", "[SignatureFactorHighBER] 1 [SignatureWidth]"),
       "Expected [SignatureWidthLowBER] while reading system SRL-13"},
      {MwEquipmentKind::kSystem, Replaced(record, "[Capacity]", "[Bitrate]"),
       "Expected [Capacity] while reading system SRL-13"},
      {MwEquipmentKind::kAntenna, "[AntennaEquipment] PAR-12\n[Description] x\n[Diameter] 1.2\n",
       "Expected [Gain] while reading antenna PAR-12"},
      {MwEquipmentKind::kFeeder, "[FeederEquipment] EW-77\n[Attenuation/100m] 4\n",
       "Expected [Description] while reading feeder EW-77"},
      {MwEquipmentKind::kAntenna, "[AntennaEquipment] PAR-12\n[Description] x\n[Gain] 41\n[Diameter]",
       "Expected a value of [Diameter] while reading antenna PAR-12"},
      {MwEquipmentKind::kAntenna,
       "[AntennaEquipment] PAR-12\n[Description] x\n[Gain] 10,16\n[Diameter] 1.2\n",
       "Expected a number for [Gain], not \"10,16\", on line 3 while reading antenna PAR-12"},
      {MwEquipmentKind::kAntenna, "[AntennaEquipment] PAR-12\n[Description] x\n[Gain] 41\n[Diameter] nan\n",
       "Expected a number for [Diameter], not \"nan\", on line 4 while reading antenna PAR-12"},
      {MwEquipmentKind::kFeeder, "[FeederEquipment] EW-77\n[Description] x\n[Attenuation/100m] forty-one\n",
       "Expected a number for [Attenuation/100m], not \"forty-one\", on line 3 while reading feeder EW-77"},
      {MwEquipmentKind::kSystem,
       Replaced(record, "[LowBERCIR]                25", "[LowBERCIR]                2,5"),
       "Expected a number for [LowBERCIR], not \"2,5\", on line 8 while reading system SRL-13"},
  };
  // Only the first message line is compared. Every case must add no record and count exactly one
  // failure.
  for (const Case& c : cases) {
    MwConvert reader;
    const std::string messages = ReadAs(c.kind, c.text, reader);
    EXPECT_EQ(messages.substr(0, messages.find('\n')), c.message) << c.text;
    EXPECT_EQ(reader.equipment.Count(), 0u) << c.message;
    EXPECT_EQ(reader.failures, 1u) << c.message;
  }
}

TEST_F(EquipmentFiles, AFaultyRecordDoesNotSwallowTheNextOne) {
  // A complete antenna record that follows a faulty one in each case.
  const std::string good = "[AntennaEquipment] PAR-18\n[Description] Good\n[Gain] 41\n[Diameter] 1.8\n";
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"keyword missing", "[AntennaEquipment] PAR-12\n[Description] Cut short\n" + good},
      {"value missing", "[AntennaEquipment] PAR-12\n[Description] Cut short\n[Gain]\n" + good},
  };
  // Whether the faulty record lacks a keyword or a value, the reader must pick up again at the
  // next record's start keyword. Otherwise the good record would be swallowed into the faulty one.
  for (const Case& c : cases) {
    MwConvert reader;
    const std::string messages = ReadAs(MwEquipmentKind::kAntenna, c.text, reader);
    EXPECT_NE(messages.find("Number of converted antennas: 1 (2)"), std::string::npos) << c.name << messages;
    ASSERT_EQ(reader.equipment.Count(), 1u) << c.name;
    EXPECT_EQ(dynamic_cast<const MwAntenna*>(reader.equipment.GetMwo(0))->typeName, "PAR-18") << c.name;
  }
}

TEST_F(EquipmentFiles, ARecordWithALineBreakInATextIsNotWritten) {
  MwEquipmentList list = Database();
  // A line break inside a text would break the one-line-per-keyword format on reading. Such a
  // record is therefore refused: the feeder count becomes 0 and one failure is counted.
  dynamic_cast<MwFeeder*>(list.GetMwo(2))->description = "first line\nsecond line";
  SaveEquipment(list, folder / "in.eqm");
  convert.directory = folder.path;
  convert.equipmentFile = folder / "in.eqm";
  convert.EQM(messages);
  EXPECT_EQ(Joined(messages),
            "Number of converted antennas: 2\n"
            "Could not write feeder EW-77: a text of the record holds a line break\n"
            "Number of converted feeders: 0\n"
            "Number of converted systems: 2\n");
  EXPECT_EQ(convert.failures, 1u);
  // Records that can be written are still written, and the feeder file holds no text.
  EXPECT_EQ(ReadText(folder / "FEEDER.MWE"), "");
}

TEST_F(EquipmentFiles, FileNamesMatchInAnyLetterCase) {
  WriteText(folder / "antenna.mwe",
            "[AntennaEquipment] PAR-12\n[Description] x\n[Gain] 37\n[Diameter] 1.2\n");
  WriteText(folder / "Feeder.Mwe", "[FeederEquipment] EW-77\n[Description] x\n[Attenuation/100m] 4\n");
  // An existing file is found in any letter case. When there is none, the upper-case name is
  // returned.
  EXPECT_EQ(EquipmentTextFile(folder.path, MwEquipmentKind::kAntenna), folder / "antenna.mwe");
  EXPECT_EQ(EquipmentTextFile(folder.path, MwEquipmentKind::kSystem), folder / "SYSTEM.MWE");
  WriteText(folder / "ANTENNA.MWE", "");
  // When both spellings exist, the upper-case name is preferred.
  EXPECT_EQ(EquipmentTextFile(folder.path, MwEquipmentKind::kAntenna), folder / "ANTENNA.MWE");
  std::filesystem::remove(folder / "ANTENNA.MWE");

  convert.directory = folder.path;
  convert.equipmentFile = folder / "db.eqm";
  // MWE succeeds although SYSTEM.MWE is missing, because the other files gave records. Two records
  // end up in the data file.
  ASSERT_TRUE(convert.MWE(messages));
  EXPECT_EQ(Joined(messages),
            "Number of converted antennas: 1 (1)\nNumber of converted feeders: 1 (1)\n"
            "Could not open SYSTEM.MWE for reading\n");
  EXPECT_EQ(LoadEquipment(folder / "db.eqm").Count(), 2u);

  // Written back into the files that are there, not beside them.
  convert.EQM(messages);
  EXPECT_FALSE(std::filesystem::exists(folder / "ANTENNA.MWE"));
  EXPECT_NE(ReadText(folder / "antenna.mwe").find("PAR-12"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(folder / "SYSTEM.MWE"));
}

TEST_F(EquipmentFiles, NothingIsReplacedWhenTheSourceCannotBeRead) {
  // EQM: a missing or damaged data file leaves the text files as they are.
  WriteText(folder / "ANTENNA.MWE", "kept");
  convert.directory = folder.path;
  for (const char* eqm : {"missing.eqm", "damaged.eqm"}) {
    // The damaged file is rewritten on each pass. Its content is not an equipment data file, so
    // loading it fails just as a missing one does.
    WriteText(folder / "damaged.eqm", "SDCALVEX garbage");
    convert.equipmentFile = folder / eqm;
    EXPECT_FALSE(convert.EQM(messages)) << eqm;
    EXPECT_EQ(messages.GetString(0), "Could not read equipment data file") << eqm;
    // Message 2 states that nothing is written, and the checks below show it: the existing text
    // file keeps its content and no feeder file is created.
    EXPECT_EQ(messages.GetString(2), "No equipment text file is written") << eqm;
    EXPECT_EQ(ReadText(folder / "ANTENNA.MWE"), "kept") << eqm;
    EXPECT_FALSE(std::filesystem::exists(folder / "FEEDER.MWE")) << eqm;
  }

  // MWE: text files without a single record leave the data file as it is.
  SaveEquipment(Database(), folder / "db.eqm");
  const std::string before = ReadText(folder / "db.eqm");
  convert.equipmentFile = folder / "db.eqm";
  // A directory that does not exist makes all three files fail to open, and MWE returns false.
  convert.directory = folder / "no such folder";
  EXPECT_FALSE(convert.MWE(messages));
  EXPECT_EQ(Joined(messages),
            "Could not open ANTENNA.MWE for reading\nCould not open FEEDER.MWE for reading\n"
            "Could not open SYSTEM.MWE for reading\n"
            "No equipment was converted: the equipment data file is not written\n");
  convert.directory = folder.path;
  // Only ANTENNA.MWE now opens and it holds no record. MWE returns true, yet it still leaves the
  // data file byte for byte as it was.
  EXPECT_TRUE(convert.MWE(messages));
  EXPECT_TRUE(messages.Contains("No equipment was converted: the equipment data file is not written"));
  EXPECT_EQ(ReadText(folder / "db.eqm"), before);
}

TEST_F(EquipmentFiles, AJobStartsWithAnEmptyWorkingList) {
  WriteText(folder / "ANTENNA.MWE",
            "[AntennaEquipment] PAR-12\n[Description] x\n[Gain] 37\n[Diameter] 1.2\n");
  convert.directory = folder.path;
  convert.equipmentFile = folder / "db.eqm";
  convert.MWE(messages);
  // The second run must not add the first run's record again, so the data file holds one record,
  // not two.
  convert.MWE(messages);
  EXPECT_EQ(LoadEquipment(folder / "db.eqm").Count(), 1u);
}

TEST_F(EquipmentFiles, Windows1252TextIsReadAsItsCharacters) {
  MwConvert reader;
  ReadAs(MwEquipmentKind::kFeeder,
         "[FeederEquipment] EW-77\n[Description] Bj\xF8rnstad \x96 m\xE5l\n[Attenuation/100m] 4\n", reader);
  ASSERT_EQ(reader.equipment.Count(), 1u);
  EXPECT_EQ(dynamic_cast<const MwFeeder*>(reader.equipment.GetMwo(0))->description,
            "Bj\xC3\xB8rnstad \xE2\x80\x93 m\xC3\xA5l");
}

}  // namespace
