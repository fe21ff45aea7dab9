#include "controls/MwMultiLineEdit.h"

#include "platform/XMsg.h"

MwMultiLineEdit::MwMultiLineEdit(QWidget* parent, int number, std::string* dest, const MwModule* module)
    : QPlainTextEdit(parent), dest(dest) {
  if (!dest) throw XMsg("dest_ is a NULL pointer");
  MwControl::Attach(this, number, module);
  // Tab moves to the next control, as in the other fields of a sheet.
  setTabChangesFocus(true);
}

void MwMultiLineEdit::TransferData(MwTransfer direction) {
  if (direction == MwTransfer::Set) {
    lastSet = QString::fromStdString(*dest);
    setPlainText(lastSet);
  } else if (toPlainText() != lastSet) {
    *dest = toPlainText().toStdString();
  }
}
