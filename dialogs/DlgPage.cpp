/*
 * Builds the labelled, field-bound controls of the dialogs library's pages. Each factory creates a
 * control tied to a field of the edited object and to the page's Module(), and Row, Group and Grid
 * place these controls. DlgFit and DlgLegTitle turn names into fixed-width captions through
 * MwFitText.
 */
#include "dialogs/DlgPage.h"

#include "controls/MwFormat.h"
#include "dialogs/DlgModule.h"

DlgPage::DlgPage(MwPropertySheet* sheet, int templateNumber, const QString& caption)
    : MwPropertyPage(sheet, templateNumber, caption, &DlgModule()) {}

QLabel* DlgPage::Row(QGridLayout* grid, int row, const QString& label, QWidget* control, int labelNumber,
                     int pair, int span) {
  // The label goes into the control's own parent, so a control inside a group box gets its label
  // in that box too; pair 1 puts label and control in columns 2 and 3.
  auto* caption = new QLabel(label, control->parentWidget());
  if (labelNumber) caption->setObjectName(QString::number(labelNumber));
  caption->setBuddy(control);
  grid->addWidget(caption, row, 2 * pair);
  grid->addWidget(control, row, 2 * pair + 1, 1, span);
  return caption;
}

QGroupBox* DlgPage::Group(int number, const QString& title) {
  auto* group = new QGroupBox(title, this);
  if (number) group->setObjectName(QString::number(number));
  return group;
}

QGridLayout* DlgPage::Grid(QWidget* parent) {
  auto* grid = new QGridLayout(parent);
  // Only column 1, the control column of the first pair, takes the spare width.
  grid->setColumnStretch(1, 1);
  return grid;
}

MwDoubleEdit* DlgPage::Double(QWidget* parent, int number, double* field, const char* format) {
  return new MwDoubleEdit(parent, number, field, format, Module());
}

MwTextEdit* DlgPage::Text(QWidget* parent, int number, std::string* field) {
  return new MwTextEdit(parent, number, field, Module());
}

MwCheckBox* DlgPage::Check(QWidget* parent, int number, const QString& label, std::int32_t* field) {
  auto* box = new MwCheckBox(parent, number, field, Module());
  box->setText(label);
  return box;
}

MwRadioButton* DlgPage::Radio(QWidget* parent, int number, const QString& label, std::int32_t* field) {
  auto* button = new MwRadioButton(parent, number, field, Module());
  button->setText(label);
  return button;
}

QString DlgFit(const std::string& name, int width, bool leftAligned) {
  return QString::fromStdString(MwFitText(name, width, leftAligned));
}

QString DlgLegTitle(const std::string& from, const std::string& to) {
  // The first name is fitted right-aligned and the second left-aligned, both to a width of 5.
  return DlgFit(from, 5, false) + " - " + DlgFit(to, 5);
}
