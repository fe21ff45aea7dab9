#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "objects/MwAntenna.h"
#include "objects/MwFeeder.h"
#include "objects/MwPlaneReflector.h"
#include "objects/MwSystem.h"

namespace {

TEST(MwEquipmentDefaults, NewRecordsHaveTheDocumentedDefaults) {
  const MwAntenna antenna;
  EXPECT_EQ(antenna.typeName, "No name");
  EXPECT_EQ(antenna.description, "No description");
  EXPECT_EQ(antenna.height, 0.0);
  EXPECT_EQ(antenna.pattern1.Count(), 0u);

  const MwPlaneReflector reflector;
  EXPECT_EQ(reflector.typeName, "No name");
  EXPECT_EQ(reflector.projectionAngle, 0.0);

  const MwFeeder feeder;
  EXPECT_EQ(feeder.typeName, "No name");
  EXPECT_EQ(feeder.description, "No description");
  EXPECT_EQ(feeder.lengthGiven, 0);
  EXPECT_EQ(feeder.antennaMounted, 0);
  EXPECT_EQ(feeder.heightPlus10, 1);

  const MwSystem system;
  EXPECT_EQ(system.typeName, "None");
  EXPECT_EQ(system.description, "No description");
  EXPECT_EQ(system.capacity, "None");
  EXPECT_EQ(system.failureRatesGiven, 0);
  EXPECT_EQ(system.residualBer, 1e-12);
  EXPECT_EQ(system.selectiveProbability.referenceDelay, 6.3);
  EXPECT_EQ(system.selectiveProbability.signatureWidthHighBer, 0.0);
  EXPECT_EQ(system.config1plus0, 1);
  EXPECT_EQ(system.configFrequencyDiversity + system.configSpaceDiversity + system.configStandby +
                system.configCombined2Rx + system.configCombined4Rx,
            0);
  EXPECT_EQ(system.rx.highBerCirInfinite, 1);
  EXPECT_EQ(system.rx.lowBerCirInfinite, 1);
  EXPECT_EQ(system.tx.outputPowerA, 0.0);
}

// Results as the calculation leaves them, inputs as the user entered them.
struct CalculatedEquipment : ::testing::Test {
  CalculatedEquipment() {
    reflector.height = 40;
    reflector.gain = 38.5;
    reflector.area = 24;
    reflector.beamwidth = 1.2;
    reflector.result2 = 7;
    reflector.pattern1.Add(new MwRadiationPatternSample(5, 20));

    feeder.length = 55;
    feeder.lossPer100m = 4.5;
    feeder.attenuation = 2.5;
    feeder.usedLength = 50;

    system.frequency.frequency = 7.5;
    system.frequency.frequency2 = 7.6;
    system.frequency.bandFrequency = 7.0;
    system.tx.outputPowerA = 30;
    system.rx.thresholdHighBer = -80;
    system.selectiveProbability.notchDepthHighBer = 12;
    system.failureRate.powerSupply = 2e-6;
  }

  MwPlaneReflector reflector;
  MwFeeder feeder;
  MwSystem system;
};

TEST_F(CalculatedEquipment, InitializeClearsResultsOnly) {
  for (MwMwo* mwo : std::array<MwMwo*, 3>{&reflector, &feeder, &system}) mwo->Initialize();

  EXPECT_EQ(reflector.beamwidth, 0.0);
  EXPECT_EQ(reflector.result2, 0.0);
  EXPECT_EQ(reflector.height, 40.0);
  EXPECT_EQ(reflector.gain, 38.5);
  EXPECT_EQ(reflector.area, 24.0);
  EXPECT_EQ(reflector.pattern1.Count(), 1u);

  EXPECT_EQ(feeder.attenuation, 0.0);
  EXPECT_EQ(feeder.usedLength, 0.0);
  EXPECT_EQ(feeder.length, 55.0);
  EXPECT_EQ(feeder.lossPer100m, 4.5);

  EXPECT_EQ(system.frequency.bandFrequency, 0.0);
  EXPECT_EQ(system.frequency.frequency, 7.5);
  EXPECT_EQ(system.frequency.frequency2, 7.6);
  EXPECT_EQ(system.tx.outputPowerA, 30.0);
  EXPECT_EQ(system.rx.thresholdHighBer, -80.0);
  EXPECT_EQ(system.selectiveProbability.notchDepthHighBer, 12.0);
  EXPECT_EQ(system.failureRate.powerSupply, 2e-6);
}

// A path copied with its equipment keeps the calculated results too.
TEST_F(CalculatedEquipment, CopiesKeepResultsAndOwnTheirPatterns) {
  const MwPlaneReflector copiedReflector(reflector);
  MwFeeder assignedFeeder;
  assignedFeeder = feeder;
  const MwSystem copiedSystem(system);
  reflector.pattern1.Flush();

  EXPECT_EQ(copiedReflector.beamwidth, 1.2);
  EXPECT_EQ(copiedReflector.result2, 7.0);
  EXPECT_EQ(copiedReflector.area, 24.0);
  ASSERT_EQ(copiedReflector.pattern1.Count(), 1u);
  EXPECT_EQ(copiedReflector.pattern1.GetSample(0)->value, 20.0);
  EXPECT_EQ(assignedFeeder.attenuation, 2.5);
  EXPECT_EQ(assignedFeeder.usedLength, 50.0);
  EXPECT_EQ(copiedSystem.frequency.bandFrequency, 7.0);
}

TEST(MwAntennaCopyEquipment, TakesTheDatabaseDataAndKeepsThePathsOwn) {
  MwAntenna entry;
  entry.typeName = "VHLP2-7W";
  entry.description = "0.6 m high performance";
  entry.gain = 30.4;
  entry.diameter = 0.6;
  entry.height = 99;
  entry.beamwidth = 99;
  entry.pattern1.Add(new MwRadiationPatternSample(0, 0));
  entry.pattern2.Add(new MwRadiationPatternSample(10, 25));
  entry.pattern2.Add(new MwRadiationPatternSample(20, 35));

  MwAntenna onPath;
  onPath.name("Path antenna");
  onPath.height = 35;
  onPath.beamwidth = 1.5;
  onPath.result2 = 2;
  onPath.pattern1.Add(new MwRadiationPatternSample(90, 60));
  onPath.CopyEquipment(&entry);

  EXPECT_EQ(onPath.typeName, "VHLP2-7W");
  EXPECT_EQ(onPath.description, "0.6 m high performance");
  EXPECT_EQ(onPath.gain, 30.4);
  EXPECT_EQ(onPath.diameter, 0.6);
  ASSERT_EQ(onPath.pattern1.Count(), 1u);
  EXPECT_EQ(*onPath.pattern1.GetSample(0), MwRadiationPatternSample(0, 0));
  ASSERT_EQ(onPath.pattern2.Count(), 2u);
  EXPECT_NE(onPath.pattern2.GetSample(0), entry.pattern2.GetSample(0));
  EXPECT_EQ(onPath.height, 35.0);
  EXPECT_EQ(onPath.beamwidth, 1.5);
  EXPECT_EQ(onPath.result2, 2.0);
  EXPECT_EQ(onPath.storedName(), "Path antenna");

  onPath.CopyEquipment(nullptr);
  EXPECT_EQ(onPath.typeName, "VHLP2-7W");
}

TEST(MwFeederCopyEquipment, TakesTypeDescriptionAndLoss) {
  MwFeeder entry;
  entry.typeName = "EW77";
  entry.description = "Elliptical waveguide";
  entry.lossPer100m = 4.6;
  entry.length = 99;
  entry.lengthGiven = 1;
  entry.heightPlus10 = 0;

  MwFeeder onPath;
  onPath.length = 60;
  onPath.attenuation = 2.8;
  onPath.CopyEquipment(&entry);

  EXPECT_EQ(onPath.typeName, "EW77");
  EXPECT_EQ(onPath.description, "Elliptical waveguide");
  EXPECT_EQ(onPath.lossPer100m, 4.6);
  EXPECT_EQ(onPath.length, 60.0);
  EXPECT_EQ(onPath.attenuation, 2.8);
  EXPECT_EQ(onPath.lengthGiven, 0);
  EXPECT_EQ(onPath.heightPlus10, 1);

  onPath.CopyEquipment(nullptr);
  EXPECT_EQ(onPath.typeName, "EW77");
}

TEST(MwSystemCopyEquipment, TakesTheRadioDataAndKeepsThePathConfiguration) {
  MwSystem entry;
  entry.typeName = "SDH-7";
  entry.description = "STM-1 radio";
  entry.capacity = "155";
  entry.tx.outputPowerA = 30;
  entry.tx.outputPowerB = 12;
  entry.rx = {};
  entry.rx.thresholdHighBer = -75;
  entry.rx.highBerCir = 20;
  entry.rx.thresholdLowBer = -71;
  entry.rx.lowBerCir = 25;
  entry.rx.highBerCirInfinite = 0;
  entry.rx.lowBerCirInfinite = 0;
  entry.residualBer = 1e-13;
  entry.branchingAttenuation = 1.5;
  entry.selectiveProbability = {};
  entry.selectiveProbability.referenceDelay = 6.0;
  entry.selectiveProbability.signatureWidthHighBer = 22;
  entry.selectiveProbability.signatureWidthLowBer = 24;
  entry.selectiveProbability.notchDepthHighBer = 12;
  entry.selectiveProbability.notchDepthLowBer = 10;
  entry.failureRate.txModulator = 1e-5;
  entry.failureRate.unprotectedUnits = 9e-6;
  entry.failureRatesGiven = 1;
  entry.frequency.frequency = 11;
  entry.configSpaceDiversity = 1;
  entry.config1plus0 = 0;
  entry.thresholdDegradationA = 9;
  entry.diversitySpacingA = 9;

  MwSystem onPath;
  onPath.tx.outputPowerB = 25;
  onPath.frequency.frequency = 7.5;
  onPath.frequency.bandFrequency = 7.0;
  onPath.configFrequencyDiversity = 1;
  onPath.config1plus0 = 0;
  onPath.thresholdDegradationA = 2;
  onPath.thresholdDegradationB = 3;
  onPath.diversitySpacingA = 12;
  onPath.diversitySpacingB = 14;
  onPath.CopyEquipment(&entry);

  EXPECT_EQ(onPath.typeName, "SDH-7");
  EXPECT_EQ(onPath.description, "STM-1 radio");
  EXPECT_EQ(onPath.capacity, "155");
  // The database keeps one output power; it applies at both ends.
  EXPECT_EQ(onPath.tx.outputPowerA, 30.0);
  EXPECT_EQ(onPath.tx.outputPowerB, 30.0);
  EXPECT_EQ(onPath.rx.thresholdHighBer, -75.0);
  EXPECT_EQ(onPath.rx.highBerCir, 20.0);
  EXPECT_EQ(onPath.rx.thresholdLowBer, -71.0);
  EXPECT_EQ(onPath.rx.lowBerCir, 25.0);
  EXPECT_EQ(onPath.rx.highBerCirInfinite, 0);
  EXPECT_EQ(onPath.rx.lowBerCirInfinite, 0);
  EXPECT_EQ(onPath.residualBer, 1e-13);
  EXPECT_EQ(onPath.branchingAttenuation, 1.5);
  EXPECT_EQ(onPath.selectiveProbability.referenceDelay, 6.0);
  EXPECT_EQ(onPath.selectiveProbability.signatureWidthHighBer, 22.0);
  EXPECT_EQ(onPath.selectiveProbability.signatureWidthLowBer, 24.0);
  EXPECT_EQ(onPath.selectiveProbability.notchDepthHighBer, 12.0);
  EXPECT_EQ(onPath.selectiveProbability.notchDepthLowBer, 10.0);
  EXPECT_EQ(onPath.failureRate.txModulator, 1e-5);
  EXPECT_EQ(onPath.failureRate.unprotectedUnits, 9e-6);

  EXPECT_EQ(onPath.failureRatesGiven, 0);
  EXPECT_EQ(onPath.frequency.frequency, 7.5);
  EXPECT_EQ(onPath.frequency.bandFrequency, 7.0);
  EXPECT_EQ(onPath.configFrequencyDiversity, 1);
  EXPECT_EQ(onPath.configSpaceDiversity, 0);
  EXPECT_EQ(onPath.thresholdDegradationA, 2.0);
  EXPECT_EQ(onPath.thresholdDegradationB, 3.0);
  EXPECT_EQ(onPath.diversitySpacingA, 12.0);
  EXPECT_EQ(onPath.diversitySpacingB, 14.0);

  onPath.CopyEquipment(nullptr);
  EXPECT_EQ(onPath.typeName, "SDH-7");
}

struct FeederOptions {
  std::int32_t lengthGiven, antennaMounted, heightPlus10;
  bool operator==(const FeederOptions&) const = default;
};

FeederOptions optionsOf(const MwFeeder& f) { return {f.lengthGiven, f.antennaMounted, f.heightPlus10}; }

struct OptionCase {
  const char* call;
  std::function<void(MwFeeder&)> select;
  FeederOptions expected;
};

TEST(MwFeederOptions, OneSelectsTheOptionAndClearsTheOthersAnythingElseChangesNothing) {
  // A feeder whose options are not a clean radio group shows that other values touch nothing.
  const FeederOptions mixed{1, 0, 1};
  const OptionCase cases[] = {
      {"considerLength(1)", [](MwFeeder& f) { f.considerLength(1); }, {1, 0, 0}},
      {"antennaMountedEq(1)", [](MwFeeder& f) { f.antennaMountedEq(1); }, {0, 1, 0}},
      {"add10m(1)", [](MwFeeder& f) { f.add10m(1); }, {0, 0, 1}},
      {"considerLength(0)", [](MwFeeder& f) { f.considerLength(0); }, mixed},
      {"antennaMountedEq(0)", [](MwFeeder& f) { f.antennaMountedEq(0); }, mixed},
      {"add10m(0)", [](MwFeeder& f) { f.add10m(0); }, mixed},
      {"considerLength(2)", [](MwFeeder& f) { f.considerLength(2); }, mixed},
  };
  for (const auto& c : cases) {
    MwFeeder feeder;
    feeder.lengthGiven = mixed.lengthGiven;
    feeder.antennaMounted = mixed.antennaMounted;
    feeder.heightPlus10 = mixed.heightPlus10;
    c.select(feeder);
    EXPECT_TRUE(optionsOf(feeder) == c.expected) << c.call;
  }
}

}  // namespace
