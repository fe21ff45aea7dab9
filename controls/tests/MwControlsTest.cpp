// The bound edit controls, typed into as the user does: formats and re-formatting on leaving,
// strict numbers with a decimal point under any locale, C/I "Infinite", band frequency warnings,
// failure rates, the equipment boxes and the property sheet base.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <clocale>

#include "controls/MwButtons.h"
#include "controls/MwComboBox.h"
#include "controls/MwDialog.h"
#include "controls/MwEdit.h"
#include "controls/MwFormat.h"
#include "objects/MwSystem.h"
#include "platform/XMsg.h"

namespace {

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "sdcontrols-test";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}

class Hints : public MwModule {
 public:
  std::string String(int number) const override {
    return number == 1006 ? "The transmitter output power in dBm from site A" : "";
  }
};

// A window with labelled edits, a second widget to move the focus to, and the messages shown.
class Controls : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    // The C library reads numbers with a comma under this locale; the controls must not.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    previous = MwControl::SetMessageHandler([this](QWidget*, const QString& text, const QString& caption,
                                                   QMessageBox::Icon) { messages << caption + ": " + text; });
    grid = new QGridLayout(&window);
    other = new QLineEdit(&window);
    grid->addWidget(other, 99, 1);
  }
  void TearDown() override {
    MwControl::SetMessageHandler(previous);
    std::setlocale(LC_ALL, "C");
  }

  template <class Edit>
  Edit* Add(const QString& label, Edit* edit) {
    auto* caption = new QLabel(label, &window);
    caption->setBuddy(edit);
    const int row = grid->rowCount();
    grid->addWidget(caption, row, 0);
    grid->addWidget(edit, row, 1);
    return edit;
  }
  void Show() {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // Types into the edit as the user does and leaves it with Tab.
  void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    other->setFocus();
  }

  struct Application {
    Application() { EnsureApplication(); }
  } application;  // before the widgets
  QWidget window;
  QGridLayout* grid = nullptr;
  QLineEdit* other = nullptr;
  QStringList messages;
  MwControl::MessageHandler previous;
  Hints hints;
};

TEST(Format, NumbersHaveADecimalPointAndTheirUnit) {
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  struct Case {
    const char* format;
    double value;
    const char* shown;
  };
  for (const Case& c : std::initializer_list<Case>{{"%.1f dB", 12.345, "12.3 dB"},
                                                   {"%.4f GHz", 7.5, "7.5000 GHz"},
                                                   {"%.0E BER", 1e-12, "1E-12 BER"},
                                                   {"%.5f %%", 0.0125, "0.01250 %"},
                                                   {"%-5.1f ns", 6.3, "6.3   ns"},
                                                   {"%.1f m\xc2\xb2", 80.0, "80.0 m\xc2\xb2"}})
    EXPECT_EQ(MwFormatDouble(c.format, c.value), c.shown) << c.format;
  EXPECT_EQ(MwFormatInteger("%d '", 42), "42 '");
  std::setlocale(LC_ALL, "C");
}

TEST(Format, OnlyANumberWithItsUnitIsRead) {
  std::setlocale(LC_ALL, "de_DE.UTF-8");
  struct Case {
    const char* text;
    const char* unit;
    std::optional<double> value;
  };
  for (const Case& c : std::initializer_list<Case>{{"12.3 dB", "dB", 12.3},
                                                   {"  -4.5", "dB", -4.5},
                                                   {"1E-6 ber", "BER", 1e-6},
                                                   {"0.5 %", "%", 0.5},
                                                   {"", "dB", 0.0},
                                                   {"12,5", "dB", std::nullopt},
                                                   {"abc", "dB", std::nullopt},
                                                   {"12.3 km", "dB", std::nullopt},
                                                   {"inf", "dB", std::nullopt},
                                                   {"nan", "dB", std::nullopt},
                                                   {"1e999", "dB", std::nullopt}})
    EXPECT_EQ(MwParseDouble(c.text, c.unit).value_or(-999), c.value.value_or(-999)) << c.text;
  EXPECT_EQ(MwFormatUnit("%.5f %%"), "%");
  EXPECT_EQ(MwFormatUnit("%.0E BER"), "BER");
  EXPECT_FALSE(MwParseInteger("12.7", "'"));
  EXPECT_EQ(MwParseInteger("12 '", "'"), 12);
  EXPECT_EQ(MwFitText("Kongsberg radio", 10, true), "Kongsberg ");
  EXPECT_EQ(MwFitText("Moss", 5, false), " Moss");
  EXPECT_EQ(MwFitText("Tønsberg", 5, true), "Tønsb");
  std::setlocale(LC_ALL, "C");
}

TEST_F(Controls, ANullFieldIsRefused) {
  try {
    MwDoubleEdit edit(&window, 1006, nullptr, "%.1f dBm", &hints);
    ADD_FAILURE() << "no exception";
  } catch (const XMsg& error) {
    EXPECT_EQ(error.why(), "dest_ is a NULL pointer");
  }
}

TEST_F(Controls, ADoubleIsStoredAsItsFormatShowsIt) {
  double level = 20.0;
  auto* edit = Add("T&x output level at A", new MwDoubleEdit(&window, 1006, &level, "%.1f dBm", &hints));
  Show();
  edit->TransferData(MwTransfer::Set);
  EXPECT_EQ(edit->text(), "20.0 dBm");
  Type(edit, "12.345");
  EXPECT_EQ(edit->text(), "12.3 dBm");
  edit->TransferData(MwTransfer::Get);
  EXPECT_DOUBLE_EQ(level, 12.3);

  Type(edit, "");
  edit->TransferData(MwTransfer::Get);
  EXPECT_EQ(level, 0.0) << "nothing typed stores 0";

  // Nine digits typed into a field that shows them survive, not cut to single precision.
  double frequency = 0.0;
  auto* precise = Add("&Frequency", new MwDoubleEdit(&window, 1175, &frequency, "%.9f GHz", &hints));
  precise->TransferData(MwTransfer::Set);
  Type(precise, "7.123456789");
  precise->TransferData(MwTransfer::Get);
  EXPECT_DOUBLE_EQ(frequency, 7.123456789);
  EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

TEST_F(Controls, TextThatIsNoNumberIsRefusedAndTheFieldKeepsItsValue) {
  double level = 20.0;
  auto* edit = Add("T&x output level at A", new MwDoubleEdit(&window, 1006, &level, "%.1f dBm", &hints));
  Show();
  edit->TransferData(MwTransfer::Set);
  for (const char* text : {"abc", "12,5", "12 km"}) {
    messages.clear();
    Type(edit, text);
    EXPECT_EQ(edit->text(), "20.0 dBm") << text;
    ASSERT_EQ(messages.size(), 1) << text;
    EXPECT_TRUE(messages[0].contains("Tx output level at A")) << messages[0].toStdString();
    edit->TransferData(MwTransfer::Get);
    EXPECT_EQ(level, 20.0) << text;
  }
}

TEST_F(Controls, AFieldThatWasNotEditedKeepsItsFullPrecision) {
  double gain = 38.25;
  auto* edit = Add("&Gain", new MwDoubleEdit(&window, 1247, &gain, "%.1f dB", &hints));
  Show();
  edit->TransferData(MwTransfer::Set);
  edit->setFocus();
  other->setFocus();
  EXPECT_EQ(edit->text(), "38.2 dB");
  edit->TransferData(MwTransfer::Get);
  EXPECT_EQ(gain, 38.25);
}

TEST_F(Controls, WholeNumbersAreReadOnlyWhenTheyFitTheirField) {
  std::uint32_t count = 4000000000u;
  std::int32_t number = 1;
  auto* unsignedEdit = Add("&Count", new MwUnsignedIntEdit(&window, 1074, &count, "%u", &hints));
  auto* signedEdit = Add("&Table number", new MwIntEdit(&window, 1075, &number, "%d '", &hints));
  Show();
  unsignedEdit->TransferData(MwTransfer::Set);
  EXPECT_EQ(unsignedEdit->text(), "4000000000");
  signedEdit->TransferData(MwTransfer::Set);
  for (const char* text : {"-1", "12.5", "5000000000"}) {
    Type(unsignedEdit, text);
    EXPECT_EQ(unsignedEdit->text(), "4000000000") << text;
  }
  EXPECT_EQ(messages.size(), 3);
  Type(signedEdit, "-7 '");
  signedEdit->TransferData(MwTransfer::Get);
  EXPECT_EQ(number, -7);
}

TEST_F(Controls, CarrierToInterferenceMayBeInfinite) {
  double cir = 20.0;
  std::int32_t infinite = 0;
  auto* edit = Add("at C&IR", new MwCirEdit(&window, 1042, &cir, &infinite, "%.1f dB", &hints));
  Show();
  edit->TransferData(MwTransfer::Set);
  EXPECT_EQ(edit->text(), "20.0 dB");
  Type(edit, "inf");
  EXPECT_EQ(edit->text(), "Infinite");
  EXPECT_EQ(infinite, 0) << "only OK writes the flag";
  edit->TransferData(MwTransfer::Get);
  EXPECT_EQ(infinite, 1);
  EXPECT_EQ(cir, 20.0) << "the ratio has no meaning while infinite and is kept";

  Type(edit, "25");
  EXPECT_EQ(edit->text(), "25.0 dB");
  edit->TransferData(MwTransfer::Get);
  EXPECT_EQ(infinite, 0);
  EXPECT_EQ(cir, 25.0);

  edit->Restore();
  EXPECT_EQ(infinite, 0);
  EXPECT_EQ(cir, 20.0);
}

TEST_F(Controls, FailureRatesShowPerHour) {
  double rate = 0.0;
  auto* edit = Add("&Power supply", new MwInverseHoursEdit(&window, 1188, &rate, &hints));
  Show();
  edit->TransferData(MwTransfer::Set);
  EXPECT_EQ(edit->text(), "0.000e-00 1/h");
  Type(edit, "2.5e-6");
  EXPECT_EQ(edit->text(), "2.500e-06 1/h");
  edit->TransferData(MwTransfer::Get);
  EXPECT_DOUBLE_EQ(rate, 2.5e-6);
}

TEST_F(Controls, AFrequencyOutsideEveryBandIsWarnedAboutAndStored) {
  MwFrequency frequency;
  frequency.frequency = 8.0;
  auto* edit = Add("&Frequency", new MwBandFrequencyEdit(&window, 1175, &frequency, "%.4f GHz", &hints));
  Show();
  edit->TransferData(MwTransfer::Set);
  Type(edit, "7.5");
  EXPECT_TRUE(messages.isEmpty());
  edit->TransferData(MwTransfer::Get);
  EXPECT_EQ(frequency.frequency, 7.5);
  EXPECT_GT(frequency.bandFrequency, 7.0);
  EXPECT_LT(frequency.bandFrequency, 8.5);

  Type(edit, "95");
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith("Warning: ")) << messages[0].toStdString();
  edit->TransferData(MwTransfer::Get);
  EXPECT_EQ(frequency.frequency, 95.0);
  EXPECT_EQ(frequency.bandFrequency, 95.0);
}

TEST_F(Controls, ButtonsAreBoundToFlags) {
  std::int32_t horizontal = 1, vertical = 0, lakes = 0;
  auto* h = new MwRadioButton(&window, 1097, &horizontal, &hints);
  auto* v = new MwRadioButton(&window, 1096, &vertical, &hints);
  auto* box = new MwCheckBox(&window, 1417, &lakes, &hints);
  h->setText("&Horizontal");
  v->setText("&Vertical");
  box->setText("I&nland paths over many lakes");
  for (QWidget* w : {static_cast<QWidget*>(h), static_cast<QWidget*>(v), static_cast<QWidget*>(box)})
    grid->addWidget(w, grid->rowCount(), 1);
  Show();
  for (MwBound* b : MwControl::BoundControls(&window)) b->TransferData(MwTransfer::Set);
  EXPECT_TRUE(h->isChecked());
  // On the button's mark, as the user clicks it.
  QTest::mouseClick(v, Qt::LeftButton, {}, QPoint(6, v->height() / 2));
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
  for (MwBound* b : MwControl::BoundControls(&window)) b->TransferData(MwTransfer::Get);
  EXPECT_EQ(horizontal, 0);
  EXPECT_EQ(vertical, 1);
  EXPECT_EQ(lakes, 1);
}

TEST_F(Controls, TheHintOfTheFocusedControlIsInTheMainWindowsStatusBar) {
  QMainWindow main;
  main.statusBar()->setObjectName("32040");
  main.show();
  double level = 0;
  auto* edit = Add("Tx", new MwDoubleEdit(&window, 1006, &level, "%.1f dBm", &hints));
  auto* unknown = Add("Rx", new MwDoubleEdit(&window, 1041, &level, "%.1f dBm", &hints));
  Show();
  edit->setFocus();
  EXPECT_EQ(main.statusBar()->currentMessage(), "The transmitter output power in dBm from site A");
  unknown->setFocus();
  EXPECT_EQ(main.statusBar()->currentMessage(), "No help text");
  other->setFocus();
  EXPECT_EQ(main.statusBar()->currentMessage(), "");
}

class Boxes : public Controls {
 protected:
  void SetUp() override {
    Controls::SetUp();
    for (auto [type, capacity] : {std::pair{"MINI-LINK 8", "34"}, {"NERA 13", "155"}}) {
      auto* system = new MwSystem;
      system->typeName = type;
      system->capacity = capacity;
      system->branchingAttenuation = 3.0;
      list.Add(system);
    }
    auto* antenna = new MwAntenna;
    antenna->typeName = "MINI-LINK 8";  // another class with the same name
    list.Add(antenna);
    system.typeName = "OLD";
    system.capacity = "2";
    system.thresholdDegradationA = 1.5;
  }
  QStringList Entries(QComboBox* box) {
    QStringList entries;
    for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
    return entries;
  }
  MwEquipmentList list;
  MwSystem system;
};

TEST_F(Boxes, ChoosingATypeCopiesTheEquipmentAndAnUnknownNameRestores) {
  MwSystemBox box(&window, 1012, &system, &list, &hints);
  box.Update();
  EXPECT_EQ(Entries(&box), (QStringList{"OLD", "MINI-LINK 8", "NERA 13"}));
  EXPECT_EQ(box.currentText(), "OLD");

  box.setCurrentIndex(2);
  EXPECT_TRUE(box.GetEquipment());
  EXPECT_EQ(system.typeName, "NERA 13");
  EXPECT_EQ(system.capacity, "155");
  EXPECT_EQ(system.thresholdDegradationA, 1.5) << "per path values stay";

  system.configSpaceDiversity = 1;
  box.setEditText("NOT IN THE LIST");
  EXPECT_FALSE(box.GetEquipment());
  EXPECT_EQ(system.typeName, "OLD");
  EXPECT_EQ(system.capacity, "2");
  EXPECT_EQ(system.configSpaceDiversity, 0) << "every value as when the box was built";
}

TEST_F(Boxes, PutReplacesTheEntryOfTheSameNameAndDeleteRemovesIt) {
  MwSystemBox box(&window, 1012, &system, &list, &hints);
  system.typeName = "NERA 13";
  system.capacity = "622";
  box.setEditText("NERA 13");
  box.PutEquipment();
  box.Update();
  EXPECT_EQ(Entries(&box), (QStringList{"OLD", "MINI-LINK 8", "NERA 13"}));
  ASSERT_EQ(list.Count(), 3u);
  EXPECT_EQ(static_cast<MwSystem*>(list.GetMwo(2))->capacity, "622");

  box.setEditText("MINI-LINK 8");
  box.DeleteEquipment();
  ASSERT_EQ(list.Count(), 2u);
  EXPECT_NE(dynamic_cast<MwAntenna*>(list.GetMwo(0)), nullptr) << "the antenna of that name stays";
  box.setEditText("NOTHING");
  box.DeleteEquipment();
  EXPECT_EQ(list.Count(), 2u);
}

TEST_F(Controls, ASheetOpensOnThePageOfItsFocusControlWithTheTextSelected) {
  double first = 1.0, width = 3.0;
  MwPropertySheet sheet(nullptr, "Preferences", &hints, {}, 1363);
  auto* one = new MwPropertyPage(&sheet, 6201, "General", &hints);
  new MwDoubleEdit(one, 1100, &first, "%.1f", &hints);
  auto* two = new MwPropertyPage(&sheet, 6202, "Layout", &hints);
  auto* edit = new MwDoubleEdit(two, 1363, &width, "%.1f mm", &hints);
  sheet.AddPage(one);
  sheet.AddPage(two);
  sheet.show();
  EXPECT_EQ(sheet.CurrentPage(), one);
  QTest::qWait(2 * MwPropertySheet::kFocusDelay + 50);
  EXPECT_EQ(sheet.CurrentPage(), two);
  EXPECT_EQ(edit->text(), "3.0 mm");
  EXPECT_EQ(edit->selectedText(), "3.0 mm");
}

TEST_F(Controls, OkTransfersOnlyOpenedPagesAndStaysOpenOnARefusedNumber) {
  double first = 1.0, second = 2.0;
  MwPropertySheet sheet(nullptr, "Sheet", &hints);
  auto* one = new MwPropertyPage(&sheet, 6201, "One", &hints);
  auto* edit = new MwDoubleEdit(one, 1100, &first, "%.1f", &hints);
  auto* two = new MwPropertyPage(&sheet, 6202, "Two", &hints);
  new MwDoubleEdit(two, 1101, &second, "%.1f", &hints);
  sheet.AddPage(one);
  sheet.AddPage(two);
  sheet.show();
  edit->setText("abc");
  sheet.accept();
  EXPECT_TRUE(sheet.isVisible()) << "refused: the sheet stays open";
  EXPECT_EQ(messages.size(), 1);
  EXPECT_EQ(edit->text(), "1.0");
  edit->setText("5");
  QTest::mouseClick(sheet.findChild<QWidget*>("1"), Qt::LeftButton);
  EXPECT_FALSE(sheet.isVisible());
  EXPECT_EQ(first, 5.0);
  EXPECT_EQ(second, 2.0) << "a page never shown transfers nothing";
}

}  // namespace
