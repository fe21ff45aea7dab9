#pragma once
// The profile sheet of one path or leg: the terrain samples and the obstacles standing on them.
// Both pages change the live profile at once, so Cancel does not take their changes back; OK
// also writes the heights of the two end samples back to the sites.
#include <QString>
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "dialogs/DlgPage.h"
#include "objects/FSample.h"

class FSampleList;
class MwAntenna;
class MwGeographical;
class MwPath;
class MwProject;
class MwSite;
class QPushButton;
class DlgRows;
class QTreeView;

// What the pages of a path or leg work on. leg 0: a path without repeater; 1: leg A, from site A
// to the repeater; 2: leg B, from the repeater to site B. The constructor throws XMsg when a site
// of the leg is not in the project or the leg does not fit the path.
class DlgProfilePropertyPage : public DlgPage {
  Q_OBJECT

 public:
  DlgProfilePropertyPage(MwPropertySheet* sheet, int templateNumber, MwProject* project, MwPath* path,
                         int leg);

  // The path's name for leg 0, else "start - end" of the leg.
  static QString LegCaption(const MwProject& project, MwPath& path, int leg);

 protected:
  FSampleList& Profile() const;
  // Refuses a value with the page's notice and puts the focus into the edit.
  void Notice(const QString& text, MwEdit* focus = nullptr);
  // Re-formats the edits and reads them into their fields; false when one holds no number.
  static bool Read(std::initializer_list<MwEdit*> edits);

  MwProject* project;
  MwPath* path;
  int leg;
  MwSite* startSite = nullptr;
  MwSite* endSite = nullptr;
  MwGeographical* geo = nullptr;
  MwAntenna* startAntenna = nullptr;
  MwAntenna* endAntenna = nullptr;
};

// The terrain samples. While the page exists the profile holds a sample at each end of the leg,
// at the height and on the ground of the end's site; a stored sample at the same point is put
// aside meanwhile and comes back when the page goes.
class DlgProfileSamplePropertyPage : public DlgProfilePropertyPage {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 6136;
  static constexpr int kList = 6145, kDistance = 1374, kAltitude = 1375, kFirstTerrain = 1364;
  static constexpr int kAdd = 6146, kChange = 6147, kDelete = 6148;

  DlgProfileSamplePropertyPage(MwPropertySheet* sheet, MwProject* project, MwPath* path, int leg);
  ~DlgProfileSamplePropertyPage() override;

  // The sites take the heights of the end samples, the end site also the end sample's ground.
  void Apply() override;

 protected:
  void SetupWindow() override;

 private:
  void add();
  void change();
  void remove();
  void selectionChanged();
  void terrainClicked(int type);
  void rebuild();
  // Checks a distance as Add does; false after the notice.
  bool inLeg(double distance);
  // The rows selected, in list order.
  std::vector<int> selectedRows() const;
  int indexOf(const FSample& point) const;
  // The checked terrain radio, -1 when none is.
  int checkedTerrain() const;
  void showTerrain(int type);
  // Stores a sample. One at the point of an end sample gives that end sample its ground. An
  // end sample puts a stored sample at its point aside.
  void store(const FSample& sample, bool endSample);

  FSample start, end;  // where the end samples are: found by their point
  std::vector<FSample> putAside;
  double distance = 0.0, altitude = 0.0;
  std::array<std::int32_t, 10> terrain{};
  std::array<MwRadioButton*, 10> radios{};
  MwDoubleEdit* distanceEdit;
  MwDoubleEdit* altitudeEdit;
  QPushButton* addButton;
  int startRow = -1;  // of the list, as last built
  DlgRows* rows;
  QTreeView* list;
};

// The obstacles: single buildings and trees at a distance, built-up areas and forests over a
// stretch. An obstacle must stand inside the leg and may not touch another.
class DlgInsertObjectPropertyPage : public DlgProfilePropertyPage {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 6135;
  static constexpr int kList = 6174, kBuilding = 6153, kBuildUpArea = 6154, kForest = 6155, kTree = 6156;
  static constexpr int kFrom = 6160, kTo = 6162, kDistance = 6164, kHeight = 6165, kWidth = 6166;
  static constexpr int kAdd = 6146, kChange = 6147, kDelete = 6148;

  DlgInsertObjectPropertyPage(MwPropertySheet* sheet, MwProject* project, MwPath* path, int leg);

 protected:
  void SetupWindow() override;

 private:
  void add();
  void change();
  void remove();
  void selectionChanged();
  void enable();
  void rebuild();
  std::vector<int> selectedRows() const;
  // The object the edits describe after the checks of Add, none after a notice. The object at
  // `replaced` (-1: none) is left out of the overlap check.
  std::optional<FSampleObject> edited(int replaced);

  double height = 20.0, width = 10.0, distance = 0.0, from = 0.0, to = 0.1;
  std::int32_t building = 1, buildUpArea = 0, forest = 0, tree = 0;
  MwDoubleEdit *heightEdit, *widthEdit, *distanceEdit, *fromEdit, *toEdit;
  QLabel *distanceLabel, *fromLabel, *toLabel;
  std::array<MwRadioButton*, 4> radios{};
  DlgRows* rows;
  QTreeView* list;
};

class DlgProfilePropertySheet : public MwPropertySheet {
  Q_OBJECT

 public:
  // Throws XMsg as the pages do.
  DlgProfilePropertySheet(QWidget* parent, MwProject* project, MwPath* path, int leg,
                          const QString& helpFile = {});
};
