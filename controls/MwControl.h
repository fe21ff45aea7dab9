#pragma once
// What every bound control shares: the direction of a transfer, the module whose string table
// holds the controls' hints, the hint in the main window's status bar while a control has the
// focus, F1 on a control, and the messages that controls and sheets show.
#include <QMessageBox>
#include <QString>
#include <functional>
#include <string>

class QWidget;

enum class MwTransfer {
  Set,  // field -> control: when a dialog or page opens, and on request
  Get,  // control -> field: on OK, and on request
};

// The resources of a library: its string table.
class MwModule {
 public:
  virtual ~MwModule() = default;
  // The string with that number; empty when the table has none.
  virtual std::string String(int number) const = 0;
};

// A control bound to one model field.
class MwBound {
 public:
  virtual ~MwBound() = default;
  virtual void TransferData(MwTransfer direction) = 0;
};

namespace MwControl {

constexpr const char* kNoHelpText = "No help text";
constexpr int kStatusBar = 32040;

// Gives a control its number (its object name) and its hint: the module's string of that number
// ("No help text" when there is none), shown in the main window's status bar while the control
// has the focus and as its tool tip. F1 on the control opens the help topic of its number.
void Attach(QWidget* control, int number, const MwModule* module);
// The hint of a control number.
QString Hint(int number, const MwModule* module);
// The control of that number among the widget's descendants, or null.
QWidget* Find(const QWidget* parent, int number);

// Shows a message with its caption; tests replace how.
using MessageHandler =
    std::function<void(QWidget* parent, const QString& text, const QString& caption, QMessageBox::Icon icon)>;
void Message(QWidget* parent, const QString& text, const QString& caption,
             QMessageBox::Icon icon = QMessageBox::Information);
// Replaces the message box; an empty handler brings it back. Returns the previous handler.
MessageHandler SetMessageHandler(MessageHandler handler);

}  // namespace MwControl
