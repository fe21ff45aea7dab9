#include "app/MwErrorList.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QVBoxLayout>

#include "app/MwDocument.h"
#include "platform/MessageList.h"

namespace {

constexpr int kKindRole = Qt::UserRole;

QString counted(int n, const char* what) {
  return QString("%1 %2%3").arg(n).arg(what).arg(n == 1 ? "" : "s");
}

}  // namespace

MwErrorList::MwErrorList(MwDocument& document, const MessageList& messages)
    : MwView(document),
      messages(messages),
      kind(new QComboBox(this)),
      text(new QLineEdit(this)),
      list(new QListWidget(this)) {
  kind->addItems({"All messages", "Errors", "Warnings"});
  kind->setToolTip("Shows the messages of one kind");
  text->setPlaceholderText("Filter");
  text->setToolTip("Shows the messages that contain this text");
  text->setClearButtonEnabled(true);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);
  list->installEventFilter(this);
  setFocusProxy(list);

  auto* bar = new QHBoxLayout;
  bar->addWidget(kind);
  bar->addWidget(text, 1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addLayout(bar);
  layout->addWidget(list, 1);

  connect(kind, &QComboBox::currentIndexChanged, this, &MwErrorList::filter);
  connect(text, &QLineEdit::textChanged, this, &MwErrorList::filter);
  connect(list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    const MwMessageTarget target = FindMessageTarget(Document().Project(), item->text().toStdString());
    if (target.path) emit openSheet(target);
  });
  Load();
}

MwErrorList::Kind MwErrorList::KindOf(const std::string& text) {
  if (text.starts_with("ERROR")) return Kind::Error;
  if (text.starts_with("WARNING") || text.starts_with("Warning")) return Kind::Warning;
  return Kind::Note;
}

int MwErrorList::Count(Kind of) const {
  switch (of) {
    case Kind::Error:
      return errors;
    case Kind::Warning:
      return warnings;
    case Kind::Note:
      return list->count() - errors - warnings;
  }
  return 0;
}

QString MwErrorList::Caption() const {
  return QString("%1 (%2, %3) - [%4]")
      .arg(Title(), counted(errors, "error"), counted(warnings, "warning"), Document().Title());
}

void MwErrorList::Load() {
  const int errorsBefore = errors;
  const int warningsBefore = warnings;
  list->clear();
  errors = warnings = 0;
  const QIcon icons[] = {style()->standardIcon(QStyle::SP_MessageBoxCritical),
                         style()->standardIcon(QStyle::SP_MessageBoxWarning),
                         style()->standardIcon(QStyle::SP_MessageBoxInformation)};
  for (const std::string& message : messages.GetStrings()) {
    const Kind of = KindOf(message);
    errors += of == Kind::Error;
    warnings += of == Kind::Warning;
    auto* item = new QListWidgetItem(icons[int(of)], QString::fromStdString(message), list);
    item->setData(kKindRole, int(of));
  }
  filter();
  if (errors != errorsBefore || warnings != warningsBefore) emit captionChanged();
}

void MwErrorList::filter() {
  const int shown = kind->currentIndex();
  const QString part = text->text();
  QListWidgetItem* first = nullptr;
  for (int i = 0; i < list->count(); ++i) {
    QListWidgetItem* item = list->item(i);
    const auto of = Kind(item->data(kKindRole).toInt());
    const bool kindShown = shown == kAll || (shown == kErrors && of == Kind::Error) ||
                           (shown == kWarnings && of == Kind::Warning);
    const bool hidden = !kindShown || (!part.isEmpty() && !item->text().contains(part, Qt::CaseInsensitive));
    item->setHidden(hidden);
    if (!hidden && !first) first = item;
  }
  list->setCurrentItem(first);
}

void MwErrorList::VnUpdate() {
  Load();
  list->viewport()->update();
}

void MwErrorList::VnInvalid() { list->viewport()->update(); }

bool MwErrorList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list && event->type() == QEvent::FocusIn) Load();
  return QWidget::eventFilter(watched, event);
}
