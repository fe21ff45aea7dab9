#pragma once
// The project sheet: the report heading texts, the history notes, the climate, the repair times,
// the two bit error ratios, the operational mode and the centre and scale of the network layout.
// It works on the live project; OK writes every opened page into it.
//
// A click on "Consider site co-ordinates" takes effect in the project at once, so that the
// Geographical page follows it; Cancel puts the flag back as it was.
#include <cstdint>

#include "dialogs/DlgPage.h"

class DlgPositionControls;
class MwProject;
class MwProjectData;

class DlgProjectPropertySheet : public MwPropertySheet {
  Q_OBJECT

 public:
  // optimize: whether the network window fits its layout to the sites.
  DlgProjectPropertySheet(QWidget* parent, MwProject* project, bool optimize, const QString& helpFile = {});
  void reject() override;

 private:
  MwProject* project;
  std::int32_t considerAtOpen;
};

class DlgProjectDocumentPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  DlgProjectDocumentPropertyPage(MwPropertySheet* sheet, MwProjectData* data);
};

class DlgProjectHistoryPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  DlgProjectHistoryPropertyPage(MwPropertySheet* sheet, MwProjectData* data);
};

class DlgProjectMetereologicalPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  DlgProjectMetereologicalPropertyPage(MwPropertySheet* sheet, MwProjectData* data);
};

class DlgProjectMTTRPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  DlgProjectMTTRPropertyPage(MwPropertySheet* sheet, MwProjectData* data);
};

class DlgProjectBERPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  DlgProjectBERPropertyPage(MwPropertySheet* sheet, MwProjectData* data);
};

class DlgProjectCalculationModePropertyPage : public DlgPage {
  Q_OBJECT

 public:
  DlgProjectCalculationModePropertyPage(MwPropertySheet* sheet, MwProjectData* data);

 signals:
  // "Consider site co-ordinates" was clicked; the project holds the new flag.
  void considerClicked();

 private:
  MwCheckBox* consider;
};

class DlgProjectGeographicalPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  DlgProjectGeographicalPropertyPage(MwPropertySheet* sheet, MwProject* project, bool optimize);
  void Apply() override;
  // With site co-ordinates considered the centre comes from the sites: its controls are closed,
  // and the scale is open only while the network window does not fit its layout to the sites.
  // Without them the centre is open and the scale closed.
  void Enable();

 protected:
  void SetupWindow() override;

 private:
  MwProject* project;
  bool optimize;
  QGroupBox* centre;
  DlgPositionControls* position;
  MwIntEdit* scale;
};
