#include "dialogs/DlgCalculate.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel* control(int id, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::number(id));
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  return label;
}

}  // namespace

DlgCalculate::DlgCalculate(QWidget* parent, MessageList* errorList, MwProject* project, MwPath* path,
                           MwLink* link)
    : QDialog(parent), engine(std::make_unique<MwCalculation>(errorList, project, path, link, this)) {
  setWindowTitle("Calculation Status");
  setObjectName(QString::number(kTemplate));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  auto* status = new QGroupBox("Status", this);
  status->setObjectName("4307");
  auto* statusLayout = new QVBoxLayout(status);
  statusLayout->addWidget(control(kStatus, status));

  auto* object = new QGroupBox("Path / Link", this);
  object->setObjectName("4308");
  auto* objectLayout = new QVBoxLayout(object);
  objectLayout->addWidget(control(kObjectName, object));

  auto* statistics = new QGroupBox("Statistics", this);
  statistics->setObjectName("4306");
  auto* grid = new QGridLayout(statistics);
  const std::pair<const char*, int> counters[] = {
      {"Paths:", kPathNumber}, {"Links:", kLinkNumber}, {"Warnings:", kWarnings}, {"Errors:", kErrors}};
  int row = 0;
  for (const auto& [text, id] : counters) {
    grid->addWidget(new QLabel(text, statistics), row, 0);
    QLabel* value = control(id, statistics);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(value, row++, 1);
  }
  grid->setColumnStretch(0, 1);

  ok = new QPushButton("OK", this);
  ok->setObjectName(QString::number(kOk));
  ok->setDefault(true);
  ok->setVisible(false);
  ok->setEnabled(false);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status);
  layout->addWidget(object);
  layout->addWidget(statistics);
  layout->addLayout(buttons);
  // Wide enough for the longest step text, so that the dialog does not jump while it runs.
  setMinimumWidth(
      fontMetrics().horizontalAdvance("Calculating combined 4Rx frequency/space diversity improvment...") +
      60);
}

DlgCalculate::~DlgCalculate() = default;

void DlgCalculate::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (started) return;
  started = true;
  QTimer::singleShot(kStartDelay, this, &DlgCalculate::Calculate);
}

void DlgCalculate::Calculate() {
  if (finished) return;
  engine->Calculate();
  finished = true;
  ok->setVisible(true);
  ok->setEnabled(true);
  ok->setFocus();
  emit calculated();
}

void DlgCalculate::reject() {
  if (finished) QDialog::reject();
}

QLabel* DlgCalculate::label(int id) const { return findChild<QLabel*>(QString::number(id)); }

QString DlgCalculate::ControlText(int id) const {
  const QLabel* found = label(id);
  return found ? found->text() : QString();
}

void DlgCalculate::display(int id, const std::string& text) {
  QLabel* target = label(id);
  target->setText(QString::fromStdString(text));
  if (isVisible()) target->repaint();
}

void DlgCalculate::StatusText(const std::string& text) { display(kStatus, text); }
void DlgCalculate::ObjectName(const std::string& name) { display(kObjectName, name); }
void DlgCalculate::PathNumber(const std::string& number) { display(kPathNumber, number); }
void DlgCalculate::LinkNumber(const std::string& number) { display(kLinkNumber, number); }
void DlgCalculate::WarningCount(const std::string& count) { display(kWarnings, count); }
void DlgCalculate::ErrorCount(const std::string& count) { display(kErrors, count); }
