/*
 * Builds the site sheet from a general page for name and altitude and a position page. A changed
 * name is checked in CanApply: an unchanged name passes at once; otherwise the page is brought to
 * the front and DlgSiteNameFree turns the project's name check into a message. Apply tells the
 * project of the rename before the base Apply writes the edits. The position page opens its
 * controls only while the project's site co-ordinates flag is set.
 */
#include "dialogs/DlgSitePropertySheet.h"

#include "dialogs/DlgModule.h"
#include "dialogs/DlgPositionControls.h"
#include "objects/MwProject.h"

bool DlgSiteNameFree(const MwProject& project, const std::string& name, MwEdit* nameEdit) {
  QString text;
  // Result 0 means the name is free, 1 that it holds " - ", and any other value that it is taken.
  switch (project.CheckSiteName(name)) {
    case 0:
      return true;
    case 1:
      text = "Site \"%1\" contains unallowed character combination \" - \".\nPlease change name.";
      break;
    default:
      text = "Site \"%1\" already exits.\nplease change name.";
      break;
  }
  MwControl::Message(nameEdit, text.arg(QString::fromStdString(name)), "Notice");
  // The focus returns to the name edit so the user can correct it straight away.
  nameEdit->SetFocus();
  return false;
}

// --- general -----------------------------------------------------------------------------------------------

DlgSiteGeneralPropertyPage::DlgSiteGeneralPropertyPage(MwPropertySheet* sheet, MwSite* site,
                                                       MwProject* project)
    : DlgPage(sheet, 6131, "General"), project(project), oldName(site->name()) {
  auto* grid = Grid(this);
  name = Text(this, 1050, &site->name());
  Row(grid, 0, "&Name", name);
  Row(grid, 1, "&Altitude", Double(this, 1027, &site->altitude, "%.1f m"));
  grid->setRowStretch(2, 1);
}

// The edit is read directly because the site keeps its old name until the page applies.
std::string DlgSiteGeneralPropertyPage::typedName() const { return name->text().toStdString(); }

bool DlgSiteGeneralPropertyPage::CanApply() {
  if (typedName() == oldName) return true;
  // The page is selected before any message so the offending edit is visible.
  Sheet()->SelectPage(this);
  return DlgSiteNameFree(*project, typedName(), name);
}

void DlgSiteGeneralPropertyPage::Apply() {
  // The project hears of the rename, given the old name, before the base Apply transfers the
  // edit's text into the site's name.
  if (typedName() != oldName) project->ChangeSiteName(oldName, typedName());
  DlgPage::Apply();
}

// --- position ----------------------------------------------------------------------------------------------

DlgSitePositionPropertyPage::DlgSitePositionPropertyPage(MwPropertySheet* sheet, MwSite* site,
                                                         MwProject* project)
    : DlgPage(sheet, 6132, "Position"), project(project) {
  auto* grid = new QGridLayout(this);
  position = new DlgPositionControls(this, this, grid, 0, &site->position,
                                     {1400, 1401, 1402, 1406, 1407, 1403, 1404, 1405, 1408, 1409});
  grid->setColumnStretch(5, 1);
  grid->setRowStretch(2, 1);
}

void DlgSitePositionPropertyPage::SetupWindow() {
  position->Show();
  DlgPage::SetupWindow();
  // The flag is read from the project when the page opens; unset leaves the position only shown.
  position->Enable(project->projectData.considerSiteCoordinates != 0);
}

void DlgSitePositionPropertyPage::Apply() {
  DlgPage::Apply();
  position->Store();
}

// --- the sheet ---------------------------------------------------------------------------------------------

DlgSitePropertySheet::DlgSitePropertySheet(QWidget* parent, MwSite* site, MwProject* project,
                                           const QString& helpFile)
    : MwPropertySheet(parent, "Site data", &DlgModule(), helpFile) {
  AddPage(new DlgSiteGeneralPropertyPage(this, site, project));
  AddPage(new DlgSitePositionPropertyPage(this, site, project));
}
