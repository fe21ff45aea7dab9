// The commands of the Help menu and the conversions of equipment files: the user guide at its
// contents and at its help on help, the About box, and the equipment data file to text files and
// back.
#include <QFile>
#include <QLabel>
#include <QTextBrowser>

#include "AppFixture.h"
#include "app/DlgAbout.h"
#include "app/MwCommands.h"
#include "app/MwVersion.h"
#include "controls/MwHelp.h"
#include "objects/MwProjectFile.h"

namespace {

using app_test::AppTest;

TEST_F(AppTest, HelpOpensTheGuideShippedWithTheProgram) {
  app->Command(cm::HelpContents);
  QTextBrowser* browser = MwHelp::Browser();
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(browser->toPlainText().startsWith("Sendivo Calvex user guide"));
  EXPECT_TRUE(browser->source().fragment().isEmpty());
  app->Command(cm::HelpUsing);
  EXPECT_EQ(MwHelp::Browser(), browser);
  EXPECT_EQ(browser->source().fragment(), "using-help");
  browser->close();
}

TEST_F(AppTest, AboutShowsTheVersionBlock) {
  DlgAbout about;
  EXPECT_EQ(about.windowTitle(), "About Sendivo");
  EXPECT_EQ(about.findChild<QLabel*>("22001")->text(), QString("Version ") + MwVersion::kFileVersion);
  EXPECT_EQ(about.findChild<QLabel*>("22005")->text(), MwVersion::kFileDescription);
  app->Command(cm::About);
  EXPECT_EQ(prompts.dialogs, 1);
}

TEST_F(AppTest, EquipmentFilesConvertBothWays) {
  MwEquipmentList list;
  auto* antenna = new MwAntenna;
  antenna->typeName = "PAR-18-8";
  antenna->gain = 41.0;
  list.Add(antenna);
  SaveEquipment(list, File("radio.eqm").toStdString());

  // Ctrl+F9: the data file, then the folder of the text files.
  prompts.fileNames = {File("radio.eqm")};
  prompts.folder = folder.path();
  app->Command(cm::EqmToMwe);
  EXPECT_EQ(prompts.shown.mid(0, 2), (QStringList{"open: Select *.eqm file to convert to *.mwe",
                                                  "folder: Select the folder of the *.mwe files"}));
  ASSERT_TRUE(QFile::exists(File("ANTENNA.MWE")));

  // Ctrl+F8: a text file of the folder, then the data file to write.
  prompts.shown.clear();
  prompts.fileNames = {File("ANTENNA.MWE"), File("back.eqm")};
  app->Command(cm::MweToEqm);
  EXPECT_EQ(prompts.shown,
            (QStringList{"open: Select *.mwe file to convert to *.eqm", "save: Select *.eqm file"}));
  const MwEquipmentList back = LoadEquipment(File("back.eqm").toStdString());
  ASSERT_EQ(back.Count(), 1u);
  EXPECT_EQ(app->FindView(MwView::kErrorList), nullptr) << "without a project no view shows the messages";
}

TEST_F(AppTest, ACancelledFileDialogConvertsNothing) {
  prompts.fileName.clear();
  app->Command(cm::EqmToMwe);
  app->Command(cm::MweToEqm);
  EXPECT_EQ(prompts.shown, (QStringList{"open: Select *.eqm file to convert to *.mwe",
                                        "open: Select *.mwe file to convert to *.eqm"}));
  EXPECT_TRUE(app->Messages().IsEmpty());
}

}  // namespace
