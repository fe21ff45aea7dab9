#pragma once
// A text of several lines bound to a string, such as the project's history notes. It keeps the
// text as typed; a get transfer writes it only when it was edited since it was shown.
#include <QPlainTextEdit>
#include <string>

#include "controls/MwControl.h"

class MwMultiLineEdit : public QPlainTextEdit, public MwBound {
  Q_OBJECT

 public:
  // Refuses a null field with XMsg "dest_ is a NULL pointer".
  MwMultiLineEdit(QWidget* parent, int number, std::string* dest, const MwModule* module);
  void TransferData(MwTransfer direction) override;

 private:
  std::string* dest;
  QString lastSet;
};
