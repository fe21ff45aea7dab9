#pragma once
// The all-sites sheet: every site of the project in a list, sortable by any column, and the
// fields of one site below it. Add, Delete and Change act on the project at once; Cancel does
// not take them back.
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/DlgPage.h"
#include "objects/MwSite.h"

class DlgPositionControls;
class MwProject;
class QTreeWidget;

class DlgAllSiteDataPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  static constexpr int kList = 6194;
  static constexpr int kAdd = 6146, kChange = 6147, kDelete = 6148;
  enum Column { kName, kAltitude, kType, kLongitude, kLatitude };

  DlgAllSiteDataPropertyPage(MwPropertySheet* sheet, MwProject* project);
  // Whether Add, Delete or Change has changed the project.
  bool Changed() const { return changed; }
  QTreeWidget* List() const { return list; }
  // Sorts the rows by the column's text key, equal keys by the site names, ascending at the first
  // sort and the other way round at the next.
  void Sort(int column);

  // A column's sort key of a site: the name, the altitude as "%f", the type, or the position
  // "%02d° %02d' %05.2f %c".
  static std::string SortKey(const MwSite& site, int column);

 protected:
  void SetupWindow() override;

 private:
  void fill(const std::vector<MwSite*>& sites);
  void rebuild();
  void select(int row);
  void selected();
  // The first selected row's site; none (after telling the user) when no row is selected.
  MwSite* selectedSite();
  // Validates and reads the fields into the scratch site; the position gets its hemispheres.
  bool read();
  void add();
  void remove();
  void change();

  MwProject* project;
  MwSite scratch;  // the fields below the list show this site
  std::string nameBefore;
  std::int32_t normal = 1, backToBack = 0, planeReflector = 0;
  bool ascending = true;
  bool changed = false;
  QTreeWidget* list;
  MwTextEdit* name;
  DlgPositionControls* position;
  QPushButton* addButton;
};

class DlgAllSiteDataPropertySheet : public MwPropertySheet {
  Q_OBJECT

 public:
  DlgAllSiteDataPropertySheet(QWidget* parent, MwProject* project, const QString& helpFile = {});
  bool Changed() const { return page->Changed(); }

 private:
  DlgAllSiteDataPropertyPage* page;
};
