#include "app/MwErrorList.h"

#include "app/MwDocument.h"
#include "platform/MessageList.h"

MwErrorList::MwErrorList(MwDocument& document, const MessageList& messages)
    : MwView(document), messages(messages) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    const MwMessageTarget target = FindMessageTarget(Document().Project(), item->text().toStdString());
    if (target.path) emit openSheet(target);
  });
  Load();
}

void MwErrorList::Load() {
  clear();
  for (const std::string& text : messages.GetStrings()) addItem(QString::fromStdString(text));
  if (count() > 0) setCurrentRow(0);
}

void MwErrorList::VnUpdate() {
  Load();
  viewport()->update();
}

void MwErrorList::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  Load();
}
