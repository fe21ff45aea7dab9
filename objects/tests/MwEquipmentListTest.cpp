#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "objects/MwAntenna.h"
#include "objects/MwEquipmentList.h"
#include "objects/MwFeeder.h"
#include "objects/MwPlaneReflector.h"
#include "objects/MwSystem.h"

namespace {

// Any project object that is not equipment, a site for instance.
class NotEquipment : public MwMwo {};

struct FilledList : ::testing::Test {
  FilledList() {
    antenna->typeName = "VHLP2-7W";
    antenna->pattern1.Add(new MwRadiationPatternSample(10, 25));
    reflector->typeName = "PR 6x4";
    reflector->area = 24;
    reflector->largestSide = 6;
    feeder->typeName = "EW77";
    system->typeName = "SDH-7";
    system->tx.outputPowerA = 30;
    for (MwMwo* mwo : std::initializer_list<MwMwo*>{antenna, reflector, feeder, system}) {
      EXPECT_TRUE(list.Add(mwo));
    }
  }

  MwEquipmentList list;
  MwAntenna* antenna = new MwAntenna;
  MwPlaneReflector* reflector = new MwPlaneReflector;
  MwFeeder* feeder = new MwFeeder;
  MwSystem* system = new MwSystem;
};

TEST_F(FilledList, KeepsTheOrderOfAdding) {
  EXPECT_EQ(list.Count(), 4u);
  EXPECT_EQ(list.GetMwo(0), antenna);
  EXPECT_EQ(list.GetMwo(1), reflector);
  EXPECT_EQ(list.GetMwo(2), feeder);
  EXPECT_EQ(list.GetMwo(3), system);
  EXPECT_EQ(list.GetMwo(4), nullptr);
}

TEST_F(FilledList, AddRefusesWhatItMustNotOwn) {
  auto site = std::make_unique<NotEquipment>();
  EXPECT_FALSE(list.Add(site.get()));
  EXPECT_FALSE(list.Add(nullptr));
  // Owning an object twice would destroy it twice.
  EXPECT_FALSE(list.Add(feeder));
  EXPECT_EQ(list.Count(), 4u);
  // The refused site is still the caller's and alive.
  EXPECT_EQ(site->storedName(), "No name");
}

TEST_F(FilledList, DeleteDestroysOnlyItsOwnObjects) {
  EXPECT_TRUE(list.Delete(reflector));
  EXPECT_EQ(list.Count(), 3u);
  EXPECT_EQ(list.GetMwo(1), feeder);

  // An equal object elsewhere is not the list's to destroy.
  MwAntenna elsewhere(*antenna);
  EXPECT_FALSE(list.Delete(&elsewhere));
  EXPECT_FALSE(list.Delete(nullptr));
  EXPECT_EQ(list.Count(), 3u);

  list.Clear();
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(list.GetMwo(0), nullptr);
}

TEST_F(FilledList, CopiesAreDeepAndKeepEachClass) {
  MwEquipmentList copy;
  copy.Add(new MwFeeder);
  copy = list;
  ASSERT_EQ(copy.Count(), 4u);

  auto* copiedAntenna = dynamic_cast<MwAntenna*>(copy.GetMwo(0));
  auto* copiedReflector = dynamic_cast<MwPlaneReflector*>(copy.GetMwo(1));
  auto* copiedFeeder = dynamic_cast<MwFeeder*>(copy.GetMwo(2));
  auto* copiedSystem = dynamic_cast<MwSystem*>(copy.GetMwo(3));
  ASSERT_TRUE(copiedAntenna && copiedReflector && copiedFeeder && copiedSystem);
  EXPECT_NE(copiedAntenna, antenna);
  EXPECT_EQ(dynamic_cast<MwPlaneReflector*>(copiedAntenna), nullptr);
  EXPECT_EQ(copiedAntenna->typeName, "VHLP2-7W");
  ASSERT_EQ(copiedAntenna->pattern1.Count(), 1u);
  EXPECT_NE(copiedAntenna->pattern1.GetSample(0), antenna->pattern1.GetSample(0));
  EXPECT_EQ(copiedReflector->typeName, "PR 6x4");
  EXPECT_EQ(copiedReflector->area, 24.0);
  EXPECT_EQ(copiedReflector->largestSide, 6.0);
  EXPECT_EQ(copiedFeeder->typeName, "EW77");
  EXPECT_EQ(copiedSystem->typeName, "SDH-7");
  EXPECT_EQ(copiedSystem->tx.outputPowerA, 30.0);

  list.Clear();
  EXPECT_EQ(copy.Count(), 4u);
}

TEST_F(FilledList, AssigningItselfKeepsEverything) {
  list.assign(list);
  ASSERT_EQ(list.Count(), 4u);
  EXPECT_EQ(list.GetMwo(0), antenna);
  EXPECT_EQ(list.GetMwo(3), system);
}

}  // namespace
