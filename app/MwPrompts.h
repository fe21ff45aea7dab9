#pragma once
// The questions and messages that the application puts to the user, and the file dialogs: one
// place, so that the tests of the application can answer them.
#include <QMessageBox>
#include <QString>

class QDialog;
class QWidget;

class MwPrompts {
 public:
  enum class Answer { Yes, No, Cancel };

  virtual ~MwPrompts() = default;
  virtual void Message(QWidget* parent, const QString& text, const QString& caption,
                       QMessageBox::Icon icon = QMessageBox::Information);
  // Yes or No.
  virtual bool Question(QWidget* parent, const QString& text, const QString& caption);
  // OK or Cancel, with the question icon.
  virtual bool OkCancel(QWidget* parent, const QString& text, const QString& caption);
  // Yes, No or Cancel.
  virtual Answer YesNoCancel(QWidget* parent, const QString& text, const QString& caption);
  // Empty when cancelled. filter: "Radio Link Files (*.mw)".
  virtual QString OpenFileName(QWidget* parent, const QString& title, const QString& filter);
  virtual QString SaveFileName(QWidget* parent, const QString& title, const QString& filter);
  // start: the folder the dialog opens in; empty for the current one.
  virtual QString Directory(QWidget* parent, const QString& title, const QString& start = QString());
  // Runs a modal dialog; its result code.
  virtual int Run(QDialog& dialog);
};
