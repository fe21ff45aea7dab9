#include "dialogs/DlgLinkDataPropertySheet.h"

#include <QVBoxLayout>
#include <tuple>

#include "dialogs/DlgModule.h"
#include "objects/MwLink.h"

// --- unavailability --------------------------------------------------------------------------------------

DlgUnavailabilityPropertyPage::DlgUnavailabilityPropertyPage(MwPropertySheet* sheet, MwLink* link)
    : DlgPage(sheet, 6111, "Unavailability") {
  MwLinkData& data = link->linkData;
  auto* grid = Grid(this);
  auto* options = new QWidget(this);
  auto* column = new QVBoxLayout(options);
  column->setContentsMargins(0, 0, 0, 0);
  fixed = Radio(options, 1136, "&Fixed %-value", &data.unavailFixed);
  for (MwRadioButton* radio : {Radio(options, 1134, "&Calculate", &data.unavailCalculate),
                               Radio(options, 1135, "&No calculation", &data.unavailNone), fixed}) {
    column->addWidget(radio);
    connect(radio, &QAbstractButton::clicked, this, &DlgUnavailabilityPropertyPage::enable);
  }
  grid->addWidget(options, 0, 0, 1, 2);
  unavailability = Double(this, 1125, &data.unavailability, "%.5f %%");
  Row(grid, 1, "&Unavailability", unavailability, 6133);
  grid->setRowStretch(2, 1);
}

void DlgUnavailabilityPropertyPage::SetupWindow() {
  DlgPage::SetupWindow();
  enable();
}

void DlgUnavailabilityPropertyPage::enable() {
  MwControl::EnableWithLabel(unavailability, fixed->isChecked());
}

// --- planning objectives
// -------------------------------------------------------------------------------------

DlgPlanningObjectivesPropertyPage::DlgPlanningObjectivesPropertyPage(MwPropertySheet* sheet, MwLink* link)
    : DlgPage(sheet, 6112, "ITU-R planning objectives") {
  MwLinkData& data = link->linkData;
  const std::tuple<int, const char*, std::int32_t*> kObjectives[] = {
      {1137, "&High-grade links", &data.highGrade},
      {1138, "&Medium-grade links, related to 1250 km", &data.mediumGrade1250},
      {1139, "Medium-grade links, class &1", &data.mediumGradeClass1},
      {1140, "Medium-grade links, class &2", &data.mediumGradeClass2},
      {1141, "Medium-grade links, class &3", &data.mediumGradeClass3},
      {1142, "Medium-grade links, class &4", &data.mediumGradeClass4},
      {1143, "&Local links", &data.localGrade},
      {1144, "Non-&ITU-R objectives", &data.nonItuObjectives}};
  auto* layout = new QVBoxLayout(this);
  auto* options = new QWidget(this);
  auto* column = new QVBoxLayout(options);
  column->setContentsMargins(0, 0, 0, 0);
  for (std::size_t i = 0; i < radios.size(); ++i) {
    const auto& [number, text, field] = kObjectives[i];
    radios[i] = Radio(options, number, text, field);
    column->addWidget(radios[i]);
    connect(radios[i], &QAbstractButton::clicked, this, [this] {
      enable();
      emit objectiveChanged();
    });
  }
  layout->addWidget(options);
  byDistance = Check(this, 1382, "Medium grade links, related to distance", &data.mediumGradeByDistance);
  layout->addWidget(byDistance);
  layout->addStretch(1);
}

bool DlgPlanningObjectivesPropertyPage::NonItuObjectives() const {
  return Opened() && radios[7]->isChecked();
}

void DlgPlanningObjectivesPropertyPage::SetupWindow() {
  DlgPage::SetupWindow();
  enable();
  emit objectiveChanged();
}

// Relating to distance is a choice of the four medium-grade classes.
void DlgPlanningObjectivesPropertyPage::enable() {
  byDistance->setEnabled(radios[2]->isChecked() || radios[3]->isChecked() || radios[4]->isChecked() ||
                         radios[5]->isChecked());
}

// --- non-ITU-R objectives
// --------------------------------------------------------------------------------------

DlgNonITU_RObjectivePropertyPage::DlgNonITU_RObjectivePropertyPage(
    MwPropertySheet* sheet, MwLink* link, DlgPlanningObjectivesPropertyPage* planning)
    : DlgPage(sheet, 6107, "Non-ITU-R objectives"), planning(planning) {
  MwPlanningObjectives& objectives = link->linkData.objectives;
  auto* grid = Grid(this);
  Row(grid, 0, "&High BER", Double(this, 1120, &objectives.highBerObjective, "%.5f %%"));
  Row(grid, 1, "&Low BER", Double(this, 1121, &objectives.lowBerObjective, "%.5f %%"));
  Row(grid, 2, "&RBER", Double(this, 1122, &objectives.rberObjective, "%.0E BER"));
  Row(grid, 3, "&Unavailability", Double(this, 1123, &objectives.unavailabilityObjective, "%.5f %%"));
  grid->setRowStretch(4, 1);
  connect(planning, &DlgPlanningObjectivesPropertyPage::objectiveChanged, this, [this] {
    if (Opened()) Enable();
  });
}

void DlgNonITU_RObjectivePropertyPage::SetupWindow() {
  DlgPage::SetupWindow();
  Enable();
}

void DlgNonITU_RObjectivePropertyPage::Enable() {
  const bool open = planning->NonItuObjectives();
  for (QWidget* child : findChildren<QWidget*>()) child->setEnabled(open);
}

// --- the sheet
// ----------------------------------------------------------------------------------------------

DlgLinkDataPropertySheet::DlgLinkDataPropertySheet(QWidget* parent, MwLink* link, const QString& helpFile)
    : MwPropertySheet(parent, QString::fromStdString(link->name()), &DlgModule(), helpFile) {
  auto* planning = new DlgPlanningObjectivesPropertyPage(this, link);
  AddPage(new DlgUnavailabilityPropertyPage(this, link));
  AddPage(planning);
  AddPage(new DlgNonITU_RObjectivePropertyPage(this, link, planning));
}
