// Start-up: the libraries of the release, the equipment data file, and the command line.
#include <QDir>
#include <QFile>
#include <fstream>

#include "AppFixture.h"
#include "app/MwDocument.h"
#include "objects/MwProjectFile.h"
#include "util/VersionCheck.h"

namespace {

using app_test::AppTest;

const QString kEquipmentQuestion =
    "Preferences: Could not open equipment data file for reading.\nWould you like to correct this file now?";

TEST(StartUp, TheLibrariesOfTheReleaseAreLoaded) {
  EXPECT_NO_THROW(CheckDLL(kSendivoLibraries + 3, kCheckedSendivoLibraries, false));
}

TEST_F(AppTest, AFirstStartAsksAboutTheEquipmentFileAndGoesOnWithoutIt) {
  app->Preferences().equipmentFile = File("missing.eqm").toStdString();
  app->ReadEquipment();
  EXPECT_EQ(prompts.shown, QStringList{kEquipmentQuestion});
  EXPECT_EQ(app->Equipment().Count(), 0u);
}

TEST_F(AppTest, ReadsTheEquipmentFileOfThePreferences) {
  MwEquipmentList list;
  list.Add(new MwAntenna);
  SaveEquipment(list, File("radio.eqm").toStdString());
  store->setValue("Equipment", File("radio.eqm"));
  app->InitInstance({});
  EXPECT_TRUE(prompts.shown.isEmpty());
  EXPECT_EQ(app->Equipment().Count(), 1u);

  std::ofstream(File("radio.eqm").toStdString()) << "damaged";
  app->ReadEquipment();
  EXPECT_EQ(prompts.shown, QStringList{"Preferences: Error reading equipment data file"});
}

TEST_F(AppTest, ARelativeEquipmentFileLiesInTheUsersDataFolder) {
  const QString file = app->EquipmentFilePath();
  EXPECT_TRUE(QDir::isAbsolutePath(file));
  EXPECT_TRUE(file.endsWith("/sendivo.eqm")) << file.toStdString();
}

TEST_F(AppTest, TheCommandLineOpensItsProject) {
  MwProject project;
  project.projectData.projectName = "From the command line";
  SaveProject(project, File("start.mw").toStdString());
  app->InitInstance({File("start.mw")});
  ASSERT_NE(app->Document(), nullptr);
  EXPECT_EQ(app->Document()->Project().projectData.projectName, "From the command line");
}

TEST_F(AppTest, AMissingCommandLineFileIsReported) {
  store->setValue("Equipment", File("radio.eqm"));
  MwEquipmentList list;
  SaveEquipment(list, File("radio.eqm").toStdString());
  app->InitInstance({File("nowhere.mw")});
  EXPECT_EQ(app->Document(), nullptr);
  EXPECT_EQ(prompts.shown,
            QStringList{QString("Sendivo notice: Can not open file: \"%1\"").arg(File("nowhere.mw"))});
}

}  // namespace
