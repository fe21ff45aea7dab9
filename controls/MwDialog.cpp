/*
 * Builds the dialog and property-sheet bases, each with OK, Cancel and Help buttons. OK validates
 * every edit before anything is written, then runs get transfers over the bound controls found in
 * the widget tree. A sheet transfers only the pages that were opened. It asks all of them whether
 * they can apply before any applies, and on Cancel it restores equipment boxes. Pages are set up
 * on first show or selection, and the sheet can focus a given control after a delay.
 */
#include "controls/MwDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "controls/MwComboBox.h"
#include "controls/MwEdit.h"
#include "controls/MwHelp.h"

namespace {

void showHelp(const QString& helpFile, int topic) {
  // An empty help file leaves the current help file in place.
  if (!helpFile.isEmpty()) MwHelp::SetHelpFile(QUrl(helpFile));
  MwHelp::Show(topic);
}

QDialogButtonBox* buttons(QDialog* dialog) {
  auto* box =
      new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, dialog);
  // The buttons' object names are control numbers, so MwControl::Find reaches them like any other
  // control.
  box->button(QDialogButtonBox::Ok)->setObjectName("1");
  box->button(QDialogButtonBox::Cancel)->setObjectName("2");
  box->button(QDialogButtonBox::Help)->setObjectName("9");
  QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return box;
}

}  // namespace

namespace MwControl {

std::vector<MwBound*> BoundControls(const QWidget* parent) {
  std::vector<MwBound*> controls;
  // Equipment boxes are left out, so a transfer never writes a box's text into an object's type
  // name.
  for (QWidget* child : parent->findChildren<QWidget*>())
    if (auto* bound = dynamic_cast<MwBound*>(child); bound && !dynamic_cast<MwComboBox*>(child))
      controls.push_back(bound);
  return controls;
}

bool ValidateEdits(const QWidget* parent) {
  for (MwEdit* edit : parent->findChildren<MwEdit*>()) {
    // The loop stops at the first refused edit, so only one message appears and the edits after it
    // stay unchecked.
    if (!edit->Validate()) {
      edit->SetFocus();
      return false;
    }
  }
  return true;
}

void EnableWithLabel(QWidget* control, bool enabled) {
  control->setEnabled(enabled);
  // The search covers the whole window, since a label need not share the control's parent.
  for (QLabel* label : control->window()->findChildren<QLabel*>())
    if (label->buddy() == control) label->setEnabled(enabled);
}

}  // namespace MwControl

// --- MwDialog ------------------------------------------------------------------------------------------

MwDialog::MwDialog(QWidget* parent, int templateNumber, const MwModule* module, const QString& helpFile)
    : QDialog(parent),
      templateNumber(templateNumber),
      module(module),
      helpFile(helpFile),
      body(new QWidget(this)) {
  setObjectName(QString::number(templateNumber));
  auto* layout = new QVBoxLayout(this);
  // Stretch 1 gives the body all extra height; the buttons keep their size below it.
  layout->addWidget(body, 1);
  QDialogButtonBox* box = buttons(this);
  connect(box, &QDialogButtonBox::helpRequested, this,
          [this] { showHelp(this->helpFile, this->templateNumber); });
  layout->addWidget(box);
}

void MwDialog::TransferData(MwTransfer direction) {
  for (MwBound* control : MwControl::BoundControls(this)) control->TransferData(direction);
}

void MwDialog::accept() {
  // Validation comes first, so a refused edit keeps the dialog open with nothing written. It also
  // re-formats each text, so the get transfer reads the values as shown.
  if (!MwControl::ValidateEdits(this)) return;
  TransferData(MwTransfer::Get);
  QDialog::accept();
}

// --- MwPropertyPage ------------------------------------------------------------------------------------

MwPropertyPage::MwPropertyPage(MwPropertySheet* sheet, int templateNumber, const QString& caption,
                               const MwModule* module)
    : QWidget(nullptr), sheet(sheet), templateNumber(templateNumber), caption(caption), module(module) {
  // "page" followed by a number never equals a control's plain-number name, so Find never returns
  // a page.
  setObjectName(QString("page%1").arg(templateNumber));
}

void MwPropertyPage::Open() {
  if (opened) return;
  // The flag is set before SetupWindow, so a show event raised inside SetupWindow does not set the
  // page up a second time.
  opened = true;
  SetupWindow();
}

void MwPropertyPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Open();
}

void MwPropertyPage::TransferData(MwTransfer direction) {
  for (MwBound* control : MwControl::BoundControls(this)) control->TransferData(direction);
}

// --- MwPropertySheet -----------------------------------------------------------------------------------

MwPropertySheet::MwPropertySheet(QWidget* parent, const QString& title, const MwModule* module,
                                 const QString& helpFile, int focusControl)
    : QDialog(parent),
      module(module),
      helpFile(helpFile),
      focusControl(focusControl),
      tabs(new QTabWidget(this)) {
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs, 1);
  QDialogButtonBox* box = buttons(this);
  connect(box, &QDialogButtonBox::helpRequested, this, [this] {
    // Help opens the topic of the page on top; with no page, nothing opens.
    if (MwPropertyPage* page = CurrentPage()) showHelp(this->helpFile, page->TemplateNumber());
  });
  layout->addWidget(box);
}

void MwPropertySheet::AddPage(MwPropertyPage* page) {
  pages.push_back(page);
  // Page order is tab order, and also the order in which accept and the focus search go through
  // the pages.
  tabs->addTab(page, page->Caption());
}

MwPropertyPage* MwPropertySheet::CurrentPage() const {
  return qobject_cast<MwPropertyPage*>(tabs->currentWidget());
}

void MwPropertySheet::SelectPage(MwPropertyPage* page) {
  tabs->setCurrentWidget(page);
  // Open is called directly because the sheet may still be hidden, and a hidden page gets no show
  // event.
  page->Open();
}

void MwPropertySheet::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only the first show sizes the sheet, so a sheet shown again keeps the size the user gave it.
  if (shownOnce) return;
  shownOnce = true;
  // Every tab readable without scrolling the tab bar.
  const int width = tabs->tabBar()->sizeHint().width() +
                    2 * tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                    layout()->contentsMargins().left() + layout()->contentsMargins().right() + 8;
  // The sheet only grows; a window already wider is kept as it is.
  if (this->width() < width) resize(width, height());
  // The timer has the sheet as its context, so it is dropped if the sheet is gone before it fires.
  if (focusControl != 0) QTimer::singleShot(kFocusDelay, this, &MwPropertySheet::focusControlNow);
}

void MwPropertySheet::focusControlNow() {
  // The first page in order that holds the control wins; when no page holds it, the focus stays
  // where Qt put it.
  for (MwPropertyPage* page : pages) {
    QWidget* control = MwControl::Find(page, focusControl);
    if (!control) continue;
    SelectPage(page);
    if (auto* edit = qobject_cast<MwEdit*>(control))
      edit->SetFocus();
    else
      control->setFocus(Qt::OtherFocusReason);
    return;
  }
}

void MwPropertySheet::accept() {
  for (MwPropertyPage* page : pages) {
    if (!page->Opened()) continue;
    // The page with a refused edit is brought to the front and OK stops; pages after it are not
    // validated.
    if (!MwControl::ValidateEdits(page)) {
      SelectPage(page);
      return;
    }
  }
  // Every opened page answers before any page applies, so one refusal leaves the model untouched.
  for (MwPropertyPage* page : pages)
    if (page->Opened() && !page->CanApply()) return;
  for (MwPropertyPage* page : pages)
    if (page->Opened()) page->Apply();
  QDialog::accept();
}

void MwPropertySheet::reject() {
  // Only boxes that took another equipment's data are restored, because GetEquipment wrote that
  // data straight into the model object. Edits write only on OK and need nothing here.
  for (MwPropertyPage* page : pages)
    for (MwComboBox* box : page->findChildren<MwComboBox*>())
      if (box->Chosen()) box->Restore();
  QDialog::reject();
}
