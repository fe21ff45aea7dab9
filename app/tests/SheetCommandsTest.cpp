// The commands that open the property sheets: on the selected path, from a message, on the link
// shown, and the equipment data base sheets with the writing of the data base after OK.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "AppFixture.h"
#include "app/MwCommands.h"
#include "app/MwErrorList.h"
#include "controls/MwDialog.h"
#include "objects/MwProjectFile.h"

namespace app_test {
namespace {

class SheetCommands : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(app->NewDocument());
    AddSites();
    path = AddPath("Oslo", "Drammen");
    path->reflectionAnalysis.Add(FReflectionAnalysisData());
    app->Document()->SetDirty(false);
  }
  // Types into an edit of the sheet's current page and leaves it.
  static void Type(QDialog& dialog, int number, const QString& text) {
    auto* sheet = qobject_cast<MwPropertySheet*>(&dialog);
    ASSERT_NE(sheet, nullptr);
    auto* edit = qobject_cast<QLineEdit*>(MwControl::Find(sheet->CurrentPage(), number));
    ASSERT_NE(edit, nullptr) << number;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
  }
  static void Press(QDialog& dialog, const char* button) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
  }

  MwPath* path = nullptr;
  QStringList titles;
};

TEST_F(SheetCommands, OkOnThePathSheetChangesThePathAndTheDocumentCancelChangesNothing) {
  Project().selectedMwo = path;
  prompts.drive = [](QDialog& dialog) {
    Type(dialog, 1226, "3.5");
    Press(dialog, "2");
  };
  app->Command(cm::PathSheet);
  EXPECT_EQ(prompts.dialogs, 1);
  EXPECT_EQ(path->att.additionalAttenuation, 0.0);
  EXPECT_FALSE(app->Document()->IsDirty());
  EXPECT_EQ(path->reflectionAnalysis.GetAnalysisData(0) != nullptr, true) << "kept after Cancel";

  prompts.drive = [this](QDialog& dialog) {
    titles << dialog.windowTitle();
    Type(dialog, 1226, "3.5");
    Press(dialog, "1");
  };
  app->Command(cm::PathSheet);
  EXPECT_EQ(titles, QStringList{"Oslo - Drammen"});
  EXPECT_EQ(path->att.additionalAttenuation, 3.5);
  EXPECT_TRUE(app->Document()->IsDirty());
  EXPECT_EQ(path->reflectionAnalysis.GetAnalysisData(0), nullptr) << "results of the old geometry dropped";
}

TEST_F(SheetCommands, TheSheetsOfAPathNeedAPathSelected) {
  prompts.drive = [this](QDialog& dialog) { titles << dialog.windowTitle(); };
  for (int id : {cm::PathSheet, cm::SystemSheet, cm::AntennaSheet}) app->Command(id);
  EXPECT_TRUE(titles.isEmpty());
  Project().selectedMwo = path;
  for (int id : {cm::PathSheet, cm::SystemSheet, cm::AntennaSheet}) app->Command(id);
  EXPECT_EQ(titles, (QStringList{"Oslo - Drammen", "Oslo - Drammen", "Antenna and Feeder Data"}));
}

TEST_F(SheetCommands, ADoubleClickOnAMessageOpensTheSheetOfItsPath) {
  app->Messages().AddString("ERROR 2522: Oslo - Drammen: Path distance is less or equal than 0 km");
  app->Messages().AddString("WARNING: Oslo - Drammen: Notch depth is missing");
  auto* view = dynamic_cast<MwErrorList*>(app->ShowView(MwView::kErrorList));
  ASSERT_NE(view, nullptr);
  prompts.drive = [this](QDialog& dialog) {
    QStringList pages;
    for (MwPropertyPage* page : qobject_cast<MwPropertySheet*>(&dialog)->Pages()) pages << page->Caption();
    titles << dialog.windowTitle() + ": " + pages.join(", ");
  };
  for (int row : {0, 1}) {
    QListWidgetItem* item = view->List().item(row);
    // A double click: the first click, then the second, which Qt reports as the double click.
    QTest::mouseClick(view->List().viewport(), Qt::LeftButton, {}, view->List().visualItemRect(item).center());
    QTest::mouseDClick(view->List().viewport(), Qt::LeftButton, {}, view->List().visualItemRect(item).center());
  }
  EXPECT_EQ(titles, (QStringList{"Oslo - Drammen: General, Path type, Terrain type",
                                 "Oslo - Drammen: Configuration, Equipment, Diversity, Fading parameters, "
                                 "Failure rates"}));
  EXPECT_TRUE(app->Document()->IsDirty());
}

class DataBaseCommands : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    file = File("equipment.eqm");
    MwEquipmentList list;
    auto* antenna = new MwAntenna;
    antenna->typeName = "PAR-18-8";
    antenna->gain = 41.0;
    list.Add(antenna);
    SaveEquipment(list, file.toStdString());
    app->Preferences().equipmentFile = file.toStdString();
    app->ReadEquipment();
    ASSERT_EQ(app->Equipment().Count(), 1u);
  }
  QByteArray Bytes() {
    QFile data(file);
    return data.open(QIODevice::ReadOnly) ? data.readAll() : QByteArray();
  }
  // Adds an antenna named PAR-24-8 in the sheet, then presses the button.
  static void AddAntenna(QDialog& dialog, const char* button) {
    auto* sheet = qobject_cast<MwPropertySheet*>(&dialog);
    auto* box = qobject_cast<QComboBox*>(MwControl::Find(sheet->CurrentPage(), 1233));
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), "PAR-24-8");
    QTest::mouseClick(sheet->CurrentPage()->findChild<QPushButton*>("6131"), Qt::LeftButton);
    Press(dialog, button);
  }
  static void Press(QDialog& dialog, const char* button) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
  }

  QString file;
};

TEST_F(DataBaseCommands, CancelLeavesTheListAndTheFileAsTheyWere) {
  const QByteArray before = Bytes();
  prompts.drive = [](QDialog& dialog) { AddAntenna(dialog, "2"); };
  app->Command(cm::AntennaFeederBase);
  EXPECT_EQ(prompts.dialogs, 1);
  EXPECT_EQ(app->Equipment().Count(), 1u);
  EXPECT_EQ(Bytes(), before);
}

TEST_F(DataBaseCommands, OkReplacesTheListAndWritesTheFile) {
  prompts.drive = [](QDialog& dialog) { AddAntenna(dialog, "1"); };
  app->Command(cm::AntennaFeederBase);
  ASSERT_EQ(app->Equipment().Count(), 2u);
  const MwEquipmentList written = LoadEquipment(file.toStdString());
  ASSERT_EQ(written.Count(), 2u);
  auto* added = dynamic_cast<MwAntenna*>(written.GetMwo(1));
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->typeName, "PAR-24-8");

  prompts.drive = [](QDialog& dialog) {
    auto* sheet = qobject_cast<MwPropertySheet*>(&dialog);
    EXPECT_EQ(sheet->windowTitle(), "System Equipment");
    Press(dialog, "1");
  };
  app->Command(cm::SystemBase);
  EXPECT_EQ(LoadEquipment(file.toStdString()).Count(), 2u);
}

TEST_F(DataBaseCommands, AFailedWriteSaysSoAndLeavesTheOldFile) {
  // A folder where the data file should be: it cannot be replaced by a file.
  QDir().mkpath(File("folder.eqm"));
  app->Preferences().equipmentFile = File("folder.eqm").toStdString();
  prompts.drive = [](QDialog& dialog) { AddAntenna(dialog, "1"); };
  app->Command(cm::AntennaFeederBase);
  ASSERT_FALSE(prompts.shown.isEmpty());
  EXPECT_TRUE(prompts.shown.last().startsWith("Sendivo Message: Error writing equipment data file"))
      << prompts.shown.last().toStdString();
  EXPECT_TRUE(QFileInfo(File("folder.eqm")).isDir());
  EXPECT_EQ(app->Equipment().Count(), 2u) << "the edited list stays in the program";
}

}  // namespace
}  // namespace app_test
