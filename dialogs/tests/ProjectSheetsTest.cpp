// The project, site, all-sites and preferences sheets, driven as the user drives them: typing
// into the edits, clicking radios, check boxes, buttons and column headers, then OK or Cancel.
#include <QGroupBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <functional>

#include "SheetDriver.h"
#include "dialogs/DlgAllSiteDataPropertySheet.h"
#include "dialogs/DlgPreferencesPropertySheet.h"
#include "dialogs/DlgProjectPropertySheet.h"
#include "dialogs/DlgSitePropertySheet.h"
#include "objects/MwPreferences.h"
#include "objects/MwProject.h"

namespace sheet_test {
namespace {

// Text shown when a name holds " - ". The tests also expect it for an empty name, where arg()
// fills %1 with the empty string.
constexpr const char* kSeparatorRefused =
    "Notice: Site \"%1\" contains unallowed character combination \" - \".\nPlease change name.";
// Text shown when another site already has the name. The tests compare it word for word once arg()
// has filled in the typed name.
constexpr const char* kDuplicateRefused = "Notice: Site \"%1\" already exits.\nplease change name.";

// Oslo and Drammen joined by a path in a link, and Aberdeen west of Greenwich.
class ProjectSheets : public SheetDriver {
 protected:
  // Each test starts from a fresh project: two normal sites, one back-to-back site, one path from
  // Oslo to Drammen, and a link holding that path. Renames and deletes can then be checked against
  // both the path and the link.
  void SetUp() override {
    SheetDriver::SetUp();
    project.Add(new MwNormalSite("Oslo", 100.0, MwPosition(10.75, 59.91, MwDatum().GRS_1980())));
    project.Add(new MwNormalSite("Drammen", 20.0, MwPosition(10.2, 59.74, MwDatum().GRS_1980())));
    project.Add(new MwBackToBackSite("Aberdeen", 5.5, MwPosition(-2.1, 57.15, MwDatum().GRS_1980())));
    auto* path = new MwNormalPath;
    path->siteAName = "Oslo";
    path->siteBName = "Drammen";
    project.Add(path);
    // The link takes Path(), which is path 0, so the path has to be added to the project before
    // this point.
    auto* link = new MwLink;
    link->Add(Path());
    project.Add(link);
  }
  // Looks a site up by name and yields nullptr once it has been renamed or deleted, which several
  // tests assert on.
  MwSite* Site(const char* name) { return project.GetSite(std::string(name)); }
  MwPath* Path() { return project.GetPath(0u); }
  // The site list of the all-sites page, found by its control number.
  QTreeWidget* List(QWidget* page) { return Control<QTreeWidget>(page, DlgAllSiteDataPropertyPage::kList); }
  // The texts of a column, top to bottom.
  QStringList Column(QTreeWidget* list, int column) {
    QStringList texts;
    // Reads the visible row order, so it reflects any sorting done by header clicks.
    for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(column);
    return texts;
  }
  // Clicks 5 pixels into the section so the hit lands on that column and not on the border with
  // the previous one. The position is relative to the header's viewport, which is why the click
  // goes there.
  void ClickHeader(QTreeWidget* list, int column) {
    QHeaderView* header = list->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
  }
  // Clicks the centre of the row's rectangle, so the selection changes through the view's own
  // mouse handling and the page reacts as it does for a user.
  void ClickRow(QTreeWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->topLevelItem(row)).center());
  }
  // Names in the project's own order, used to check that refused edits leave both the set of sites
  // and their order unchanged.
  QStringList SiteNames() {
    QStringList names;
    for (int i = 0; i < project.GetNumberOfSites(); ++i)
      names << QString::fromStdString(project.GetSite(unsigned(i))->name());
    return names;
  }

  // Lives for one test. Each sheet gets a pointer to it and writes straight into it.
  MwProject project;
};

// --- project sheet -------------------------------------------------------------------------------------

TEST_F(ProjectSheets, EveryPageOfTheProjectSheetWritesWhatWasTypedOnOkAndCancelWritesNothing) {
  // A reference, so the stored() checks read the live data after the OK pass.
  MwProjectData& data = project.projectData;
  // One case types into one edit, checks what the edit shows after Tab has reformatted it, and
  // uses stored() to check what reached the project data after OK.
  struct Case {
    const char* page;
    int control;
    const char* typed;
    const char* shown;
    std::function<bool()> stored;
  };
  // The shown text is rounded, and so is the stored value. For example, "42.26" becomes "42.3
  // mm/h" and 42.3, and "990.4" becomes "990 hPa" and 990.0. "2.4E-7" keeps one digit, "2E-07",
  // and is stored as 2e-7.
  const Case cases[] = {
      {"Document", 1071, "Oslofjord backbone", "Oslofjord backbone",
       [&] { return data.projectName == "Oslofjord backbone"; }},
      {"Document", 1072, "K. Berg", "K. Berg", [&] { return data.signature == "K. Berg"; }},
      {"Document", 1073, "B", "B", [&] { return data.revision == "B"; }},
      {"Document", 1074, "7", "7", [&] { return data.firstTableNumber == 7; }},
      {"Meteorological", 1202, "42.26", "42.3 mm/h", [&] { return data.environment.rainIntensity == 42.3; }},
      {"Meteorological", 1203, "8", "8.0 g/m\u00b3",
       [&] { return data.environment.waterVapourDensity == 8.0; }},
      {"Meteorological", 1204, "-12.5", "-12.5 \u00b0C",
       [&] { return data.environment.lowestTemperature == -12.5; }},
      {"Meteorological", 1410, "990.4", "990 hPa", [&] { return data.environment.airPressure == 990.0; }},
      {"Meteorological", 1205, "12", "12.0 % of time",
       [&] { return data.environment.refractivityGradient == 12.0; }},
      {"Unavailability", 1109, "6.5", "6.5 hours", [&] { return data.mttr.mttrEquipment == 6.5; }},
      {"Unavailability", 1108, "24", "24.0 hours", [&] { return data.mttr.mttrSwitching == 24.0; }},
      {"Unavailability", 1383, "60", "60.0 %", [&] { return data.unavailabilityAllowance == 60.0; }},
      {"BER", 1220, "1e-4", "1E-04 BER", [&] { return data.bitError.highBer == 1e-4; }},
      {"BER", 1221, "2.4E-7", "2E-07 BER", [&] { return data.bitError.lowBer == 2e-7; }},
  };
  // A copy taken before any sheet opens, against which the Cancel pass is checked.
  const MwProjectData before = data;
  // The Cancel pass runs first and the OK pass second, each on a new sheet over the same project.
  // The stored() checks run once, after the loop.
  for (bool ok : {false, true}) {
    DlgProjectPropertySheet sheet(nullptr, &project, false);
    EXPECT_EQ(sheet.windowTitle(), "Project Data");
    Open(sheet);
    for (const Case& c : cases) {
      MwPropertyPage* page = Page(sheet, c.page);
      // Type ends with Tab, so the edit loses focus and shows its formatted text before Text reads
      // it.
      Type(page, c.control, c.typed);
      EXPECT_EQ(Text(page, c.control), c.shown) << c.control;
    }
    MwPropertyPage* history = Page(sheet, "History");
    auto* notes = Control<QPlainTextEdit>(history, 1076);
    // The notes edit gets focus first. Return inserts a line break, which comes back as "\n" in
    // the stored history.
    notes->setFocus();
    QTest::keyClicks(notes, "Rev B: Drammen moved");
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClicks(notes, "to the hill");
    MwPropertyPage* mode = Page(sheet, "Operational Mode");
    // After OK these two clicks are expected to leave generateReturnPath at 1 and
    // reflectionAnalysisMode at 0.
    Click(mode, 1384);
    Click(mode, 1412);
    if (!ok) {
      Cancel(sheet);
      // Samples one field from several pages and both clicked settings. Each must equal the copy
      // after Cancel.
      EXPECT_EQ(data.projectName, before.projectName);
      EXPECT_EQ(data.environment.rainIntensity, before.environment.rainIntensity);
      EXPECT_EQ(data.bitError.highBer, before.bitError.highBer);
      EXPECT_EQ(data.history, before.history);
      EXPECT_EQ(data.generateReturnPath, before.generateReturnPath);
      // Skips OK, so this sheet is destroyed without being accepted.
      continue;
    }
    Ok(sheet);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
  }
  for (const Case& c : cases) EXPECT_TRUE(c.stored()) << c.page << " " << c.control << " " << c.typed;
  EXPECT_EQ(data.history, "Rev B: Drammen moved\nto the hill");
  EXPECT_EQ(data.generateReturnPath, 1);
  EXPECT_EQ(data.reflectionAnalysisMode, 0);
}

// A longitude of -10.5 shows as 10° 30' with the west radio checked, and 59.25 shows as 59° 15'
// north. Typing 20° 15' east and 33° 45' with the other hemisphere stores 20.25 and -33.75: the
// radios, not the typed degrees, carry the sign.
TEST_F(ProjectSheets, TheCentreOfTheLayoutIsShownInDegreesAndMinutesAndStoredWithItsHemispheres) {
  project.layoutCentre = MwPosition(-10.5, 59.25, MwDatum().GRS_1980());
  DlgProjectPropertySheet sheet(nullptr, &project, false);
  Open(sheet);
  MwPropertyPage* page = Page(sheet, "Geographical");
  EXPECT_EQ(Text(page, 1390), "10 \u00b0");
  EXPECT_EQ(Text(page, 1391), "30 '");
  EXPECT_EQ(Text(page, 1393), "59 \u00b0");
  EXPECT_EQ(Text(page, 1394), "15 '");
  EXPECT_TRUE(Checked(page, 1396)) << "west";
  EXPECT_FALSE(Checked(page, 1397));
  EXPECT_TRUE(Checked(page, 1398)) << "north";
  Type(page, 1390, "20");
  Type(page, 1391, "15");
  Click(page, 1397);
  Type(page, 1393, "33");
  Type(page, 1394, "45");
  Click(page, 1399);
  Ok(sheet);
  EXPECT_DOUBLE_EQ(project.layoutCentre.longitude, 20.25);
  EXPECT_DOUBLE_EQ(project.layoutCentre.latitude, -33.75);
}

TEST_F(ProjectSheets, TheCentreIsOpenOnlyWithoutSiteCoordinatesAndTheScaleOnlyWithThemAndWithoutFitting) {
  struct Case {
    bool optimize;
    bool scaleWhenConsidered;
  };
  // Both cases start with site coordinates off: the centre group is open and the scale edit is
  // closed. After the click on the mode page, the centre closes, and the scale opens only when the
  // sheet was built with optimize false.
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    project.projectData.considerSiteCoordinates = 0;
    DlgProjectPropertySheet sheet(nullptr, &project, c.optimize);
    Open(sheet);
    MwPropertyPage* geographical = Page(sheet, "Geographical");
    EXPECT_TRUE(Control<QGroupBox>(geographical, 101)->isEnabled());
    EXPECT_TRUE(Enabled(geographical, 1390));
    EXPECT_FALSE(Enabled(geographical, 1078));

    // The click writes considerSiteCoordinates at once, before OK, which is why the Cancel check
    // below matters.
    Click(Page(sheet, "Operational Mode"), 1411);
    EXPECT_EQ(project.projectData.considerSiteCoordinates, 1) << "the click takes effect at once";
    // Made current again, so its controls are read after the mode change.
    geographical = Page(sheet, "Geographical");
    EXPECT_FALSE(Control<QGroupBox>(geographical, 101)->isEnabled());
    EXPECT_FALSE(Enabled(geographical, 1390));
    EXPECT_FALSE(Enabled(geographical, 1399));
    EXPECT_EQ(Enabled(geographical, 1078), c.scaleWhenConsidered) << "optimize " << c.optimize;
    Cancel(sheet);
    EXPECT_EQ(project.projectData.considerSiteCoordinates, 0) << "Cancel puts the flag back";
  }
  // With coordinates on from the start, the scale edit is open and its typed value reaches
  // layoutScale on OK.
  project.projectData.considerSiteCoordinates = 1;
  DlgProjectPropertySheet sheet(nullptr, &project, false);
  Open(sheet);
  MwPropertyPage* geographical = Page(sheet, "Geographical");
  Type(geographical, 1078, "250000");
  Ok(sheet);
  EXPECT_EQ(project.layoutScale, 250000);
}

// --- site sheet --------------------------------------------------------------------------------------

TEST_F(ProjectSheets, ARenamedSiteTakesItsPathsAndLinksWithIt) {
  // The altitude "312.34" is stored as 312.3. The new name also replaces the old one in the path's
  // site B and in the link's terminal B.
  DlgSitePropertySheet sheet(nullptr, Site("Drammen"), &project);
  EXPECT_EQ(sheet.windowTitle(), "Site data");
  Open(sheet);
  MwPropertyPage* general = Page(sheet, "General");
  EXPECT_EQ(Text(general, 1050), "Drammen");
  EXPECT_EQ(Text(general, 1027), "20.0 m");
  Type(general, 1050, "Drammen Hill");
  Type(general, 1027, "312.34");
  Ok(sheet);
  EXPECT_EQ(sheet.result(), QDialog::Accepted);
  // The driver's handler collects every notice. An empty list means none was shown.
  EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
  ASSERT_NE(Site("Drammen Hill"), nullptr);
  EXPECT_DOUBLE_EQ(Site("Drammen Hill")->altitude, 312.3);
  EXPECT_EQ(Path()->siteBName, "Drammen Hill");
  EXPECT_EQ(project.GetLink(0u)->terminalBName, "Drammen Hill");
}

// Each case first types an altitude of 55 and moves between pages, so a pending change sits beside
// the refused name. The altitude still reading 20 afterwards shows that nothing was stored.
// Leaving General for Position before OK checks that the refusal brings the name page back.
TEST_F(ProjectSheets, ANameInUseOrWithTheSeparatorIsRefusedAndTheSheetStaysOpen) {
  const struct {
    const char* typed;
    const char* message;
  } cases[] = {{"Oslo", kDuplicateRefused}, {"Drammen - Nord", kSeparatorRefused}, {"", kSeparatorRefused}};
  for (const auto& c : cases) {
    messages.clear();
    DlgSitePropertySheet sheet(nullptr, Site("Drammen"), &project);
    Open(sheet);
    Type(Page(sheet, "General"), 1027, "55");
    Page(sheet, "Position");
    MwPropertyPage* general = Page(sheet, "General");
    Type(general, 1050, c.typed);
    Page(sheet, "Position");
    Ok(sheet);
    // The same typed name is filled into the expected text. For the empty case it is empty.
    EXPECT_EQ(messages, QStringList{QString(c.message).arg(c.typed)}) << c.typed;
    EXPECT_TRUE(sheet.isVisible()) << c.typed;
    EXPECT_EQ(sheet.CurrentPage(), general) << "back on the name";
    // Focus returns to the name edit so the user can correct it at once.
    EXPECT_EQ(QApplication::focusWidget(), MwControl::Find(general, 1050)) << c.typed;
    ASSERT_NE(Site("Drammen"), nullptr);
    EXPECT_EQ(Site("Drammen")->altitude, 20.0) << "nothing stored";
    EXPECT_EQ(Path()->siteBName, "Drammen");
    // Closes the sheet, which is still open, before the next case builds a new one for the same
    // site.
    Cancel(sheet);
  }
}

// A site whose own name is typed again is not a duplicate of itself, so OK is accepted with no
// notice.
TEST_F(ProjectSheets, KeepingItsOwnNameIsNoRenaming) {
  DlgSitePropertySheet sheet(nullptr, Site("Oslo"), &project);
  Open(sheet);
  Type(Page(sheet, "General"), 1050, "Oslo");
  Ok(sheet);
  EXPECT_EQ(sheet.result(), QDialog::Accepted);
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(SiteNames(), (QStringList{"Oslo", "Drammen", "Aberdeen"}));
}

// Coordinates are on, so the position controls are open. For Aberdeen's -2.1, the 0.1 degree is 6'
// with 0.00" and west is checked; 57.15 shows as 57° 9' north.
TEST_F(ProjectSheets, APositionWestOfGreenwichIsShownWestAndStoredNegative) {
  project.projectData.considerSiteCoordinates = 1;
  {
    DlgSitePropertySheet sheet(nullptr, Site("Aberdeen"), &project);
    Open(sheet);
    MwPropertyPage* position = Page(sheet, "Position");
    EXPECT_EQ(Text(position, 1400), "2 \u00b0");
    EXPECT_EQ(Text(position, 1401), "6 '");
    EXPECT_EQ(Text(position, 1402), "0.00 \"");
    EXPECT_TRUE(Checked(position, 1406)) << "west";
    EXPECT_EQ(Text(position, 1403), "57 \u00b0");
    EXPECT_EQ(Text(position, 1404), "9 '");
    EXPECT_TRUE(Checked(position, 1408)) << "north";
    Cancel(sheet);
  }
  // Oslo opens east. Typing 10° 30' 0" with west gives -10.5. The latitude degrees and minutes
  // stay as shown; 59.91 is 59° 54' 36". Only the seconds become 36.5, and south makes the result
  // negative.
  DlgSitePropertySheet sheet(nullptr, Site("Oslo"), &project);
  Open(sheet);
  MwPropertyPage* position = Page(sheet, "Position");
  EXPECT_TRUE(Checked(position, 1407)) << "east";
  Type(position, 1400, "10");
  Type(position, 1401, "30");
  Type(position, 1402, "0");
  Click(position, 1406);
  Type(position, 1405, "36.5");
  Click(position, 1409);
  Ok(sheet);
  EXPECT_DOUBLE_EQ(Site("Oslo")->position.longitude, -10.5);
  EXPECT_NEAR(Site("Oslo")->position.latitude, -(59.0 + 54.0 / 60 + 36.5 / 3600), 1e-9);
}

// Without site coordinates every position control is closed. The edit shows whole degrees, yet OK
// writes nothing back: 10.75 survives although it is shown as "10 °".
TEST_F(ProjectSheets, WithoutSiteCoordinatesThePositionIsOnlyShown) {
  project.projectData.considerSiteCoordinates = 0;
  DlgSitePropertySheet sheet(nullptr, Site("Oslo"), &project);
  Open(sheet);
  MwPropertyPage* position = Page(sheet, "Position");
  for (int number : {1400, 1401, 1402, 1403, 1404, 1405, 1406, 1407, 1408, 1409})
    EXPECT_FALSE(Enabled(position, number)) << number;
  EXPECT_EQ(Text(position, 1400), "10 \u00b0");
  Ok(sheet);
  EXPECT_NEAR(Site("Oslo")->position.longitude, 10.75, 1e-12);
}

// --- all sites ---------------------------------------------------------------------------------------

TEST_F(ProjectSheets, TheSiteListShowsEverySiteAndItsPositionOnlyWithSiteCoordinates) {
  // Once without and once with site coordinates, each time on a new sheet.
  for (int consider : {0, 1}) {
    project.projectData.considerSiteCoordinates = consider;
    DlgAllSiteDataPropertySheet sheet(nullptr, &project);
    EXPECT_EQ(sheet.windowTitle(), "All Site Data");
    Open(sheet);
    MwPropertyPage* page = Page(sheet, "Site Data");
    QTreeWidget* list = List(page);
    // The two position columns exist only with coordinates.
    ASSERT_EQ(list->columnCount(), consider ? 5 : 3);
    EXPECT_EQ(list->headerItem()->text(1), "Altitude a.s.l.");
    EXPECT_EQ(Column(list, 0), (QStringList{"Oslo", "Drammen", "Aberdeen"}));
    EXPECT_EQ(Column(list, 1), (QStringList{"100.0 m", "20.0 m", "5.5 m"}));
    EXPECT_EQ(Column(list, 2), (QStringList{"Normal", "Normal", "Back-to-back"}));
    EXPECT_EQ(Enabled(page, DlgAllSiteDataPropertyPage::kAdd), consider == 1);
    EXPECT_EQ(Enabled(page, 1400), consider == 1);
    EXPECT_EQ(Enabled(page, 1409), consider == 1);
    if (consider) {
      // Two-digit degrees, minutes, seconds with two decimals, then the hemisphere letter.
      EXPECT_EQ(Column(list, 3),
                (QStringList{"10\u00b0 45' 00.00\" E", "10\u00b0 12' 00.00\" E", "02\u00b0 06' 00.00\" W"}));
      EXPECT_EQ(Column(list, 4).front(), "59\u00b0 54' 36.00\" N");
    }
    // The fields below the list open showing the first site.
    EXPECT_EQ(Text(page, 1050), "Oslo") << "the first site below the list";
    Cancel(sheet);
  }
}

TEST_F(ProjectSheets, AClickOnAHeaderSortsByItsTextAndTheNextClickTheOtherWay) {
  // Skoger ties with Oslo on altitude and adds a fourth kind of site, so ties and a new kind show
  // up in the orders.
  project.Add(new MwPlaneReflectorSite("Skoger", 100.0, MwPosition(10.25, 59.7, MwDatum().GRS_1980())));
  project.projectData.considerSiteCoordinates = 1;
  DlgAllSiteDataPropertySheet sheet(nullptr, &project);
  Open(sheet);
  QTreeWidget* list = List(Page(sheet, "Site Data"));
  struct Case {
    int column;
    QStringList names;
  };
  // The direction alternates with each click, whatever the column: clicks one, three, five and
  // seven sort ascending, the others descending. So the single click on column 4 puts Oslo first,
  // with the highest latitude. Ties, such as the two Normal sites, reverse along with the
  // direction.
  const Case cases[] = {
      // "100.000000" is before "20.000000" in text order; Oslo and Skoger tie and go by name.
      {1, {"Oslo", "Skoger", "Drammen", "Aberdeen"}}, {1, {"Aberdeen", "Drammen", "Skoger", "Oslo"}},
      {0, {"Aberdeen", "Drammen", "Oslo", "Skoger"}}, {0, {"Skoger", "Oslo", "Drammen", "Aberdeen"}},
      {2, {"Aberdeen", "Drammen", "Oslo", "Skoger"}}, {2, {"Skoger", "Oslo", "Drammen", "Aberdeen"}},
      {3, {"Aberdeen", "Drammen", "Skoger", "Oslo"}}, {4, {"Oslo", "Drammen", "Skoger", "Aberdeen"}},
  };
  for (const Case& c : cases) {
    ClickHeader(list, c.column);
    EXPECT_EQ(Column(list, 0), c.names) << "column " << c.column;
  }
}

// Kind 6195 gives a plane reflector site. 9° 36' 18" is 9 + 0.6 + 0.005 = 9.605, and 59° 40' 30"
// is 59 + 0.6667 + 0.0083 = 59.675. Add writes into the project at once, so Cancel leaves the site
// in place, with the GRS 1980 datum.
TEST_F(ProjectSheets, AddPutsANewSiteOfTheChosenKindIntoTheProjectAtOnce) {
  project.projectData.considerSiteCoordinates = 1;
  DlgAllSiteDataPropertySheet sheet(nullptr, &project);
  Open(sheet);
  MwPropertyPage* page = Page(sheet, "Site Data");
  Type(page, 1050, "Jonsknuten");
  Type(page, 1027, "904");
  Click(page, 6195);
  Type(page, 1400, "9");
  Type(page, 1401, "36");
  Type(page, 1402, "18");
  Type(page, 1403, "59");
  Type(page, 1404, "40");
  Type(page, 1405, "30");
  Click(page, DlgAllSiteDataPropertyPage::kAdd);
  EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
  // Reports that the sheet has already altered the project.
  EXPECT_TRUE(sheet.Changed());
  EXPECT_EQ(Column(List(page), 0), (QStringList{"Oslo", "Drammen", "Aberdeen", "Jonsknuten"}));
  Cancel(sheet);
  MwSite* added = Site("Jonsknuten");
  ASSERT_NE(added, nullptr) << "Cancel does not take it back";
  EXPECT_NE(dynamic_cast<MwPlaneReflectorSite*>(added), nullptr);
  EXPECT_DOUBLE_EQ(added->altitude, 904.0);
  EXPECT_NEAR(added->position.longitude, 9.605, 1e-12);
  EXPECT_NEAR(added->position.latitude, 59.675, 1e-12);
  EXPECT_EQ(added->position.datum.datumName, "GRS 1980");
}

// Three refusals in a row: a duplicate from Add, the separator from Add, and a duplicate from
// Change. None of them alters the project, so Changed stays false.
TEST_F(ProjectSheets, AddAndChangeRefuseANameInUseOrWithTheSeparator) {
  project.projectData.considerSiteCoordinates = 1;
  DlgAllSiteDataPropertySheet sheet(nullptr, &project);
  Open(sheet);
  MwPropertyPage* page = Page(sheet, "Site Data");
  Click(page, DlgAllSiteDataPropertyPage::kAdd);  // the fields show Oslo
  Type(page, 1050, "Oslo - Nord");
  Click(page, DlgAllSiteDataPropertyPage::kAdd);
  // Selecting Drammen fills the fields, and renaming it to Aberdeen makes Change refuse.
  ClickRow(List(page), 1);
  Type(page, 1050, "Aberdeen");
  Click(page, DlgAllSiteDataPropertyPage::kChange);
  EXPECT_EQ(messages, (QStringList{QString(kDuplicateRefused).arg("Oslo"),
                                   QString(kSeparatorRefused).arg("Oslo - Nord"),
                                   QString(kDuplicateRefused).arg("Aberdeen")}));
  // After the last refusal, focus is back on the name edit.
  EXPECT_EQ(QApplication::focusWidget(), MwControl::Find(page, 1050));
  EXPECT_EQ(SiteNames(), (QStringList{"Oslo", "Drammen", "Aberdeen"}));
  EXPECT_FALSE(sheet.Changed());
}

// Selecting a row fills the name, altitude and kind radio. Change then renames the site along with
// its path and link, and takes the altitude, but ignores the kind radio clicked before it.
TEST_F(ProjectSheets, ChangeRenamesTheSelectedSiteWithItsReferencesAndKeepsItsKind) {
  DlgAllSiteDataPropertySheet sheet(nullptr, &project);
  Open(sheet);
  MwPropertyPage* page = Page(sheet, "Site Data");
  QTreeWidget* list = List(page);
  ClickRow(list, 1);
  EXPECT_EQ(Text(page, 1050), "Drammen");
  EXPECT_TRUE(Checked(page, 6197)) << "Normal";
  ClickRow(list, 2);
  EXPECT_EQ(Text(page, 1050), "Aberdeen");
  EXPECT_TRUE(Checked(page, 6196)) << "Back-to-back";
  ClickRow(list, 1);
  Type(page, 1050, "Drammen Hill");
  Type(page, 1027, "150");
  Click(page, 6195);
  Click(page, DlgAllSiteDataPropertyPage::kChange);
  EXPECT_EQ(Column(list, 0), (QStringList{"Oslo", "Drammen Hill", "Aberdeen"}));
  // Row 1 is still current after Change.
  EXPECT_EQ(list->currentItem(), list->topLevelItem(1)) << "reselected";
  ASSERT_NE(Site("Drammen Hill"), nullptr);
  EXPECT_DOUBLE_EQ(Site("Drammen Hill")->altitude, 150.0);
  EXPECT_NE(dynamic_cast<MwNormalSite*>(Site("Drammen Hill")), nullptr) << "the kind does not change";
  EXPECT_EQ(Path()->siteBName, "Drammen Hill");
  EXPECT_EQ(project.GetLink(0u)->terminalBName, "Drammen Hill");
}

// The list opens with no current row, so Delete and Change each give the same notice. Deleting
// Drammen also removes the Oslo–Drammen path, the only one, and selection moves to the row that
// followed, now row 1 with Aberdeen.
TEST_F(ProjectSheets, DeleteTakesTheSelectedSiteWithItsPathsAndSelectsTheNextRow) {
  DlgAllSiteDataPropertySheet sheet(nullptr, &project);
  Open(sheet);
  MwPropertyPage* page = Page(sheet, "Site Data");
  QTreeWidget* list = List(page);
  Click(page, DlgAllSiteDataPropertyPage::kDelete);
  Click(page, DlgAllSiteDataPropertyPage::kChange);
  EXPECT_EQ(messages, (QStringList{"Notice: No site is selected.", "Notice: No site is selected."}));
  ClickRow(list, 1);
  Click(page, DlgAllSiteDataPropertyPage::kDelete);
  EXPECT_EQ(Column(list, 0), (QStringList{"Oslo", "Aberdeen"}));
  EXPECT_EQ(list->currentItem(), list->topLevelItem(1));
  EXPECT_EQ(Text(page, 1050), "Aberdeen");
  EXPECT_EQ(SiteNames(), (QStringList{"Oslo", "Aberdeen"}));
  EXPECT_EQ(project.GetNumberOfPaths(), 0) << "the path of the site goes with it";
  EXPECT_TRUE(sheet.Changed());
}

// --- preferences -------------------------------------------------------------------------------------

TEST_F(ProjectSheets, PreferencesTakeTheTypedValuesAndTheBrowsedFileOnOk) {
  MwPreferences preferences;
  QString filter;
  // The last argument is what Browse calls. Here it records the filter it was given and returns a
  // fixed file name, so no file dialog opens.
  DlgPreferencesPropertySheet sheet(nullptr, &preferences, {}, 0,
                                    [&filter](QWidget*, const QString&, const QString& asked) {
                                      filter = asked;
                                      return QString("/srv/radio/fjord.eqm");
                                    });
  EXPECT_EQ(sheet.windowTitle(), "Preferences");
  Open(sheet);
  MwPropertyPage* general = Page(sheet, "General");
  EXPECT_EQ(Text(general, 1092), "sendivo.eqm");
  Type(general, 1091, "Fjordnett AS");
  // The browsed name shows at once, but equipmentFile changes only on OK.
  QTest::mouseClick(general->findChild<QPushButton*>("6134"), Qt::LeftButton);
  EXPECT_EQ(filter, "Equipment file (*.eqm)");
  EXPECT_EQ(Text(general, 1092), "/srv/radio/fjord.eqm");
  EXPECT_EQ(preferences.equipmentFile, "sendivo.eqm") << "stored on OK";
  Click(general, 1093);
  Click(general, 1094);
  MwPropertyPage* layout = Page(sheet, "Network and Link Layout");
  EXPECT_EQ(Text(layout, 1362), "1 pixels");
  // Width edits show the unit, so a typed "12" reads "12 pixels".
  Type(layout, 1362, "3");
  Type(layout, 1363, "12");
  EXPECT_EQ(Text(layout, 1363), "12 pixels");
  Ok(sheet);
  EXPECT_EQ(preferences.companyName, "Fjordnett AS");
  EXPECT_EQ(preferences.equipmentFile, "/srv/radio/fjord.eqm");
  EXPECT_EQ(preferences.generateAsciiReports, 1);
  EXPECT_EQ(preferences.useDefaultPath, 1);
  EXPECT_EQ(preferences.pathLineWidth, 3);
  EXPECT_EQ(preferences.linkLineWidth, 12);
}

TEST_F(ProjectSheets, PreferencesOpenOnTheLinkWidthWhenAskedTo) {
  MwPreferences preferences;
  // The fourth argument names the control to open on. The sheet makes that control's page current,
  // focuses it and selects its text.
  DlgPreferencesPropertySheet sheet(nullptr, &preferences, {}, 1363);
  Open(sheet);
  auto* width = qobject_cast<QLineEdit*>(MwControl::Find(&sheet, 1363));
  ASSERT_NE(width, nullptr);
  // Focus may arrive only after events are processed, so the test waits for it rather than reading
  // it at once.
  EXPECT_TRUE(QTest::qWaitFor([width] { return QApplication::focusWidget() == width; }));
  EXPECT_EQ(sheet.CurrentPage()->Caption(), "Network and Link Layout");
  EXPECT_EQ(width->selectedText(), "8 pixels");
}

}  // namespace
}  // namespace sheet_test
