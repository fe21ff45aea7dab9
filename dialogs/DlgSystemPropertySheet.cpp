/*
 * Builds a path's system sheet from five pages, all working on the path and its system. The
 * configuration page keeps six check boxes consistent through kClears, never lets all of them be
 * cleared, and seeds the diversity antennas and feeders when space or combined diversity is
 * clicked. Its configurationChanged signal re-enables the diversity page if that page is open, and
 * Checked answers from the boxes or, before the page opens, from the fields. The equipment page's
 * systemChosen signal makes the sheet refresh the signature and failure rate pages if they are
 * open. The diversity page's Apply turns the spacings into diversity antenna heights.
 */
#include "dialogs/DlgSystemPropertySheet.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/MwFormat.h"
#include "dialogs/DlgModule.h"
#include "objects/MwPath.h"
#include "objects/MwProjectData.h"

namespace {

// Indices of the six boxes in kNumbers order. Row r of kClears lists the boxes cleared when box r
// becomes checked; for example, checking space diversity (row 2) clears frequency diversity and
// both combined boxes but leaves 1+0 and stand-by as they are.
constexpr int k1plus0 = 0, kFrequency = 1, kSpace = 2, kStandby = 3, kCombined2 = 4, kCombined4 = 5;

// Which boxes a box clears when it becomes checked.
constexpr std::array<std::array<bool, 6>, 6> kClears = {{
    {false, true, false, true, true, true},   // 1+0
    {true, false, true, true, true, true},    // frequency diversity
    {false, true, false, false, true, true},  // space diversity
    {true, true, false, false, true, true},   // stand-by
    {true, true, true, true, false, true},    // combined 2 Rx
    {true, true, true, true, true, false},    // combined 4 Rx
}};

}  // namespace

// --- configuration --------------------------------------------------------------------------------------

DlgConfigurationPropertyPage::DlgConfigurationPropertyPage(MwPropertySheet* sheet, MwPath* path)
    : DlgPage(sheet, kTemplate, "Configuration"), path(path) {
  MwSystem& system = path->system;
  // The field pointers let Checked answer from the model before the page has been opened.
  fields = {&system.config1plus0,  &system.configFrequencyDiversity, &system.configSpaceDiversity,
            &system.configStandby, &system.configCombined2Rx,        &system.configCombined4Rx};
  constexpr const char* kTexts[] = {"&1+0",
                                    "&Frequency diversity",
                                    "&Space diversity",
                                    "&Equipment stand-by",
                                    "&Combined frequency/space diversity - 2 Rx",
                                    "&Combined frequency/space diversity - 4 Rx"};
  auto* layout = new QVBoxLayout(this);
  for (int i = 0; i < 6; ++i) {
    boxes[i] = Check(this, kNumbers[i], kTexts[i], fields[i]);
    layout->addWidget(boxes[i]);
    // QAbstractButton::clicked is not emitted by setChecked, so the boxes that clicked() changes
    // do not re-enter it.
    connect(boxes[i], &QAbstractButton::clicked, this, [this, i] { clicked(i); });
  }
  layout->addStretch(1);
}

bool DlgConfigurationPropertyPage::Checked(int number) const {
  for (int i = 0; i < 6; ++i)
    if (kNumbers[i] == number) return Opened() ? boxes[i]->isChecked() : *fields[i] != 0;
  return false;
}

// The box has already toggled. The configuration is never left empty.
void DlgConfigurationPropertyPage::clicked(int index) {
  if (boxes[index]->isChecked()) {
    for (int i = 0; i < 6; ++i)
      if (kClears[index][i]) boxes[i]->setChecked(false);
  } else if (std::none_of(boxes.begin(), boxes.end(), [](MwCheckBox* box) { return box->isChecked(); })) {
    boxes[index]->setChecked(true);
  }
  // Seeding runs on any click of these three boxes, checked or unchecked.
  if (index == kSpace || index == kCombined2 || index == kCombined4) seedDiversityEquipment();
  emit configurationChanged();
}

void DlgConfigurationPropertyPage::seedDiversityEquipment() {
  // A gain of 0.0 counts as an unset diversity antenna; each side is seeded on its own, straight
  // into the path rather than on Apply.
  if (path->diversityAntennaA.gain == 0.0) {
    path->diversityAntennaA = path->antennaA;
    path->diversityFeederA = path->feederA;
  }
  if (path->diversityAntennaB.gain == 0.0) {
    path->diversityAntennaB = path->antennaB;
    path->diversityFeederB = path->feederB;
  }
}

// --- equipment ------------------------------------------------------------------------------------------

DlgEquipmentPropertyPage::DlgEquipmentPropertyPage(MwPropertySheet* sheet, MwPath* path,
                                                   MwEquipmentList* equipment, MwProjectData* data)
    : DlgPage(sheet, kTemplate, "Equipment"), data(data) {
  MwSystem& system = path->system;
  auto* grid = Grid(this);
  grid->setColumnStretch(3, 1);
  type = new MwSystemBox(this, 1012, &system, equipment, Module());
  Row(grid, 0, "&System type", type, 0, 0, 3);
  MwEdit* description = Text(this, 1013, &system.description);
  MwEdit* capacity = Text(this, 1014, &system.capacity);
  Row(grid, 1, "&Description", description, 0, 0, 3);
  Row(grid, 2, "&Capacity", capacity, 0, 0, 3);
  MwEdit* txA = Double(this, 1006, &system.tx.outputPowerA, "%.1f dBm");
  MwEdit* txB = Double(this, 1387, &system.tx.outputPowerB, "%.1f dBm");
  Row(grid, 3, "T&x output level at A", txA);
  Row(grid, 3, "at B", txB, 6171, 1);
  MwEdit* branching = Double(this, 1016, &system.branchingAttenuation, "%.1f dB");
  Row(grid, 4, "&Branching attenuation", branching);
  MwEdit* high = Double(this, 1041, &system.rx.thresholdHighBer, "%.1f dBm");
  MwEdit* highCir =
      new MwCirEdit(this, 1042, &system.rx.highBerCir, &system.rx.highBerCirInfinite, "%.1f dB", Module());
  Row(grid, 5, "Rx threshold level for &high BER", high);
  Row(grid, 5, "at C&IR", highCir, 0, 1);
  MwEdit* low = Double(this, 1043, &system.rx.thresholdLowBer, "%.1f dBm");
  MwEdit* lowCir =
      new MwCirEdit(this, 1044, &system.rx.lowBerCir, &system.rx.lowBerCirInfinite, "%.1f dB", Module());
  Row(grid, 6, "Rx threshold level for &low BER", low);
  Row(grid, 6, "at CI&R", lowCir, 0, 1);
  MwEdit* degradationB = Double(this, 1385, &system.thresholdDegradationB, "%.1f dB");
  Row(grid, 7, "Rx threshold level de&gradation at A",
      Double(this, 1378, &system.thresholdDegradationA, "%.1f dB"));
  Row(grid, 7, "at B", degradationB, 6173, 1);
  MwEdit* residual = Double(this, 1017, &system.residualBer, "%.0E BER");
  Row(grid, 8, "Resi&dual BER", residual);
  MwEdit* attenuationB = Double(this, 1386, &path->att.additionalAttenuationB, "%.1f dB");
  Row(grid, 9, "&Additional attenuation at A",
      Double(this, 1225, &path->att.additionalAttenuationA, "%.1f dB"));
  Row(grid, 9, "at B", attenuationB, 6172, 1);
  grid->setRowStretch(10, 1);
  // These edits are reread when a type is chosen; the threshold degradations and additional
  // attenuations are not among them.
  equipmentData = {description, capacity, txA, txB, branching, high, highCir, low, lowCir, residual};
  returnPath = {txB, degradationB, attenuationB};
  connect(type, &MwComboBox::equipmentChosen, this, [this] {
    // GetEquipment runs before the edits are refreshed with Set, and only then are the other pages
    // told.
    type->GetEquipment();
    for (MwEdit* edit : equipmentData) edit->TransferData(MwTransfer::Set);
    emit systemChosen();
  });
}

void DlgEquipmentPropertyPage::SetupWindow() {
  DlgPage::SetupWindow();
  type->Update();
  // The B-side edits follow the project's return path flag as it stands when the page opens.
  for (MwEdit* edit : returnPath) MwControl::EnableWithLabel(edit, data->generateReturnPath != 0);
}

// --- diversity ------------------------------------------------------------------------------------------

DlgDiversityPropertyPage::DlgDiversityPropertyPage(MwPropertySheet* sheet, MwPath* path,
                                                   DlgConfigurationPropertyPage* configuration)
    : DlgPage(sheet, kTemplate, "Diversity"), path(path), configuration(configuration) {
  MwSystem& system = path->system;
  auto* layout = new QVBoxLayout(this);
  spacings = Group(6139, "Antenna spacing");
  auto* spacingGrid = Grid(spacings);
  spacingA = Double(spacings, 1018, &system.diversitySpacingA, "%.2f m");
  spacingB = Double(spacings, 1019, &system.diversitySpacingB, "%.2f m");
  Row(spacingGrid, 0, "Spacing at " + DlgFit(path->siteAName, 10), spacingA, 6136);
  Row(spacingGrid, 1, "Spacing at " + DlgFit(path->siteBName, 10), spacingB, 6137);
  frequencies = Group(6138, "Diversity frequencies");
  auto* frequencyGrid = Grid(frequencies);
  MwEdit* frequency1 = Double(frequencies, 1173, &system.frequency.frequency, "%.4f GHz");
  // Frequency 1 is shown but cannot be edited on this page.
  frequency1->setEnabled(false);
  Row(frequencyGrid, 0, "Frequency &1", frequency1);
  frequency2 = Double(frequencies, 1174, &system.frequency.frequency2, "%.4f GHz");
  Row(frequencyGrid, 1, "Frequency &2", frequency2, 6135);
  layout->addWidget(spacings);
  layout->addWidget(frequencies);
  layout->addStretch(1);
  connect(configuration, &DlgConfigurationPropertyPage::configurationChanged, this, [this] {
    // An unopened page is skipped; its SetupWindow calls Enable when it opens.
    if (Opened()) Enable();
  });
}

void DlgDiversityPropertyPage::SetupWindow() {
  DlgPage::SetupWindow();
  Enable();
}

void DlgDiversityPropertyPage::Enable() {
  // 1443 and 1444 are the combined boxes, 1021 frequency and 1022 space diversity. Example:
  // combined 2 Rx opens both groups, while stand-by alone closes both.
  const bool combined = configuration->Checked(1443) || configuration->Checked(1444);
  const bool frequency = combined || configuration->Checked(1021);
  const bool space = combined || configuration->Checked(1022);
  frequencies->setEnabled(frequency);
  MwControl::EnableWithLabel(frequency2, frequency);
  spacings->setEnabled(space);
  MwControl::EnableWithLabel(spacingA, space);
  MwControl::EnableWithLabel(spacingB, space);
}

void DlgDiversityPropertyPage::Apply() {
  DlgPage::Apply();
  // A closed spacing edit means no space diversity, and the antenna heights are then left
  // unchanged.
  if (!spacingA->isEnabled()) return;
  MwSystem& system = path->system;
  applySide(spacingA, system.diversitySpacingA, path->antennaA, path->diversityAntennaA, path->siteAName);
  applySide(spacingB, system.diversitySpacingB, path->antennaB, path->diversityAntennaB, path->siteBName);
}

void DlgDiversityPropertyPage::applySide(MwEdit* edit, double& spacing, const MwAntenna& main,
                                         MwAntenna& diversity, const std::string& site) {
  // Get reads the typed spacing into the system field that spacing refers to.
  edit->TransferData(MwTransfer::Get);
  // Example: a main antenna at 30 m with a spacing of 5 m puts the diversity antenna at 25 m.
  diversity.height = main.height - spacing;
  // Example: a main antenna at 10 m with a spacing of 12 m gives -2 m, so the spacing becomes 8 m,
  // the edit shows it, and the diversity antenna is set to 2.0 m.
  if (diversity.height < 0.0) {
    spacing = main.height - 2.0;
    edit->TransferData(MwTransfer::Set);
    diversity.height = 2.0;
    MwControl::Message(
        this,
        QString("Antenna height for diversity antenna at site %1 is less than 0 m.\n"
                "Diversity antenna height set to 2.0 m\nAntenna spacing set to %2 m")
            .arg(QString::fromStdString(site), QString::fromStdString(MwFormatDouble("%.1f", spacing))),
        "Warning", QMessageBox::Warning);
  } else if (diversity.height < 3.0) {
    // A height from 0 up to 3 m is kept and only warned about; the clamped case above gets its own
    // message instead.
    MwControl::Message(this,
                       "Antenna height for diversity antenna at site " + QString::fromStdString(site) +
                           " is less than 3.0 m.",
                       "Warning", QMessageBox::Warning);
  }
}

// --- signature and failure rates -------------------------------------------------------------------------

DlgSignatureDataPropertyPage::DlgSignatureDataPropertyPage(MwPropertySheet* sheet, int templateNumber,
                                                           const QString& caption,
                                                           MwSelectiveProbability* signature,
                                                           MwProjectData* data, bool shortFormats)
    : DlgPage(sheet, templateNumber, caption) {
  // The long formats left-justify in a fixed width, so 6.3 becomes "6.3  ns" with "%-5.1f".
  const char* delay = shortFormats ? "%.1f ns" : "%-5.1f ns";
  const char* width = shortFormats ? "%.4f MHz" : "%-9.4f MHz";
  const char* depth = shortFormats ? "%.1f dB" : "%-5.1f dB";
  auto* grid = Grid(this);
  Row(grid, 0, "&Reference delay ", Double(this, 1031, &signature->referenceDelay, delay));
  auto berTitle = [data](double ber) {
    // With project data, a BER of 0.000001 gives the title "BER = 1E-06"; without it, the title is
    // plain "BER".
    return data ? QString::fromStdString(MwFormatDouble("BER = %.0E", ber)) : QString("BER");
  };
  // Without data the 0 is ignored, because berTitle then returns "BER".
  QGroupBox* high = Group(6140, berTitle(data ? data->bitError.highBer : 0));
  QGroupBox* low = Group(6141, berTitle(data ? data->bitError.lowBer : 0));
  auto* highGrid = Grid(high);
  Row(highGrid, 0, "&Signature width", Double(high, 1032, &signature->signatureWidthHighBer, width));
  Row(highGrid, 1, "&Notch depth", Double(high, 1034, &signature->notchDepthHighBer, depth));
  auto* lowGrid = Grid(low);
  Row(lowGrid, 0, "S&ignature width", Double(low, 1033, &signature->signatureWidthLowBer, width));
  Row(lowGrid, 1, "N&otch depth", Double(low, 1035, &signature->notchDepthLowBer, depth));
  // Both groups span the label and edit columns below the reference delay row.
  grid->addWidget(high, 1, 0, 1, 2);
  grid->addWidget(low, 2, 0, 1, 2);
  grid->setRowStretch(3, 1);
}

DlgFailureRatesPropertyPage::DlgFailureRatesPropertyPage(MwPropertySheet* sheet, int templateNumber,
                                                         MwFailureRate* rates)
    : DlgPage(sheet, templateNumber, "Failure rates") {
  const std::pair<const char*, double*> kRates[] = {
      {"&Tx + modulator", &rates->txModulator},
      {"&Rx + demodulator", &rates->rxDemodulator},
      {"&Power supply", &rates->powerSupply},
      {"&Branching equipment", &rates->branching},
      {"Tx-&side switch, unprotected part", &rates->txSwitchUnprotected},
      {"Rx-side s&witch, unprotected part", &rates->rxSwitchUnprotected},
      {"Tx-side switch, &duplicated part", &rates->txSwitchDuplicated},
      {"Rx-side switch, d&uplicated part", &rates->rxSwitchDuplicated},
      {"Unprotected u&nits in protected operation", &rates->unprotectedUnits}};
  auto* grid = Grid(this);
  int row = 0;
  for (const auto& [label, field] : kRates) {
    // Row i gets control number 1186 + i, so the nine rates take 1186 to 1194 in table order.
    Row(grid, row, label, new MwInverseHoursEdit(this, 1186 + row, field, Module()));
    ++row;
  }
  // After the loop, row is 9, the first row below the rates.
  grid->setRowStretch(row, 1);
}

// --- the sheet
// ----------------------------------------------------------------------------------------------

DlgSystemPropertySheet::DlgSystemPropertySheet(QWidget* parent, MwPath* path, MwProjectData* data,
                                               MwEquipmentList* equipment, const QString& helpFile)
    : MwPropertySheet(parent, QString::fromStdString(path->name()), &DlgModule(), helpFile) {
  // The pages are created before AddPage because the diversity page and the connection below need
  // them.
  auto* configuration = new DlgConfigurationPropertyPage(this, path);
  auto* equipmentPage = new DlgEquipmentPropertyPage(this, path, equipment, data);
  auto* signature = new DlgSignatureDataPropertyPage(this, 6103, "Fading parameters",
                                                     &path->system.selectiveProbability, data, false);
  auto* rates = new DlgFailureRatesPropertyPage(this, 6108, &path->system.failureRate);
  AddPage(configuration);
  AddPage(equipmentPage);
  AddPage(new DlgDiversityPropertyPage(this, path, configuration));
  AddPage(signature);
  AddPage(rates);
  // After a system is chosen, the signature and failure rate pages reread the model only if they
  // have been opened.
  connect(equipmentPage, &DlgEquipmentPropertyPage::systemChosen, this, [signature, rates] {
    for (MwPropertyPage* page :
         {static_cast<MwPropertyPage*>(signature), static_cast<MwPropertyPage*>(rates)})
      if (page->Opened()) page->TransferData(MwTransfer::Set);
  });
}
