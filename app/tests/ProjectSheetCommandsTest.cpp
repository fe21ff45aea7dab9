// The project, site, all-sites and preferences sheets in the application: opened from the network
// layout (double click, context menu commands) and from the File menu, what OK and Cancel do to
// the document, and the preferences with the equipment data file after OK and at a first start.
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include "AppFixture.h"
#include "app/MwCommands.h"
#include "app/MwErrorList.h"
#include "app/MwNetwork.h"
#include "controls/MwDialog.h"
#include "dialogs/DlgAllSiteDataPropertySheet.h"
#include "objects/MwProjectFile.h"

namespace app_test {
namespace {

const QString kEquipmentQuestion =
    "Preferences: Could not open equipment data file for reading.\nWould you like to correct this file now?";

class ProjectSheetCommands : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(app->NewDocument());
    Project().projectData.considerSiteCoordinates = 1;
    AddPlacedSites();
    fromOslo = AddPath("Oslo", "Drammen");
    fromDrammen = AddPath("Drammen", "Kongsberg");
    for (MwPath* path : {fromOslo, fromDrammen}) path->reflectionAnalysis.Add(FReflectionAnalysisData());
    app->Document()->SetDirty(false);
  }
  MwNetwork& Network() {
    MwView* view = app->ShowView(MwView::kNetwork);
    for (QMdiSubWindow* child : app->Frame().Client().subWindowList())
      if (child->widget() == view->Widget()) child->showMaximized();
    view->GfxWindow()->CmFitToWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&app->Frame()));
    view->GfxWindow()->viewport()->repaint();
    return dynamic_cast<MwNetwork&>(*view);
  }
  static MwPropertySheet& Sheet(QDialog& dialog) { return *qobject_cast<MwPropertySheet*>(&dialog); }
  static MwPropertyPage* Page(QDialog& dialog, const QString& caption) {
    for (MwPropertyPage* page : Sheet(dialog).Pages())
      if (page->Caption() == caption) {
        Sheet(dialog).SelectPage(page);
        return page;
      }
    ADD_FAILURE() << caption.toStdString();
    return Sheet(dialog).Pages().front();
  }
  static void Type(QWidget* page, int number, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(MwControl::Find(page, number));
    ASSERT_NE(edit, nullptr) << number;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
  }
  static void Press(QWidget* parent, const char* button) {
    auto* found = parent->findChild<QPushButton*>(button);
    ASSERT_NE(found, nullptr) << button;
    QTest::mouseClick(found, Qt::LeftButton);
  }
  // An equipment data file of one antenna.
  QString EquipmentFile() {
    MwEquipmentList list;
    list.Add(new MwAntenna);
    SaveEquipment(list, File("fjord.eqm").toStdString());
    return File("fjord.eqm");
  }

  MwPath* fromOslo = nullptr;
  MwPath* fromDrammen = nullptr;
  QStringList opened;
};

TEST_F(ProjectSheetCommands, ADoubleClickOpensTheSheetOfTheSiteOrElseOfTheProject) {
  MwNetwork& network = Network();
  prompts.drive = [this](QDialog& dialog) {
    opened << dialog.windowTitle();
    dialog.reject();
  };
  const QPoint oslo = network.TransformLP2DP(network.GetPoint(*Project().GetSite("Oslo")));
  QTest::mouseDClick(network.viewport(), Qt::LeftButton, {}, oslo);
  EXPECT_EQ(Project().selectedMwo, Project().GetSite("Oslo"));
  QTest::mouseDClick(network.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(opened, (QStringList{"Site data", "Project Data"}));
  EXPECT_FALSE(app->Document()->IsDirty()) << "Cancel changes nothing";
}

TEST_F(ProjectSheetCommands, TheProjectSheetChangesTheDocumentOnOkOnly) {
  Network();
  for (const char* button : {"2", "1"}) {
    prompts.drive = [button](QDialog& dialog) {
      Type(Page(dialog, "Document"), 1071, "Oslofjord backbone");
      Press(&dialog, button);
    };
    ASSERT_TRUE(Enabled(cm::ProjectSheet));
    app->Command(cm::ProjectSheet);
  }
  EXPECT_EQ(prompts.dialogs, 2);
  EXPECT_EQ(Project().projectData.projectName, "Oslofjord backbone");
  EXPECT_TRUE(app->Document()->IsDirty());
}

TEST_F(ProjectSheetCommands, ARenamedSiteDropsTheReflectionsOfThePathsThatStartThere) {
  Network();
  app->Command(cm::SiteSheet);
  EXPECT_EQ(prompts.dialogs, 0) << "no site selected: nothing opens";
  Project().selectedMwo = Project().GetSite("Oslo");
  prompts.drive = [this](QDialog& dialog) {
    Type(Page(dialog, "General"), 1050, "Drammen");
    Press(&dialog, "1");
    opened << (dialog.isVisible() ? "still open" : "closed");
    Type(Page(dialog, "General"), 1050, "Oslo S");
    Press(&dialog, "1");
  };
  app->Command(cm::SiteSheet);
  EXPECT_EQ(opened, QStringList{"still open"});
  EXPECT_EQ(prompts.shown, QStringList{"Notice: Site \"Drammen\" already exits.\nplease change name."});
  EXPECT_EQ(fromOslo->siteAName, "Oslo S");
  EXPECT_EQ(fromOslo->reflectionAnalysis.GetAnalysisData(0), nullptr);
  EXPECT_NE(fromDrammen->reflectionAnalysis.GetAnalysisData(0), nullptr) << "starts elsewhere";
  EXPECT_TRUE(app->Document()->IsDirty());
}

TEST_F(ProjectSheetCommands, WhatTheAllSitesSheetAddedStaysAndChangesTheDocumentAfterCancel) {
  Network();
  prompts.drive = [](QDialog& dialog) {
    MwPropertyPage* page = Page(dialog, "Site Data");
    Type(page, 1050, "Jonsknuten");
    Press(page, "6146");
    Press(&dialog, "2");
  };
  app->Command(cm::AllSitesSheet);
  EXPECT_NE(Project().GetSite("Jonsknuten"), nullptr);
  EXPECT_TRUE(app->Document()->IsDirty());
}

TEST_F(ProjectSheetCommands, PreferencesOpenOnTheLinkWidthAndAfterOkTakeEffectAndAreStored) {
  const QString equipment = EquipmentFile();
  prompts.fileName = equipment;
  ASSERT_TRUE(Enabled(cm::Preferences));
  prompts.drive = [this](QDialog& dialog) {
    // The sheet turns to the field after a moment.
    QTest::qWait(3 * MwPropertySheet::kFocusDelay);
    opened << Sheet(dialog).CurrentPage()->Caption();
    opened << QApplication::focusWidget()->objectName();
    Type(Sheet(dialog).CurrentPage(), 1363, "5");
    MwPropertyPage* general = Page(dialog, "General");
    Press(general, "6134");
    QTest::mouseClick(general->findChild<QAbstractButton*>("1094"), Qt::LeftButton, {}, QPoint(6, 6));
    Press(&dialog, "1");
  };
  app->Command(cm::Preferences);
  EXPECT_EQ(opened, (QStringList{"Network and Link Layout", "1363"}));
  EXPECT_EQ(app->Preferences().linkLineWidth, 5);
  EXPECT_EQ(store->value("Link_Line_Thickness").toString(), "5");
  EXPECT_EQ(store->value("Equipment").toString(), equipment);
  EXPECT_EQ(store->value("DefaultPath").toString(), "Yes");
  EXPECT_EQ(app->Equipment().Count(), 1u) << "the new data file is read";
  EXPECT_TRUE(Project().useFirstPathAsTemplate);

  ASSERT_TRUE(app->CloseDocument());
  Restart();
  app->InitInstance({});
  EXPECT_EQ(app->Preferences().linkLineWidth, 5) << "read back at the next start";
  EXPECT_EQ(app->Preferences().equipmentFile, equipment.toStdString());
  EXPECT_EQ(app->Preferences().useDefaultPath, 1);
}

TEST_F(ProjectSheetCommands, AMessageAboutTheAltitudeOfAnEndOpensTheSheetOfThatSite) {
  app->Messages().AddString("WARNING: Oslo - Drammen: Altitude A is higher than the antenna");
  app->Messages().AddString("WARNING: Oslo - Drammen: Altitude B is higher than the antenna");
  auto* view = dynamic_cast<MwErrorList*>(app->ShowView(MwView::kErrorList));
  ASSERT_NE(view, nullptr);
  prompts.drive = [this](QDialog& dialog) {
    opened << dialog.windowTitle() + ": " + qobject_cast<QLineEdit*>(MwControl::Find(&dialog, 1050))->text();
    dialog.reject();
  };
  for (int row : {0, 1}) {
    const QPoint at = view->List().visualItemRect(view->List().item(row)).center();
    QTest::mouseClick(view->List().viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->List().viewport(), Qt::LeftButton, {}, at);
  }
  EXPECT_EQ(opened, (QStringList{"Site data: Oslo", "Site data: Drammen"}));
}

TEST_F(AppTest, AFirstStartWithoutSettingsAndEquipmentAsksAndGoesOnEmptyOrOpensThePreferences) {
  QFile::remove(app->EquipmentFilePath());
  app->InitInstance({});
  EXPECT_EQ(prompts.shown, QStringList{kEquipmentQuestion});
  EXPECT_EQ(app->Equipment().Count(), 0u);
  EXPECT_EQ(prompts.dialogs, 0);

  Restart();
  MwEquipmentList list;
  list.Add(new MwAntenna);
  SaveEquipment(list, File("fjord.eqm").toStdString());
  prompts.shown.clear();
  prompts.answerYes = true;
  prompts.fileName = File("fjord.eqm");
  QStringList titles;
  prompts.drive = [&titles](QDialog& dialog) {
    titles << dialog.windowTitle();
    auto* sheet = qobject_cast<MwPropertySheet*>(&dialog);
    sheet->SelectPage(sheet->Pages().front());
    QTest::mouseClick(dialog.findChild<QPushButton*>("6134"), Qt::LeftButton);
  };
  app->InitInstance({});
  EXPECT_EQ(titles, QStringList{"Preferences"});
  EXPECT_EQ(prompts.shown, (QStringList{kEquipmentQuestion, "open: Equipment file"}));
  EXPECT_EQ(app->Equipment().Count(), 1u);
  EXPECT_EQ(store->value("Equipment").toString(), File("fjord.eqm"));
}

}  // namespace
}  // namespace app_test
