/*
 * Shows and edits the profile of one path or repeater leg on two pages: one for the terrain
 * samples, one for the obstacles standing on them. resolve turns a leg number into the leg's
 * sites, geographic record and antennas, which the base page keeps. Both pages change the profile
 * returned by Profile() at once on Add, Change, Delete or a terrain click, then reset their list.
 * DlgRows holds no rows of its own: it asks the page's callbacks for the row count and each cell
 * whenever the view draws. The sample page adds its two end samples when it is built and takes
 * them out again in its destructor.
 */
#include "dialogs/DlgProfilePropertySheet.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "controls/MwFormat.h"
#include "dialogs/DlgModule.h"
#include "objects/MwPath.h"
#include "objects/MwProject.h"
#include "objects/MwSite.h"
#include "platform/XMsg.h"

namespace {

// Title of every message box that Notice shows.
constexpr const char* kNotice = "Notice";

// The ten ground classes as the sample page names them, in the order of their type numbers.
constexpr const char* kTerrainRadios[] = {
    "&Sea, lake or river",   "&Glacier, snow-covered area", "&Forest",       "&Bush or tree covered ground",
    "&Marsh, bog or swamp.", "M&eadows, acres or savanna",  "Sa&nd, gravel", "&Rocks",
    "B&uild-up area",        "&Other reflective areas"};

// The pointers lead into the project and the path and are not owned; caption stays empty until
// resolve sets it.
struct Leg {
  MwSite* start = nullptr;
  MwSite* end = nullptr;
  MwGeographical* geo = nullptr;
  MwAntenna* startAntenna = nullptr;
  MwAntenna* endAntenna = nullptr;
  QString caption;
};

// Throws rather than returning null, so resolve can follow the returned pointer without a check.
MwSite* site(const MwProject& project, const std::string& name) {
  MwSite* found = project.GetSite(name);
  if (!found) throw XMsg("Site " + name + " is not in the project: its profile cannot be opened");
  return found;
}

// The sites, the geographic record and the antennas of a leg; throws XMsg when they cannot be found.
Leg resolve(const MwProject& project, MwPath& path, int number) {
  // Filled in one of the two branches below, or resolve throws first.
  Leg leg;
  auto* repeater = dynamic_cast<MwRepeaterPath*>(&path);
  // Leg 0 fits only a path without repeater, and legs 1 and 2 only a repeater path. For example, a
  // repeater path asked for leg 0 gives true == true and throws; a plain path asked for leg 1
  // gives false == false and throws as well.
  if ((number == 0) == (repeater != nullptr) || number < 0 || number > 2)
    throw XMsg("Path " + path.name() + " has no leg " + std::to_string(number));
  // Leg 0 is the whole path from site A to site B, with the path's own geographic record and
  // antennas.
  if (number == 0) {
    leg = {site(project, path.siteAName),
           site(project, path.siteBName),
           &path.geo,
           &path.antennaA,
           &path.antennaB,
           QString::fromStdString(path.name())};
  } else {
    // Looked up once, because both legs share the repeater site.
    MwSite* repeaterSite = site(project, repeater->repeaterSiteName);
    MwAntenna* towardsA = nullptr;
    MwAntenna* towardsB = nullptr;
    // A back-to-back repeater has one antenna facing each end; a plane reflector has a single
    // reflector, which serves as the repeater antenna of both legs.
    if (auto* backToBack = dynamic_cast<MwBackToBackPath*>(repeater)) {
      towardsA = &backToBack->repeaterAntennaA;
      towardsB = &backToBack->repeaterAntennaB;
    } else if (auto* reflector = dynamic_cast<MwPlaneReflectorPath*>(repeater)) {
      towardsA = towardsB = &reflector->reflector;
    } else {
      throw XMsg("Path " + path.name() + " has no repeater antennas");
    }
    // Leg 1 runs from site A to the repeater using geoA; leg 2 runs from the repeater to site B
    // using geoB.
    if (number == 1)
      leg = {site(project, path.siteAName), repeaterSite, &repeater->geoA, &path.antennaA, towardsA, {}};
    else
      leg = {repeaterSite, site(project, path.siteBName), &repeater->geoB, towardsB, &path.antennaB, {}};
    // Built only after the leg is filled in, because it needs the names of both end sites.
    leg.caption = QString::fromStdString(leg.start->name() + " - " + leg.end->name());
  }
  // Samples and obstacles are placed within the leg's length.
  if (!(leg.geo->distance > 0) || !std::isfinite(leg.geo->distance))
    throw XMsg("No distance given for path " + path.name());
  // Reached only with a finite, positive distance. The negated comparison above also refuses NaN,
  // because NaN compares false with everything.
  return leg;
}

// The format is handed to MwFormatDouble, for example "%.3f km" for a distance.
QString text(const char* format, double value) {
  return QString::fromStdString(MwFormatDouble(format, value));
}

}  // namespace

// The rows of a list, read from the profile when they are shown: a list of 100,000 samples is
// built anew in no time.
class DlgRows : public QAbstractTableModel {
 public:
  using Cell = std::function<QString(int row, int column)>;

  // count and cell are called on every query of the view, so whatever they capture must live as
  // long as the model. Here that is the page, which is also the model's parent.
  DlgRows(const QStringList& headers, std::function<int()> count, Cell cell, QObject* parent)
      : QAbstractTableModel(parent), headers(headers), count(std::move(count)), cell(std::move(cell)) {}

  // A flat table: only the invisible root has rows.
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count(); }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : int(headers.size());
  }
  // Only the display role gets a text; cell is asked for the row and column of each shown cell.
  QVariant data(const QModelIndex& index, int role) const override {
    return role == Qt::DisplayRole ? QVariant(cell(index.row(), index.column())) : QVariant();
  }
  // QStringList::value gives an empty string for a section beyond the headers.
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? QVariant(headers.value(section))
                                                                    : QVariant();
  }
  // The rows are read anew; the selection goes.
  void Reset() {
    // Nothing happens between begin and end. The pair alone makes the view drop its rows and
    // selection and ask count() again.
    beginResetModel();
    endResetModel();
  }
  // The texts of the rows have changed, not their number.
  void Changed() {
    // With no rows, index(count() - 1, ...) would be invalid, so nothing is sent.
    if (count() > 0) emit dataChanged(index(0, 0), index(count() - 1, columnCount() - 1));
  }

 private:
  QStringList headers;
  std::function<int()> count;
  Cell cell;
};

namespace {

// A flat list in which whole rows are selected and several may be chosen; widths are pixel widths
// of the columns in order.
QTreeView* listView(QWidget* parent, int number, DlgRows* rows, std::initializer_list<int> widths,
                    const MwModule* module) {
  auto* list = new QTreeView(parent);
  MwControl::Attach(list, number, module);
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setModel(rows);
  // With widths {120, 80, 200}, total is 400; the scroll bar's extent and two frame widths are
  // added to it.
  int column = 0, total = 0;
  for (int width : widths) {
    list->setColumnWidth(column++, width);
    total += width;
  }
  // Every column readable without scrolling.
  list->setMinimumWidth(total + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                        2 * list->frameWidth());
  return list;
}

std::vector<int> rowsOf(const QTreeView* list) {
  std::vector<int> rows;
  for (const QModelIndex& index : list->selectionModel()->selectedRows()) rows.push_back(index.row());
  // selectedRows() gives the rows in the order they were picked; sorting lets the callers delete
  // from the back.
  std::sort(rows.begin(), rows.end());
  return rows;
}

// number is the control number that Attach gives the button, the same 6146 to 6148 as kAdd,
// kChange and kDelete.
QPushButton* button(QWidget* parent, int number, const QString& label, const MwModule* module) {
  auto* pushButton = new QPushButton(label, parent);
  MwControl::Attach(pushButton, number, module);
  // Otherwise the button that has the focus would take Enter, and the sample page's Add could no
  // longer be the only default.
  pushButton->setAutoDefault(false);
  return pushButton;
}

// Add, Change and Delete, one under the other.
QWidget* buttonColumn(QWidget* parent, const MwModule* module, QPushButton** add, QPushButton** change,
                      QPushButton** remove) {
  auto* column = new QWidget(parent);
  auto* layout = new QHBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  // The pointers are set for the caller while the buttons are added, so it can connect them after
  // this returns.
  layout->addWidget(*add = button(column, 6146, "Add", module));
  layout->addWidget(*change = button(column, 6147, "Change", module));
  layout->addWidget(*remove = button(column, 6148, "Delete", module));
  layout->addStretch(1);
  return column;
}

}  // namespace

// --- the common base --------------------------------------------------------------------------------------

DlgProfilePropertyPage::DlgProfilePropertyPage(MwPropertySheet* sheet, int templateNumber, MwProject* project,
                                               MwPath* path, int leg)
    : DlgPage(sheet, templateNumber, LegCaption(*project, *path, leg)),
      project(project),
      path(path),
      leg(leg) {
  // The base initializer already resolved the leg through LegCaption, so a leg that does not fit
  // has already thrown there; this second call only fills the pointers.
  const Leg resolved = resolve(*project, *path, leg);
  startSite = resolved.start;
  endSite = resolved.end;
  geo = resolved.geo;
  startAntenna = resolved.startAntenna;
  endAntenna = resolved.endAntenna;
}

QString DlgProfilePropertyPage::LegCaption(const MwProject& project, MwPath& path, int leg) {
  return resolve(project, path, leg).caption;
}

// The live sample and object lists inside the leg's geographic record. Each edit of the pages goes
// straight into them.
FSampleList& DlgProfilePropertyPage::Profile() const { return geo->grazingAngle.profile; }

// The message box comes first, so the focus is set only after the user has closed it.
void DlgProfilePropertyPage::Notice(const QString& text, MwEdit* focus) {
  MwControl::Message(this, text, kNotice);
  if (focus) focus->SetFocus();
}

// Stops at the first edit that fails, so the order of the list decides which edit gets the focus.
// The edits before it have already been read into their fields.
bool DlgProfilePropertyPage::Read(std::initializer_list<MwEdit*> edits) {
  for (MwEdit* edit : edits) {
    if (!edit->Validate()) {
      edit->SetFocus();
      return false;
    }
    edit->TransferData(MwTransfer::Get);
    // Shown again, so that the next value typed counts as edited even when it is the first one.
    edit->TransferData(MwTransfer::Set);
  }
  return true;
}

// --- profile samples --------------------------------------------------------------------------------------

DlgProfileSamplePropertyPage::DlgProfileSamplePropertyPage(MwPropertySheet* sheet, MwProject* project,
                                                           MwPath* path, int leg)
    : DlgProfilePropertyPage(sheet, kTemplate, project, path, leg),
      start(0.0, startSite->altitude, startSite->terrainType),
      end(geo->distance, endSite->altitude, endSite->terrainType) {
  auto* layout = new QHBoxLayout(this);
  // The callbacks read the profile on each draw, so the rows follow any change once rebuild or
  // Changed is called.
  rows = new DlgRows(
      {"Sample", "Altitude", "Terrain"}, [this] { return int(Profile().samples.size()); },
      [this](int row, int column) {
        const FSample& sample = *Profile().GetSample(unsigned(row));
        if (column == 0) return text("%.3f km", sample.distance);
        if (column == 1) return text("%.1f m", sample.height);
        // The start sample's ground is never written back (Apply copies only its height), so it is
        // shown as not relevant.
        return row == startRow ? QString("Not relevant")
                               : QString::fromStdString(sample.terrainType.tellTypeAsString());
      },
      this);
  list = listView(this, kList, rows, {120, 80, 200}, Module());
  layout->addWidget(list, 1);

  auto* side = new QWidget(this);
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  auto* values = new QWidget(side);
  auto* grid = Grid(values);
  grid->setContentsMargins(0, 0, 0, 0);
  distanceEdit = Double(values, kDistance, &distance, "%.3f km");
  altitudeEdit = Double(values, kAltitude, &altitude, "%.1f m");
  Row(grid, 0, "Sample distance", distanceEdit);
  Row(grid, 1, "&Altitude", altitudeEdit);
  column->addWidget(values);

  QGroupBox* ground = Group(0, "Terrain");
  auto* radioColumn = new QVBoxLayout(ground);
  // A radio's index is its terrain type number: kTerrainRadios and the control numbers from
  // kFirstTerrain follow that order.
  for (int type = 0; type < int(radios.size()); ++type) {
    radios[type] = Radio(ground, kFirstTerrain + type, kTerrainRadios[type], &terrain[type]);
    radioColumn->addWidget(radios[type]);
    // type is captured by value, so each radio reports its own ground.
    connect(radios[type], &QAbstractButton::clicked, this, [this, type] { terrainClicked(type); });
  }
  column->addWidget(ground);
  // Only needed for the connections below; addButton is a member because SetupWindow makes it the
  // default.
  QPushButton *changeButton, *deleteButton;
  column->addWidget(buttonColumn(side, Module(), &addButton, &changeButton, &deleteButton));
  column->addStretch(1);
  layout->addWidget(side);
  connect(addButton, &QPushButton::clicked, this, &DlgProfileSamplePropertyPage::add);
  connect(changeButton, &QPushButton::clicked, this, &DlgProfileSamplePropertyPage::change);
  connect(deleteButton, &QPushButton::clicked, this, &DlgProfileSamplePropertyPage::remove);
  connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &DlgProfileSamplePropertyPage::selectionChanged);

  // Puts both end samples into the profile, setting aside samples already at their points. rebuild
  // then finds startRow.
  store(start, true);
  store(end, true);
  rebuild();
}

// The end samples are deleted before the samples set aside come back. Otherwise deleting by point
// would also remove a restored sample at the same point.
DlgProfileSamplePropertyPage::~DlgProfileSamplePropertyPage() {
  FSampleList& profile = Profile();
  // Their heights reach the sites only through Apply; here they leave the profile.
  profile.Delete(start);
  profile.Delete(end);
  for (const FSample& sample : putAside) profile.Add(std::make_unique<FSample>(sample));
}

// The default is set after the base setup, so it holds when the window shows.
void DlgProfileSamplePropertyPage::SetupWindow() {
  DlgProfilePropertyPage::SetupWindow();
  // Enter in the edits adds the sample.
  addButton->setDefault(true);
}

// Only the height goes to the start site, while the end site also takes the ground. Then the base
// page applies its own fields.
void DlgProfileSamplePropertyPage::Apply() {
  // The page keeps both end samples in the profile; the look-ups fail only on a profile changed
  // behind its back, which then leaves the sites alone.
  if (const FSample* first = Profile().GetSample(unsigned(indexOf(start))))
    startSite->altitude = first->height;
  if (const FSample* last = Profile().GetSample(unsigned(indexOf(end)))) {
    endSite->altitude = last->height;
    endSite->terrainType = last->terrainType;
  }
  DlgProfilePropertyPage::Apply();
}

// A linear search with FSample's ==. Gives -1 when no sample matches, which the callers compare
// against row numbers.
int DlgProfileSamplePropertyPage::indexOf(const FSample& point) const {
  const FSampleList& profile = Profile();
  for (unsigned i = 0; i < profile.samples.size(); ++i)
    if (*profile.GetSample(i) == point) return int(i);
  return -1;
}

// Three cases. An end sample sets aside the sample at its point and is then added. A plain sample
// equal to start or end only gives that end sample its ground and adds nothing. Any other sample
// is added.
void DlgProfileSamplePropertyPage::store(const FSample& sample, bool endSample) {
  FSampleList& profile = Profile();
  const int at = indexOf(sample);
  if (endSample) {
    // The profile replaces a sample at the same point; it is kept to come back later.
    if (at >= 0) putAside.push_back(*profile.GetSample(unsigned(at)));
  } else if (at >= 0 && (sample == start || sample == end)) {
    // Changing the ground in place keeps the end sample that the page finds by its point.
    profile.GetSample(unsigned(at))->terrainType = sample.terrainType;
    return;
  }
  profile.Add(std::make_unique<FSample>(sample));
}

// startRow must be current before the reset, because the cell callback reads it as the rows are
// drawn again.
void DlgProfileSamplePropertyPage::rebuild() {
  startRow = indexOf(start);
  rows->Reset();
}

std::vector<int> DlgProfileSamplePropertyPage::selectedRows() const { return rowsOf(list); }

// Reads the widgets, not the terrain array, which changes only through TransferData.
int DlgProfileSamplePropertyPage::checkedTerrain() const {
  for (int type = 0; type < int(radios.size()); ++type)
    if (radios[type]->isChecked()) return type;
  return -1;
}

// An out-of-range type, such as -1, leaves every radio unchecked.
void DlgProfileSamplePropertyPage::showTerrain(int type) {
  terrain.fill(0);
  if (type >= 0 && type < int(terrain.size())) terrain[type] = 1;
  for (MwRadioButton* radio : radios) radio->TransferData(MwTransfer::Set);
}

void DlgProfileSamplePropertyPage::selectionChanged() {
  const std::vector<int> rows = selectedRows();
  // With none or several rows selected, the edits keep what they last showed.
  if (rows.size() != 1) return;
  const FSample& sample = *Profile().GetSample(unsigned(rows.front()));
  distance = sample.distance;
  altitude = sample.height;
  distanceEdit->TransferData(MwTransfer::Set);
  altitudeEdit->TransferData(MwTransfer::Set);
  showTerrain(sample.terrainType.type);
}

// Each selected row, end samples included, takes the clicked ground at once.
void DlgProfileSamplePropertyPage::terrainClicked(int type) {
  for (int row : selectedRows()) Profile().GetSample(unsigned(row))->terrainType = FTerrainType(type);
  // The number of rows is unchanged, so Changed keeps the selection where Reset would clear it.
  rows->Changed();
}

// Both bounds are allowed: 0 km and the leg's full distance pass.
bool DlgProfileSamplePropertyPage::inLeg(double at) {
  if (at < 0) {
    Notice("Sample distance is < than 0 km", distanceEdit);
    return false;
  }
  if (at > geo->distance) {
    Notice("Sample distance is > than path distance", distanceEdit);
    return false;
  }
  return true;
}

// Read runs first, so distance and altitude hold the typed values when they are checked.
void DlgProfileSamplePropertyPage::add() {
  if (!Read({distanceEdit, altitudeEdit}) || !inLeg(distance)) return;
  // With no radio checked the sample keeps the ground of the stretch it falls on.
  int type = checkedTerrain();
  // For example, a sample at 2.5 km with no radio checked takes the ground that GetTerrain reports
  // at 2.5 km.
  if (type < 0) type = Profile().GetTerrain(distance);
  // Values outside the ten types of kTerrainRadios fall back to FTerrainType's default type.
  if (type < 0 || type > 9) type = FTerrainType().type;
  // Stored as a plain sample, so at an end's point it only changes that end's ground.
  store(FSample(distance, altitude, FTerrainType(type)), false);
  rebuild();
}

// Several selected rows are refused, because the edits hold only one sample.
void DlgProfileSamplePropertyPage::change() {
  const std::vector<int> rows = selectedRows();
  if (rows.empty()) return Notice("No sample in the list is selected");
  if (rows.size() > 1) return Notice("Only one sample in the list must be selected");
  if (!Read({distanceEdit, altitudeEdit})) return;
  FSampleList& profile = Profile();
  // Copied, because Delete below would leave a reference dangling.
  const FSample old = *profile.GetSample(unsigned(rows.front()));
  const int type = checkedTerrain();
  // The selected row is compared with the current index of each end sample. The end samples skip
  // inLeg, since their typed distance is not used.
  if (rows.front() == indexOf(start)) {
    // The start sample stays at the start site: only its height changes.
    profile.Delete(start);
    start = old;
    start.height = altitude;
    store(start, true);
  } else if (rows.front() == indexOf(end)) {
    profile.Delete(end);
    end = old;
    end.height = altitude;
    if (type >= 0) end.terrainType = FTerrainType(type);
    store(end, true);
  } else {
    // A plain sample may move, so its new distance is checked before the old sample is deleted.
    if (!inLeg(distance)) return;
    // The new sample may fall on another row; rebuild resets the list and clears the selection.
    profile.Delete(old);
    store(FSample(distance, altitude, type >= 0 ? FTerrainType(type) : old.terrainType), false);
  }
  rebuild();
}

void DlgProfileSamplePropertyPage::remove() {
  // The end samples belong to the sites and stay.
  // The rows are the profile's samples in its order; from the back, each deletion leaves the
  // indices of the rows before it as they are and moves few samples.
  const int first = indexOf(start), last = indexOf(end);
  const std::vector<int> rows = selectedRows();
  // An end sample in the selection is skipped; the other selected rows are still deleted.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row)
    if (*row != first && *row != last) Profile().Delete(unsigned(*row));
  rebuild();
}

// --- obstacles --------------------------------------------------------------------------------------------

DlgInsertObjectPropertyPage::DlgInsertObjectPropertyPage(MwPropertySheet* sheet, MwProject* project,
                                                         MwPath* path, int leg)
    : DlgProfilePropertyPage(sheet, kTemplate, project, path, leg) {
  auto* layout = new QHBoxLayout(this);
  // Column 0 shows an area's ground name, or Building or Tree for a single object, chosen by its
  // type.
  rows = new DlgRows(
      {"Type", "Distance", "Width", "Height"}, [this] { return int(Profile().objects.size()); },
      [this](int row, int column) {
        const FSampleObject& object = *Profile().GetSampleObject(unsigned(row));
        if (column == 1) return text("%.2f km", object.distance);
        if (column == 2) return text("%.3f km", object.width);
        if (column == 3) return text("%.1f m", object.objectHeight);
        // An area shows the name of its ground type.
        if (!object.single) return QString::fromStdString(object.terrainType.tellTypeAsString());
        return QString(object.terrainType.type == FTerrainType::kBuildUpArea ? "Building" : "Tree");
      },
      this);
  list = listView(this, kList, rows, {100, 100, 100, 100}, Module());
  layout->addWidget(list, 1);

  auto* side = new QWidget(this);
  auto* column = new QVBoxLayout(side);
  column->setContentsMargins(0, 0, 0, 0);
  QGroupBox* kind = Group(0, "Type of object");
  auto* kinds = new QVBoxLayout(kind);
  // The order is fixed: 0 building, 1 built-up area, 2 forest, 3 tree. enable and edited test the
  // radios by these indices.
  radios = {Radio(kind, kBuilding, "&Single building", &building),
            Radio(kind, kBuildUpArea, "&Build-up area", &buildUpArea),
            Radio(kind, kForest, "&Forest", &forest), Radio(kind, kTree, "Single &tree", &tree)};
  for (MwRadioButton* radio : radios) {
    kinds->addWidget(radio);
    connect(radio, &QAbstractButton::clicked, this, &DlgInsertObjectPropertyPage::enable);
  }
  column->addWidget(kind);

  QGroupBox* where = Group(0, "Insertion point");
  auto* whereGrid = Grid(where);
  distanceEdit = Double(where, kDistance, &distance, "%.2f km");
  fromEdit = Double(where, kFrom, &from, "%.2f km");
  toEdit = Double(where, kTo, &to, "%.2f km");
  // The labels are kept so that enable can hide them together with their edits.
  distanceLabel = Row(whereGrid, 0, "&Distance", distanceEdit, 6163);
  fromLabel = Row(whereGrid, 1, "F&rom", fromEdit, 6159);
  toLabel = Row(whereGrid, 2, "t&o", toEdit, 6161);
  column->addWidget(where);

  QGroupBox* size = Group(0, "Height && width");
  auto* sizeGrid = Grid(size);
  heightEdit = Double(size, kHeight, &height, "%.1f m");
  widthEdit = Double(size, kWidth, &width, "%.1f m");
  Row(sizeGrid, 0, "&Height", heightEdit);
  Row(sizeGrid, 1, "&Width", widthEdit);
  column->addWidget(size);

  // Local, because this page sets no default button.
  QPushButton *addButton, *changeButton, *deleteButton;
  column->addWidget(buttonColumn(side, Module(), &addButton, &changeButton, &deleteButton));
  column->addStretch(1);
  layout->addWidget(side);
  connect(addButton, &QPushButton::clicked, this, &DlgInsertObjectPropertyPage::add);
  connect(changeButton, &QPushButton::clicked, this, &DlgInsertObjectPropertyPage::change);
  connect(deleteButton, &QPushButton::clicked, this, &DlgInsertObjectPropertyPage::remove);
  connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &DlgInsertObjectPropertyPage::selectionChanged);
  rebuild();
}

// Shows the controls for the starting kind; building is 1 at first, so the distance and width
// edits show.
void DlgInsertObjectPropertyPage::SetupWindow() {
  DlgProfilePropertyPage::SetupWindow();
  enable();
}

// A single object stands at a distance and has a width; an area reaches from one distance to another.
void DlgInsertObjectPropertyPage::enable() {
  // Single buildings and trees are placed by distance and width, areas by from and to.
  const bool single = radios[0]->isChecked() || radios[3]->isChecked();
  for (QWidget* control : std::initializer_list<QWidget*>{distanceLabel, distanceEdit}) {
    control->setVisible(single);
    control->setEnabled(single);
  }
  for (QWidget* control : std::initializer_list<QWidget*>{fromLabel, fromEdit, toLabel, toEdit}) {
    control->setVisible(!single);
    control->setEnabled(!single);
  }
  // The width edit is enabled only for single objects; an area's width comes from from and to.
  MwControl::EnableWithLabel(widthEdit, single);
}

void DlgInsertObjectPropertyPage::rebuild() { rows->Reset(); }

std::vector<int> DlgInsertObjectPropertyPage::selectedRows() const { return rowsOf(list); }

// Fills every edit and radio from a single selected object.
void DlgInsertObjectPropertyPage::selectionChanged() {
  const std::vector<int> rows = selectedRows();
  if (rows.size() != 1) return;
  const FSampleObject& object = *Profile().GetSampleObject(unsigned(rows.front()));
  const std::int32_t type = object.terrainType.type;
  // Types other than forest and built-up area leave the radios as they were.
  if (type == FTerrainType::kForest || type == FTerrainType::kBuildUpArea) {
    const bool isForest = type == FTerrainType::kForest;
    building = !isForest && object.single;
    buildUpArea = !isForest && !object.single;
    forest = isForest && !object.single;
    tree = isForest && object.single;
  }
  distance = from = object.distance;
  to = object.distance + object.width;
  // The object keeps its width in km, while the edit shows metres: 0.012 km shows as 12 m.
  width = object.width * 1000.0;  // m
  height = object.objectHeight;
  TransferData(MwTransfer::Set);
  enable();
}

// All five edits are read, hidden ones included, so one holding no number refuses either kind.
std::optional<FSampleObject> DlgInsertObjectPropertyPage::edited(int replaced) {
  if (!Read({heightEdit, widthEdit, distanceEdit, fromEdit, toEdit})) return std::nullopt;
  const double length = geo->distance;  // km
  auto refuse = [this](const QString& text, MwEdit* focus) {
    Notice(text, focus);
    return std::nullopt;
  };
  if (height <= 0) return refuse("Height is less than or equal to 0 m", heightEdit);
  // width is in metres and length in km, so length is scaled by 1000 for the comparison.
  if (width > length * 1000.0) return refuse("Width is greater than distance of path", widthEdit);
  FSampleObject object;
  MwEdit* where = nullptr;
  if (radios[0]->isChecked() || radios[3]->isChecked()) {
    // A negative width would put the object's end before its start.
    if (width < 0) return refuse("Width is less than 0 m", widthEdit);
    if (distance <= 0) return refuse("Distance is less thar 0 km", distanceEdit);
    // For example, on a 10 km leg, an object at 9.99 km that is 10 m wide reaches 10.0 km and is
    // refused.
    if (distance + width * 0.001 >= length)
      return refuse("Distance and width is greater than path distance", distanceEdit);
    const bool isTree = radios[3]->isChecked();
    object = FSampleObject(distance, width * 0.001, height, true,
                           FTerrainType(isTree ? FTerrainType::kForest : FTerrainType::kBuildUpArea));
    where = distanceEdit;
  } else {
    // The interval must lie strictly inside the leg: from 0 km, or to equal to the leg's distance,
    // is refused.
    if (!(from < to && from > 0 && to > 0 && from < length && to < length))
      return refuse("Invalid interval", fromEdit);
    const bool isForest = radios[2]->isChecked();
    object = FSampleObject(from, to - from, height, false,
                           FTerrainType(isForest ? FTerrainType::kForest : FTerrainType::kBuildUpArea));
    where = fromEdit;
  }
  // Two obstacles on the same ground would stand on top of each other: the profile would keep
  // only the newer one.
  const FSampleList& profile = Profile();
  // Compared with FSampleObject's ==; the object at replaced is skipped.
  for (unsigned i = 0; i < profile.objects.size(); ++i)
    if (int(i) != replaced && *profile.GetSampleObject(i) == object)
      return refuse("The object overlaps an object in the list", where);
  return object;
}

void DlgInsertObjectPropertyPage::add() {
  // A refused object has already been announced by edited, so nothing is added.
  if (const auto object = edited(-1)) {
    Profile().Add(std::make_unique<FSampleObject>(*object));
    rebuild();
  }
}

void DlgInsertObjectPropertyPage::change() {
  const std::vector<int> rows = selectedRows();
  if (rows.empty()) return Notice("No object in the list is selected");
  if (rows.size() > 1) return Notice("Only one object in the list must be selected");
  // Passing the selected row keeps the object from clashing with itself when its place stays the
  // same. The changed object is deleted and added again, so it may land on another row.
  if (const auto object = edited(rows.front())) {
    Profile().DeleteObject(unsigned(rows.front()));
    Profile().Add(std::make_unique<FSampleObject>(*object));
    rebuild();
  }
}

void DlgInsertObjectPropertyPage::remove() {
  const std::vector<int> rows = selectedRows();
  // Sorted rows deleted from the back leave the rows before each one where they are.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) Profile().DeleteObject(unsigned(*row));
  rebuild();
}

// --- the sheet --------------------------------------------------------------------------------------------

DlgProfilePropertySheet::DlgProfilePropertySheet(QWidget* parent, MwProject* project, MwPath* path, int leg,
                                                 const QString& helpFile)
    : MwPropertySheet(parent, "Profile Samples", &DlgModule(), helpFile) {
  // Page 0 is the samples and page 1 the obstacles; the tooltips below follow this order.
  AddPage(new DlgProfileSamplePropertyPage(this, project, path, leg));
  AddPage(new DlgInsertObjectPropertyPage(this, project, path, leg));
  // Both tabs carry the leg's name; the tip tells them apart.
  Tabs()->setTabToolTip(0, "Profile Samples");
  // Set after both pages exist, since each index needs its tab.
  Tabs()->setTabToolTip(1, "Insert object to path profile");
}
