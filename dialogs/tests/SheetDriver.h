#pragma once
// Test support for the sheets: an application, the decimal-comma locale that numbers must not
// follow, the messages the sheets show, and the hands of a user on the sheet's real widgets.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <clocale>

#include "controls/MwDialog.h"

namespace sheet_test {

class SheetDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "sddialogs-test";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
    // Numbers must keep their decimal point under a locale that writes a comma.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    previous = MwControl::SetMessageHandler([this](QWidget*, const QString& text, const QString& caption,
                                                   QMessageBox::Icon) { messages << caption + ": " + text; });
  }
  void TearDown() override {
    MwControl::SetMessageHandler(previous);
    std::setlocale(LC_ALL, "C");
  }

  void Open(QDialog& sheet) {
    sheet.show();
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
  }
  // The nth page with that caption, made the current one as by a click on its tab.
  MwPropertyPage* Page(MwPropertySheet& sheet, const QString& caption, int nth = 0) {
    for (MwPropertyPage* page : sheet.Pages())
      if (page->Caption() == caption && nth-- == 0) {
        sheet.Tabs()->setCurrentWidget(page);
        return page;
      }
    ADD_FAILURE() << "no page " << caption.toStdString();
    return sheet.Pages().front();
  }
  template <class T = QWidget>
  T* Control(QWidget* page, int number) {
    T* control = qobject_cast<T*>(MwControl::Find(page, number));
    EXPECT_NE(control, nullptr) << number;
    return control;
  }
  void Type(QWidget* page, int number, const QString& text) {
    auto* edit = Control<QLineEdit>(page, number);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
  }
  QString Text(QWidget* page, int number) { return Control<QLineEdit>(page, number)->text(); }
  // On the mark of a radio or check box, in the middle of a push button, as the user clicks it.
  void Click(QWidget* page, int number) {
    auto* button = Control<QAbstractButton>(page, number);
    const bool push = qobject_cast<QPushButton*>(button) != nullptr;
    QTest::mouseClick(button, Qt::LeftButton, {},
                      push ? button->rect().center() : QPoint(6, button->height() / 2));
  }
  bool Checked(QWidget* page, int number) { return Control<QAbstractButton>(page, number)->isChecked(); }
  bool Enabled(QWidget* page, int number) { return Control(page, number)->isEnabled(); }
  void Ok(QDialog& sheet) { QTest::mouseClick(sheet.findChild<QPushButton*>("1"), Qt::LeftButton); }
  void Cancel(QDialog& sheet) { QTest::mouseClick(sheet.findChild<QPushButton*>("2"), Qt::LeftButton); }

  QStringList messages;
  MwControl::MessageHandler previous;
};

}  // namespace sheet_test
