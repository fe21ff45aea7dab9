// Writing and reading the current version keeps every field of every class.
#include <gtest/gtest.h>

#include "ModelSamples.h"
#include "objects/MwProjectFile.h"
#include "objects/MwStreams.h"

namespace {

void ExpectSameLines(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
  const std::size_t common = std::min(expected.size(), actual.size());
  for (std::size_t i = 0; i < common; ++i)
    if (expected[i] != actual[i]) {
      ADD_FAILURE() << "first difference at line " << i << ":\n  written: " << expected[i]
                    << "\n  read:    " << actual[i];
      return;
    }
  EXPECT_EQ(expected.size(), actual.size()) << "one dump ends early";
}

template <class T>
T RoundTrip(const T& object) {
  ObjectWriter out(ModelStreamClasses());
  writeRef(out, object);
  ObjectReader in(out.Data(), ModelStreamClasses());
  T read;
  readRef(in, read);
  EXPECT_TRUE(in.AtEnd());
  return read;
}

TEST(StreamRoundTrip, AProjectKeepsEveryFieldOfEveryClass) {
  auto project = samples::FullProject();
  const std::string bytes = WriteProjectBytes(*project);
  const auto read = ReadProjectBytes(bytes);

  const auto written = samples::Dump(*project);
  ASSERT_GT(written.size(), 1500u) << "the sample project misses fields";
  ExpectSameLines(written, samples::Dump(*read));
  EXPECT_EQ(read->versionRead, 8);
  EXPECT_EQ(read->GetItemsInUndoList(), 0);
  // One encoding per project: what was read writes the same bytes.
  EXPECT_TRUE(WriteProjectBytes(*read) == bytes) << "rewriting changes the bytes";
}

TEST(StreamRoundTrip, EverySiteAndPathKeepsItsClass) {
  auto project = samples::FullProject();
  const auto read = ReadProjectBytes(WriteProjectBytes(*project));
  ASSERT_EQ(read->GetItemsInMwoList(), project->GetItemsInMwoList());
  for (int i = 0; i < project->GetItemsInMwoList(); ++i)
    EXPECT_EQ(typeid(*read->GetMwo(unsigned(i))), typeid(*project->GetMwo(unsigned(i)))) << "element " << i;
  EXPECT_NE(dynamic_cast<MwBackToBackSite*>(read->GetSite("R1")), nullptr);
  EXPECT_NE(dynamic_cast<MwPlaneReflectorSite*>(read->GetSite("R2")), nullptr);
}

// The diversity antennas and feeders are written only in the configurations that use them.
TEST(StreamRoundTrip, DiversityEquipmentIsWrittenOnlyWhenConfigured) {
  struct Case {
    const char* configuration;
    std::int32_t MwSystem::*flag;
    bool written;
  } cases[] = {{"1+0", &MwSystem::config1plus0, false},
               {"frequency diversity", &MwSystem::configFrequencyDiversity, false},
               {"space diversity", &MwSystem::configSpaceDiversity, true},
               {"combined, 2 Rx", &MwSystem::configCombined2Rx, true},
               {"combined, 4 Rx", &MwSystem::configCombined4Rx, true}};
  for (const Case& c : cases) {
    MwNormalPath path;
    path.system.config1plus0 = 0;
    path.system.*c.flag = 1;
    path.diversityAntennaA = samples::FullAntenna<MwAntenna>(1.0);
    path.diversityFeederB.typeName = "diversity feeder";
    path.antennaA.typeName = "main antenna";

    ObjectWriter plain(ModelStreamClasses());
    writeRef(plain, MwNormalPath());
    ObjectWriter out(ModelStreamClasses());
    writeRef(out, path);
    EXPECT_EQ(out.Data().size() > plain.Data().size() + 100, c.written) << c.configuration;

    const MwNormalPath read = RoundTrip(path);
    EXPECT_EQ(read.antennaA.typeName, "main antenna") << c.configuration;
    if (c.written) {
      EXPECT_EQ(read.diversityAntennaA.pattern2.Count(), 3u) << c.configuration;
      EXPECT_EQ(read.diversityFeederB.typeName, "diversity feeder") << c.configuration;
    } else {
      EXPECT_EQ(read.diversityAntennaA.pattern2.Count(), 0u) << c.configuration;
      EXPECT_EQ(read.diversityFeederB.typeName, MwMwo::kNoName) << c.configuration;
    }
  }
}

TEST(StreamRoundTrip, TheEquipmentDatabaseKeepsEveryItemAndClass) {
  MwEquipmentList list = samples::FullEquipment();
  const MwEquipmentList read = ReadEquipmentBytes(WriteEquipmentBytes(list));
  ASSERT_EQ(read.Count(), 4u);
  EXPECT_NE(dynamic_cast<MwPlaneReflector*>(read.GetMwo(1)), nullptr);
  MwEquipmentList copy = read;
  ExpectSameLines(samples::Dump(list), samples::Dump(copy));
}

TEST(StreamRoundTrip, RecordsOutsideProjectsKeepTheirFields) {
  MwPreferences preferences;
  samples::Fill(preferences);
  MwPreferences readPreferences = RoundTrip(preferences);
  ExpectSameLines(samples::Dump(preferences), samples::Dump(readPreferences));

  const MwCoordinate coordinate = RoundTrip(MwCoordinate(-12.5, 3));
  EXPECT_EQ(coordinate.value, -12.5);
  EXPECT_EQ(coordinate.kind, 3u);

  const MwTransverseMercator grid = RoundTrip(MwTransverseMercator().NSW_ISG());
  EXPECT_EQ(grid, MwTransverseMercator().NSW_ISG());

  MwDiversity diversity;
  diversity.values = {1.5, -2.5, 3.5};
  EXPECT_EQ(RoundTrip(diversity).values, diversity.values);
}

// Files of other writers may hold a profile in any order; reading gives what adding the samples
// in file order gives: sorted, and of two equal samples the later one.
TEST(StreamRoundTrip, ProfilesInAnyOrderReadAsAddedInFileOrder) {
  const FSample stored[] = {{2.0, 100.0, FTerrainType(1)}, {3.0, 90.0}, {1.0, 50.0}, {2.0, 120.0},
                            {2.0, 100.0, FTerrainType(5)}, {0.0, 70.0}};
  FSampleList unsorted;
  FSampleList expected;
  for (const FSample& s : stored) {
    unsorted.samples.push_back(s);
    expected.Add(std::make_unique<FSample>(s));
  }
  FSampleList read = RoundTrip(unsorted);
  FSampleList copy = expected;
  EXPECT_EQ(samples::Dump(read), samples::Dump(copy));
  EXPECT_EQ(read.samples[2].terrainType.type, 5);
}

TEST(StreamRoundTrip, TextsKeepEveryByte) {
  MwProject project;
  project.projectData.projectName = std::string("Bodø\0°\xFF", 7);
  project.projectData.history = std::string(70000, 'h');
  const auto read = ReadProjectBytes(WriteProjectBytes(project));
  EXPECT_EQ(read->projectData.projectName, project.projectData.projectName);
  EXPECT_EQ(read->projectData.history, project.projectData.history);
}

// Writing cleans the project up first; reading cleans up what a file holds.
TEST(StreamRoundTrip, UpdateRunsBeforeWritingAndAfterReading) {
  MwProject project;
  project.mwoList.push_back(std::make_unique<MwNormalSite>("A"));
  auto orphan = std::make_unique<MwNormalPath>();
  orphan->siteAName = "A";
  orphan->siteBName = "Gone";
  project.mwoList.push_back(std::move(orphan));

  ObjectWriter raw(ModelStreamClasses());
  writeRef(raw, project);  // the class writer alone writes what it is given
  const auto read = ReadProjectBytes(raw.Data());
  EXPECT_EQ(read->GetNumberOfPaths(), 0);
  EXPECT_EQ(read->GetItemsInUndoList(), 0) << "a project read starts without undo history";

  WriteProjectBytes(project);
  EXPECT_EQ(project.GetNumberOfPaths(), 0);
}

}  // namespace
