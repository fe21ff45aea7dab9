/*
 * Implements line edits bound to a text, an integer, a double, a ratio that may be infinite, a
 * frequency with its band, and a rate per hour. Each edit checks its text when it loses the focus
 * and on OK. Good text is shown re-formatted; bad text goes back to the last good text with a
 * warning. A set transfer shows the field, and a get transfer writes the field only when Edited()
 * holds and the text parses. Edits that keep a copy of their field from construction can Restore
 * it.
 */
#include "controls/MwEdit.h"

#include <QFocusEvent>
#include <QLabel>
#include <limits>

#include "controls/MwFormat.h"
#include "formulas/FBandFrequency.h"
#include "objects/MwSystem.h"
#include "platform/XMsg.h"

namespace {

template <class T>
T* checked(T* dest) {
  if (!dest) throw XMsg("dest_ is a NULL pointer");
  return dest;
}

}  // namespace

// --- MwEdit ------------------------------------------------------------------------------------------

MwEdit::MwEdit(QWidget* parent, int number, const MwModule* module, int textLimit) : QLineEdit(parent) {
  MwControl::Attach(this, number, module);
  setMaxLength(textLimit);
}

void MwEdit::SetFocus() {
  setFocus(Qt::OtherFocusReason);
  // Selecting the whole text lets the user type over the value at once.
  selectAll();
}

// Uses the text of the label whose buddy is this edit, with '&' removed and trimmed, so
// "&Frequency:" gives "Frequency:". Without such a label the name is "field" and the number, e.g.
// "field 1204".
QString MwEdit::FieldName() const {
  if (parentWidget())
    for (const QLabel* label : window()->findChildren<QLabel*>())
      if (label->buddy() == this) return label->text().remove('&').trimmed();
  return QString("field %1").arg(objectName());
}

void MwEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A context menu or a message box of the edit itself is no leaving.
  if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) Validate();
}

void MwEdit::Refuse(const QString& refusedText) {
  // The last good text comes back before the message opens. For example, "12a" in the Frequency
  // edit gives: "12a" is not a number. The field "Frequency:" keeps its value.
  setText(good);
  MwControl::Message(this,
                     QString("\"%1\" is not a number. The field \"%2\" keeps its value.")
                         .arg(refusedText.trimmed(), FieldName()),
                     "Sendivo message", QMessageBox::Warning);
}

// A long text shows its beginning.
void MwEdit::ShowSet(const QString& text) {
  setText(text);
  setCursorPosition(0);
  // A set transfer records the text it showed both as the last set text and as the last good text;
  // ShowGood below moves only the good one.
  lastSet = good = text;
}

void MwEdit::ShowGood(const QString& text) {
  setText(text);
  setCursorPosition(0);
  good = text;
}

// --- MwTextEdit ------------------------------------------------------------------------------------

MwTextEdit::MwTextEdit(QWidget* parent, int number, std::string* dest, const MwModule* module, int textLimit)
    : MwEdit(parent, number, module, textLimit), dest(checked(dest)), saved(*dest) {
  // Room for a description of the equipment.
  setMinimumWidth(fontMetrics().averageCharWidth() * 30);
}

void MwTextEdit::TransferData(MwTransfer direction) {
  if (direction == MwTransfer::Set)
    ShowSet(QString::fromStdString(*dest));
  else if (Edited())
    *dest = text().toStdString();
}

void MwTextEdit::Restore() {
  *dest = saved;
  // The saved copy dates from construction, so Restore undoes every get transfer made since the
  // edit was built.
  TransferData(MwTransfer::Set);
}

// --- MwIntegerEdit ---------------------------------------------------------------------------------

template <class T>
MwIntegerEdit<T>::MwIntegerEdit(QWidget* parent, int number, T* dest, const char* format,
                                const MwModule* module, int textLimit)
    : MwEdit(parent, number, module, textLimit), dest(checked(dest)), format(format) {}

template <class T>
std::optional<T> MwIntegerEdit<T>::parsed() const {
  const auto value = MwParseInteger(text().toStdString(), MwFormatUnit(format.c_str()));
  // A value outside T's range is treated like text that is no number, so Validate refuses it and a
  // get transfer leaves the field alone.
  if (!value || *value < std::numeric_limits<T>::min() || *value > std::numeric_limits<T>::max())
    return std::nullopt;
  return static_cast<T>(*value);
}

template <class T>
void MwIntegerEdit<T>::TransferData(MwTransfer direction) {
  if (direction == MwTransfer::Set) {
    ShowSet(QString::fromStdString(MwFormatInteger(format.c_str(), *dest)));
  } else if (Edited()) {
    // Text that does not parse writes nothing; the field keeps its value.
    if (const auto value = parsed()) *dest = *value;
  }
}

template <class T>
bool MwIntegerEdit<T>::Validate() {
  const auto value = parsed();
  if (!value) {
    Refuse(text());
    return false;
  }
  // The accepted value is shown in the edit's format, which is the text a later get transfer
  // reads.
  ShowGood(QString::fromStdString(MwFormatInteger(format.c_str(), *value)));
  return true;
}

// Only these two integer types have their members compiled.
template class MwIntegerEdit<std::int32_t>;
template class MwIntegerEdit<std::uint32_t>;

// --- MwDoubleEdit ----------------------------------------------------------------------------------

MwDoubleEdit::MwDoubleEdit(QWidget* parent, int number, double* dest, const char* format,
                           const MwModule* module, int textLimit)
    : MwEdit(parent, number, module, textLimit),
      dest(checked(dest)),
      saved(*dest),
      format(format),
      unit(MwFormatUnit(format)) {}

QString MwDoubleEdit::Format(double value) const {
  return QString::fromStdString(MwFormatDouble(format.c_str(), value));
}

std::optional<double> MwDoubleEdit::Parse(const QString& text) const {
  return MwParseDouble(text.toStdString(), unit);
}

void MwDoubleEdit::TransferData(MwTransfer direction) {
  if (direction == MwTransfer::Set) {
    ShowSet(Format(*dest));
  } else if (Edited()) {
    if (const auto value = Parse(text())) *dest = *value;
  }
}

// The shown text is what a get transfer reads, so the value keeps the precision of the format.
bool MwDoubleEdit::Validate() {
  const auto value = Parse(text());
  if (!value) {
    Refuse(text());
    return false;
  }
  const QString shown = Format(*value);
  // changed must be taken before ShowGood, which makes the text equal to shown.
  const bool changed = shown != text();
  ShowGood(shown);
  // Reformatted gets the value read back from the shown text: with a two-decimal format, 3.14159
  // becomes 3.14. If that text cannot be read back, the parsed value is passed instead.
  if (changed || Edited()) Reformatted(Parse(shown).value_or(*value));
  return true;
}

void MwDoubleEdit::Restore() {
  *dest = saved;
  TransferData(MwTransfer::Set);
}

// --- MwCirEdit ---------------------------------------------------------------------------------------

MwCirEdit::MwCirEdit(QWidget* parent, int number, double* dest, std::int32_t* infinite, const char* format,
                     const MwModule* module, int textLimit)
    : MwDoubleEdit(parent, number, dest, format, module, textLimit),
      flag(checked(infinite)),
      savedFlag(*infinite) {}

void MwCirEdit::TransferData(MwTransfer direction) {
  if (direction == MwTransfer::Set) {
    // Any nonzero flag means infinite.
    infinite = *flag != 0;
    ShowSet(infinite ? QString(kInfinite) : Format(*dest));
  } else if (Edited()) {
    *flag = infinite ? 1 : 0;
    // "Infinite" is no number: the ratio keeps its last value while the flag is set.
    if (!infinite)
      if (const auto value = Parse(text())) *dest = *value;
  }
}

bool MwCirEdit::Validate() {
  // Any text holding INF in any case, such as "inf" or "Infinity", counts as the infinite value.
  if (text().toUpper().contains("INF")) {
    infinite = true;
    ShowGood(kInfinite);
    return true;
  }
  const bool wasInfinite = infinite;
  // The flag is cleared for the number check and put back if the number is refused. Refuse brings
  // back the last good text, which may be the infinite text, so the flag must match it.
  infinite = false;
  if (MwDoubleEdit::Validate()) return true;
  infinite = wasInfinite;
  return false;
}

void MwCirEdit::Restore() {
  *flag = savedFlag;
  // The base Restore runs a set transfer that reads the flag, so the flag has to be restored
  // first.
  MwDoubleEdit::Restore();
}

// --- MwBandFrequencyEdit -----------------------------------------------------------------------------

MwBandFrequencyEdit::MwBandFrequencyEdit(QWidget* parent, int number, MwFrequency* dest, const char* format,
                                         const MwModule* module, int textLimit)
    : MwDoubleEdit(parent, number, &checked(dest)->frequency, format, module, textLimit), record(dest) {}

void MwBandFrequencyEdit::Reformatted(double value) {
  try {
    // This only checks whether a band holds the value, and the result is dropped. A failure shows
    // its reason as a warning and leaves the text as it is.
    FBandFrequency(value, nullptr).Calculate();
  } catch (const FFormula::FXBase& error) {
    MwControl::Message(this, QString::fromStdString(error.why()), "Warning", QMessageBox::Warning);
  }
}

void MwBandFrequencyEdit::TransferData(MwTransfer direction) {
  // The band is recalculated only on a get transfer of edited text, the one case in which the base
  // transfer may have written the frequency.
  const bool edited = Edited();
  MwDoubleEdit::TransferData(direction);
  if (direction == MwTransfer::Get && edited) {
    // When no band holds the frequency, the frequency stands for its band (the warning has been
    // shown on leaving the edit).
    try {
      record->bandFrequency = FBandFrequency(record->frequency, nullptr).Calculate();
    } catch (const FFormula::FXBase&) {
      // A frequency outside every band is stored as its own band frequency.
      record->bandFrequency = record->frequency;
    }
  }
}

// --- MwInverseHoursEdit --------------------------------------------------------------------------------

MwInverseHoursEdit::MwInverseHoursEdit(QWidget* parent, int number, double* dest, const MwModule* module,
                                       int textLimit)
    : MwDoubleEdit(parent, number, dest, kFormat, module, textLimit) {}

QString MwInverseHoursEdit::Format(double value) const {
  // Zero shows this fixed text instead of what the format makes of it; every other value goes
  // through the format.
  if (value == 0.0) return "0.000e-00 1/h";
  return MwDoubleEdit::Format(value);
}
