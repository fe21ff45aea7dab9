// The calculation status dialog: refused without a project or message list, empties the list,
// starts its run by itself once shown, shows the counters and the final status, and can only be
// closed with OK, which appears when the run has ended.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include "dialogs/DlgCalculate.h"
#include "platform/XMsg.h"

namespace {

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "sddialogs-test";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}

class CalculationDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    for (const char* name : {"Oslo", "Drammen"}) project.Add(new MwNormalSite(name, 100.0, MwPosition()));
  }
  MwPath* AddPath() {
    auto* path = new MwNormalPath;
    path->siteAName = "Oslo";
    path->siteBName = "Drammen";
    project.Add(path);
    return project.GetPath(0u);
  }
  // Shows the dialog modally as the application does; it is closed with OK once its run ends.
  int Run(DlgCalculate& dialog) {
    QObject::connect(&dialog, &DlgCalculate::calculated, &dialog, [this, &dialog] {
      okShown = dialog.findChild<QPushButton*>("1")->isVisible();
      okEnabled = dialog.findChild<QPushButton*>("1")->isEnabled();
      dialog.accept();
    });
    return dialog.exec();
  }

  MwProject project;
  MessageList messages;
  bool okShown = false;
  bool okEnabled = false;
};

TEST_F(CalculationDialog, IsRefusedWithoutAProjectOrAMessageList) {
  for (auto [list, target] : {std::pair<MessageList*, MwProject*>{nullptr, &project}, {&messages, nullptr}}) {
    try {
      DlgCalculate dialog(nullptr, list, target);
      ADD_FAILURE() << "no exception";
    } catch (const XMsg& error) {
      EXPECT_EQ(error.why(), "Received a NULL pointer");
    }
  }
}

TEST_F(CalculationDialog, AnEmptyProjectSucceedsWithZeroCounters) {
  messages.AddString("of the last run");
  DlgCalculate dialog(nullptr, &messages, &project);
  EXPECT_TRUE(messages.IsEmpty()) << "emptied when the dialog is built";
  EXPECT_EQ(dialog.windowTitle(), "Calculation Status");
  EXPECT_FALSE(dialog.findChild<QPushButton*>("1")->isEnabled());

  EXPECT_EQ(Run(dialog), QDialog::Accepted);
  EXPECT_TRUE(okShown);
  EXPECT_TRUE(okEnabled);
  EXPECT_TRUE(dialog.Finished());
  EXPECT_EQ(dialog.ControlText(DlgCalculate::kStatus), "Success");
  for (int counter :
       {DlgCalculate::kPathNumber, DlgCalculate::kLinkNumber, DlgCalculate::kWarnings, DlgCalculate::kErrors})
    EXPECT_EQ(dialog.ControlText(counter), "0") << counter;
  EXPECT_FALSE(dialog.Error());
}

TEST_F(CalculationDialog, ShowsThePathItsMessagesAndTheFinalStatus) {
  MwPath* path = AddPath();  // without equipment: the formulas refuse it
  DlgCalculate dialog(nullptr, &messages, &project, path);
  Run(dialog);
  EXPECT_EQ(dialog.ControlText(DlgCalculate::kStatus), "There are errors");
  EXPECT_EQ(dialog.ControlText(DlgCalculate::kPathNumber), "1");
  EXPECT_EQ(dialog.ControlText(DlgCalculate::kObjectName), "Oslo - Drammen");
  int errors = 0;
  int warnings = 0;
  for (const std::string& text : messages.GetStrings()) {
    errors += text.starts_with("ERROR: ");
    warnings += text.starts_with("WARNING: ");
  }
  EXPECT_GT(errors, 0);
  EXPECT_EQ(dialog.ControlText(DlgCalculate::kErrors), QString::number(errors));
  EXPECT_EQ(dialog.ControlText(DlgCalculate::kWarnings), QString::number(warnings));
  EXPECT_TRUE(dialog.Error());
}

TEST_F(CalculationDialog, CannotBeClosedBeforeTheRunHasEnded) {
  DlgCalculate dialog(nullptr, &messages, &project);
  bool closedEarly = true;
  QObject::connect(&dialog, &QDialog::finished, &dialog, [&] { closedEarly = !dialog.Finished(); });
  dialog.show();
  dialog.reject();  // Escape before the run
  EXPECT_TRUE(dialog.isVisible());
  Run(dialog);
  EXPECT_FALSE(closedEarly);
  dialog.reject();
  EXPECT_FALSE(dialog.isVisible()) << "after the run Escape closes it as OK does";
}

}  // namespace
