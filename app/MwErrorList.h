#pragma once
// The Messages view: the application's message list, the errors and warnings of the last
// calculation or import, one per line. It loads the list anew when it is created, when it gains
// the focus and on the update notification, and selects the first message. A double click asks
// for the property sheet that the message concerns.
#include <QListWidget>

#include "app/MwMessageTarget.h"
#include "app/MwView.h"

class MessageList;

class MwErrorList : public QListWidget, public MwView {
  Q_OBJECT

 public:
  MwErrorList(MwDocument& document, const MessageList& messages);

  int WindowId() const override { return kErrorList; }
  const char* Title() const override { return "Messages"; }
  int AcceleratorTable() const override { return 0; }
  int Menu() const override { return 8201; }
  QWidget* Widget() override { return this; }
  void VnUpdate() override;
  void VnInvalid() override { viewport()->update(); }
  // Empties the list, loads every message and selects the first.
  void Load();

 signals:
  // A double click on a message that names a path of the project.
  void openSheet(MwMessageTarget target);

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  const MessageList& messages;
};
