/*
 * Binds check boxes and radio buttons to a 32-bit flag, and gives each of them and the static text
 * a number and a hint through MwControl::Attach. A set transfer shows the flag and a get transfer
 * writes it back.
 */
#include "controls/MwButtons.h"

#include "platform/XMsg.h"

namespace {

std::int32_t* checked(std::int32_t* dest) {
  // A null flag throws XMsg from the constructor's initializer, before the control is attached.
  if (!dest) throw XMsg("dest_ is a NULL pointer");
  return dest;
}

}  // namespace

MwCheckBox::MwCheckBox(QWidget* parent, int number, std::int32_t* dest, const MwModule* module)
    : QCheckBox(parent), dest(checked(dest)) {
  MwControl::Attach(this, number, module);
}

void MwCheckBox::TransferData(MwTransfer direction) {
  // Any nonzero flag checks the box: a stored 5 shows as checked, and the next get transfer writes
  // 1.
  if (direction == MwTransfer::Set)
    setChecked(*dest != 0);
  else
    *dest = isChecked() ? 1 : 0;
}

MwRadioButton::MwRadioButton(QWidget* parent, int number, std::int32_t* dest, const MwModule* module)
    : QRadioButton(parent), dest(checked(dest)) {
  MwControl::Attach(this, number, module);
}

void MwRadioButton::TransferData(MwTransfer direction) {
  if (direction == MwTransfer::Set) {
    // A checked radio button of a group cannot be cleared while it is exclusive.
    setAutoExclusive(false);
    setChecked(*dest != 0);
    // Turning exclusivity back on leaves the neighbours as they are, so each button keeps showing
    // its own flag.
    setAutoExclusive(true);
  } else {
    *dest = isChecked() ? 1 : 0;
  }
}

// Texts longer than kTextLimit (255) characters are cut to that length.
MwStatic::MwStatic(QWidget* parent, int number, const QString& text, const MwModule* module)
    : QLabel(text.left(kTextLimit), parent) {
  MwControl::Attach(this, number, module);
}
