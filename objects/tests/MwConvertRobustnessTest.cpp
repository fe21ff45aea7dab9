// Garbage, binary and truncated input for the three text readers: messages, never a crash or a
// hang, and a project that still saves and reloads as it is.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "objects/MwConvert.h"
#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"
#include "objects/MwSystem.h"
#include "platform/MessageList.h"

namespace {

std::string RandomBytes(unsigned seed, std::size_t size, bool printable) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = char(printable ? " \n;0123456789.-[]EWNSF"[random() % 22] : random() % 256);
  return bytes;
}

// A project file's bytes, to be taken for a text file.
std::string BinaryFile() {
  MwProject project;
  project.Add(new MwNormalSite("Oslo"));
  project.Add(new MwBackToBackSite("Jonsknuten"));
  return WriteProjectBytes(project);
}

const std::string kProfiles =
    "[PATH_BEGIN]\n[SITE_A_BEGIN]\n[NAME] Oslo\n[LATITUDE] 1\n[LONGITUDE] 1\n[SITE_A_END]\n"
    "[SITE_B_BEGIN]\n[NAME] Jonsknuten\n[LATITUDE] 1\n[LONGITUDE] 1\n[SITE_B_END]\n"
    "[PROFILE_BEGIN]\n0;100\n2;80;W\n5;300\n[PROFILE_END]\n[FOREST] 1;0.5;20\n[PATH_END]\n"
    "[PATH_BEGIN]\n[SITE_A_BEGIN]\n[NAME] Jonsknuten\n[LATITUDE] 1\n[LONGITUDE] 1\n[SITE_A_END]\n"
    "[SITE_B_BEGIN]\n[NAME] Drammen\n[LATITUDE] 1\n[LONGITUDE] 1\n[SITE_B_END]\n"
    "[PROFILE_BEGIN]\n0;300\n4;120;F\n[PROFILE_END]\n[BUILDING] 1;15;20\n[PATH_END]\n";

const std::string kDazize =
    "Ringerike KN\n2\n3\n4\n5\n6\n2\ncaption\n10.66 59.98 E N Oslo\n10.14 59.72 E N Drammen\n1\n"
    "1 2\nPAR-18 41.2\n5 10 0\n30 35 0\n5 0\n20 25 0\nPAR-12 37.5\n0\n0\n0\n0\nu\nu\nu\nu\n";

std::string Equipment() {
  std::ostringstream out;
  MwAntenna antenna;
  antenna.typeName = "PAR 18";
  MwConvert::WriteAntenna(out, antenna);
  MwSystem system;
  MwConvert::WriteSystem(out, system);
  return out.str();
}

// Every input the readers are given: random bytes, random text of the files' own characters, a
// binary file, and every prefix of a valid file.
std::vector<std::string> Inputs(const std::string& valid) {
  std::vector<std::string> inputs = {"", std::string(1000, '\0'), BinaryFile(), std::string(5000, '\n')};
  for (unsigned seed = 1; seed <= 20; ++seed) {
    inputs.push_back(RandomBytes(seed, 64 * seed, false));
    inputs.push_back(RandomBytes(seed, 64 * seed, true));
  }
  for (std::size_t size = 0; size < valid.size(); size += 3) inputs.push_back(valid.substr(0, size));
  return inputs;
}

class Robustness : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Oslo", "Drammen"}) project.Add(new MwNormalSite(name));
    project.Add(new MwBackToBackSite("Jonsknuten"));
  }
  // The project as the file keeps it: nothing is left that the clean-up before saving removes.
  void ExpectSavesAndReloads(const std::string& input) {
    const int sites = project.GetNumberOfSites();
    const int paths = project.GetNumberOfPaths();
    std::unique_ptr<MwProject> reloaded;
    ASSERT_NO_THROW(reloaded = ReadProjectBytes(WriteProjectBytes(project))) << input;
    EXPECT_EQ(reloaded->GetNumberOfSites(), sites) << input;
    EXPECT_EQ(reloaded->GetNumberOfPaths(), paths) << input;
  }

  MwProject project;
  MwConvert convert;
  MessageList messages;
};

TEST_F(Robustness, ProfileFiles) {
  for (const std::string& input : Inputs(kProfiles)) {
    convert.ImportProfiles(messages, input, project);
    EXPECT_FALSE(messages.IsEmpty());
    ExpectSavesAndReloads(input);
  }
}

TEST_F(Robustness, DazizeFiles) {
  for (const std::string& input : Inputs(kDazize)) {
    convert.ImportDAZIZE(messages, input, project);
    EXPECT_FALSE(messages.IsEmpty());
    ExpectSavesAndReloads(input);
  }
}

TEST_F(Robustness, EquipmentFiles) {
  for (MwEquipmentKind kind :
       {MwEquipmentKind::kAntenna, MwEquipmentKind::kFeeder, MwEquipmentKind::kSystem}) {
    for (const std::string& input : Inputs(Equipment())) {
      convert.equipment.Clear();
      convert.ReadEquipmentText(messages, kind, input);
      EXPECT_FALSE(messages.IsEmpty());
      // What was read goes through the data file and the text file again without a loss.
      const std::size_t read = convert.equipment.Count();
      convert.equipment = ReadEquipmentBytes(WriteEquipmentBytes(convert.equipment));
      const std::string text = convert.WriteEquipmentText(messages, kind);
      convert.equipment.Clear();
      convert.ReadEquipmentText(messages, kind, text);
      EXPECT_EQ(convert.equipment.Count(), read) << input;
    }
  }
}

}  // namespace
