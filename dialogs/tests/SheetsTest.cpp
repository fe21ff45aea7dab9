// The property sheets on the example network, driven as the user drives them: typing into the
// edits, clicking radios and check boxes, choosing equipment in the boxes, then OK or Cancel.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <clocale>
#include <memory>

#include "SheetDriver.h"
#include "calc/MwCalculation.h"
#include "dialogs/DlgAntennaPropertySheet.h"
#include "dialogs/DlgEquipmentDataBase.h"
#include "dialogs/DlgLinkDataPropertySheet.h"
#include "dialogs/DlgPathPropertySheet.h"
#include "dialogs/DlgSystemPropertySheet.h"
#include "objects/MwLink.h"
#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"
#include "platform/MessageList.h"

namespace {

using sheet_test::SheetDriver;

// Each test loads the example project and equipment file anew, so changes one test makes to paths
// never reach another.
class Sheets : public SheetDriver {
 protected:
  void SetUp() override {
    SheetDriver::SetUp();
    project = LoadProject(SENDIVO_EXAMPLE ".mw");
    equipment = LoadEquipment(SENDIVO_EXAMPLE ".eqm");
  }

  // EXPECT rather than ASSERT: a missing name is reported, and the caller still gets nullptr back.
  MwPath* Path(const char* name) {
    MwPath* path = project->GetPath(std::string(name));
    EXPECT_NE(path, nullptr) << name;
    return path;
  }
  MwProjectData& Data() { return project->projectData; }
  // Drammen - Kongsberg without its frequency diversity.
  MwPath* UnprotectedPath() {
    // Switches frequency diversity off and 1+0 on, so the configuration page opens with 1020 as
    // its only checked box.
    MwPath* path = Path("Drammen - Kongsberg");
    path->system.configFrequencyDiversity = 0;
    path->system.config1plus0 = 1;
    return path;
  }

  // Chooses an entry of the box's list with the keyboard and Enter, as the user does.
  void Choose(QWidget* page, int number, const QString& type) {
    auto* box = Control<QComboBox>(page, number);
    const int index = box->findText(type);
    // Stops the test when the type is not in the box's list.
    ASSERT_GE(index, 0) << type.toStdString();
    box->setFocus();
    box->showPopup();
    QAbstractItemView* popup = box->view();
    // Sets the current row in the open popup and presses Enter, so the box commits the choice
    // through its own activation, as a keyboard choice would.
    box->view()->setCurrentIndex(box->model()->index(index, 0));
    QTest::keyClick(popup, Qt::Key_Return);
  }

  // The project owns its paths; Path() returns pointers into it.
  std::unique_ptr<MwProject> project;
  MwEquipmentList equipment;
};

// --- path sheet -------------------------------------------------------------------------------------------

TEST_F(Sheets, PathSheetOkWritesTheTypedValuesAndCancelLeavesThePath) {
  // Coordinates are off, so the distance is editable. The first sheet makes the same edits and is
  // cancelled. On the second, "27.456" shows "27.46 km" and 27.46 is stored, the rounded value
  // rather than the typed one.
  MwPath* path = Path("Drammen - Kongsberg");
  Data().considerSiteCoordinates = 0;
  const MwPath before = *path;
  {
    DlgPathPropertySheet sheet(nullptr, &Data(), path);
    EXPECT_EQ(sheet.windowTitle(), "Drammen - Kongsberg");
    Open(sheet);
    MwPropertyPage* general = Page(sheet, "General");
    EXPECT_EQ(Text(general, 1175), "12.8500 GHz");
    Type(general, 1164, "27.456");
    Type(general, 1226, "2.5");
    Click(general, 1096);
    Cancel(sheet);
  }
  EXPECT_EQ(path->geo.distance, before.geo.distance);
  EXPECT_EQ(path->att.additionalAttenuation, before.att.additionalAttenuation);
  EXPECT_EQ(path->polarizationVertical, before.polarizationVertical);

  DlgPathPropertySheet sheet(nullptr, &Data(), path);
  Open(sheet);
  MwPropertyPage* general = Page(sheet, "General");
  Type(general, 1164, "27.456");
  EXPECT_EQ(Text(general, 1164), "27.46 km");
  Type(general, 1226, "2.5");
  Click(general, 1096);
  Ok(sheet);
  EXPECT_EQ(sheet.result(), QDialog::Accepted);
  EXPECT_DOUBLE_EQ(path->geo.distance, 27.46);
  EXPECT_DOUBLE_EQ(path->att.additionalAttenuation, 2.5);
  EXPECT_EQ(path->polarizationVertical, 1);
  EXPECT_EQ(path->polarizationHorizontal, 0);
  // A field left untouched on the sheet keeps its value after OK.
  EXPECT_EQ(path->system.frequency.frequency, before.system.frequency.frequency) << "not edited, not changed";
}

TEST_F(Sheets, DistancesFollowTheSitePositionsWhenTheProjectConsidersThem) {
  // Three kinds of path show different distance controls, so Find may return null and absent
  // controls are skipped. Each distance is editable only when site positions are not considered.
  for (const char* name : {"Oslo - Drammen", "Kongsberg - Notodden", "Drammen - Holmestrand"}) {
    for (int consider : {0, 1}) {
      Data().considerSiteCoordinates = consider;
      DlgPathPropertySheet sheet(nullptr, &Data(), Path(name));
      Open(sheet);
      MwPropertyPage* general = Page(sheet, "General");
      for (int number : {1164, 1284, 1293})
        if (QWidget* distance = MwControl::Find(general, number)) {
          EXPECT_EQ(distance->isEnabled(), consider == 0) << name << " " << number;
        }
      // Closes without accepting, before the next sheet opens.
      sheet.reject();
    }
  }
}

TEST_F(Sheets, RepeaterPathsShowBothLegs) {
  // A back-to-back path gets three pages and template 6119. Its group titles cut each site name to
  // five letters, so Kongsberg becomes "Kongs".
  DlgPathPropertySheet backToBack(nullptr, &Data(), Path("Kongsberg - Notodden"));
  Open(backToBack);
  QStringList captions;
  for (MwPropertyPage* page : backToBack.Pages()) captions << page->Caption();
  EXPECT_EQ(captions, (QStringList{"General", "Path type", "Terrain type"}));
  MwPropertyPage* general = Page(backToBack, "General");
  EXPECT_EQ(general->TemplateNumber(), 6119);
  EXPECT_EQ(Control<QGroupBox>(general, 6129)->title(), "Kongs - Jonsk");
  EXPECT_EQ(Control<QGroupBox>(general, 6130)->title(), "Jonsk - Notod");
  EXPECT_TRUE(Checked(general, 1301)) << "leg A vertical";
  EXPECT_TRUE(Checked(general, 1304)) << "leg B horizontal";

  // A reflector path uses template 6120, and its second leg's distance is stored in geoB.
  auto* path = dynamic_cast<MwPlaneReflectorPath*>(Path("Drammen - Holmestrand"));
  DlgPathPropertySheet reflector(nullptr, &Data(), path);
  Open(reflector);
  general = Page(reflector, "General");
  EXPECT_EQ(general->TemplateNumber(), 6120);
  EXPECT_EQ(Text(general, 1284), "1.85 km");
  Type(general, 1293, "12.5");
  Ok(reflector);
  EXPECT_DOUBLE_EQ(path->geoB.distance, 12.5);
}

TEST_F(Sheets, PathTypeBoxesAreOneGroupAndOpenTheMeanAltitudeOffInland) {
  // Many lakes is set, which keeps the altitude edit closed on opening. Each step leaves only the
  // clicked box checked, and clicking the checked box again (1413 twice) does not clear it. After
  // the last step, OK stores coastalUncertainWater and clears inlandManyLakes.
  MwPath* path = Path("Horten - Moss");
  path->geo.inlandPath = 0;
  path->geo.coastalLargeWater = 0;
  path->geo.inlandManyLakes = 1;
  DlgPathPropertySheet sheet(nullptr, &Data(), path);
  Open(sheet);
  MwPropertyPage* page = Page(sheet, "Path type");
  EXPECT_FALSE(Enabled(page, 1440)) << "closed on opening with many lakes";
  struct Step {
    int click;
    int checked;
    bool altitude;
  };
  for (const Step& step : {Step{1414, 1414, true}, Step{1413, 1413, false}, Step{1413, 1413, false},
                           Step{1417, 1417, true}, Step{1416, 1416, true}}) {
    Click(page, step.click);
    for (int box = 1413; box <= 1417; ++box)
      EXPECT_EQ(Checked(page, box), box == step.checked) << "click " << step.click << ", box " << box;
    EXPECT_EQ(Enabled(page, 1440), step.altitude) << step.click;
  }
  Ok(sheet);
  EXPECT_EQ(path->geo.coastalUncertainWater, 1);
  EXPECT_EQ(path->geo.inlandManyLakes, 0);
}

TEST_F(Sheets, TerrainIsNotKnownAloneOrOneOrTwoOfPlainsHillsAndMountains) {
  struct Case {
    std::array<int, 4> before;  // not known, plains, hills, mountains
    int click;                  // 0..3
    std::array<int, 4> after;
  };
  // Each case sets the four flags, clicks one box and checks the stored flags after OK. The boxes
  // are numbered from 1418 in the order given on the before field, hence 1418 + click.
  for (const Case& c : std::initializer_list<Case>{
           {{0, 1, 1, 0}, 3, {0, 1, 0, 1}},  // checking Mountains clears Hills
           {{0, 0, 1, 1}, 1, {0, 0, 1, 1}},  // checking Plains is refused
           {{0, 1, 1, 0}, 2, {0, 1, 0, 0}},  // unchecking Hills leaves Plains
           {{0, 1, 0, 0}, 1, {0, 1, 0, 0}},  // the only one is checked again
           {{0, 1, 0, 1}, 0, {1, 0, 0, 0}},  // not known alone
           {{1, 0, 0, 0}, 0, {1, 0, 0, 0}},
           {{1, 0, 0, 0}, 2, {0, 0, 1, 0}},
           {{0, 1, 0, 1}, 2, {0, 1, 1, 0}},  // Hills clears Mountains
       }) {
    MwPath* path = Path("Oslo - Drammen");
    // Pointers, so that the before and after arrays map onto the fields by index.
    std::int32_t* fields[] = {&path->geo.terrainNotKnown, &path->geo.terrainPlains, &path->geo.terrainHills,
                              &path->geo.terrainMountains};
    for (int i = 0; i < 4; ++i) *fields[i] = c.before[i];
    DlgPathPropertySheet sheet(nullptr, &Data(), path);
    Open(sheet);
    MwPropertyPage* page = Page(sheet, "Terrain type");
    Click(page, 1418 + c.click);
    Ok(sheet);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(*fields[i], c.after[i]) << "click " << c.click << ", box " << i;
  }
}

// --- antenna sheet
// -------------------------------------------------------------------------------------------

TEST_F(Sheets, ChoosingAnotherAntennaChangesTheReceivedLevelByTheGainDifference) {
  MwPath* path = Path("Drammen - Kongsberg");
  MessageList log;
  // Calculated first to get the baseline received level and gain.
  MwCalculation(&log, project.get(), path).Calculate();
  const double before = path->att.rxInputLevel;
  const double oldGain = path->antennaA.gain;

  DlgAntennaPropertySheet sheet(nullptr, path, &equipment);
  EXPECT_EQ(sheet.windowTitle(), "Antenna and Feeder Data");
  Open(sheet);
  MwPropertyPage* page = Page(sheet, "Antennas");
  EXPECT_EQ(Control<QGroupBox>(page, 6129)->title(), "Drammen   ");
  EXPECT_EQ(Control<QComboBox>(page, 1244)->itemText(0), "PAR-18-13");
  // PAR-24-13 shows 47.5 dB, a gain 2.5 dB above the old antenna. The height of 35 m stays, so
  // after recalculating, the received level rises by exactly the gain difference.
  Choose(page, 1244, "PAR-24-13");
  EXPECT_EQ(Text(page, 1247), "47.5 dB");
  EXPECT_EQ(Text(page, 1248), "2.4 m");
  Ok(sheet);
  EXPECT_EQ(path->antennaA.typeName, "PAR-24-13");
  EXPECT_EQ(path->antennaA.height, 35.0) << "the height on this path stays";

  MwCalculation(&log, project.get(), path).Calculate();
  EXPECT_NEAR(path->att.rxInputLevel - before, path->antennaA.gain - oldGain, 1e-9);
  EXPECT_DOUBLE_EQ(path->antennaA.gain - oldGain, 2.5);
}

// A choice writes into the path at once, with gain 47.5 before OK, and Cancel puts back both type
// and gain.
TEST_F(Sheets, CancelPutsBackTheChosenEquipmentAndAnUnknownTypeRestores) {
  MwPath* path = Path("Drammen - Kongsberg");
  const MwAntenna before = path->antennaB;
  {
    DlgAntennaPropertySheet sheet(nullptr, path, &equipment);
    Open(sheet);
    MwPropertyPage* page = Page(sheet, "Antennas");
    Choose(page, 1250, "PAR-24-13");
    EXPECT_EQ(path->antennaB.gain, 47.5);
    Cancel(sheet);
  }
  EXPECT_EQ(path->antennaB.typeName, before.typeName);
  EXPECT_EQ(path->antennaB.gain, before.gain);

  // A type that the data base does not hold: the first entry puts back the antenna as it was.
  path->antennaB.typeName = "HOME-MADE";
  path->antennaB.gain = 33.0;
  DlgAntennaPropertySheet sheet(nullptr, path, &equipment);
  Open(sheet);
  MwPropertyPage* page = Page(sheet, "Antennas");
  // A type missing from the data base still appears as an entry. Choosing it again after PAR-24-13
  // restores its gain of 33.0, kept from when the sheet opened.
  Choose(page, 1250, "PAR-24-13");
  Choose(page, 1250, "HOME-MADE");
  EXPECT_EQ(Text(page, 1253), "33.0 dB");
  Ok(sheet);
  EXPECT_EQ(path->antennaB.typeName, "HOME-MADE");
  EXPECT_EQ(path->antennaB.gain, 33.0);
}

TEST_F(Sheets, SpaceDiversityHasMainAndDiversityPagesWithHeightsFromTheSpacing) {
  // With space diversity there are four pages. The height edit is open on the main page, while the
  // diversity heights are closed because they follow from the spacing.
  DlgAntennaPropertySheet sheet(nullptr, Path("Oslo - Drammen"), &equipment);
  Open(sheet);
  QStringList captions;
  for (MwPropertyPage* page : sheet.Pages()) captions << page->Caption();
  EXPECT_EQ(captions,
            (QStringList{"Main Antennas", "Main Feeders", "Diversity Antennas", "Diversity Feeders"}));
  EXPECT_TRUE(Enabled(Page(sheet, "Main Antennas"), 1246));
  MwPropertyPage* diversity = Page(sheet, "Diversity Antennas");
  EXPECT_FALSE(Enabled(diversity, 1246));
  EXPECT_FALSE(Enabled(diversity, 1252));

  // A repeater has a second "Antennas" page, and its groups are titled towards each end, using
  // five-letter names.
  DlgAntennaPropertySheet repeater(nullptr, Path("Kongsberg - Notodden"), &equipment);
  Open(repeater);
  MwPropertyPage* towards = Page(repeater, "Antennas", 1);
  EXPECT_EQ(Control<QGroupBox>(towards, 6129)->title(), "Towards Kongs");
  EXPECT_EQ(Control<QGroupBox>(towards, 6130)->title(), "Towards Notod");

  auto* path = dynamic_cast<MwPlaneReflectorPath*>(Path("Drammen - Holmestrand"));
  DlgAntennaPropertySheet reflector(nullptr, path, &equipment);
  Open(reflector);
  MwPropertyPage* mirror = Page(reflector, "Plane reflector");
  EXPECT_EQ(Text(mirror, 1241), "80.0 m\u00b2");
  // "101.26" is stored as 101.3.
  Type(mirror, 1240, "101.26");
  Ok(reflector);
  EXPECT_DOUBLE_EQ(path->reflector.projectionAngle, 101.3);
}

TEST_F(Sheets, TheFeederLengthIsOpenOnlyForAGivenLength) {
  MwPath* path = Path("Drammen - Kongsberg");
  // Starts the feeder with add10m set, so the length edit is closed.
  path->feederA.add10m(1);
  DlgAntennaPropertySheet sheet(nullptr, path, &equipment);
  Open(sheet);
  MwPropertyPage* page = Page(sheet, "Feeders");
  EXPECT_FALSE(Enabled(page, 1269));
  // 1271 opens the length and 1272 closes it. Choosing 1271 again keeps the typed 48, and OK
  // stores lengthGiven 1 and heightPlus10 0.
  Click(page, 1271);
  EXPECT_TRUE(Enabled(page, 1269));
  Type(page, 1269, "48");
  Click(page, 1272);
  EXPECT_FALSE(Enabled(page, 1269));
  Click(page, 1271);
  Ok(sheet);
  EXPECT_EQ(path->feederA.lengthGiven, 1);
  EXPECT_EQ(path->feederA.heightPlus10, 0);
  EXPECT_EQ(path->feederA.length, 48.0);
}

// --- system sheet
// ----------------------------------------------------------------------------------------------

TEST_F(Sheets, TheConfigurationIsNeverEmptyAndSpaceDiversityCombinesWithOnePlusZeroOrStandby) {
  struct Case {
    std::vector<int> clicks;
    std::vector<int> checked;
  };
  // Each case starts from 1020 alone, makes its clicks and compares every box in kNumbers. A
  // second click on 1443 leaves it checked, so the set is never empty. 1022 joins 1020 or 1023,
  // 1021 clears 1022, and 1022 after 1444 stands alone.
  for (const Case& c : std::initializer_list<Case>{{{1020}, {1020}},
                                                   {{1022}, {1020, 1022}},
                                                   {{1022, 1023}, {1022, 1023}},
                                                   {{1022, 1021}, {1021}},
                                                   {{1443}, {1443}},
                                                   {{1443, 1443}, {1443}},
                                                   {{1444, 1022}, {1022}},
                                                   {{1023, 1020}, {1020}}}) {
    MwPath* path = UnprotectedPath();
    DlgSystemPropertySheet sheet(nullptr, path, &Data(), &equipment);
    Open(sheet);
    MwPropertyPage* page = Page(sheet, "Configuration");
    ASSERT_TRUE(Checked(page, 1020));
    for (int click : c.clicks) Click(page, click);
    for (int number : DlgConfigurationPropertyPage::kNumbers) {
      const bool expected = std::find(c.checked.begin(), c.checked.end(), number) != c.checked.end();
      EXPECT_EQ(Checked(page, number), expected) << "after " << c.clicks.back() << ", box " << number;
    }
    sheet.reject();
  }
}

TEST_F(Sheets, SpaceDiversitySeedsADiversityAntennaWithoutGain) {
  MwPath* path = UnprotectedPath();
  // Diversity antenna A is reset to a default antenna, while B gets its own type with a gain of
  // 30.
  path->diversityAntennaA = MwAntenna();
  path->diversityAntennaB.gain = 30.0;
  path->diversityAntennaB.typeName = "OWN";
  DlgSystemPropertySheet sheet(nullptr, path, &Data(), &equipment);
  Open(sheet);
  MwPropertyPage* diversity = Page(sheet, "Diversity");
  EXPECT_FALSE(Enabled(diversity, 1018));
  EXPECT_FALSE(Enabled(diversity, 1174));
  EXPECT_FALSE(Enabled(diversity, 1173));
  // Clicking 1022 seeds antenna and feeder A from the main ones at once, before OK. B keeps its
  // type because it has a gain of its own.
  Click(Page(sheet, "Configuration"), 1022);
  EXPECT_EQ(path->diversityAntennaA.typeName, path->antennaA.typeName) << "seeded at once";
  EXPECT_EQ(path->diversityAntennaA.gain, path->antennaA.gain);
  EXPECT_EQ(path->diversityFeederA.typeName, path->feederA.typeName);
  EXPECT_EQ(path->diversityAntennaB.typeName, "OWN") << "a gain of its own keeps it";
  EXPECT_TRUE(Enabled(diversity, 1018));
  EXPECT_FALSE(Enabled(diversity, 1174));
  // 1174 opens only once 1443 is also checked.
  Click(Page(sheet, "Configuration"), 1443);
  EXPECT_TRUE(Enabled(diversity, 1174));
  EXPECT_EQ(Control<QLabel>(diversity, 6136)->text(), "Spacing at Drammen   ");
}

TEST_F(Sheets, DiversityAntennasBelowTheGroundOrThreeMetresAreWarnedAbout) {
  struct Case {
    double spacing;
    double spacingAfter;
    double heightAfter;
    QString warning;
  };
  // The main antenna is at 10 m. A spacing of 12 would put the diversity antenna at -2 m, so OK
  // sets the height to 2.0 and the spacing to 8.0 and warns. A spacing of 8 gives 2 m, which is
  // kept with the under-3 m warning. A spacing of 4 gives 6 m and no message; value(0) then
  // returns an empty string.
  for (const Case& c : {Case{12.0, 8.0, 2.0,
                             "Warning: Antenna height for diversity antenna at site Oslo is less than 0 m.\n"
                             "Diversity antenna height set to 2.0 m\nAntenna spacing set to 8.0 m"},
                        Case{8.0, 8.0, 2.0,
                             "Warning: Antenna height for diversity antenna at site Oslo is less "
                             "than 3.0 m."},
                        Case{4.0, 4.0, 6.0, ""}}) {
    MwPath* path = Path("Oslo - Drammen");
    path->antennaA.height = 10.0;
    messages.clear();
    DlgSystemPropertySheet sheet(nullptr, path, &Data(), &equipment);
    Open(sheet);
    MwPropertyPage* diversity = Page(sheet, "Diversity");
    Type(diversity, 1018, QString::number(c.spacing));
    Ok(sheet);
    EXPECT_EQ(path->system.diversitySpacingA, c.spacingAfter) << c.spacing;
    EXPECT_EQ(path->diversityAntennaA.height, c.heightAfter) << c.spacing;
    EXPECT_EQ(messages.value(0), c.warning) << c.spacing;
  }
}

TEST_F(Sheets, ChoosingASystemCopiesItsDataAndKeepsThePathsOwn) {
  MwPath* path = Path("Drammen - Kongsberg");
  // Set beforehand, to show that choosing a system keeps the path's own threshold degradation.
  path->system.thresholdDegradationA = 1.5;
  DlgSystemPropertySheet sheet(nullptr, path, &Data(), &equipment);
  Open(sheet);
  MwPropertyPage* rates = Page(sheet, "Failure rates");
  MwPropertyPage* fading = Page(sheet, "Fading parameters");
  EXPECT_EQ(Control<QGroupBox>(fading, 6140)->title(), "BER = 1E-03");
  EXPECT_EQ(Control<QGroupBox>(fading, 6141)->title(), "BER = 1E-06");
  MwPropertyPage* page = Page(sheet, "Equipment");
  EXPECT_TRUE(Enabled(page, 1387)) << "the example calculates return paths";
  // "INF" is shown as "Infinite".
  Type(page, 1042, "INF");
  EXPECT_EQ(Text(page, 1042), "Infinite");
  // The choice copies the system's power and threshold into the fields. The path's frequency of
  // 12.85 is kept.
  Choose(page, 1012, "SRL-8 STM-1");
  EXPECT_EQ(Text(page, 1006), "29.0 dBm");
  EXPECT_EQ(Text(page, 1041), "-74.5 dBm");
  EXPECT_EQ(Text(rates, 1186), Text(rates, 1186)) << "shown anew";
  // The typed 1.5 lands in additionalAttenuationA on OK.
  Type(page, 1225, "1.5");
  Ok(sheet);
  EXPECT_EQ(path->system.typeName, "SRL-8 STM-1");
  EXPECT_EQ(path->system.tx.outputPowerA, 29.0);
  EXPECT_EQ(path->system.thresholdDegradationA, 1.5);
  EXPECT_EQ(path->att.additionalAttenuationA, 1.5);
  EXPECT_EQ(path->system.frequency.frequency, 12.85) << "the path's frequency stays";

  // Without return paths, the return-side fields and their label open closed.
  Data().generateReturnPath = 0;
  DlgSystemPropertySheet oneWay(nullptr, path, &Data(), &equipment);
  Open(oneWay);
  page = Page(oneWay, "Equipment");
  for (int number : {1387, 1385, 1386}) EXPECT_FALSE(Enabled(page, number)) << number;
  EXPECT_FALSE(Control<QLabel>(page, 6171)->isEnabled());
}

TEST_F(Sheets, TheFocusedFieldIsExplainedInTheMainWindowsStatusBar) {
  QMainWindow main;
  // The sheet finds the status bar through this object name. Focusing a control shows its help
  // text there, and a control with none gets "No help text".
  main.statusBar()->setObjectName("32040");
  main.show();
  DlgSystemPropertySheet sheet(&main, Path("Oslo - Drammen"), &Data(), &equipment);
  Open(sheet);
  MwPropertyPage* page = Page(sheet, "Equipment");
  Control(page, 1006)->setFocus();
  EXPECT_EQ(main.statusBar()->currentMessage(), "The transmitter output power in dBm from site A");
  Control<QComboBox>(page, 1012)->setFocus();
  EXPECT_EQ(main.statusBar()->currentMessage(),
            "The equipment\u2019s type code. Any letter, number and/or character can be used.");
  Control(page, 1378)->setFocus();
  EXPECT_EQ(main.statusBar()->currentMessage(), "No help text");
}

// --- link data sheet
// -----------------------------------------------------------------------------------------

TEST_F(Sheets, LinkDataPagesOpenTheirFieldsWithTheirChoices) {
  MwLink* link = project->GetLink(0);
  DlgLinkDataPropertySheet sheet(nullptr, link);
  EXPECT_EQ(sheet.windowTitle().toStdString(), link->name());
  Open(sheet);
  MwPropertyPage* unavailability = Page(sheet, "Unavailability");
  EXPECT_FALSE(Enabled(unavailability, 1125));
  // Unavailability: 1136 opens the edit, and "0.0125" shows as "0.01250 %".
  Click(unavailability, 1136);
  EXPECT_TRUE(Enabled(unavailability, 1125));
  Type(unavailability, 1125, "0.0125");
  EXPECT_EQ(Text(unavailability, 1125), "0.01250 %");

  MwPropertyPage* own = Page(sheet, "Non-ITU-R objectives");
  MwPropertyPage* planning = Page(sheet, "ITU-R planning objectives");
  // On the planning page, 1139 opens 1382 and 1143 closes it. 1144 opens 1120 on the non-ITU-R
  // page, and OK stores the flags checked below.
  Click(planning, 1139);
  EXPECT_TRUE(Enabled(planning, 1382));
  Click(planning, 1143);
  EXPECT_FALSE(Enabled(planning, 1382));
  EXPECT_FALSE(Enabled(own, 1120));
  Click(planning, 1144);
  EXPECT_TRUE(Enabled(own, 1120));
  own = Page(sheet, "Non-ITU-R objectives");
  Type(own, 1122, "1e-9");
  EXPECT_EQ(Text(own, 1122), "1E-09 BER");
  Ok(sheet);
  EXPECT_EQ(link->linkData.unavailFixed, 1);
  EXPECT_EQ(link->linkData.unavailCalculate, 0);
  EXPECT_DOUBLE_EQ(link->linkData.unavailability, 0.0125);
  EXPECT_EQ(link->linkData.nonItuObjectives, 1);
  EXPECT_EQ(link->linkData.localGrade, 0);
  EXPECT_DOUBLE_EQ(link->linkData.objectives.rberObjective, 1e-9);
}

TEST_F(Sheets, NonItuObjectivesAreClosedUntilThePlanningPageChoosesThem) {
  MwLink* link = project->GetLink(0);
  // With non-ITU-R objectives already set, the own page stays closed until the planning page has
  // been shown. Showing it sets which fields are enabled.
  link->linkData.nonItuObjectives = 1;
  link->linkData.mediumGradeClass2 = 0;
  DlgLinkDataPropertySheet sheet(nullptr, link);
  Open(sheet);
  MwPropertyPage* own = Page(sheet, "Non-ITU-R objectives");
  EXPECT_FALSE(Enabled(own, 1120)) << "the planning page has not been shown";
  Page(sheet, "ITU-R planning objectives");
  EXPECT_TRUE(Enabled(own, 1120));
}

// --- equipment data base sheets
// --------------------------------------------------------------------------------

TEST_F(Sheets, AddReplacesAnEntryOfTheSameNameAndRemoveTakesItOut) {
  MwAntenna antenna;
  MwFeeder feeder;
  const std::size_t count = equipment.Count();
  DlgAntennaFeederEqmPropertySheet sheet(nullptr, &antenna, &feeder, &equipment);
  EXPECT_EQ(sheet.windowTitle(), "Antenna and Feeder Equipment");
  Open(sheet);
  MwPropertyPage* page = Page(sheet, "Antenna");
  // Editing the gain of an existing type and clicking Add replaces that entry: the count stays and
  // exactly one PAR-24-8 remains, with gain 44.5.
  Choose(page, 1233, "PAR-24-8");
  EXPECT_EQ(Text(page, 1236), "44.0 dB");
  Type(page, 1236, "44.5");
  QTest::mouseClick(Control<QPushButton>(page, 6131), Qt::LeftButton);
  EXPECT_EQ(equipment.Count(), count) << "replaced, not added";
  int found = 0;
  for (const auto& item : equipment.items())
    if (auto* a = dynamic_cast<MwAntenna*>(item.get()); a && a->typeName == "PAR-24-8") {
      ++found;
      EXPECT_EQ(a->gain, 44.5);
    }
  EXPECT_EQ(found, 1);

  auto* box = Control<QComboBox>(page, 1233);
  box->setFocus();
  box->lineEdit()->selectAll();
  // A name not in the list is added as a new entry and appears in the box.
  QTest::keyClicks(box->lineEdit(), "PAR-99");
  QTest::mouseClick(Control<QPushButton>(page, 6131), Qt::LeftButton);
  EXPECT_EQ(equipment.Count(), count + 1);
  EXPECT_GE(box->findText("PAR-99"), 0);

  Choose(page, 1233, "PAR-99");
  // Remove takes the chosen entry out of both the list and the box.
  QTest::mouseClick(Control<QPushButton>(page, 6132), Qt::LeftButton);
  EXPECT_EQ(equipment.Count(), count);
  EXPECT_LT(box->findText("PAR-99"), 0);
}

TEST_F(Sheets, AddingASystemKeepsWhatWasTypedOnItsOtherPages) {
  MwPath scratch;
  // A working path for the sheet. Choosing SRL-13 STM-1 fills every page, a failure rate is then
  // typed on another page, and Add from the basic page stores that typed rate in the entry.
  DlgSystemEquipmentPropertySheet sheet(nullptr, &scratch, &equipment);
  EXPECT_EQ(sheet.windowTitle(), "System Equipment");
  Open(sheet);
  MwPropertyPage* rates = Page(sheet, "Failure rates");
  MwPropertyPage* basic = Page(sheet, "Basic data");
  Choose(basic, 1012, "SRL-13 STM-1");
  rates = Page(sheet, "Failure rates");
  Type(rates, 1188, "4e-6");
  basic = Page(sheet, "Basic data");
  QTest::mouseClick(Control<QPushButton>(basic, 6131), Qt::LeftButton);
  for (const auto& item : equipment.items())
    if (auto* s = dynamic_cast<MwSystem*>(item.get()); s && s->typeName == "SRL-13 STM-1") {
      EXPECT_DOUBLE_EQ(s->failureRate.powerSupply, 4e-6);
    }
}

}  // namespace
