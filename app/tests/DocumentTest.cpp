// The document: open, save and reopen, the save prompt, the report file beside the project, the
// failures of opening, and the upgrade of version-6 positions.
#include <sys/stat.h>

#include <QFile>
#include <QMdiSubWindow>
#include <clocale>
#include <fstream>
#include <regex>
#include <sstream>

#include "AppFixture.h"
#include "app/MwDocument.h"
#include "app/MwReportViews.h"
#include "gfx/dc/MwGfxDC.h"
#include "gfx/dc/MwRecordingCanvas.h"
#include "objects/MwProjectFile.h"

namespace {

using app_test::AppTest;

std::string Read(const QString& file) {
  std::ifstream in(file.toStdString(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class Document : public AppTest {
 protected:
  // A new project of three sites and two paths, saved as name.
  void SaveNew(const QString& name) {
    ASSERT_TRUE(app->CloseDocument());
    ASSERT_TRUE(app->NewDocument());
    AddSites();
    AddPath("Oslo", "Drammen");
    AddPath("Drammen", "Kongsberg");
    Project().projectData.projectName = "Ringerike";
    app->Document()->SetDirty(true);
    prompts.fileName = File(name);
    ASSERT_TRUE(app->SaveDocument(true));
  }

  QStringList Captions() {
    QStringList captions;
    for (QMdiSubWindow* child : app->Frame().Client().subWindowList()) captions << child->windowTitle();
    return captions;
  }
};

// A save over a file that another program wrote since it was opened asks first; the answer No
// leaves that program's file as it is.
TEST_F(Document, ASaveOverAFileChangedOnDiskAsksFirst) {
  SaveNew("net.mw");
  MwProject other;
  other.projectData.projectName = "Written by another program";
  SaveProject(other, File("net.mw").toStdString());
  const std::string theirs = Read(File("net.mw"));
  Project().projectData.projectName = "Ours";
  app->Document()->SetDirty(true);

  prompts.shown.clear();
  prompts.answerYes = false;
  EXPECT_FALSE(app->SaveDocument(false));
  ASSERT_EQ(prompts.shown.size(), 1);
  EXPECT_TRUE(prompts.shown[0].contains("has been changed by another program since it was opened"))
      << prompts.shown[0].toStdString();
  EXPECT_EQ(Read(File("net.mw")), theirs);
  EXPECT_TRUE(app->Document()->IsDirty());

  prompts.answerYes = true;
  EXPECT_TRUE(app->SaveDocument(false));
  EXPECT_EQ(LoadProject(File("net.mw").toStdString())->projectData.projectName, "Ours");
  // Saved here: the next save does not ask.
  prompts.shown.clear();
  app->Document()->SetDirty(true);
  EXPECT_TRUE(app->SaveDocument(false));
  EXPECT_TRUE(prompts.shown.isEmpty()) << prompts.shown.join("; ").toStdString();
}

TEST_F(Document, SavesAndReopensTheProject) {
  SaveNew("net.mw");
  EXPECT_FALSE(app->Document()->IsDirty());
  EXPECT_EQ(Captions(), QStringList{"Network Layout - [net.mw]"});
  ASSERT_TRUE(app->CloseDocument());
  EXPECT_EQ(app->Document(), nullptr);

  Restart();
  ASSERT_TRUE(app->Open(File("net.mw")));
  EXPECT_EQ(Project().projectData.projectName, "Ringerike");
  EXPECT_EQ(Project().GetNumberOfSites(), 3);
  EXPECT_EQ(Project().GetNumberOfPaths(), 2);
  EXPECT_FALSE(app->Document()->IsDirty());
  EXPECT_EQ(ActiveWindowId(), MwView::kNetwork);
  EXPECT_EQ(app->RecentFiles(), QStringList{File("net.mw")});
}

// A desktop program takes the locale of its environment; under a German one the C library
// prints "0,00". The report views and the report file written on save keep the decimal point.
TEST_F(Document, ReportsKeepTheDecimalPointUnderAGermanLocale) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
    GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (scripts/deps.sh generates it)";
  struct Restore {
    std::string locale;
    ~Restore() { std::setlocale(LC_ALL, locale.c_str()); }
  } restore{previous};
  const std::regex comma("[0-9],[0-9]");
  const std::regex point("[0-9]\\.[0-9]");

  app->Preferences().generateAsciiReports = 1;
  SaveNew("net.mw");
  const std::string file = Read(File("net.txt"));
  EXPECT_TRUE(std::regex_search(file, point));
  std::smatch found;
  EXPECT_FALSE(std::regex_search(file, found, comma)) << "the report file writes " << found.str();

  AddLink(Project().GetPath(0u));
  for (const int windowId : {MwView::kPathPerformance, MwView::kLinkPerformance}) {
    auto* view = dynamic_cast<MwReportView*>(app->ShowView(windowId));
    ASSERT_NE(view, nullptr);
    MwRecordingCanvas canvas;
    MwGfxDC dc(canvas);
    view->Report().SetPreferences(&app->Preferences());
    view->Report().Paint(dc);
    int decimals = 0;
    for (const MwRecordedPrimitive& drawn : canvas.Primitives()) {
      EXPECT_FALSE(std::regex_search(drawn.text, comma)) << view->Title() << " draws " << drawn.text;
      decimals += std::regex_search(drawn.text, point);
    }
    EXPECT_GT(decimals, 0) << view->Title();
  }
}

TEST_F(Document, SaveAsGivesANameWithoutExtensionTheProjectExtension) {
  SaveNew("ringerike");
  EXPECT_EQ(app->Document()->Path(), File("ringerike.mw"));
  EXPECT_TRUE(QFile::exists(File("ringerike.mw")));
}

TEST_F(Document, ClosingAChangedProjectAsksToSave) {
  SaveNew("net.mw");
  Project().projectData.projectName = "Changed";
  app->Document()->SetDirty(true);
  const QString question =
      QString(mwApp::kName) + ": The document has been changed.\n\nDo you want to save the changes?";

  prompts.saveAnswer = MwPrompts::Answer::Cancel;
  EXPECT_FALSE(app->CloseDocument());
  EXPECT_NE(app->Document(), nullptr);
  EXPECT_EQ(prompts.shown.last(), question);

  prompts.saveAnswer = MwPrompts::Answer::Yes;
  EXPECT_TRUE(app->CloseDocument());
  ASSERT_TRUE(app->Open(File("net.mw")));
  EXPECT_EQ(Project().projectData.projectName, "Changed");

  Project().projectData.projectName = "Dropped";
  app->Document()->SetDirty(true);
  prompts.saveAnswer = MwPrompts::Answer::No;
  EXPECT_TRUE(app->CloseDocument());
  ASSERT_TRUE(app->Open(File("net.mw")));
  EXPECT_EQ(Project().projectData.projectName, "Changed");
}

TEST_F(Document, WritesTheReportFileBesideTheProjectWhenAsked) {
  app->Preferences().generateAsciiReports = 1;
  SaveNew("NET.MW");
  const std::string text = Read(File("NET.txt"));
  EXPECT_NE(text.find("RADIO-RELAY PROJECT"), std::string::npos);
  EXPECT_NE(text.find('\f'), std::string::npos);

  SaveNew("net.project");
  EXPECT_FALSE(QFile::exists(File("net.txt")));
  EXPECT_FALSE(QFile::exists(File("net.project.txt")));
}

TEST_F(Document, WritesNoReportFileUnlessAsked) {
  SaveNew("net.mw");
  EXPECT_FALSE(QFile::exists(File("net.txt")));
}

TEST(ReportFilePath, ReplacesAFinalProjectExtension) {
  const std::pair<QString, QString> cases[] = {
      {"/data/NET.MW", "/data/NET.txt"},
      {"/data/net.mw", "/data/net.txt"},
      {"/data/Net.Mw", "/data/Net.txt"},
      {"/data/net.mw.bak", ""},
      {"/data.mw/net", ""},
      {"/data/net", ""},
      {"/Data.MW/net.mw", "/Data.MW/net.txt"},
  };
  for (const auto& [project, report] : cases)
    EXPECT_EQ(MwDocument::ReportFilePath(project), report) << project.toStdString();
}

TEST_F(Document, OpenFailuresLeaveNoDocument) {
  EXPECT_FALSE(app->Open(File("missing.mw")));
  EXPECT_EQ(prompts.shown.last(), "Sendivo Message: Unable to open document.");
  EXPECT_EQ(app->Document(), nullptr);

  std::ofstream(File("bad.mw").toStdString()) << "not a project";
  EXPECT_FALSE(app->Open(File("bad.mw")));
  EXPECT_EQ(prompts.shown.last(), "Sendivo Message: Error reading data file");
  EXPECT_EQ(app->Document(), nullptr);

  // A pipe is refused at once, not waited on.
  ASSERT_EQ(::mkfifo(File("pipe.mw").toStdString().c_str(), 0600), 0);
  EXPECT_FALSE(app->Open(File("pipe.mw")));
  EXPECT_EQ(prompts.shown.last(), "Sendivo Message: Error reading data file");
  EXPECT_EQ(app->Document(), nullptr);
}

// A file that cannot be read leaves the open project as it was: not closed, not asked about,
// its views and messages kept.
TEST_F(Document, AFailedOpenKeepsTheOpenProject) {
  ASSERT_TRUE(app->NewDocument());
  AddSites();
  app->Document()->SetDirty(true);
  app->Messages().AddString("WARNING: kept");
  app->ShowView(MwView::kErrorList);
  const MwDocument* open = app->Document();
  std::ofstream(File("bad.mw").toStdString()) << "not a project";
  ASSERT_EQ(::mkfifo(File("pipe.mw").toStdString().c_str(), 0600), 0);

  for (const char* name : {"missing.mw", "bad.mw", "pipe.mw"}) {
    prompts.shown.clear();
    prompts.saveAnswer = app_test::TestPrompts::Answer::No;
    EXPECT_FALSE(app->Open(File(name))) << name;
    ASSERT_EQ(app->Document(), open) << name;
    EXPECT_EQ(Project().GetNumberOfSites(), 3u) << name;
    EXPECT_TRUE(app->Document()->IsDirty()) << name;
    ASSERT_EQ(prompts.shown.size(), 1) << name << ": only the error, no save prompt";
    EXPECT_TRUE(prompts.shown.front().startsWith("Sendivo Message: ")) << prompts.shown.front().toStdString();
    EXPECT_EQ(app->Frame().Client().subWindowList().size(), 2) << name;
    EXPECT_FALSE(app->Messages().IsEmpty()) << name;
  }

  // A file that reads, when the user cancels the save prompt of the open project.
  MwProject other;
  SaveProject(other, File("other.mw").toStdString());
  prompts.saveAnswer = app_test::TestPrompts::Answer::Cancel;
  EXPECT_FALSE(app->Open(File("other.mw")));
  ASSERT_EQ(app->Document(), open);
  EXPECT_EQ(Project().GetNumberOfSites(), 3u);
}

TEST_F(Document, ClosingTheNetworkLayoutClosesTheProject) {
  ASSERT_TRUE(app->NewDocument());
  app->ShowView(MwView::kPathPerformance);
  for (QMdiSubWindow* child : app->Frame().Client().subWindowList())
    if (dynamic_cast<MwView*>(child->widget())->WindowId() == MwView::kPathPerformance) child->close();
  QApplication::processEvents();
  EXPECT_NE(app->Document(), nullptr) << "another view just closes";
  EXPECT_EQ(app->Frame().Client().subWindowList().size(), 1);

  app->Frame().Client().subWindowList().front()->close();
  QApplication::processEvents();
  EXPECT_EQ(app->Document(), nullptr);
  EXPECT_TRUE(app->Frame().Client().subWindowList().isEmpty());
}

TEST_F(Document, ClosingEmptiesTheMessageList) {
  ASSERT_TRUE(app->NewDocument());
  app->Messages().AddString("WARNING: test");
  ASSERT_TRUE(app->CloseDocument());
  EXPECT_TRUE(app->Messages().IsEmpty());
}

TEST_F(Document, TheDefaultPathPreferenceGoesToTheProject) {
  app->Preferences().useDefaultPath = 1;
  ASSERT_TRUE(app->NewDocument());
  EXPECT_TRUE(Project().useFirstPathAsTemplate);
}

// Version 6 kept positions in the Logical Windows datum, x 10000, latitude and longitude the
// other way round.
TEST(UpgradeVersion6, ConvertsOldPositionsAndCentresTheLayout) {
  MwProject project;
  const auto old = [](double first, double second) {
    MwPosition p;  // Logical Windows
    p.latitude = first;
    p.longitude = second;
    return p;
  };
  project.Add(new MwNormalSite("Oslo", 0.0, old(107500.0, 599100.0)));
  project.Add(new MwNormalSite("Moss", 0.0, old(106600.0, 594300.0)));
  MwDatum wgs;
  wgs.WGS_1980();
  project.Add(new MwNormalSite("Kept", 0.0, MwPosition(10.2, 59.5, wgs)));

  MwDocument::UpgradeVersion6(project);

  const MwPosition& oslo = project.GetSite("Oslo")->position;
  EXPECT_NEAR(oslo.latitude, 59.91, 1e-12);
  EXPECT_NEAR(oslo.longitude, 10.75, 1e-12);
  EXPECT_EQ(oslo.datum.datumName, "GRS 1980");
  EXPECT_NEAR(project.GetSite("Moss")->position.latitude, 59.43, 1e-12);
  const MwPosition& kept = project.GetSite("Kept")->position;
  EXPECT_DOUBLE_EQ(kept.latitude, 59.5);
  EXPECT_EQ(kept.datum.datumName, "WGS 1980");

  // Midpoints over all sites: longitude 10.2 .. 10.75, latitude 59.43 .. 59.91.
  EXPECT_NEAR(project.layoutCentre.longitude, 10.475, 1e-12);
  EXPECT_NEAR(project.layoutCentre.latitude, 59.67, 1e-12);
  EXPECT_EQ(project.layoutCentre.datum.datumName, "GRS 1980");
}

TEST(UpgradeVersion6, OneSiteIsTheCentreAndNoSitesChangeNothing) {
  MwProject single;
  MwPosition p;
  p.latitude = 100000.0;
  p.longitude = 600000.0;
  single.Add(new MwNormalSite("Alone", 0.0, p));
  MwDocument::UpgradeVersion6(single);
  EXPECT_NEAR(single.layoutCentre.latitude, 60.0, 1e-12);
  EXPECT_NEAR(single.layoutCentre.longitude, 10.0, 1e-12);

  MwProject empty;
  empty.layoutCentre.latitude = 1.0;
  MwDocument::UpgradeVersion6(empty);
  EXPECT_EQ(empty.layoutCentre.latitude, 1.0);
}

}  // namespace
