/*
 * Builds the preferences sheet: a general page with the company name, the equipment file and two
 * switches, and a page with the line widths of paths and links, all bound to MwPreferences fields.
 * The equipment file's Browse button asks the chooser handed to the sheet when there is one, and a
 * file dialog otherwise. Browsing only rewrites the edit's text.
 */
#include "dialogs/DlgPreferencesPropertySheet.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>

#include "dialogs/DlgModule.h"
#include "objects/MwPreferences.h"

DlgPreferencesGeneralPropertyPage::DlgPreferencesGeneralPropertyPage(MwPropertySheet* sheet,
                                                                     MwPreferences* preferences,
                                                                     DlgFileChooser chooser)
    : DlgPage(sheet, 6129, "General"), chooser(std::move(chooser)) {
  auto* grid = Grid(this);
  // A span of 2 stretches the company name across the control column and the Browse column below
  // it.
  Row(grid, 0, "&Company name", Text(this, 1091, &preferences->companyName), 0, 0, 2);
  equipmentFile = Text(this, 1092, &preferences->equipmentFile);
  Row(grid, 1, "&Equipment file", equipmentFile);
  auto* browseButton = new QPushButton("&Browse", this);
  browseButton->setObjectName(QString::number(kBrowse));
  // Not auto-default, so the button does not become the default button when it takes focus.
  browseButton->setAutoDefault(false);
  grid->addWidget(browseButton, 1, 2);
  connect(browseButton, &QPushButton::clicked, this, &DlgPreferencesGeneralPropertyPage::browse);
  grid->addWidget(Check(this, 1093, "&Generate ASCII-reports", &preferences->generateAsciiReports), 2, 1, 1,
                  2);
  grid->addWidget(Check(this, 1094, "&Use default path", &preferences->useDefaultPath), 3, 1, 1, 2);
  grid->setRowStretch(4, 1);
}

// The chosen file's full path replaces the text; OK stores it.
void DlgPreferencesGeneralPropertyPage::browse() {
  const QString title = "Equipment file";
  // The chooser gets no start folder, while the file dialog starts in the folder of the current
  // text.
  const QString file =
      chooser ? chooser(this, title, kFilter)
              : QFileDialog::getOpenFileName(this, title, QFileInfo(equipmentFile->text()).path(), kFilter);
  // An empty result, as from Cancel, keeps the current text.
  if (file.isEmpty()) return;
  equipmentFile->setText(QFileInfo(file).absoluteFilePath());
  // Shows the start of a long path rather than its end.
  equipmentFile->setCursorPosition(0);
}

DlgPreferencesOptionsPropertyPage::DlgPreferencesOptionsPropertyPage(MwPropertySheet* sheet,
                                                                     MwPreferences* preferences)
    : DlgPage(sheet, 6130, "Network and Link Layout") {
  auto* grid = Grid(this);
  Row(grid, 0, "Width of the line for a &path",
      new MwIntEdit(this, 1362, &preferences->pathLineWidth, "%-d pixels", Module()));
  Row(grid, 1, "Width of the line for a &link",
      new MwIntEdit(this, 1363, &preferences->linkLineWidth, "%-d pixels", Module()));
  grid->setRowStretch(2, 1);
}

DlgPreferencesPropertySheet::DlgPreferencesPropertySheet(QWidget* parent, MwPreferences* preferences,
                                                         const QString& helpFile, int focusControl,
                                                         DlgFileChooser chooser)
    : MwPropertySheet(parent, "Preferences", &DlgModule(), helpFile, focusControl) {
  AddPage(new DlgPreferencesGeneralPropertyPage(this, preferences, std::move(chooser)));
  AddPage(new DlgPreferencesOptionsPropertyPage(this, preferences));
}
