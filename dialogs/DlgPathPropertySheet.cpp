/*
 * Builds the path sheet, whose pages bind their controls straight to the fields of the path and
 * its geographic records. The sheet constructor picks the pages by the path's dynamic type:
 * back-to-back and plane reflector paths get a repeater general page and path and terrain type
 * pages with one group per leg, and any other path gets one of each for the whole path.
 * DlgPathTypeGroup and DlgTerrainGroup are QObjects owned by their page that answer box clicks to
 * keep the allowed combinations of check boxes. Each page's SetupWindow enables or disables the
 * distance and altitude edits from the current state.
 */
#include "dialogs/DlgPathPropertySheet.h"

#include <QVBoxLayout>

#include "dialogs/DlgModule.h"
#include "objects/MwPath.h"
#include "objects/MwProjectData.h"

namespace {

// Captions in the order of the fields in DlgPathTypeGroup, so index i labels the box numbered
// first + i.
constexpr const char* kPathTypes[] = {
    "&Inland paths", "&Costal paths near large waters", "C&ostal paths near meduim waters",
    "Coastal paths near &uncertain waters", "I&nland paths over many lakes"};
constexpr const char* kTerrains[] = {"&Not known", "&Plains", "&Hills", "&Mountains"};
constexpr int kInland = 0, kManyLakes = 4;
constexpr int kNotKnown = 0, kPlains = 1, kHills = 2, kMountains = 3;

// A reference dynamic_cast throws std::bad_cast when the path is not an MwRepeaterPath, rather
// than yielding null.
MwRepeaterPath& repeater(MwPath* path) { return dynamic_cast<MwRepeaterPath&>(*path); }

// Polarization radios in a group of their own, so that they are one radio group.
QGroupBox* polarization(DlgPage* page, QGroupBox* group, std::int32_t* horizontal, std::int32_t* vertical,
                        int horizontalNumber, int verticalNumber, const char* horizontalText,
                        const char* verticalText) {
  auto* layout = new QVBoxLayout(group);
  // Each radio binds its own flag field, so the horizontal and vertical flags are stored
  // separately.
  auto* h = new MwRadioButton(group, horizontalNumber, horizontal, page->Module());
  h->setText(horizontalText);
  auto* v = new MwRadioButton(group, verticalNumber, vertical, page->Module());
  v->setText(verticalText);
  layout->addWidget(h);
  layout->addWidget(v);
  return group;
}

}  // namespace

// --- the groups -------------------------------------------------------------------------------------------

DlgPathTypeGroup::DlgPathTypeGroup(DlgPage* page, QWidget* box, MwGeographical* geo, int first,
                                   int altitudeNumber, int label)
    : QObject(page) {
  std::int32_t* fields[] = {&geo->inlandPath, &geo->coastalLargeWater, &geo->coastalMediumWater,
                            &geo->coastalUncertainWater, &geo->inlandManyLakes};
  auto* grid = new QGridLayout(box);
  for (int i = 0; i < 5; ++i) {
    // Box i is numbered first + i and bound to fields[i]; each box spans both grid columns, which
    // the altitude row below splits into label and edit.
    boxes[i] = new MwCheckBox(box, first + i, fields[i], page->Module());
    boxes[i]->setText(kPathTypes[i]);
    grid->addWidget(boxes[i], i, 0, 1, 2);
    // The lambda carries the box's index, so one handler serves all five boxes.
    connect(boxes[i], &QAbstractButton::clicked, this, [this, i] { clicked(i); });
  }
  altitude = new MwDoubleEdit(box, altitudeNumber, &geo->meanAltitude, "%.1f m", page->Module());
  auto* caption = new QLabel("&Mean altitude", box);
  caption->setObjectName(QString::number(label));
  caption->setBuddy(altitude);
  grid->addWidget(caption, 5, 0);
  grid->addWidget(altitude, 5, 1);
  grid->setColumnStretch(1, 1);
}

void DlgPathTypeGroup::Setup() {
  // Here only boxes 1, 2 and 3 open the altitude edit; with box 0 or 4 set, or none, it stays
  // disabled with its label.
  MwControl::EnableWithLabel(altitude,
                             boxes[1]->isChecked() || boxes[2]->isChecked() || boxes[3]->isChecked());
}

void DlgPathTypeGroup::clicked(int index) {
  // The clicked box has already toggled; setting it checked again means a click on the set box
  // keeps it, so a click always leaves exactly the clicked box set. setChecked emits no clicked,
  // so this loop does not call back into the handler.
  for (int i = 0; i < 5; ++i) boxes[i]->setChecked(i == index);
  MwControl::EnableWithLabel(altitude, index != kInland);
}

DlgTerrainGroup::DlgTerrainGroup(DlgPage* page, QWidget* box, MwGeographical* geo, int first)
    : QObject(page) {
  // Same order as kTerrains, so kNotKnown, kPlains, kHills and kMountains index both.
  std::int32_t* fields[] = {&geo->terrainNotKnown, &geo->terrainPlains, &geo->terrainHills,
                            &geo->terrainMountains};
  auto* layout = new QVBoxLayout(box);
  for (int i = 0; i < 4; ++i) {
    boxes[i] = new MwCheckBox(box, first + i, fields[i], page->Module());
    boxes[i]->setText(kTerrains[i]);
    layout->addWidget(boxes[i]);
    connect(boxes[i], &QAbstractButton::clicked, this, [this, i] { clicked(i); });
  }
  layout->addStretch(1);
}

// The clicked box has already toggled.
void DlgTerrainGroup::clicked(int index) {
  auto set = [this](int i) { return boxes[i]->isChecked(); };
  // A click on Not known, whether it checked or unchecked it, leaves Not known set alone.
  if (index == kNotKnown) {
    for (int i = 0; i < 4; ++i) boxes[i]->setChecked(i == kNotKnown);
    return;
  }
  // The other two of Plains, Hills and Mountains.
  int first = kPlains, second = kHills;
  // For Mountains the defaults stand; for example a click on Hills makes Plains and Mountains the
  // other two.
  if (index == kPlains) first = kHills, second = kMountains;
  if (index == kHills) first = kPlains, second = kMountains;
  if (set(index)) {
    boxes[kNotKnown]->setChecked(false);
    // Example: with Plains and Hills set, a click on Mountains sets all three, and the branch
    // below clears Hills, leaving Plains and Mountains.
    if (set(first) && set(second)) {
      // Three are too many: Plains is refused, Hills clears Mountains, Mountains clears Hills.
      if (index == kPlains) boxes[kPlains]->setChecked(false);
      if (index == kHills) boxes[kMountains]->setChecked(false);
      if (index == kMountains) boxes[kHills]->setChecked(false);
    }
  } else if (!set(first) && !set(second)) {
    // Unchecking the only set one of the three checks it again, so one terrain stays chosen; for
    // example with Hills alone set, a click on Hills leaves it set.
    boxes[index]->setChecked(true);
  }
}

// --- general pages ----------------------------------------------------------------------------------------

DlgGeneralPathPropertyPage::DlgGeneralPathPropertyPage(MwPropertySheet* sheet, MwProjectData* data,
                                                       MwPath* path)
    : DlgPage(sheet, 6106, "General"), data(data) {
  auto* grid = Grid(this);
  // The distance edit goes into distances so that SetupWindow can enable or disable it.
  distances.push_back(Double(this, 1164, &path->geo.distance, "%.2f km"));
  Row(grid, 0, "&Distance", distances.back(), 6188);
  Row(grid, 1, "&Frequency",
      new MwBandFrequencyEdit(this, 1175, &path->system.frequency, "%.4f GHz", Module()));
  Row(grid, 2, "&Additional attenuation", Double(this, 1226, &path->att.additionalAttenuation, "%.1f dB"));
  // The polarization group fills row 3 across both columns; row 4 takes the spare height so the
  // rows stay at the top.
  grid->addWidget(polarization(this, Group(0, "Polarization"), &path->polarizationHorizontal,
                               &path->polarizationVertical, 1097, 1096, "&Horizontal", "&Vertical"),
                  3, 0, 1, 2);
  grid->setRowStretch(4, 1);
}

void DlgGeneralPathPropertyPage::SetupWindow() {
  DlgPage::SetupWindow();
  // With site co-ordinates the distance follows from the site positions.
  for (MwDoubleEdit* distance : distances)
    MwControl::EnableWithLabel(distance, !data->considerSiteCoordinates);
}

DlgRepeaterGeneralPropertyPage::DlgRepeaterGeneralPropertyPage(MwPropertySheet* sheet, int templateNumber,
                                                               MwProjectData* data, MwPath* path)
    : DlgPage(sheet, templateNumber, "General"), data(data) {
  // legs and path are the same object; the legs' geographic records and the repeater site name are
  // read through the MwRepeaterPath view.
  MwRepeaterPath& legs = repeater(path);
  auto* grid = Grid(this);
  Row(grid, 0, "&Frequency",
      new MwBandFrequencyEdit(this, 1175, &path->system.frequency, "%.4f GHz", Module()));
  Row(grid, 1, "&Additional attenuation", Double(this, 1226, &path->att.additionalAttenuation, "%.1f dB"));
  // Leg A runs from site A to the repeater, leg B from the repeater to site B; each leg group
  // holds its leg's own distance.
  QGroupBox* legA = Group(6129, DlgLegTitle(path->siteAName, legs.repeaterSiteName));
  QGroupBox* legB = Group(6130, DlgLegTitle(legs.repeaterSiteName, path->siteBName));
  auto* gridA = Grid(legA);
  auto* gridB = Grid(legB);
  distances.push_back(Double(legA, 1284, &legs.geoA.distance, "%.2f km"));
  Row(gridA, 0, "&Distance", distances.back(), 6188);
  distances.push_back(Double(legB, 1293, &legs.geoB.distance, "%.2f km"));
  // The second label uses another mnemonic and number, so both distance labels on the page keep
  // distinct access keys.
  Row(gridB, 0, "D&istance", distances.back(), 6189);
  // A back-to-back path has a polarization per leg, inside each leg group; any other repeater path
  // has one for the whole path in row 2, pushing the legs down to rows 3 and 4.
  if (auto* backToBack = dynamic_cast<MwBackToBackPath*>(path)) {
    gridA->addWidget(polarization(this, Group(0, "Polarization"), &backToBack->polarizationHorizontalA,
                                  &backToBack->polarizationVerticalA, 1303, 1301, "&Horizontal", "&Vertical"),
                     1, 0, 1, 2);
    gridB->addWidget(polarization(this, Group(0, "Polarization"), &backToBack->polarizationHorizontalB,
                                  &backToBack->polarizationVerticalB, 1304, 1302, "H&orizontal", "Ver&tical"),
                     1, 0, 1, 2);
    grid->addWidget(legA, 2, 0, 1, 2);
    grid->addWidget(legB, 3, 0, 1, 2);
  } else {
    grid->addWidget(polarization(this, Group(0, "Polarization"), &path->polarizationHorizontal,
                                 &path->polarizationVertical, 1097, 1096, "&Horizontal", "&Vertical"),
                    2, 0, 1, 2);
    grid->addWidget(legA, 3, 0, 1, 2);
    grid->addWidget(legB, 4, 0, 1, 2);
  }
  // Row 5 lies below the last used row of either layout and takes the spare height.
  grid->setRowStretch(5, 1);
}

void DlgRepeaterGeneralPropertyPage::SetupWindow() {
  DlgPage::SetupWindow();
  for (MwDoubleEdit* distance : distances)
    MwControl::EnableWithLabel(distance, !data->considerSiteCoordinates);
}

// --- path type ---------------------------------------------------------------------------------------------

DlgPathTypePropertyPage::DlgPathTypePropertyPage(MwPropertySheet* sheet, MwPath* path)
    : DlgPage(sheet, 6105, "Path type") {
  auto* layout = new QVBoxLayout(this);
  auto* box = new QWidget(this);
  // One group for the path's geographic record: boxes 1413 to 1417, altitude edit 1440 with label
  // 6188.
  groups.push_back(new DlgPathTypeGroup(this, box, &path->geo, 1413, 1440, 6188));
  layout->addWidget(box);
  layout->addStretch(1);
}

void DlgPathTypePropertyPage::SetupWindow() {
  DlgPage::SetupWindow();
  // After the base setup, each group sets its altitude edit's enable state from its boxes.
  for (DlgPathTypeGroup* group : groups) group->Setup();
}

DlgPathTypeRepeaterPropertyPage::DlgPathTypeRepeaterPropertyPage(MwPropertySheet* sheet, MwPath* path)
    : DlgPage(sheet, 6122, "Path type") {
  MwRepeaterPath& legs = repeater(path);
  auto* layout = new QHBoxLayout(this);
  QGroupBox* legA = Group(6129, DlgLegTitle(path->siteAName, legs.repeaterSiteName));
  QGroupBox* legB = Group(6130, DlgLegTitle(legs.repeaterSiteName, path->siteBName));
  // Leg A's boxes are 1422 to 1426 and leg B's 1431 to 1435, each with its own altitude and label
  // numbers.
  groups.push_back(new DlgPathTypeGroup(this, legA, &legs.geoA, 1422, 1441, 6188));
  groups.push_back(new DlgPathTypeGroup(this, legB, &legs.geoB, 1431, 1442, 6189));
  layout->addWidget(legA, 0, Qt::AlignTop);
  layout->addWidget(legB, 0, Qt::AlignTop);
}

void DlgPathTypeRepeaterPropertyPage::SetupWindow() {
  DlgPage::SetupWindow();
  for (DlgPathTypeGroup* group : groups) group->Setup();
}

// --- terrain type ------------------------------------------------------------------------------------------

DlgTerrainTypePropertyPage::DlgTerrainTypePropertyPage(MwPropertySheet* sheet, MwPath* path)
    : DlgPage(sheet, 6104, "Terrain type") {
  auto* layout = new QVBoxLayout(this);
  auto* box = new QWidget(this);
  // The group is owned by the page through its QObject parent and needs no stored pointer, as
  // terrain has no dependent control to set when the page opens.
  new DlgTerrainGroup(this, box, &path->geo, 1418);
  layout->addWidget(box);
  layout->addStretch(1);
}

DlgTerrainTypeRepeaterPropertyPage::DlgTerrainTypeRepeaterPropertyPage(MwPropertySheet* sheet, MwPath* path)
    : DlgPage(sheet, 6121, "Terrain type") {
  MwRepeaterPath& legs = repeater(path);
  auto* layout = new QHBoxLayout(this);
  QGroupBox* legA = Group(6129, DlgLegTitle(path->siteAName, legs.repeaterSiteName));
  QGroupBox* legB = Group(6130, DlgLegTitle(legs.repeaterSiteName, path->siteBName));
  new DlgTerrainGroup(this, legA, &legs.geoA, 1427);
  new DlgTerrainGroup(this, legB, &legs.geoB, 1436);
  layout->addWidget(legA, 0, Qt::AlignTop);
  layout->addWidget(legB, 0, Qt::AlignTop);
}

// --- the sheet
// ----------------------------------------------------------------------------------------------

DlgPathPropertySheet::DlgPathPropertySheet(QWidget* parent, MwProjectData* data, MwPath* path,
                                           const QString& helpFile)
    : MwPropertySheet(parent, QString::fromStdString(path->name()), &DlgModule(), helpFile) {
  // Back-to-back is tested first; either repeater kind adds its general page and falls through to
  // the two per-leg pages, while any other path returns after its three pages.
  if (dynamic_cast<MwBackToBackPath*>(path)) {
    AddPage(new DlgBackToBackPropertyPage(this, data, path));
  } else if (dynamic_cast<MwPlaneReflectorPath*>(path)) {
    AddPage(new DlgPlaneReflectorPropertyPage(this, data, path));
  } else {
    AddPage(new DlgGeneralPathPropertyPage(this, data, path));
    AddPage(new DlgPathTypePropertyPage(this, path));
    AddPage(new DlgTerrainTypePropertyPage(this, path));
    return;
  }
  AddPage(new DlgPathTypeRepeaterPropertyPage(this, path));
  AddPage(new DlgTerrainTypeRepeaterPropertyPage(this, path));
}
