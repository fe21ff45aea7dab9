#pragma once
// Test support: the application with a scratch settings store and data folder, prompts that
// answer as a test tells them and remember what was shown, and small projects.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "app/MwDocument.h"
#include "app/MwFrame.h"
#include "app/MwPrompts.h"
#include "app/MwView.h"
#include "app/mwApp.h"
#include "dialogs/DlgCalculate.h"
#include "objects/MwPath.h"
#include "objects/MwProject.h"
#include "objects/MwSite.h"

namespace app_test {

// One QApplication for the test program (offscreen, as the tests' environment sets it).
inline void EnsureApplication() {
  static int argc = 1;
  static char name[] = "sendivo-test";
  static char* argv[] = {name, nullptr};
  static QApplication* application = [] {
    auto* created = new QApplication(argc, argv);
    QApplication::setOrganizationName("Brannick Engineering");
    QApplication::setApplicationName("Sendivo");
    QStandardPaths::setTestModeEnabled(true);
    return created;
  }();
  (void)application;
}

class TestPrompts : public MwPrompts {
 public:
  void Message(QWidget*, const QString& text, const QString& caption, QMessageBox::Icon) override {
    shown << caption + ": " + text;
  }
  bool Question(QWidget*, const QString& text, const QString& caption) override {
    shown << caption + ": " + text;
    return answerYes;
  }
  bool OkCancel(QWidget*, const QString& text, const QString& caption) override {
    shown << caption + ": " + text;
    return answerYes;
  }
  Answer YesNoCancel(QWidget*, const QString& text, const QString& caption) override {
    shown << caption + ": " + text;
    if (whenAsked) whenAsked();
    return saveAnswer;
  }
  QString OpenFileName(QWidget*, const QString& title, const QString&) override {
    shown << "open: " + title;
    return nextFile();
  }
  QString SaveFileName(QWidget*, const QString& title, const QString&) override {
    shown << "save: " + title;
    return nextFile();
  }
  QString Directory(QWidget*, const QString& title, const QString& start) override {
    shown << "folder: " + title;
    folderStart = start;
    return folder;
  }
  // The calculation dialog runs as it does for the user and is closed with OK when its run has
  // ended; any other dialog is handed to `drive` when a test sets it (which may close it), and
  // is then closed with OK.
  int Run(QDialog& dialog) override {
    ++dialogs;
    if (drive && !qobject_cast<DlgCalculate*>(&dialog)) {
      QTimer::singleShot(0, &dialog, [this, &dialog] {
        drive(dialog);
        if (dialog.isVisible()) dialog.accept();
      });
      return dialog.exec();
    }
    if (auto* calculation = qobject_cast<DlgCalculate*>(&dialog)) {
      QObject::connect(calculation, &DlgCalculate::calculated, calculation, &QDialog::accept);
      finalStatus.clear();
      QObject::connect(calculation, &DlgCalculate::calculated, calculation, [this, calculation] {
        finalStatus = calculation->ControlText(DlgCalculate::kStatus);
      });
    } else {
      QTimer::singleShot(0, &dialog, &QDialog::accept);
    }
    return dialog.exec();
  }

  // The answer of the next file dialog: the first of fileNames, else fileName.
  QString nextFile() { return fileNames.isEmpty() ? fileName : fileNames.takeFirst(); }

  QStringList shown;
  bool answerYes = false;
  Answer saveAnswer = Answer::No;
  QString fileName;
  QStringList fileNames;
  QString folder;
  QString folderStart;  // where the last folder dialog opened
  int dialogs = 0;
  QString finalStatus;
  // Runs while a save prompt is up: for what the user sees then.
  std::function<void()> whenAsked;
  std::function<void(QDialog&)> drive;
};

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    ASSERT_TRUE(folder.isValid());
    store = std::make_unique<QSettings>(folder.filePath("settings.ini"), QSettings::IniFormat);
    Restart();
  }
  void TearDown() override { app.reset(); }

  // A new application on the same settings store, as at the next start of the program.
  void Restart() {
    app.reset();
    app = std::make_unique<mwApp>(*store, prompts);
    app->CreateMainWindow(false);
    app->Frame().resize(900, 700);
    app->Frame().show();
  }

  QString File(const QString& name) const { return folder.filePath(name); }
  MwProject& Project() { return app->Document()->Project(); }
  bool Enabled(int id) { return app->CommandState(id).enabled; }
  // The message list, one message a line: for the failure messages of the tests.
  std::string Listing() {
    std::string text;
    for (const std::string& line : app->Messages().GetStrings()) text += line + "\n";
    return text;
  }
  int ActiveWindowId() {
    MwView* view = app->ActiveView();
    return view ? view->WindowId() : 0;
  }

  // Sites Oslo, Drammen and Kongsberg in the open project.
  void AddSites() {
    for (const char* name : {"Oslo", "Drammen", "Kongsberg"})
      Project().Add(new MwNormalSite(name, 100.0, MwPosition()));
  }
  // The same three sites at their longitudes on 59.7° N, for a project that considers site
  // co-ordinates.
  void AddPlacedSites() {
    const std::pair<const char*, double> sites[] = {{"Oslo", 10.75}, {"Drammen", 10.2}, {"Kongsberg", 9.65}};
    for (const auto& [name, longitude] : sites)
      Project().Add(new MwNormalSite(name, 100.0, MwPosition(longitude, 59.7, MwDatum().GRS_1980())));
  }
  // The back-to-back path Kongsberg (Jonsknuten, 900 m) Oslo, legs of 12 and 20 km at 7.5 GHz.
  MwBackToBackPath* AddRepeaterPath() {
    Project().Add(new MwBackToBackSite("Jonsknuten", 900.0, MwPosition()));
    auto* repeater = new MwBackToBackPath;
    repeater->siteAName = "Kongsberg";
    repeater->repeaterSiteName = "Jonsknuten";
    repeater->siteBName = "Oslo";
    repeater->geoA.distance = 12;
    repeater->geoB.distance = 20;
    repeater->system.frequency.bandFrequency = 7.5;
    Project().Add(repeater);
    return repeater;
  }
  MwPath* AddPath(const char* a, const char* b) {
    auto* path = new MwNormalPath;
    path->siteAName = a;
    path->siteBName = b;
    path->geo.distance = 30.0;
    Project().Add(path);
    return Project().GetPath(std::string(a) + " - " + b);
  }
  void AddLink(MwPath* path) {
    auto* link = new MwLink;
    link->Add(path);
    Project().Add(link);
  }

  QTemporaryDir folder;
  std::unique_ptr<QSettings> store;
  TestPrompts prompts;
  std::unique_ptr<mwApp> app;
};

}  // namespace app_test
