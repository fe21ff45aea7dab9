#include "dialogs/DlgAntennaPropertySheet.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dialogs/DlgModule.h"
#include "objects/MwPath.h"

namespace {

QString siteTitle(const std::string& site) { return DlgFit(site, 10); }

}  // namespace

// --- antennas -------------------------------------------------------------------------------------------

DlgAntennaTypePropertyPage::DlgAntennaTypePropertyPage(MwPropertySheet* sheet, const QString& caption,
                                                       MwAntenna* a, MwAntenna* b, MwEquipmentList* equipment,
                                                       const QString& titleA, const QString& titleB)
    : DlgPage(sheet, kTemplate, caption) {
  auto* layout = new QHBoxLayout(this);
  QGroupBox* groupA = Group(6129, titleA);
  QGroupBox* groupB = Group(6130, titleB);
  sides[0] = side(groupA, a, equipment, 1244);
  sides[1] = side(groupB, b, equipment, 1250);
  layout->addWidget(groupA, 1, Qt::AlignTop);
  layout->addWidget(groupB, 1, Qt::AlignTop);
}

DlgAntennaTypePropertyPage::Side DlgAntennaTypePropertyPage::side(QGroupBox* group, MwAntenna* antenna,
                                                                  MwEquipmentList* equipment, int first) {
  auto* grid = Grid(group);
  Side s{new MwAntennaBox(group, first, antenna, equipment, Module()),
         Text(group, first + 1, &antenna->description), Double(group, first + 2, &antenna->height, "%.1f m"),
         Double(group, first + 3, &antenna->gain, "%.1f dB"),
         Double(group, first + 4, &antenna->diameter, "%.1f m")};
  Row(grid, 0, "&Type", s.type);
  Row(grid, 1, "De&scription", s.description);
  Row(grid, 2, "&Height", s.height);
  Row(grid, 3, "&Gain", s.gain);
  Row(grid, 4, "&Diameter", s.diameter);
  connect(s.type, &MwComboBox::equipmentChosen, this, [s] {
    s.type->GetEquipment();
    for (MwEdit* edit : {s.gain, s.diameter, s.description}) edit->TransferData(MwTransfer::Set);
  });
  return s;
}

void DlgAntennaTypePropertyPage::SetupWindow() {
  DlgPage::SetupWindow();
  for (const Side& s : sides) {
    s.type->Update();
    if (Caption().contains("Diversity")) MwControl::EnableWithLabel(s.height, false);
  }
}

// --- feeders --------------------------------------------------------------------------------------------

DlgFeederPropertyPage::DlgFeederPropertyPage(MwPropertySheet* sheet, const QString& caption, MwFeeder* a,
                                             MwFeeder* b, MwEquipmentList* equipment, const QString& titleA,
                                             const QString& titleB)
    : DlgPage(sheet, kTemplate, caption) {
  auto* layout = new QHBoxLayout(this);
  QGroupBox* groupA = Group(6129, titleA);
  QGroupBox* groupB = Group(6130, titleB);
  sides[0] = side(groupA, a, equipment, {1266, 1267, 1268, 1269, 1273, 1271, 1272});
  sides[1] = side(groupB, b, equipment, {1275, 1276, 1277, 1278, 1282, 1280, 1281});
  layout->addWidget(groupA, 1, Qt::AlignTop);
  layout->addWidget(groupB, 1, Qt::AlignTop);
}

DlgFeederPropertyPage::Side DlgFeederPropertyPage::side(QGroupBox* group, MwFeeder* feeder,
                                                        MwEquipmentList* equipment, const Numbers& n) {
  auto* grid = Grid(group);
  Side s{new MwFeederBox(group, n.type, feeder, equipment, Module()),
         Text(group, n.description, &feeder->description),
         Double(group, n.attenuation, &feeder->lossPer100m, "%.1f dB/100 m"),
         Double(group, n.length, &feeder->length, "%.1f m"), nullptr};
  Row(grid, 0, "&Type", s.type);
  Row(grid, 1, "De&scription", s.description);
  Row(grid, 2, "&Attenuation", s.attenuation);
  Row(grid, 3, "&Length", s.length);
  auto* options = new QWidget(group);
  auto* column = new QVBoxLayout(options);
  column->setContentsMargins(0, 0, 0, 0);
  s.lengthGiven = Radio(options, n.lengthGiven, "&Feeder length", &feeder->lengthGiven);
  for (MwRadioButton* radio :
       {Radio(options, n.heightPlus10, "Antenna &height + 10 m", &feeder->heightPlus10), s.lengthGiven,
        Radio(options, n.antennaMounted, "A&ntenna mounted equipment", &feeder->antennaMounted)}) {
    column->addWidget(radio);
    connect(radio, &QAbstractButton::clicked, this, &DlgFeederPropertyPage::enableLengths);
  }
  grid->addWidget(options, 4, 0, 1, 2);
  connect(s.type, &MwComboBox::equipmentChosen, this, [s] {
    s.type->GetEquipment();
    for (MwEdit* edit : {s.attenuation, s.description}) edit->TransferData(MwTransfer::Set);
  });
  return s;
}

void DlgFeederPropertyPage::enableLengths() {
  for (const Side& s : sides) MwControl::EnableWithLabel(s.length, s.lengthGiven->isChecked());
}

void DlgFeederPropertyPage::SetupWindow() {
  DlgPage::SetupWindow();
  for (const Side& s : sides) s.type->Update();
  enableLengths();
}

// --- plane reflector
// ----------------------------------------------------------------------------------------

DlgMirrorPropertyPage::DlgMirrorPropertyPage(MwPropertySheet* sheet, MwPlaneReflector* reflector)
    : DlgPage(sheet, kTemplate, "Plane reflector") {
  auto* grid = Grid(this);
  Row(grid, 0, "&Height", Double(this, 1235, &reflector->height, "%.1f m"));
  Row(grid, 1, "A&rea", Double(this, 1241, &reflector->area, "%.1f m\u00b2"));
  Row(grid, 2, "&Largest side dimension", Double(this, 1242, &reflector->largestSide, "%.1f m"));
  Row(grid, 3, "Angle in &projection", Double(this, 1240, &reflector->projectionAngle, "%.1f deg"));
  grid->setRowStretch(4, 1);
}

// --- the sheet
// ----------------------------------------------------------------------------------------------

DlgAntennaPropertySheet::DlgAntennaPropertySheet(QWidget* parent, MwPath* path, MwEquipmentList* equipment,
                                                 const QString& helpFile)
    : MwPropertySheet(parent, kTitle, &DlgModule(), helpFile) {
  const QString a = siteTitle(path->siteAName);
  const QString b = siteTitle(path->siteBName);
  const MwSystem& system = path->system;
  if (system.configSpaceDiversity || system.configCombined2Rx || system.configCombined4Rx) {
    AddPage(new DlgAntennaTypePropertyPage(this, "Main Antennas", &path->antennaA, &path->antennaB, equipment,
                                           a, b));
    AddPage(new DlgFeederPropertyPage(this, "Main Feeders", &path->feederA, &path->feederB, equipment, a, b));
    AddPage(new DlgAntennaTypePropertyPage(this, "Diversity Antennas", &path->diversityAntennaA,
                                           &path->diversityAntennaB, equipment, a, b));
    AddPage(new DlgFeederPropertyPage(this, "Diversity Feeders", &path->diversityFeederA,
                                      &path->diversityFeederB, equipment, a, b));
  } else {
    AddPage(
        new DlgAntennaTypePropertyPage(this, "Antennas", &path->antennaA, &path->antennaB, equipment, a, b));
    AddPage(new DlgFeederPropertyPage(this, "Feeders", &path->feederA, &path->feederB, equipment, a, b));
  }
  if (auto* backToBack = dynamic_cast<MwBackToBackPath*>(path))
    AddPage(new DlgAntennaTypePropertyPage(
        this, "Antennas", &backToBack->repeaterAntennaA, &backToBack->repeaterAntennaB, equipment,
        "Towards " + DlgFit(path->siteAName, 5), "Towards " + DlgFit(path->siteBName, 5)));
  if (auto* reflector = dynamic_cast<MwPlaneReflectorPath*>(path))
    AddPage(new DlgMirrorPropertyPage(this, &reflector->reflector));
}
