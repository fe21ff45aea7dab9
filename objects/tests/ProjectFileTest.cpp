// Whole project and equipment files: damaged and hostile files fail cleanly, saving never loses
// the file that was there.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "ModelSamples.h"
#include "objects/MwProjectFile.h"
#include "objects/MwStreams.h"
#include "platform/Files.h"
#include "platform/XMsg.h"

namespace {

// The class writer alone: no clean-up, so that a test can write what Update() would remove.
template <class T>
std::string Raw(const T& root) {
  ObjectWriter out(ModelStreamClasses());
  writeRef(out, root);
  return out.Data();
}

std::string ProjectFailure(std::string_view bytes) {
  try {
    ReadProjectBytes(bytes);
  } catch (const XMsg& e) {
    return e.why();
  }
  return "no failure";
}

std::string EquipmentFailure(std::string_view bytes) {
  try {
    ReadEquipmentBytes(bytes);
  } catch (const XMsg& e) {
    return e.why();
  }
  return "no failure";
}

bool StartsWith(const std::string& text, std::string_view start) { return text.rfind(start, 0) == 0; }

TEST(ProjectFile, EveryPrefixOfAProjectFileFails) {
  auto project = samples::CompactProject();
  const std::string bytes = WriteProjectBytes(*project);
  ASSERT_NO_THROW(ReadProjectBytes(bytes));
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    const std::string message = ProjectFailure(std::string_view(bytes).substr(0, length));
    ASSERT_TRUE(StartsWith(message, "Corrupt file at byte ")) << length << " bytes: " << message;
  }
}

TEST(ProjectFile, EveryPrefixOfAnEquipmentFileFails) {
  const std::string bytes = WriteEquipmentBytes(samples::FullEquipment());
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    const std::string message = EquipmentFailure(std::string_view(bytes).substr(0, length));
    ASSERT_TRUE(StartsWith(message, "Corrupt file at byte ")) << length << " bytes: " << message;
  }
}

// Any byte of a file changed: the file either still reads, or fails with a message. Under the
// sanitizers this also shows that no change reads outside the data, leaks or allocates wildly.
TEST(ProjectFile, SingleByteCorruptionsReadOrFailCleanly) {
  auto project = samples::CompactProject();
  const std::string bytes = WriteProjectBytes(*project);
  // Values that make counts and lengths huge or negative, flags invalid and numbers not finite.
  const unsigned char values[] = {0x00, 0xFF, 0x7F, 0x80, 0x01};
  int failures = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const char value = char(values[at % std::size(values)]);
    std::string damaged = bytes;
    damaged[at] = bytes[at] == value ? char(value ^ 0x10) : value;
    const std::string message = ProjectFailure(damaged);
    if (message == "no failure") continue;
    ++failures;
    ASSERT_TRUE(StartsWith(message, "Corrupt file at byte ")) << "byte " << at << ": " << message;
  }
  EXPECT_GT(failures, 0);
}

TEST(ProjectFile, ListsRefuseNullElementsAndForeignClasses) {
  const auto projectWith = [](const std::function<void(MwProject&)>& change) {
    auto project = samples::CompactProject();
    change(*project);
    return Raw(*project);
  };
  const auto firstPath = [](MwProject& p) { return p.GetPath(0u); };
  const auto listOf = [](const std::function<void(ObjectWriter&)>& items) {
    ObjectWriter out(ModelStreamClasses());
    out.WriteEmbedded("MwEquipmentList", 1);
    items(out);
    return out.Data();
  };
  static const MwNormalSite site("Site");
  MwRadiationPatternSample nanSample(std::nan(""), 3.0);

  const auto project = ProjectFailure;
  const auto equipment = EquipmentFailure;
  struct Case {
    const char* what;
    std::string message;
    std::string (*read)(std::string_view);
    std::string data;
  } cases[] = {
      {"null site or path", "Invalid radio link object found", project,
       projectWith([](MwProject& p) { p.mwoList.emplace_back(nullptr); })},
      {"equipment in the project list", "Invalid radio link object found: MwFeeder does not belong here",
       project, projectWith([](MwProject& p) { p.mwoList.push_back(std::make_unique<MwFeeder>()); })},
      {"a project in the project list", "Invalid radio link object found: MwProject does not belong here",
       project, projectWith([](MwProject& p) { p.mwoList.push_back(std::make_unique<MwProject>()); })},
      {"null link", "Invalid link found", project,
       projectWith([](MwProject& p) { p.linkList.emplace_back(nullptr); })},
      {"sample without a height", "the value inf is not a finite number (in FSampleList)", project,
       projectWith([&](MwProject& p) {
         firstPath(p)->geo.grazingAngle.profile.samples.back().height =
             std::numeric_limits<double>::infinity();
       })},
      {"sample far before site A", "Invalid sample found: it lies outside 0 to 1000 km", project,
       projectWith(
           [&](MwProject& p) { firstPath(p)->geo.grazingAngle.profile.samples[0].distance = -1e300; })},
      {"sample far beyond any path", "Invalid sample found: it lies outside 0 to 1000 km", project,
       projectWith(
           [&](MwProject& p) { firstPath(p)->geo.grazingAngle.profile.samples.back().distance = 1e8; })},
      {"frequency that is no number", "the value nan is not a finite number (in MwFrequency)", project,
       projectWith([&](MwProject& p) { firstPath(p)->system.frequency.frequency = std::nan(""); })},
      {"null obstacle", "Invalid sampleObject found", project, projectWith([&](MwProject& p) {
         firstPath(p)->geo.grazingAngle.profile.objects.emplace_back(nullptr);
       })},
      {"obstacle without a width", "the value nan is not a finite number (in FSampleObject)", project,
       projectWith(
           [&](MwProject& p) { firstPath(p)->geo.grazingAngle.profile.objects[0]->width = std::nan(""); })},
      {"obstacle of negative width", "Invalid sampleObject found: it lies outside 0 to 1000 km", project,
       projectWith([&](MwProject& p) { firstPath(p)->geo.grazingAngle.profile.objects[0]->width = -0.5; })},
      {"null analysis", "Invalid analysis data found", project,
       projectWith([&](MwProject& p) { firstPath(p)->reflectionAnalysis.entries.emplace_back(nullptr); })},
      {"null reflection area", "Invalid reflection area found", project, projectWith([&](MwProject& p) {
         firstPath(p)->reflectionAnalysis.entries[0]->areas.emplace_back(nullptr);
       })},
      {"null equipment", "Invalid equipment found", equipment, listOf([](ObjectWriter& out) {
         out.WriteCount(1);
         out.WriteNull();
       })},
      {"a site in the equipment", "Invalid equipment found: MwNormalSite does not belong here", equipment,
       listOf([](ObjectWriter& out) {
         out.WriteCount(1);
         writePtr<MwMwo>(out, &site);
       })},
      {"null pattern sample", "Invalid sample found", equipment, listOf([](ObjectWriter& out) {
         out.WriteCount(1);
         out.WriteNew("MwAntenna", 3);
         out.WriteString(""), out.WriteString("");
         for (int i = 0; i < 5; ++i) out.WriteF64(0.0);
         out.WriteEmbedded("MwRadiationPattern", 1);
         out.WriteCount(1);
         out.WriteNull();
       })},
      {"pattern sample without an angle", "the value nan is not a finite number", equipment,
       listOf([&](ObjectWriter& out) {
         out.WriteCount(1);
         out.WriteNew("MwAntenna", 3);
         out.WriteString(""), out.WriteString("");
         for (int i = 0; i < 5; ++i) out.WriteF64(0.0);
         out.WriteEmbedded("MwRadiationPattern", 1);
         out.WriteCount(1);
         writePtr(out, &nanSample);
       })},
  };
  for (const Case& c : cases) {
    const std::string message = c.read(c.data);
    EXPECT_TRUE(StartsWith(message, "Corrupt file at byte ")) << c.what << ": " << message;
    EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
  }
}

TEST(ProjectFile, FilesOfTheOtherKindOrWithMoreDataAreRefused) {
  const std::string equipment = WriteEquipmentBytes(samples::FullEquipment());
  MwProject empty;
  const std::string project = WriteProjectBytes(empty);
  EXPECT_NE(ProjectFailure(equipment).find("found MwEquipmentList where MwProject was expected"),
            std::string::npos);
  EXPECT_NE(EquipmentFailure(project).find("found MwProject where MwEquipmentList was expected"),
            std::string::npos);
  EXPECT_NE(ProjectFailure(project + "x").find("data follows the end of the MwProject"), std::string::npos);

  // A class of a newer program.
  std::string newer = project;
  const std::size_t version = newer.find("MwProject") + 9;
  newer[version] = 9;
  EXPECT_NE(ProjectFailure(newer).find("version 9 of MwProject is not known to this program"),
            std::string::npos)
      << ProjectFailure(newer);
}

// The single object of the clipboard: its class comes back, and nothing but a site or a path is
// taken from it.
TEST(ProjectFile, ObjectBytesKeepTheClassAndRefuseOtherObjects) {
  MwBackToBackSite site("Jonsknuten", 904.0, MwPosition(9.4, 59.6, MwDatum().GRS_1980()));
  MwPlaneReflectorPath path;
  path.siteAName = "Drammen";
  path.siteBName = "Holmestrand";
  path.repeaterSiteName = "Skoger";
  const auto readSite = ReadObjectBytes(WriteObjectBytes(site));
  auto* backToBack = dynamic_cast<MwBackToBackSite*>(readSite.get());
  ASSERT_NE(backToBack, nullptr);
  EXPECT_EQ(backToBack->storedName(), "Jonsknuten");
  EXPECT_EQ(backToBack->position.latitude, 59.6);
  const auto readPath = ReadObjectBytes(WriteObjectBytes(path));
  auto* reflector = dynamic_cast<MwPlaneReflectorPath*>(readPath.get());
  ASSERT_NE(reflector, nullptr);
  EXPECT_EQ(reflector->repeaterSiteName, "Skoger");

  const auto failure = [](std::string_view bytes) {
    try {
      ReadObjectBytes(bytes);
    } catch (const XMsg& e) {
      return e.why();
    }
    return std::string("no failure");
  };
  MwProject project;
  ObjectWriter link(ModelStreamClasses());
  MwLink aLink;
  writePtr(link, &aLink);
  ObjectWriter null(ModelStreamClasses());
  null.WriteNull();
  const std::string bytes = WriteObjectBytes(site);
  for (const auto& [what, data] :
       std::vector<std::pair<std::string, std::string>>{{"a project", WriteProjectBytes(project)},
                                                        {"a link", link.Data()},
                                                        {"a null object", null.Data()},
                                                        {"more data", bytes + "x"},
                                                        {"a cut object", bytes.substr(0, bytes.size() / 2)},
                                                        {"no stream", "Radio Link Objects"}})
    EXPECT_NE(failure(data), "no failure") << what;
}

// --- saving ------------------------------------------------------------------------------------

class SaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("sendivo-save-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    file = dir / "network.mw";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::size_t FilesInFolder() const {
    return std::size_t(std::distance(std::filesystem::directory_iterator(dir), {}));
  }

  std::filesystem::path dir;
  std::filesystem::path file;
};

TEST_F(SaveTest, SavedProjectsAndEquipmentLoadBack) {
  auto project = samples::FullProject();
  SaveProject(*project, file);
  auto loaded = LoadProject(file);
  EXPECT_EQ(samples::Dump(*loaded), samples::Dump(*project));

  MwEquipmentList equipment = samples::FullEquipment();
  SaveEquipment(equipment, dir / "sendivo.eqm");
  MwEquipmentList loadedEquipment = LoadEquipment(dir / "sendivo.eqm");
  EXPECT_EQ(samples::Dump(loadedEquipment), samples::Dump(equipment));
  EXPECT_EQ(FilesInFolder(), 2u);
}

TEST_F(SaveTest, LoadingNamesTheFile) {
  try {
    LoadProject(file);
    ADD_FAILURE() << "no failure";
  } catch (const XMsg& e) {
    EXPECT_NE(e.why().find(file.string()), std::string::npos) << e.why();
  }
  WriteFileAtomically(file, "SDCALVEX");
  try {
    LoadProject(file);
    ADD_FAILURE() << "no failure";
  } catch (const XMsg& e) {
    EXPECT_TRUE(StartsWith(e.why(), file.string() + ": Corrupt file at byte 8")) << e.why();
  }
}

// What is no project file is named for what it is, at once: a folder is no "large file", a pipe
// is not waited on, and a large file with a wrong header is refused before it is read.
TEST_F(SaveTest, LoadingRefusesWhatIsNoProjectFileAtOnce) {
  const auto fifo = dir / "pipe.mw";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto large = dir / "video.mw";
  {
    std::ofstream out(large, std::ios::binary);
    out << "RIFF....";
    out.seekp(std::streamoff(1) << 32);  // 4 GiB, sparse: beyond any limit of a whole read
    out << 'x';
  }
  struct Case {
    std::filesystem::path file;
    std::string message;
  } cases[] = {
      {dir, dir.string() + " is a folder, not a file"},
      {fifo, fifo.string() + " is not a regular file (a device, a pipe or a socket)"},
      {large,
       large.string() + ": Corrupt file at byte 0: not a Sendivo Calvex file (the file header is missing)"},
  };
  for (const Case& c : cases) {
    try {
      LoadProject(c.file);
      ADD_FAILURE() << c.file << ": no failure";
    } catch (const XMsg& e) {
      EXPECT_EQ(e.why(), c.message);
    }
  }
}

struct UnknownSite : MwNormalSite {
  using MwNormalSite::MwNormalSite;
};

TEST_F(SaveTest, AnErrorInAWriterLeavesTheOldFile) {
  MwProject project;
  project.projectData.projectName = "first";
  SaveProject(project, file);
  const std::string before = ReadFileBytes(file);

  project.projectData.projectName = "second";
  project.mwoList.push_back(std::make_unique<UnknownSite>("A class no file knows"));
  EXPECT_THROW(SaveProject(project, file), XMsg);
  EXPECT_EQ(ReadFileBytes(file), before);
  EXPECT_EQ(FilesInFolder(), 1u) << "no temporary file left behind";

  // The same when the failing object comes after several blocks of the file have been written.
  auto large = std::make_unique<MwNormalPath>();
  large->siteAName = "A", large->siteBName = "B";
  samples::FillProfile(large->geo.grazingAngle.profile, 40.0, 300000);
  project.mwoList.insert(project.mwoList.begin(), std::move(large));
  project.ListChanged();
  EXPECT_THROW(SaveProject(project, file), XMsg);
  EXPECT_EQ(ReadFileBytes(file), before);
  EXPECT_EQ(FilesInFolder(), 1u) << "no temporary file left behind";
}

// A file of many blocks (the writer hands them over as they fill) reads back whole.
TEST_F(SaveTest, LargeProfilesLoadBackWhole) {
  auto project = samples::FullProject();
  auto* path = project->GetPath(0u);
  ASSERT_NE(path, nullptr);
  path->geo.grazingAngle.profile.Clear();
  samples::FillProfile(path->geo.grazingAngle.profile, path->geo.distance, 500000);
  SaveProject(*project, file);
  EXPECT_GT(std::filesystem::file_size(file), std::uintmax_t(8) << 20)
      << "large enough for a block in huge pages";
  EXPECT_EQ(ReadFileBytes(file), WriteProjectBytes(*project));
  auto loaded = LoadProject(file);
  EXPECT_EQ(samples::Dump(*loaded), samples::Dump(*project));
}

// A project read from a large file keeps its profiles and paths in the memory of the load: they
// read back whole, and live on after it like any others (edited, copied, deleted, saved again).
TEST_F(SaveTest, ALargeProjectLivesOnAfterItsLoad) {
  MwProject project;
  for (int i = 0; i <= 600; ++i)
    project.mwoList.push_back(std::make_unique<MwNormalSite>("S" + std::to_string(i)));
  for (int i = 0; i < 600; ++i) {
    auto path = std::make_unique<MwNormalPath>();
    path->siteAName = "S" + std::to_string(i), path->siteBName = "S" + std::to_string(i + 1);
    path->geo.distance = 30.0;
    samples::FillProfile(path->geo.grazingAngle.profile, 30.0, 400);
    project.mwoList.push_back(std::move(path));
  }
  project.ListChanged();
  SaveProject(project, file);
  ASSERT_GT(std::filesystem::file_size(file), std::uintmax_t(4) << 20) << "large enough for a load arena";

  auto loaded = LoadProject(file);
  EXPECT_EQ(ReadFileBytes(file), WriteProjectBytes(*loaded));
  for (unsigned i = 0; i < 600; i += 7) {
    FSampleList& profile = loaded->GetPath(i)->geo.grazingAngle.profile;
    FSampleList& expected = project.GetPath(i)->geo.grazingAngle.profile;
    for (FSampleList* p : {&profile, &expected}) {
      p->Add(FSample(12.3456, 99.0, FTerrainType(3)));
      p->Delete(0.0, 1.0);
    }
  }
  FSampleList copy = loaded->GetPath(5u)->geo.grazingAngle.profile;
  FSampleList expectedCopy = project.GetPath(5u)->geo.grazingAngle.profile;
  loaded->mwoList.erase(loaded->mwoList.end() - 300, loaded->mwoList.end());
  project.mwoList.erase(project.mwoList.end() - 300, project.mwoList.end());
  loaded->ListChanged(), project.ListChanged();
  EXPECT_EQ(samples::Dump(*loaded), samples::Dump(project));
  EXPECT_EQ(WriteProjectBytes(*loaded), WriteProjectBytes(project));
  loaded.reset();
  EXPECT_EQ(samples::Dump(copy), samples::Dump(expectedCopy))
      << "a copy made from the loaded profile outlives the project";
}

// A file size limit makes writes fail as a full disk does.
TEST_F(SaveTest, AFullDiskLeavesTheOldFile) {
  MwProject small;
  SaveProject(small, file);
  const std::string before = ReadFileBytes(file);
  auto large = samples::FullProject();

  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit limit = old;
  limit.rlim_cur = before.size() + 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  std::string message;
  try {
    SaveProject(*large, file);
  } catch (const XMsg& e) {
    message = e.why();
  }
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_NE(message.find("Cannot write file " + file.string()), std::string::npos) << message;
  EXPECT_EQ(ReadFileBytes(file), before);
  EXPECT_EQ(FilesInFolder(), 1u) << "no temporary file left behind";
}

}  // namespace
