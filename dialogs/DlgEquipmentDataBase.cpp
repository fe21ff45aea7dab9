#include "dialogs/DlgEquipmentDataBase.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "dialogs/DlgModule.h"
#include "dialogs/DlgSystemPropertySheet.h"
#include "objects/MwPath.h"

// --- the page over a type box ------------------------------------------------------------------------------

DlgEquipmentDataBasePage::DlgEquipmentDataBasePage(MwPropertySheet* sheet, int templateNumber,
                                                   const QString& caption)
    : DlgPage(sheet, templateNumber, caption) {}

void DlgEquipmentDataBasePage::Build(MwComboBox* box, const QString& boxLabel,
                                     const std::vector<Field>& rows) {
  type = box;
  auto* grid = Grid(this);
  grid->setColumnStretch(3, 1);
  Row(grid, 0, boxLabel, box, 0, 0, 3);
  int row = 1;
  for (const Field& field : rows) {
    // Texts take the whole width, numbers one column.
    const int span = dynamic_cast<MwTextEdit*>(field.edit) ? 3 : 1;
    Row(grid, row, field.label, field.edit, 0, 0, span);
    if (field.besideEdit) Row(grid, row, field.besideLabel, field.besideEdit, 0, 1);
    ++row;
  }
  auto* buttons = new QHBoxLayout;
  auto* add = new QPushButton("&Add", this);
  add->setObjectName("6131");
  auto* remove = new QPushButton("&Remove", this);
  remove->setObjectName("6132");
  buttons->addStretch(1);
  buttons->addWidget(add);
  buttons->addWidget(remove);
  grid->addLayout(buttons, row, 0, 1, 4);
  grid->setRowStretch(row + 1, 1);
  connect(add, &QPushButton::clicked, this, &DlgEquipmentDataBasePage::SaveBtnClicked);
  connect(remove, &QPushButton::clicked, this, &DlgEquipmentDataBasePage::DeleteBtnClicked);
  connect(box, &MwComboBox::equipmentChosen, this, &DlgEquipmentDataBasePage::SetData);
}

void DlgEquipmentDataBasePage::SetupWindow() {
  DlgPage::SetupWindow();
  type->Update();
}

void DlgEquipmentDataBasePage::SetData() {
  if (type->GetEquipment()) {
    TransferData(MwTransfer::Set);
  } else {
    for (MwEdit* edit : findChildren<MwEdit*>()) edit->Restore();
  }
  emit dataChanged();
}

bool DlgEquipmentDataBasePage::GetData() {
  if (!MwControl::ValidateEdits(this)) return false;
  type->TransferData(MwTransfer::Get);
  TransferData(MwTransfer::Get);
  return true;
}

void DlgEquipmentDataBasePage::SaveBtnClicked() {
  if (!GetData()) return;
  type->PutEquipment();
  type->Update();
  SetData();
}

void DlgEquipmentDataBasePage::DeleteBtnClicked() {
  type->DeleteEquipment();
  type->Update();
  SetData();
}

// --- antennas and feeders
// -----------------------------------------------------------------------------------

DlgAntennaEqmPropertyPage::DlgAntennaEqmPropertyPage(MwPropertySheet* sheet, MwAntenna* antenna,
                                                     MwEquipmentList* equipment)
    : DlgEquipmentDataBasePage(sheet, 6128, "Antenna") {
  Build(new MwAntennaBox(this, 1233, antenna, equipment, Module()), "&Type",
        {{"&Description", Text(this, 1234, &antenna->description)},
         {"&Gain", Double(this, 1236, &antenna->gain, "%.1f dB")},
         {"D&iameter", Double(this, 1237, &antenna->diameter, "%.1f m")}});
}

DlgFeederEqmPropertyPage::DlgFeederEqmPropertyPage(MwPropertySheet* sheet, MwFeeder* feeder,
                                                   MwEquipmentList* equipment)
    : DlgEquipmentDataBasePage(sheet, 6127, "Feeder") {
  Build(new MwFeederBox(this, 1177, feeder, equipment, Module()), "&Type",
        {{"&Description", Text(this, 1178, &feeder->description)},
         {"&Attenuation", Double(this, 1179, &feeder->lossPer100m, "%.1f dB/100 m")}});
}

DlgAntennaFeederEqmPropertySheet::DlgAntennaFeederEqmPropertySheet(QWidget* parent, MwAntenna* antenna,
                                                                   MwFeeder* feeder,
                                                                   MwEquipmentList* equipment,
                                                                   const QString& helpFile)
    : MwPropertySheet(parent, kTitle, &DlgModule(), helpFile) {
  AddPage(new DlgAntennaEqmPropertyPage(this, antenna, equipment));
  AddPage(new DlgFeederEqmPropertyPage(this, feeder, equipment));
}

// --- systems
// ----------------------------------------------------------------------------------------------------

DlgSystemEqm_1PropertyPage::DlgSystemEqm_1PropertyPage(MwPropertySheet* sheet, MwPath* path,
                                                       MwEquipmentList* equipment)
    : DlgEquipmentDataBasePage(sheet, 6125, "Basic data") {
  MwSystem& system = path->system;
  Build(
      new MwSystemBox(this, 1012, &system, equipment, Module()), "&System type",
      {{"&Description", Text(this, 1013, &system.description)},
       {"&Capacity", Text(this, 1014, &system.capacity)},
       {"&Branching attenuation", Double(this, 1016, &system.branchingAttenuation, "%.1f dB")},
       {"T&x output level", Double(this, 1006, &system.tx.outputPowerA, "%.1f dBm")},
       {"Rx threshold level for &high BER", Double(this, 1041, &system.rx.thresholdHighBer, "%.1f dBm"),
        "at C&IR",
        new MwCirEdit(this, 1042, &system.rx.highBerCir, &system.rx.highBerCirInfinite, "%.1f dB", Module())},
       {"Rx threshold level for &low BER", Double(this, 1043, &system.rx.thresholdLowBer, "%.1f dBm"),
        "at CI&R",
        new MwCirEdit(this, 1044, &system.rx.lowBerCir, &system.rx.lowBerCirInfinite, "%.1f dB", Module())},
       {"Resi&dual BER", Double(this, 1017, &system.residualBer, "%.0E BER")}});
}

bool DlgSystemEqm_1PropertyPage::GetData() {
  for (MwPropertyPage* page : others)
    if (page->Opened() && !MwControl::ValidateEdits(page)) return false;
  if (!DlgEquipmentDataBasePage::GetData()) return false;
  for (MwPropertyPage* page : others)
    if (page->Opened()) page->TransferData(MwTransfer::Get);
  return true;
}

DlgSystemEquipmentPropertySheet::DlgSystemEquipmentPropertySheet(QWidget* parent, MwPath* path,
                                                                 MwEquipmentList* equipment,
                                                                 const QString& helpFile)
    : MwPropertySheet(parent, kTitle, &DlgModule(), helpFile) {
  auto* basic = new DlgSystemEqm_1PropertyPage(this, path, equipment);
  auto* fading = new DlgSignatureDataPropertyPage(this, 6126, "Fading parameters",
                                                  &path->system.selectiveProbability, nullptr, true);
  auto* rates = new DlgFailureRatesPropertyPage(this, 6124, &path->system.failureRate);
  basic->SetOtherPages({fading, rates});
  AddPage(basic);
  AddPage(fading);
  AddPage(rates);
  connect(basic, &DlgEquipmentDataBasePage::dataChanged, this, [fading, rates] {
    for (MwPropertyPage* page : {static_cast<MwPropertyPage*>(fading), static_cast<MwPropertyPage*>(rates)})
      if (page->Opened()) page->TransferData(MwTransfer::Set);
  });
}
