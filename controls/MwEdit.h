#pragma once
// The bound edit controls. Each shows its field with a fixed format whose unit is part of the
// shown text, re-formats what the user typed when the focus leaves it, and writes the shown
// value back on a get transfer: a value is stored with the precision its format shows. A text
// that is no number is refused with a message naming the field, and the field's old text comes
// back. A field that the user has not edited since it was shown is left exactly as it was.
//
// The constructors refuse a null field with XMsg "dest_ is a NULL pointer".
#include <QLineEdit>
#include <cstdint>
#include <optional>
#include <string>

#include "controls/MwControl.h"

class MwFrequency;

class MwEdit : public QLineEdit, public MwBound {
  Q_OBJECT

 public:
  static constexpr int kTextLimit = 255;

  MwEdit(QWidget* parent, int number, const MwModule* module, int textLimit = kTextLimit);

  // Selects the whole text and gives the edit the focus.
  void SetFocus();
  // Re-formats the text. False when it is refused: the old text is back and the user was told.
  virtual bool Validate() { return true; }
  // The label that names the edit (its buddy), without the mnemonic; the control number when
  // there is none.
  QString FieldName() const;
  // Puts back the value the field had when the edit was built and shows it; edits of whole
  // numbers keep no such value.
  virtual void Restore() {}

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  // Tells the user that the text is no number and shows the last good text again.
  void Refuse(const QString& refusedText);
  // Shows the field's value (set transfer) or a re-formatted text.
  void ShowSet(const QString& text);
  void ShowGood(const QString& text);
  // Whether the text differs from what the last set transfer showed.
  bool Edited() const { return text() != lastSet; }

 private:
  QString lastSet;  // shown by the last set transfer
  QString good;     // the last text that was not refused
};

class MwTextEdit : public MwEdit {
  Q_OBJECT

 public:
  static constexpr int kTextLimit = 4096;

  MwTextEdit(QWidget* parent, int number, std::string* dest, const MwModule* module,
             int textLimit = kTextLimit);
  void TransferData(MwTransfer direction) override;
  void Restore() override;

 private:
  std::string* dest;
  std::string saved;
};

// A whole number, bound to a signed or unsigned 32-bit field.
template <class T>
class MwIntegerEdit : public MwEdit {
 public:
  MwIntegerEdit(QWidget* parent, int number, T* dest, const char* format, const MwModule* module,
                int textLimit = kTextLimit);
  void TransferData(MwTransfer direction) override;
  bool Validate() override;

 private:
  std::optional<T> parsed() const;
  T* dest;
  std::string format;
};

class MwIntEdit : public MwIntegerEdit<std::int32_t> {
 public:
  using MwIntegerEdit::MwIntegerEdit;
};

class MwUnsignedIntEdit : public MwIntegerEdit<std::uint32_t> {
 public:
  using MwIntegerEdit::MwIntegerEdit;
};

class MwDoubleEdit : public MwEdit {
  Q_OBJECT

 public:
  MwDoubleEdit(QWidget* parent, int number, double* dest, const char* format, const MwModule* module,
               int textLimit = kTextLimit);
  void TransferData(MwTransfer direction) override;
  bool Validate() override;
  void Restore() override;

 protected:
  virtual QString Format(double value) const;
  // The value of a text, none when it is no number.
  virtual std::optional<double> Parse(const QString& text) const;
  // After a number was re-formatted on leaving the edit.
  virtual void Reformatted(double) {}

  double* dest;
  double saved;
  std::string format;
  std::string unit;
};

// A carrier-to-interference ratio that may be infinite: "Infinite" while the flag is set. Typing
// any text with "inf" in it (any case) sets the flag; a number clears it. The flag reaches the
// model with the value, on a get transfer; while it is set the value stays as it was.
class MwCirEdit : public MwDoubleEdit {
  Q_OBJECT

 public:
  static constexpr const char* kInfinite = "Infinite";

  MwCirEdit(QWidget* parent, int number, double* dest, std::int32_t* infinite, const char* format,
            const MwModule* module, int textLimit = kTextLimit);
  void TransferData(MwTransfer direction) override;
  bool Validate() override;
  void Restore() override;
  bool Infinite() const { return infinite; }

 private:
  std::int32_t* flag;
  std::int32_t savedFlag;
  bool infinite = false;
};

// The r.f. channel of a frequency record. Leaving the edit works out the band frequency of the
// shown frequency and warns (caption "Warning") when no band holds it; a get transfer stores the
// frequency and its band frequency.
class MwBandFrequencyEdit : public MwDoubleEdit {
  Q_OBJECT

 public:
  MwBandFrequencyEdit(QWidget* parent, int number, MwFrequency* dest, const char* format,
                      const MwModule* module, int textLimit = kTextLimit);
  void TransferData(MwTransfer direction) override;

 protected:
  void Reformatted(double value) override;

 private:
  MwFrequency* record;
};

// A failure rate per hour: "%-5.3e 1/h", and "0.000e-00 1/h" for exactly 0.
class MwInverseHoursEdit : public MwDoubleEdit {
  Q_OBJECT

 public:
  static constexpr const char* kFormat = "%-5.3e 1/h";

  MwInverseHoursEdit(QWidget* parent, int number, double* dest, const MwModule* module,
                     int textLimit = kTextLimit);

 protected:
  QString Format(double value) const override;
};
