/*
 * Gives bound controls their number, hint and F1 help, and sends every message through one
 * replaceable handler. Attach names the control by its number, which is the name Find looks for.
 * It also installs a HintFilter that shows the hint in the main window's status bar while the
 * control has the focus.
 */
#include "controls/MwControl.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QStatusBar>
#include <QWidget>

#include "controls/MwHelp.h"

namespace {

MwControl::MessageHandler& handler() {
  // One handler serves the whole program; it stays empty until SetMessageHandler sets one.
  static MwControl::MessageHandler current;
  return current;
}

// The status bar of the main window: the one with the number 32040; without one, the hint is
// only the control's tool tip.
QStatusBar* statusBar() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!qobject_cast<QMainWindow*>(window)) continue;
    if (auto* bar = window->findChild<QStatusBar*>(QString::number(MwControl::kStatusBar))) return bar;
  }
  return nullptr;
}

class HintFilter : public QObject {
 public:
  // The filter's parent is the control, so the filter is deleted together with it.
  HintFilter(QWidget* control, int number, QString hint)
      : QObject(control), number(number), hint(std::move(hint)) {}

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::FocusIn:
        if (QStatusBar* bar = statusBar()) bar->showMessage(hint);
        break;
      case QEvent::FocusOut:
        // This clears whatever the bar shows, not only this control's hint.
        if (QStatusBar* bar = statusBar()) bar->clearMessage();
        break;
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
          MwHelp::Show(number);
          // Returning true consumes F1, so the control itself never receives the key.
          return true;
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  int number;
  QString hint;
};

}  // namespace

namespace MwControl {

QString Hint(int number, const MwModule* module) {
  const std::string text = module ? module->String(number) : std::string();
  // A null module and a missing string both give "No help text"; longer strings are cut to 255
  // characters.
  return text.empty() ? QString(kNoHelpText) : QString::fromStdString(text).left(255);
}

void Attach(QWidget* control, int number, const MwModule* module) {
  control->setObjectName(QString::number(number));
  const QString hint = Hint(number, module);
  // The hint is read once, here; later changes to the string table are not seen by this control.
  control->setToolTip(hint);
  control->installEventFilter(new HintFilter(control, number, hint));
}

QWidget* Find(const QWidget* parent, int number) {
  return parent->findChild<QWidget*>(QString::number(number));
}

void Message(QWidget* parent, const QString& text, const QString& caption, QMessageBox::Icon icon) {
  // With a handler installed, no message box appears at all.
  if (handler()) return handler()(parent, text, caption, icon);
  // exec blocks until the user presses OK.
  QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
  box.exec();
}

MessageHandler SetMessageHandler(MessageHandler next) {
  MessageHandler previous = std::move(handler());
  handler() = std::move(next);
  return previous;
}

}  // namespace MwControl
