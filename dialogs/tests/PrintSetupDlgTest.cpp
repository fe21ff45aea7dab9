// The print setup dialog driven with the mouse: its radios choose the mode, its check boxes the
// parts of the project (enabled only with "Specify the printout"), OK writes the record and
// Cancel leaves it alone.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include "controls/MwControl.h"
#include "dialogs/SendivoPrintSetupDlg.h"

namespace {

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "sddialogs-test";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}

using Flag = std::int32_t MwPrintSelection::*;

// The controls in the order of the record.
constexpr std::pair<int, Flag> kControls[] = {
    {8901, &MwPrintSelection::activePageOnly},      {8902, &MwPrintSelection::entireProject},
    {8903, &MwPrintSelection::specifyPrintout},     {8904, &MwPrintSelection::networkLayout},
    {8905, &MwPrintSelection::linkLayout},          {8906, &MwPrintSelection::profile},
    {8907, &MwPrintSelection::pathPerformance},     {8908, &MwPrintSelection::linkPerformance},
    {8909, &MwPrintSelection::profileAnalysis},     {8910, &MwPrintSelection::reflectionTilted},
    {8911, &MwPrintSelection::reflectionNotTilted}, {8912, &MwPrintSelection::spaceDiversity}};

class PrintSetup : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    dialog = std::make_unique<SendivoPrintSetupDlg>(nullptr, &selection);
    dialog->show();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  }

  QAbstractButton* Control(int number) {
    auto* control = qobject_cast<QAbstractButton*>(MwControl::Find(dialog.get(), number));
    EXPECT_NE(control, nullptr) << number;
    return control;
  }
  // On the button's mark, as the user clicks it.
  void Click(int number) {
    QAbstractButton* button = Control(number);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }
  void Press(QDialogButtonBox::StandardButton which) {
    auto* box = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box->button(which), Qt::LeftButton);
  }
  bool BoxesEnabled(bool enabled) {
    for (int number = 8904; number <= 8912; ++number)
      if (Control(number)->isEnabled() != enabled) return false;
    return true;
  }

  MwPrintSelection selection;
  std::unique_ptr<SendivoPrintSetupDlg> dialog;
};

TEST_F(PrintSetup, OpensOnTheRecordWithTheContentsDisabled) {
  EXPECT_EQ(dialog->windowTitle(), "Sendivo Print Setup");
  EXPECT_EQ(dialog->TemplateNumber(), 8900);
  const MwPrintSelection initial;
  for (const auto& [number, flag] : kControls)
    EXPECT_EQ(Control(number)->isChecked(), initial.*flag != 0) << number;
  EXPECT_EQ(selection.activePageOnly, 1);
  EXPECT_EQ(selection.pathPerformance, 1);
  EXPECT_EQ(selection.linkPerformance, 1);
  EXPECT_TRUE(BoxesEnabled(false));
  // A click on a disabled box changes nothing.
  Click(8904);
  EXPECT_FALSE(Control(8904)->isChecked());
}

TEST_F(PrintSetup, TheContentsFollowSpecifyThePrintout) {
  Click(8903);
  EXPECT_TRUE(BoxesEnabled(true));
  EXPECT_FALSE(Control(8901)->isChecked());
  Click(8902);
  EXPECT_TRUE(BoxesEnabled(false));
  Click(8903);
  EXPECT_TRUE(BoxesEnabled(true));
  Click(8901);
  EXPECT_TRUE(BoxesEnabled(false));
}

TEST_F(PrintSetup, OkWritesEachBoxIntoItsOwnFlag) {
  Click(8903);
  // Every box turned over: the record must show each change in the flag of that box.
  for (int number = 8904; number <= 8912; ++number) Click(number);
  Press(QDialogButtonBox::Ok);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  const MwPrintSelection initial;
  EXPECT_EQ(selection.activePageOnly, 0);
  EXPECT_EQ(selection.entireProject, 0);
  EXPECT_EQ(selection.specifyPrintout, 1);
  for (const auto& [number, flag] : kControls) {
    if (number < 8904) continue;
    EXPECT_EQ(selection.*flag, initial.*flag ? 0 : 1) << number;
  }
}

TEST_F(PrintSetup, OkWithEntireProjectKeepsTheChosenContents) {
  Click(8903);
  Click(8905);
  Click(8902);
  Press(QDialogButtonBox::Ok);
  EXPECT_EQ(selection.entireProject, 1);
  EXPECT_EQ(selection.specifyPrintout, 0);
  EXPECT_EQ(selection.linkLayout, 1);
}

TEST_F(PrintSetup, CancelLeavesTheRecordAsItWas) {
  Click(8903);
  Click(8904);
  Press(QDialogButtonBox::Cancel);
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_EQ(selection.activePageOnly, 1);
  EXPECT_EQ(selection.specifyPrintout, 0);
  EXPECT_EQ(selection.networkLayout, 0);
}

TEST_F(PrintSetup, ReopensOnTheLastChoice) {
  Click(8903);
  Click(8906);
  Press(QDialogButtonBox::Ok);
  SendivoPrintSetupDlg again(nullptr, &selection);
  again.show();
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(MwControl::Find(&again, 8903))->isChecked());
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(MwControl::Find(&again, 8906))->isChecked());
  EXPECT_TRUE(MwControl::Find(&again, 8906)->isEnabled());
}

}  // namespace
