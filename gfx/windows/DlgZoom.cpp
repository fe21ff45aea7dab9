#include "gfx/windows/DlgZoom.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <cstdio>
#include <cstdlib>

#include "platform/CNumbers.h"

DlgZoom::DlgZoom(double zoom, QWidget* parent) : QDialog(parent), edit(new QLineEdit(this)) {
  setWindowTitle("Zoom");
  setObjectName(QString::number(kTemplate));
  edit->setObjectName(QString::number(kZoomEdit));
  char text[64];
  const CNumbers decimalPoint;
  std::snprintf(text, sizeof text, "%.0f %%", zoom * 100);
  edit->setText(text);
  edit->selectAll();
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QFormLayout(this);
  layout->addRow("&Zoom:", edit);
  layout->addRow(buttons);
}

double DlgZoom::ReadZoom(const std::string& text) {
  const CNumbers decimalPoint;
  return std::strtod(text.c_str(), nullptr) * 0.01;
}

double DlgZoom::Zoom() const { return ReadZoom(edit->text().toStdString()); }
