#include <gtest/gtest.h>

#include "objects/MwLink.h"
#include "objects/MwPath.h"
#include "objects/MwSite.h"

namespace {

MwNormalPath path(const std::string& a, const std::string& b) {
  MwNormalPath p;
  p.siteAName = a;
  p.siteBName = b;
  return p;
}

TEST(MwPath, NamesAreDerivedFromTheSites) {
  MwNormalPath p = path("Oslo", "Bergen");
  p.name("ignored");
  EXPECT_EQ(p.name(), "Oslo - Bergen");
  EXPECT_EQ(p.name_return_path(), "Bergen - Oslo");
  EXPECT_EQ(p.storedName(), "Bergen - Oslo");
  EXPECT_EQ(p.name(), "Oslo - Bergen");
}

TEST(MwPath, HasSitesOnceAllSitesAreNamed) {
  MwNormalPath normal;
  EXPECT_FALSE(normal.hasSites());
  normal.siteAName = "A";
  EXPECT_FALSE(normal.hasSites());
  normal.siteBName = "B";
  EXPECT_TRUE(normal.hasSites());

  MwPlaneReflectorPath repeater;
  repeater.siteAName = "A";
  repeater.siteBName = "B";
  EXPECT_FALSE(repeater.hasSites());
  repeater.repeaterSiteName = "R";
  EXPECT_TRUE(repeater.hasSites());
}

TEST(MwPath, InitializeClearsResultsOfEveryLegAndKeepsInputs) {
  MwBackToBackPath p;
  for (MwAttenuation* att : {&p.att, &p.attA, &p.attB}) {
    att->additionalAttenuationA = 3.0;
    att->freeSpaceAttenuation = 140.0;
  }
  for (MwFadingMargins* f : {&p.fade3, &p.fadeB6b}) {
    f->flatFadingMargin = 40.0;
    f->multipath.flat = 1e-4;
  }
  p.unavailA2.rainHighBer = 0.01;
  p.geoB.distance = 12.0;
  p.geoB.elevationAngle = 0.2;
  p.system.frequency.bandFrequency = 7.5;
  p.repeaterAntennaB.beamwidth = 1.2;
  p.reflectionAnalysisB.Add(FReflectionAnalysisData());
  p.polarizationVertical = 1;

  p.Initialize();
  for (const MwAttenuation* att : {&p.att, &p.attA, &p.attB}) {
    EXPECT_EQ(att->additionalAttenuationA, 3.0);
    EXPECT_EQ(att->freeSpaceAttenuation, 0.0);
  }
  for (const MwFadingMargins* f : {&p.fade3, &p.fadeB6b}) {
    EXPECT_EQ(f->flatFadingMargin, 0.0);
    EXPECT_EQ(f->multipath.flat, 0.0);
  }
  EXPECT_EQ(p.unavailA2.rainHighBer, 0.0);
  EXPECT_EQ(p.geoB.distance, 12.0);
  EXPECT_EQ(p.geoB.elevationAngle, 0.0);
  EXPECT_EQ(p.system.frequency.bandFrequency, 0.0);
  EXPECT_EQ(p.repeaterAntennaB.beamwidth, 0.0);
  EXPECT_TRUE(p.reflectionAnalysisB.entries.empty());
  EXPECT_EQ(p.polarizationVertical, 1);
}

TEST(MwPath, CopiesAreDeep) {
  MwNormalPath p = path("A", "B");
  p.geo.grazingAngle.profile.Add(std::make_unique<FSample>(1.0, 10.0));
  MwNormalPath copy(p);
  copy.geo.grazingAngle.profile.samples[0].height = 20.0;
  EXPECT_EQ(p.geo.grazingAngle.profile.samples[0].height, 10.0);
  EXPECT_EQ(copy.siteBName, "B");
}

TEST(MwLink, GrowsAndShrinksOnlyAtItsEnds) {
  MwNormalPath ab = path("A", "B"), ca = path("C", "A"), bd = path("B", "D"), ef = path("E", "F");
  MwLink link;
  EXPECT_EQ(link.name(), "No paths defined");
  EXPECT_TRUE(link.IsNeighbour(&ef));
  EXPECT_FALSE(link.IsNeighbour(nullptr));
  EXPECT_FALSE(link.Delete(&ab));

  EXPECT_TRUE(link.Add(&ab));
  EXPECT_TRUE(link.Add(&ca));
  EXPECT_TRUE(link.Add(&bd));
  EXPECT_EQ(link.terminalAName, "C");
  EXPECT_EQ(link.terminalBName, "D");
  EXPECT_EQ(link.name(), "C - D");
  EXPECT_EQ(link.pathNames, (std::vector<std::string>{"A - B", "C - A", "B - D"}));
  EXPECT_FALSE(link.IsNeighbour(&ef));
  EXPECT_FALSE(link.Add(&ef));
  EXPECT_EQ(link.pathNames.size(), 3u);

  EXPECT_FALSE(link.Delete(&ab)) << "a path in the middle";
  EXPECT_TRUE(link.Delete(&ca));
  EXPECT_EQ(link.terminalAName, "A");
  EXPECT_EQ(link.GetPath(0), "A - B");
  EXPECT_EQ(link.GetPath(5), "");

  // A path that touches a terminal but is no member changes nothing.
  MwNormalPath ax = path("A", "X");
  EXPECT_FALSE(link.Delete(&ax));
  EXPECT_EQ(link.terminalAName, "A");
}

TEST(MwLink, DeletingTheOnlyPathKeepsTheTerminals) {
  MwNormalPath ab = path("A", "B");
  MwLink link;
  link.Add(&ab);
  EXPECT_TRUE(link.Delete(&ab));
  EXPECT_TRUE(link.pathNames.empty());
  EXPECT_EQ(link.terminalAName, "A");
  EXPECT_EQ(link.terminalBName, "B");
}

TEST(MwLink, ARepeaterPathChainsByItsEndSites) {
  MwBackToBackPath arb;
  arb.siteAName = "A";
  arb.repeaterSiteName = "R";
  arb.siteBName = "B";
  MwNormalPath rc = path("R", "C");
  MwLink link;
  link.Add(&arb);
  EXPECT_FALSE(link.Add(&rc));
  EXPECT_TRUE(link.HasMember(&arb));
  MwNormalSite a("A"), r("R");
  EXPECT_TRUE(link.HasMember(&a));
  EXPECT_FALSE(link.HasMember(&r));
  EXPECT_FALSE(link.HasMember(nullptr));
}

TEST(MwLinkData, InitializeKeepsAFixedUnavailability) {
  MwLinkData fixed;
  fixed.unavailCalculate = 0;
  fixed.unavailFixed = 1;
  fixed.unavailability = 0.05;
  fixed.outageLowBer = 1.0;
  fixed.Initialize();
  EXPECT_EQ(fixed.unavailability, 0.05);
  EXPECT_EQ(fixed.outageLowBer, 0.0);

  MwLinkData calculated;
  calculated.unavailability = 0.05;
  calculated.totalLength = 80.0;
  calculated.Initialize();
  EXPECT_EQ(calculated.unavailability, 0.0);
  EXPECT_EQ(calculated.totalLength, 0.0);
  EXPECT_EQ(calculated.mediumGradeClass2, 1);
}

TEST(MwLink, CopyTakesMembersTerminalsAndData) {
  MwNormalPath ab = path("A", "B");
  MwLink link;
  link.Add(&ab);
  link.linkData.highGrade = 1;
  link.linkData.totalLength = 5.0;
  const MwLink copy(link);
  EXPECT_EQ(copy.pathNames, link.pathNames);
  EXPECT_EQ(copy.terminalBName, "B");
  EXPECT_EQ(copy.linkData.highGrade, 1);
  EXPECT_EQ(copy.linkData.totalLength, 5.0);
}

}  // namespace
