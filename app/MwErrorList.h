#pragma once
// The Messages view: the application's message list, the errors and warnings of the last
// calculation or import, one per line with an icon of its kind. It loads the list anew when it
// is created, when its list gains the focus and on the update notification, and selects the
// first message shown. A double click asks for the property sheet that the message concerns.
//
// For the thousand lines of a large project: a filter by kind and by text above the list, and
// the number of errors and warnings in the view's caption.
#include <QWidget>

#include "app/MwMessageTarget.h"
#include "app/MwView.h"

class MessageList;
class QComboBox;
class QLineEdit;
class QListWidget;

class MwErrorList : public QWidget, public MwView {
  Q_OBJECT

 public:
  enum class Kind { Error, Warning, Note };
  // The choices of the kind filter.
  enum Show { kAll, kErrors, kWarnings };

  MwErrorList(MwDocument& document, const MessageList& messages);

  int WindowId() const override { return kErrorList; }
  const char* Title() const override { return "Messages"; }
  // "Messages (2 errors, 1 warning) - [NET.MW]".
  QString Caption() const override;
  int AcceleratorTable() const override { return 0; }
  int Menu() const override { return 8201; }
  QWidget* Widget() override { return this; }
  void VnUpdate() override;
  void VnInvalid() override;
  // Empties the list, loads every message, applies the filter and selects the first shown.
  void Load();

  // A message's kind by its leading word: "ERROR", "WARNING" or "Warning"; others are notes.
  static Kind KindOf(const std::string& text);
  QListWidget& List() const { return *list; }
  QComboBox& KindFilter() const { return *kind; }
  QLineEdit& TextFilter() const { return *text; }
  int Count(Kind of) const;

 signals:
  // A double click on a message that names a path of the project.
  void openSheet(MwMessageTarget target);
  // The counts of the caption changed.
  void captionChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Hides the messages that the filter leaves out and selects the first shown.
  void filter();

  const MessageList& messages;
  QComboBox* kind;
  QLineEdit* text;
  QListWidget* list;
  int errors = 0;
  int warnings = 0;
};
