// The preferences in the settings store: the round trip, the text forms, the reading rules and
// the defaults of a first start.
#include <QSettings>
#include <QTemporaryDir>

#include "AppFixture.h"
#include "app/MwPreferenceStore.h"
#include "objects/MwPreferences.h"

namespace {

using app_test::AppTest;

class PreferenceStore : public ::testing::Test {
 protected:
  void SetUp() override {
    app_test::EnsureApplication();
    store = std::make_unique<QSettings>(folder.filePath("settings.ini"), QSettings::IniFormat);
  }
  MwPreferences Read() {
    MwPreferences preferences;
    preferences.companyName = "left over";
    ReadPreferences(*store, preferences, installDirectory);
    return preferences;
  }

  QTemporaryDir folder;
  std::unique_ptr<QSettings> store;
  std::string installDirectory = "left over";
};

TEST_F(PreferenceStore, RoundTrip) {
  MwPreferences written;
  written.companyName = "Fjordnett AS";
  written.equipmentFile = "/srv/radio/equipment.eqm";
  written.generateAsciiReports = 1;
  written.useDefaultPath = 1;
  written.pathLineWidth = 3;
  written.linkLineWidth = 12;
  WritePreferences(*store, written);

  QSettings reopened(folder.filePath("settings.ini"), QSettings::IniFormat);
  MwPreferences read;
  ReadPreferences(reopened, read, installDirectory);
  EXPECT_EQ(read.companyName, "Fjordnett AS");
  EXPECT_EQ(read.equipmentFile, "/srv/radio/equipment.eqm");
  EXPECT_EQ(read.generateAsciiReports, 1);
  EXPECT_EQ(read.useDefaultPath, 1);
  EXPECT_EQ(read.pathLineWidth, 3);
  EXPECT_EQ(read.linkLineWidth, 12);
}

TEST_F(PreferenceStore, WritesTextsUnderTheValueNames) {
  MwPreferences written;
  written.generateAsciiReports = 1;
  WritePreferences(*store, written);
  const std::pair<const char*, const char*> values[] = {
      {"Company", "Brannick Engineering"},
      {"Equipment", "sendivo.eqm"},
      {"GenerateASCII", "Yes"},
      {"DefaultPath", "No"},
      {"Path_Line_Thickness", "1"},
      {"Link_Line_Thickness", "8"},
  };
  for (const auto& [name, text] : values) EXPECT_EQ(store->value(name).toString(), text) << name;
  EXPECT_FALSE(store->contains("Install_directory")) << "read only";
}

TEST_F(PreferenceStore, ReadingRules) {
  struct Case {
    const char* name;
    const char* text;
    std::int32_t MwPreferences::*field;
    std::int32_t expected;
  };
  const Case cases[] = {
      {"GenerateASCII", "Yes", &MwPreferences::generateAsciiReports, 1},
      {"GenerateASCII", "yes", &MwPreferences::generateAsciiReports, 0},
      {"GenerateASCII", "Yes ", &MwPreferences::generateAsciiReports, 0},
      {"DefaultPath", "Yes", &MwPreferences::useDefaultPath, 1},
      {"DefaultPath", "1", &MwPreferences::useDefaultPath, 0},
      {"Path_Line_Thickness", "3abc", &MwPreferences::pathLineWidth, 3},
      {"Path_Line_Thickness", "abc", &MwPreferences::pathLineWidth, 0},
      {"Link_Line_Thickness", " 12", &MwPreferences::linkLineWidth, 12},
      {"Link_Line_Thickness", "", &MwPreferences::linkLineWidth, 0},
  };
  for (const Case& c : cases) {
    store->clear();
    store->setValue(c.name, c.text);
    EXPECT_EQ(Read().*c.field, c.expected) << c.name << " = \"" << c.text << "\"";
  }
}

TEST_F(PreferenceStore, MissingValuesKeepTheDefaults) {
  store->setValue("Install_directory", "/opt/sendivo");
  const MwPreferences read = Read();
  EXPECT_EQ(read.companyName, "Brannick Engineering");
  EXPECT_EQ(read.equipmentFile, "sendivo.eqm");
  EXPECT_EQ(read.generateAsciiReports, 0);
  EXPECT_EQ(read.pathLineWidth, 1);
  EXPECT_EQ(read.linkLineWidth, 8);
  EXPECT_EQ(installDirectory, "/opt/sendivo");

  store->clear();
  Read();
  EXPECT_EQ(installDirectory, "");
}

// The application reads them at start and writes them when it closes.
TEST_F(AppTest, PreferencesLiveAcrossStarts) {
  app->InitInstance({});
  EXPECT_EQ(app->Preferences().companyName, "Brannick Engineering");
  app->Preferences().companyName = "Fjordnett AS";
  app->Preferences().linkLineWidth = 5;
  ASSERT_TRUE(app->CanClose());

  Restart();
  app->InitInstance({});
  EXPECT_EQ(app->Preferences().companyName, "Fjordnett AS");
  EXPECT_EQ(app->Preferences().linkLineWidth, 5);
}

}  // namespace
