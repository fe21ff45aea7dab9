#pragma once
// The link data sheet: how the link's unavailability is found, the ITU-R objectives it is graded
// against, and objectives of its own when it is graded against none of them.
#include <array>

#include "dialogs/DlgPage.h"

class MwLink;
class DlgNonITU_RObjectivePropertyPage;

class DlgLinkDataPropertySheet : public MwPropertySheet {
  Q_OBJECT

 public:
  DlgLinkDataPropertySheet(QWidget* parent, MwLink* link, const QString& helpFile = {});
};

class DlgUnavailabilityPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  DlgUnavailabilityPropertyPage(MwPropertySheet* sheet, MwLink* link);

 protected:
  void SetupWindow() override;

 private:
  void enable();
  MwRadioButton* fixed;
  MwEdit* unavailability;
};

class DlgPlanningObjectivesPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  DlgPlanningObjectivesPropertyPage(MwPropertySheet* sheet, MwLink* link);
  // Opened and "Non-ITU-R objectives" chosen.
  bool NonItuObjectives() const;

 signals:
  void objectiveChanged();

 protected:
  void SetupWindow() override;

 private:
  void enable();
  std::array<MwRadioButton*, 8> radios{};
  MwCheckBox* byDistance;
};

class DlgNonITU_RObjectivePropertyPage : public DlgPage {
  Q_OBJECT

 public:
  DlgNonITU_RObjectivePropertyPage(MwPropertySheet* sheet, MwLink* link,
                                   DlgPlanningObjectivesPropertyPage* planning);
  void Enable();

 protected:
  void SetupWindow() override;

 private:
  DlgPlanningObjectivesPropertyPage* planning;
};
