#include "app/MwPrompts.h"

#include <QDialog>
#include <QFileDialog>

void MwPrompts::Message(QWidget* parent, const QString& text, const QString& caption,
                        QMessageBox::Icon icon) {
  QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
  box.exec();
}

bool MwPrompts::Question(QWidget* parent, const QString& text, const QString& caption) {
  return QMessageBox::question(parent, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool MwPrompts::OkCancel(QWidget* parent, const QString& text, const QString& caption) {
  return QMessageBox::question(parent, caption, text, QMessageBox::Ok | QMessageBox::Cancel) ==
         QMessageBox::Ok;
}

MwPrompts::Answer MwPrompts::YesNoCancel(QWidget* parent, const QString& text, const QString& caption) {
  switch (QMessageBox::question(parent, caption, text,
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    default:
      return Answer::Cancel;
  }
}

QString MwPrompts::OpenFileName(QWidget* parent, const QString& title, const QString& filter) {
  return QFileDialog::getOpenFileName(parent, title, {}, filter);
}

QString MwPrompts::SaveFileName(QWidget* parent, const QString& title, const QString& filter) {
  return QFileDialog::getSaveFileName(parent, title, {}, filter);
}

QString MwPrompts::Directory(QWidget* parent, const QString& title, const QString& start) {
  return QFileDialog::getExistingDirectory(parent, title, start);
}

int MwPrompts::Run(QDialog& dialog) { return dialog.exec(); }
