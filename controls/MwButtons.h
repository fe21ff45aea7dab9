#pragma once
// Check boxes and radio buttons bound to a 32-bit flag (checked: 1, not: 0), and the static text.
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <cstdint>

#include "controls/MwControl.h"

class MwCheckBox : public QCheckBox, public MwBound {
  Q_OBJECT

 public:
  MwCheckBox(QWidget* parent, int number, std::int32_t* dest, const MwModule* module);
  void TransferData(MwTransfer direction) override;

 private:
  std::int32_t* dest;
};

// A radio button of a group: its neighbours in the same parent widget are cleared when it is
// checked; a set transfer shows the field even when it leaves a group with none or more checked.
class MwRadioButton : public QRadioButton, public MwBound {
  Q_OBJECT

 public:
  MwRadioButton(QWidget* parent, int number, std::int32_t* dest, const MwModule* module);
  void TransferData(MwTransfer direction) override;

 private:
  std::int32_t* dest;
};

class MwStatic : public QLabel {
  Q_OBJECT

 public:
  static constexpr int kTextLimit = 255;
  MwStatic(QWidget* parent, int number, const QString& text, const MwModule* module);
};
