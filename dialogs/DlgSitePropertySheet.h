#pragma once
// The site sheet: the name and altitude of a site and its position. A new name must be free and
// must not hold " - ", which separates the site names in the names of paths; renaming rewrites
// the references of paths and links. The position is open only when the project considers site
// co-ordinates; otherwise the page only shows it.
#include <string>

#include "dialogs/DlgPage.h"

class DlgPositionControls;
class MwProject;
class MwSite;

class DlgSitePropertySheet : public MwPropertySheet {
  Q_OBJECT

 public:
  DlgSitePropertySheet(QWidget* parent, MwSite* site, MwProject* project, const QString& helpFile = {});
};

// Whether a site may take the name: the project's name check, and when it refuses, its message
// (caption "Notice") and the focus in the name edit.
bool DlgSiteNameFree(const MwProject& project, const std::string& name, MwEdit* nameEdit);

class DlgSiteGeneralPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  DlgSiteGeneralPropertyPage(MwPropertySheet* sheet, MwSite* site, MwProject* project);
  bool CanApply() override;
  void Apply() override;

 private:
  std::string typedName() const;
  MwProject* project;
  std::string oldName;
  MwTextEdit* name;
};

class DlgSitePositionPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  DlgSitePositionPropertyPage(MwPropertySheet* sheet, MwSite* site, MwProject* project);
  void Apply() override;

 protected:
  void SetupWindow() override;

 private:
  MwProject* project;
  DlgPositionControls* position;
};
