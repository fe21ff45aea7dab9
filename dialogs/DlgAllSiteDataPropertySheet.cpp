#include "dialogs/DlgAllSiteDataPropertySheet.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "controls/MwFormat.h"
#include "dialogs/DlgModule.h"
#include "dialogs/DlgPositionControls.h"
#include "dialogs/DlgSitePropertySheet.h"
#include "objects/MwProject.h"

namespace {

constexpr const char* kNotice = "Notice";
constexpr const char* kNoSite = "No site is selected.";
constexpr const char* kLostSite =
    "Expected to find a site in DlgAllSiteDataPropertyPage::ChangeButtonClicked";

struct ColumnLook {
  const char* title;
  int width;           // pixels of a 6-pixel character
  const char* widest;  // a text that must fit
  bool right;
};
constexpr ColumnLook kColumns[] = {{"Name", 100, "", false},
                                   {"Altitude a.s.l.", 80, "8848.0 m", true},
                                   {"Type", 100, "Plane reflector", true},
                                   {"Longitude", 100, "179\u00b0 59' 59.99\" W", true},
                                   {"Latitude", 100, "89\u00b0 59' 59.99\" N", true}};

const char* typeText(const MwSite& site) {
  if (dynamic_cast<const MwBackToBackSite*>(&site)) return "Back-to-back";
  if (dynamic_cast<const MwPlaneReflectorSite*>(&site)) return "Plane reflector";
  return "Normal";
}

// "%02d° %02d' %05.2f<mark> %c" of the longitude or latitude, with a decimal point always.
std::string angle(const MwSite& site, bool longitude, const char* secondsMark) {
  MwPosition position = site.position;
  position.Decimal2GMS();
  char degrees[32];
  std::snprintf(degrees, sizeof degrees, "%02u\u00b0 %02u' ", longitude ? position.lonDeg : position.latDeg,
                longitude ? position.lonMin : position.latMin);
  const double seconds = longitude ? position.lonSec : position.latSec;
  const char hemisphere = longitude ? position.we() : position.ns();
  return degrees + MwFormatDouble("%05.2f", seconds) + secondsMark + " " + hemisphere;
}

MwSite* siteOf(const QTreeWidgetItem* item) {
  return item ? reinterpret_cast<MwSite*>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

}  // namespace

DlgAllSiteDataPropertyPage::DlgAllSiteDataPropertyPage(MwPropertySheet* sheet, MwProject* project)
    : DlgPage(sheet, 6139, "Site Data"), project(project) {
  if (MwSite* first = project->GetSite(0u)) scratch.assign(*first);
  nameBefore = scratch.name();

  auto* layout = new QVBoxLayout(this);
  list = new QTreeWidget(this);
  list->setObjectName(QString::number(kList));
  list->setRootIsDecorated(false);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setAllColumnsShowFocus(true);
  list->header()->setSectionsClickable(true);
  list->header()->setStretchLastSection(false);
  layout->addWidget(list, 1);
  connect(list->header(), &QHeaderView::sectionClicked, this, &DlgAllSiteDataPropertyPage::Sort);
  connect(list, &QTreeWidget::itemSelectionChanged, this, &DlgAllSiteDataPropertyPage::selected);

  auto* fields = new QWidget(this);
  auto* grid = new QGridLayout(fields);
  grid->setContentsMargins(0, 0, 0, 0);
  name = Text(fields, 1050, &scratch.name());
  Row(grid, 0, "&Name", name, 0, 0, 3);
  Row(grid, 1, "&Altitude", Double(fields, 1027, &scratch.altitude, "%.1f m"));
  auto* types = new QWidget(fields);
  auto* typeRow = new QHBoxLayout(types);
  typeRow->setContentsMargins(0, 0, 0, 0);
  typeRow->addWidget(Radio(types, 6197, "Normal", &normal));
  typeRow->addWidget(Radio(types, 6196, "Back-to-back", &backToBack));
  typeRow->addWidget(Radio(types, 6195, "Plane reflector", &planeReflector));
  typeRow->addStretch(1);
  grid->addWidget(types, 1, 2, 1, 3);
  position = new DlgPositionControls(this, fields, grid, 2, &scratch.position,
                                     {1400, 1401, 1402, 1406, 1407, 1403, 1404, 1405, 1408, 1409});
  grid->setColumnStretch(5, 1);
  layout->addWidget(fields);

  auto* buttons = new QHBoxLayout;
  addButton = new QPushButton("Add", this);
  addButton->setObjectName(QString::number(kAdd));
  auto* deleteButton = new QPushButton("Delete", this);
  deleteButton->setObjectName(QString::number(kDelete));
  auto* changeButton = new QPushButton("Change", this);
  changeButton->setObjectName(QString::number(kChange));
  for (QPushButton* button : {addButton, deleteButton, changeButton}) {
    button->setAutoDefault(false);
    buttons->addWidget(button);
  }
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(addButton, &QPushButton::clicked, this, &DlgAllSiteDataPropertyPage::add);
  connect(deleteButton, &QPushButton::clicked, this, &DlgAllSiteDataPropertyPage::remove);
  connect(changeButton, &QPushButton::clicked, this, &DlgAllSiteDataPropertyPage::change);
}

void DlgAllSiteDataPropertyPage::SetupWindow() {
  const bool coordinates = project->projectData.considerSiteCoordinates != 0;
  const int columns = coordinates ? 5 : 3;
  list->setColumnCount(columns);
  QStringList titles;
  for (int i = 0; i < columns; ++i) titles << kColumns[i].title;
  list->setHeaderLabels(titles);
  const QFontMetrics metrics = list->fontMetrics();
  const double unit = std::max(1.0, metrics.averageCharWidth() / 6.0);
  int total = 0;
  for (int i = 0; i < columns; ++i) {
    // Never narrower than its title or its widest text.
    const int margin = 3 * metrics.averageCharWidth();
    const int width =
        std::max({int(kColumns[i].width * unit), metrics.horizontalAdvance(kColumns[i].title) + margin,
                  metrics.horizontalAdvance(QString::fromUtf8(kColumns[i].widest)) + margin});
    list->setColumnWidth(i, width);
    total += width;
    list->headerItem()->setTextAlignment(i, kColumns[i].right ? Qt::AlignRight : Qt::AlignLeft);
  }
  // Every column in sight without scrolling sideways.
  list->setMinimumWidth(total + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width());
  position->Show();
  DlgPage::SetupWindow();
  position->Enable(coordinates);
  addButton->setEnabled(coordinates);
  rebuild();
}

std::string DlgAllSiteDataPropertyPage::SortKey(const MwSite& site, int column) {
  switch (column) {
    case kName:
      return site.storedName();
    case kAltitude:
      return MwFormatDouble("%f", site.altitude);
    case kType:
      return typeText(site);
    case kLongitude:
      return angle(site, true, "");
    default:
      return angle(site, false, "");
  }
}

void DlgAllSiteDataPropertyPage::fill(const std::vector<MwSite*>& sites) {
  const QSignalBlocker quiet(list);
  list->clear();
  const int columns = list->columnCount();
  for (MwSite* site : sites) {
    auto* item = new QTreeWidgetItem(list);
    item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(site)));
    const std::string texts[] = {site->storedName(), MwFormatDouble("%.1f m", site->altitude),
                                 typeText(*site), angle(*site, true, "\""), angle(*site, false, "\"")};
    for (int i = 0; i < columns; ++i) {
      item->setText(i, QString::fromStdString(texts[i]));
      item->setTextAlignment(i, (kColumns[i].right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
  }
}

void DlgAllSiteDataPropertyPage::rebuild() {
  std::vector<MwSite*> sites;
  for (const auto& object : project->mwoList)
    if (auto* site = dynamic_cast<MwSite*>(object.get())) sites.push_back(site);
  fill(sites);
}

void DlgAllSiteDataPropertyPage::Sort(int column) {
  struct Row {
    std::string key, name;
    MwSite* site;
  };
  std::vector<Row> rows;
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    if (MwSite* site = siteOf(list->topLevelItem(i)))
      rows.push_back({SortKey(*site, column), site->storedName(), site});
  const bool up = ascending;
  std::stable_sort(rows.begin(), rows.end(), [up](const Row& a, const Row& b) {
    const auto ordered = [](const Row& x, const Row& y) {
      return x.key != y.key ? x.key < y.key : x.name < y.name;
    };
    return up ? ordered(a, b) : ordered(b, a);
  });
  ascending = !ascending;
  const MwSite* shown = siteOf(list->currentItem());
  std::vector<MwSite*> sites;
  for (const Row& row : rows) sites.push_back(row.site);
  fill(sites);
  // The selected site stays selected where it now stands.
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    if (shown && siteOf(list->topLevelItem(i)) == shown) {
      const QSignalBlocker quiet(list);
      list->setCurrentItem(list->topLevelItem(i));
    }
}

void DlgAllSiteDataPropertyPage::select(int row) {
  if (row >= 0 && row < list->topLevelItemCount()) list->setCurrentItem(list->topLevelItem(row));
}

void DlgAllSiteDataPropertyPage::selected() {
  const QList<QTreeWidgetItem*> items = list->selectedItems();
  MwSite* site = items.isEmpty() ? nullptr : siteOf(items.front());
  if (!site) return;
  scratch.assign(*site);
  normal = !dynamic_cast<MwPassiveRepeaterSite*>(site);
  backToBack = dynamic_cast<MwBackToBackSite*>(site) != nullptr;
  planeReflector = dynamic_cast<MwPlaneReflectorSite*>(site) != nullptr;
  position->Show();
  TransferData(MwTransfer::Set);
  nameBefore = scratch.name();
}

MwSite* DlgAllSiteDataPropertyPage::selectedSite() {
  const QList<QTreeWidgetItem*> items = list->selectedItems();
  if (items.isEmpty()) {
    MwControl::Message(this, kNoSite, kNotice);
    return nullptr;
  }
  MwSite* site = siteOf(items.front());
  // Only a site of the project may be changed or deleted.
  if (!site || project->FindMwo(site) == MwProject::kNotFound) {
    MwControl::Message(this, kLostSite, "Sendivo message", QMessageBox::Warning);
    return nullptr;
  }
  return site;
}

bool DlgAllSiteDataPropertyPage::read() {
  if (!MwControl::ValidateEdits(this)) return false;
  TransferData(MwTransfer::Get);
  position->Store();
  return true;
}

void DlgAllSiteDataPropertyPage::add() {
  if (project->projectData.considerSiteCoordinates == 0 || !read()) return;
  if (!DlgSiteNameFree(*project, scratch.name(), name)) return;
  MwSite* site = planeReflector ? static_cast<MwSite*>(new MwPlaneReflectorSite)
                 : backToBack   ? static_cast<MwSite*>(new MwBackToBackSite)
                                : static_cast<MwSite*>(new MwNormalSite);
  site->assign(scratch);
  project->Add(site);
  changed = true;
  rebuild();
}

void DlgAllSiteDataPropertyPage::remove() {
  MwSite* site = selectedSite();
  if (!site) return;
  const int row = list->indexOfTopLevelItem(list->selectedItems().front());
  project->Delete(site);
  changed = true;
  rebuild();
  select(row);
}

void DlgAllSiteDataPropertyPage::change() {
  MwSite* site = selectedSite();
  if (!site) return;
  const int row = list->indexOfTopLevelItem(list->selectedItems().front());
  if (!read()) return;
  if (scratch.name() != nameBefore) {
    if (!DlgSiteNameFree(*project, scratch.name(), name)) return;
    project->ChangeSiteName(nameBefore, scratch.name());
  }
  site->assign(scratch);
  changed = true;
  rebuild();
  select(row);
}

DlgAllSiteDataPropertySheet::DlgAllSiteDataPropertySheet(QWidget* parent, MwProject* project,
                                                         const QString& helpFile)
    : MwPropertySheet(parent, "All Site Data", &DlgModule(), helpFile),
      page(new DlgAllSiteDataPropertyPage(this, project)) {
  AddPage(page);
}
