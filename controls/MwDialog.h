#pragma once
// The dialog bases: a modal dialog and a tabbed property sheet of pages, each with a Help button
// that opens the help topic of its template number. OK first reads every bound edit, check box
// and radio button into the model (equipment boxes take no part) and then closes; an edit whose
// text is no number keeps the dialog open on that edit.
#include <QDialog>
#include <QString>
#include <vector>

#include "controls/MwControl.h"

class QDialogButtonBox;
class QTabWidget;
class QVBoxLayout;
class MwPropertySheet;

namespace MwControl {
// Every bound edit, check box and radio button among the widget's descendants.
std::vector<MwBound*> BoundControls(const QWidget* parent);
// Re-formats every edit; false, with the focus on the first refused edit, when one is refused.
bool ValidateEdits(const QWidget* parent);
// Enables or disables a control together with the label that names it.
void EnableWithLabel(QWidget* control, bool enabled);
}  // namespace MwControl

class MwDialog : public QDialog {
  Q_OBJECT

 public:
  // An empty help file keeps the program's help.
  MwDialog(QWidget* parent, int templateNumber, const MwModule* module, const QString& helpFile = {});

  int TemplateNumber() const { return templateNumber; }
  const MwModule* Module() const { return module; }
  // The dialog's own controls go in here.
  QWidget* Body() const { return body; }
  void TransferData(MwTransfer direction);
  void accept() override;

 private:
  int templateNumber;
  const MwModule* module;
  QString helpFile;
  QWidget* body;
};

class MwPropertyPage : public QWidget {
  Q_OBJECT

 public:
  MwPropertyPage(MwPropertySheet* sheet, int templateNumber, const QString& caption, const MwModule* module);

  int TemplateNumber() const { return templateNumber; }
  const QString& Caption() const { return caption; }
  const MwModule* Module() const { return module; }
  MwPropertySheet* Sheet() const { return sheet; }
  // Whether the page has been shown: only such a page transfers on OK.
  bool Opened() const { return opened; }
  // Shows the page's window the first time: SetupWindow, once.
  void Open();

  // Transfers every bound edit, check box and radio button of the page.
  virtual void TransferData(MwTransfer direction);
  // OK: a get transfer, then the page's own step.
  virtual void Apply() { TransferData(MwTransfer::Get); }
  // OK asks every opened page before any page applies: a page that refuses has told the user
  // why and put the focus where the fault is; the sheet stays open and stores nothing.
  virtual bool CanApply() { return true; }

 protected:
  // When the page is first shown: a set transfer; pages add their enabling.
  virtual void SetupWindow() { TransferData(MwTransfer::Set); }
  void showEvent(QShowEvent* event) override;

 private:
  MwPropertySheet* sheet;
  int templateNumber;
  QString caption;
  const MwModule* module;
  bool opened = false;
};

class MwPropertySheet : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kFocusDelay = 50;  // ms

  // With a focus control number other than 0, the sheet opens on the first page that holds that
  // control and gives it the focus (an edit with its text selected), 50 ms after it is shown.
  MwPropertySheet(QWidget* parent, const QString& title, const MwModule* module, const QString& helpFile = {},
                  int focusControl = 0);

  void AddPage(MwPropertyPage* page);
  const std::vector<MwPropertyPage*>& Pages() const { return pages; }
  MwPropertyPage* CurrentPage() const;
  void SelectPage(MwPropertyPage* page);
  QTabWidget* Tabs() const { return tabs; }
  const MwModule* Module() const { return module; }

  // Every opened page validates its edits and is asked whether it can apply; then each applies
  // (get transfer and its own step).
  void accept() override;
  // Cancel transfers nothing; equipment chosen in a box goes back to what it was.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void focusControlNow();

  const MwModule* module;
  QString helpFile;
  int focusControl;
  bool shownOnce = false;
  QTabWidget* tabs;
  std::vector<MwPropertyPage*> pages;
};
