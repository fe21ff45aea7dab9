#include "app/MwPrompts.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace {

// Runs a message box wide enough for its caption: the window system cuts a caption that is
// wider than its window ("Brannick Eng...ndivo Calvex").
QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                const QString& text, QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, caption, text, buttons, parent);
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    QFont font = QApplication::font();
    font.setBold(true);
    // The caption, the window's icon and its three title buttons.
    const int width = QFontMetrics(font).horizontalAdvance(caption) + 120;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(),
                  0, 1, grid->columnCount());
  }
  return QMessageBox::StandardButton(box.exec());
}

}  // namespace

void MwPrompts::Message(QWidget* parent, const QString& text, const QString& caption,
                        QMessageBox::Icon icon) {
  ask(parent, icon, caption, text, QMessageBox::Ok);
}

bool MwPrompts::Question(QWidget* parent, const QString& text, const QString& caption) {
  return ask(parent, QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

bool MwPrompts::OkCancel(QWidget* parent, const QString& text, const QString& caption) {
  return ask(parent, QMessageBox::Question, caption, text, QMessageBox::Ok | QMessageBox::Cancel) ==
         QMessageBox::Ok;
}

MwPrompts::Answer MwPrompts::YesNoCancel(QWidget* parent, const QString& text, const QString& caption) {
  switch (ask(parent, QMessageBox::Question, caption, text,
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
