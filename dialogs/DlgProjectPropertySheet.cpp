/*
 * Builds the project sheet's seven pages, each binding its controls to fields of the project data
 * or of the project itself through the DlgPage helpers. The operational mode page writes the
 * "Consider site co-ordinates" box into the project as soon as it is clicked and then signals. The
 * sheet relays that signal to the geographical page, whose Enable reads the flag from the project
 * rather than from the box, so the centre and scale follow the click before any Apply. The sheet
 * keeps the flag's value from construction and writes it back on reject.
 */
#include "dialogs/DlgProjectPropertySheet.h"

#include <QVBoxLayout>

#include "controls/MwMultiLineEdit.h"
#include "dialogs/DlgModule.h"
#include "dialogs/DlgPositionControls.h"
#include "objects/MwProject.h"

namespace {

// A stretch below the rows of a page's grid.
void closeGrid(QGridLayout* grid, int rows) { grid->setRowStretch(rows, 1); }

}  // namespace

// --- document and history ----------------------------------------------------------------------------------

DlgProjectDocumentPropertyPage::DlgProjectDocumentPropertyPage(MwPropertySheet* sheet, MwProjectData* data)
    : DlgPage(sheet, 6118, "Document") {
  auto* grid = Grid(this);
  Row(grid, 0, "&Project name", Text(this, 1071, &data->projectName));
  Row(grid, 1, "&Signature", Text(this, 1072, &data->signature));
  Row(grid, 2, "&Revision", Text(this, 1073, &data->revision));
  Row(grid, 3, "&Table number", new MwIntEdit(this, 1074, &data->firstTableNumber, "%d", Module()));
  // Row 4 is the first row below the four fields; stretching it keeps them packed at the top of
  // the page.
  closeGrid(grid, 4);
}

DlgProjectHistoryPropertyPage::DlgProjectHistoryPropertyPage(MwPropertySheet* sheet, MwProjectData* data)
    : DlgPage(sheet, 6123, "History") {
  auto* layout = new QVBoxLayout(this);
  // The history is one multi-line edit filling the page, with no label row.
  layout->addWidget(new MwMultiLineEdit(this, 1076, &data->history, Module()));
}

// --- climate, repair times and bit error ratios ------------------------------------------------------------

DlgProjectMetereologicalPropertyPage::DlgProjectMetereologicalPropertyPage(MwPropertySheet* sheet,
                                                                           MwProjectData* data)
    : DlgPage(sheet, 6116, "Meteorological") {
  MwEnvironment& environment = data->environment;
  auto* grid = Grid(this);
  Row(grid, 0, "0.01 % ra&infall intensity", Double(this, 1202, &environment.rainIntensity, "%.1f mm/h"));
  Row(grid, 1, "&Water vapour density",
      Double(this, 1203, &environment.waterVapourDensity, "%.1f g/m\u00b3"));
  Row(grid, 2, "&Lowest temperature", Double(this, 1204, &environment.lowestTemperature, "%.1f \u00b0C"));
  Row(grid, 3, "&Air pressure", Double(this, 1410, &environment.airPressure, "%.0f hPa"));
  // The doubled percent sign prints a literal one, so a value of 1 shows as "1.0 % of time".
  Row(grid, 4, "Re&fractivity gradient",
      Double(this, 1205, &environment.refractivityGradient, "%.1f %% of time"));
  closeGrid(grid, 5);
}

DlgProjectMTTRPropertyPage::DlgProjectMTTRPropertyPage(MwPropertySheet* sheet, MwProjectData* data)
    : DlgPage(sheet, 6117, "Unavailability") {
  auto* layout = new QVBoxLayout(this);
  QGroupBox* repair = Group(0, "Mean-Time-To-Repair for...");
  auto* repairGrid = Grid(repair);
  Row(repairGrid, 0, "sin&gle and/or duplicated equipment",
      Double(repair, 1109, &data->mttr.mttrEquipment, "%.1f hours"));
  Row(repairGrid, 1, "s&plitting and switching devices proper",
      Double(repair, 1108, &data->mttr.mttrSwitching, "%.1f hours"));
  layout->addWidget(repair);
  auto* allowance = new QWidget(this);
  auto* allowanceGrid = Grid(allowance);
  // Zero margins keep this label and edit from being indented further than the group box above
  // them.
  allowanceGrid->setContentsMargins(0, 0, 0, 0);
  Row(allowanceGrid, 0, "Allow for unavailability",
      Double(allowance, 1383, &data->unavailabilityAllowance, "%.1f %%"));
  layout->addWidget(allowance);
  // The stretch takes the spare height so the group and the allowance row stay at the top.
  layout->addStretch(1);
}

DlgProjectBERPropertyPage::DlgProjectBERPropertyPage(MwPropertySheet* sheet, MwProjectData* data)
    : DlgPage(sheet, 6115, "BER") {
  auto* grid = Grid(this);
  // "%.0E" prints one significant digit in exponent form, so 0.001 shows as "1E-03 BER".
  Row(grid, 0, "&High BER", Double(this, 1220, &data->bitError.highBer, "%.0E BER"));
  Row(grid, 1, "&Low BER", Double(this, 1221, &data->bitError.lowBer, "%.0E BER"));
  closeGrid(grid, 2);
}

// --- operational mode --------------------------------------------------------------------------------------

DlgProjectCalculationModePropertyPage::DlgProjectCalculationModePropertyPage(MwPropertySheet* sheet,
                                                                             MwProjectData* data)
    : DlgPage(sheet, 6138, "Operational Mode") {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Check(this, 1384, "&Generate return path", &data->generateReturnPath));
  layout->addWidget(Check(this, 1412, "&Reflection analysis", &data->reflectionAnalysisMode));
  // The box is kept as a member because the click handler below reads it.
  consider = Check(this, 1411, "&Consider site co-ordinates", &data->considerSiteCoordinates);
  layout->addWidget(consider);
  layout->addStretch(1);
  // The click transfers the box into data->considerSiteCoordinates before the signal is emitted,
  // so a listener that reads the project already sees the new value; Cancel relies on the sheet
  // restoring it.
  connect(consider, &QAbstractButton::clicked, this, [this] {
    consider->TransferData(MwTransfer::Get);
    emit considerClicked();
  });
}

// --- layout centre and scale -------------------------------------------------------------------------------

DlgProjectGeographicalPropertyPage::DlgProjectGeographicalPropertyPage(MwPropertySheet* sheet,
                                                                       MwProject* project, bool optimize)
    : DlgPage(sheet, 6134, "Geographical"), project(project), optimize(optimize) {
  auto* layout = new QVBoxLayout(this);
  centre = Group(101, "Centerpoint of network layout");
  auto* centreGrid = new QGridLayout(centre);
  // The position controls work on project->layoutCentre inside the centre group's grid and are
  // kept for Show and Store.
  position = new DlgPositionControls(this, centre, centreGrid, 0, &project->layoutCentre,
                                     {1390, 1391, 0, 1396, 1397, 1393, 1394, 0, 1398, 1399});
  centreGrid->setColumnStretch(4, 1);
  layout->addWidget(centre);
  auto* scaleRow = new QWidget(this);
  auto* scaleGrid = new QGridLayout(scaleRow);
  scaleGrid->setContentsMargins(0, 0, 0, 0);
  // The scale edit is kept as a member so Enable can switch it with its label.
  scale = new MwIntEdit(scaleRow, 1078, &project->layoutScale, "%d", Module());
  Row(scaleGrid, 0, "&Scale", scale);
  scaleGrid->setColumnStretch(2, 1);
  layout->addWidget(scaleRow);
  layout->addStretch(1);
}

void DlgProjectGeographicalPropertyPage::SetupWindow() {
  position->Show();
  DlgPage::SetupWindow();
  // Enable runs last, once the page's controls are set up, so their states match the project's
  // current flag.
  Enable();
}

void DlgProjectGeographicalPropertyPage::Apply() {
  DlgPage::Apply();
  // The position controls store their values after the page's own transfer.
  position->Store();
}

void DlgProjectGeographicalPropertyPage::Enable() {
  // The flag is read from the project, which the mode page updates on each click. Example:
  // considered with optimize false closes the centre and opens the scale; not considered opens the
  // centre and closes the scale whatever optimize is.
  const bool considered = project->projectData.considerSiteCoordinates != 0;
  centre->setEnabled(!considered);
  MwControl::EnableWithLabel(scale, considered && !optimize);
}

// --- the sheet ---------------------------------------------------------------------------------------------

DlgProjectPropertySheet::DlgProjectPropertySheet(QWidget* parent, MwProject* project, bool optimize,
                                                 const QString& helpFile)
    : MwPropertySheet(parent, "Project Data", &DlgModule(), helpFile),
      project(project),
      considerAtOpen(project->projectData.considerSiteCoordinates) {
  MwProjectData* data = &project->projectData;
  // These two pages are kept in locals because the connection below needs both.
  auto* mode = new DlgProjectCalculationModePropertyPage(this, data);
  auto* geographical = new DlgProjectGeographicalPropertyPage(this, project, optimize);
  AddPage(new DlgProjectDocumentPropertyPage(this, data));
  AddPage(new DlgProjectHistoryPropertyPage(this, data));
  AddPage(new DlgProjectMetereologicalPropertyPage(this, data));
  AddPage(new DlgProjectMTTRPropertyPage(this, data));
  AddPage(new DlgProjectBERPropertyPage(this, data));
  AddPage(mode);
  AddPage(geographical);
  connect(mode, &DlgProjectCalculationModePropertyPage::considerClicked, geographical, [geographical] {
    // An unopened page is skipped, since its SetupWindow calls Enable when it opens.
    if (geographical->Opened()) geographical->Enable();
  });
}

void DlgProjectPropertySheet::reject() {
  // The click already wrote the flag into the project, so Cancel puts back the value seen at
  // construction before the base reject.
  project->projectData.considerSiteCoordinates = considerAtOpen;
  MwPropertySheet::reject();
}
