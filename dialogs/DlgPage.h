#pragma once
// The pages of the dialogs library: a property page whose controls take their hints from the
// library's string table, with the helpers that lay out labelled controls in grids.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <cstdint>
#include <string>

#include "controls/MwButtons.h"
#include "controls/MwComboBox.h"
#include "controls/MwDialog.h"
#include "controls/MwEdit.h"

class DlgPage : public MwPropertyPage {
  Q_OBJECT

 public:
  DlgPage(MwPropertySheet* sheet, int templateNumber, const QString& caption);

 protected:
  // A label (with its number when it has one) in column 2 * pair of the grid's row and the
  // control beside it; the label names the control and gives it its mnemonic.
  QLabel* Row(QGridLayout* grid, int row, const QString& label, QWidget* control, int labelNumber = 0,
              int pair = 0, int span = 1);
  QGroupBox* Group(int number, const QString& title);
  // A grid for the page itself or a group box.
  static QGridLayout* Grid(QWidget* parent);

  MwDoubleEdit* Double(QWidget* parent, int number, double* field, const char* format);
  MwTextEdit* Text(QWidget* parent, int number, std::string* field);
  MwCheckBox* Check(QWidget* parent, int number, const QString& label, std::int32_t* field);
  MwRadioButton* Radio(QWidget* parent, int number, const QString& label, std::int32_t* field);
};

// printf's "%-10.10s" and friends for the titles of groups.
QString DlgFit(const std::string& name, int width, bool leftAligned = true);
// "%5.5s - %-5.5s": the two ends of a leg.
QString DlgLegTitle(const std::string& from, const std::string& to);
