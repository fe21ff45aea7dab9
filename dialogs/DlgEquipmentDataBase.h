#pragma once
// The equipment data base sheets: antennas and feeders, and radio systems. A type box lists the
// types of the list; the other controls edit a scratch object. Choosing a type shows that
// equipment; Add puts the scratch object into the list under the box's type name (replacing an
// entry of that class and name); Remove takes the entry of the box's type name out of the list.
// The sheets change only the list they are given: the caller keeps or drops it.
#include <vector>

#include "dialogs/DlgPage.h"

class MwEquipmentList;
class MwPath;

// A page over one type box with Add (6131) and Remove (6132).
class DlgEquipmentDataBasePage : public DlgPage {
  Q_OBJECT

 public:
  DlgEquipmentDataBasePage(MwPropertySheet* sheet, int templateNumber, const QString& caption);
  MwComboBox* TypeBox() const { return type; }

  // The box's equipment into the scratch object and the edits; edits of a type not in the list
  // put back their values from when the page was built.
  void SetData();
  // The box's text becomes the type name and every edit is read; false when an edit is refused.
  virtual bool GetData();
  void SaveBtnClicked();
  void DeleteBtnClicked();

 signals:
  // The scratch object took other values (a type chosen, Add, Remove).
  void dataChanged();

 protected:
  // A labelled edit, with another one beside it when `besideEdit` is set.
  struct Field {
    QString label;
    MwEdit* edit;
    QString besideLabel = {};
    MwEdit* besideEdit = nullptr;
  };
  // Lays out the type box, the given rows and the two buttons.
  void Build(MwComboBox* box, const QString& boxLabel, const std::vector<Field>& rows);
  void SetupWindow() override;

 private:
  MwComboBox* type = nullptr;
};

class DlgAntennaEqmPropertyPage : public DlgEquipmentDataBasePage {
  Q_OBJECT

 public:
  DlgAntennaEqmPropertyPage(MwPropertySheet* sheet, MwAntenna* antenna, MwEquipmentList* equipment);
};

class DlgFeederEqmPropertyPage : public DlgEquipmentDataBasePage {
  Q_OBJECT

 public:
  DlgFeederEqmPropertyPage(MwPropertySheet* sheet, MwFeeder* feeder, MwEquipmentList* equipment);
};

class DlgSystemEqm_1PropertyPage : public DlgEquipmentDataBasePage {
  Q_OBJECT

 public:
  DlgSystemEqm_1PropertyPage(MwPropertySheet* sheet, MwPath* path, MwEquipmentList* equipment);
  // Also reads the other system pages that have been opened, so that Add keeps what was typed
  // there.
  bool GetData() override;
  void SetOtherPages(std::vector<MwPropertyPage*> pages) { others = std::move(pages); }

 private:
  std::vector<MwPropertyPage*> others;
};

class DlgAntennaFeederEqmPropertySheet : public MwPropertySheet {
  Q_OBJECT

 public:
  static constexpr const char* kTitle = "Antenna and Feeder Equipment";
  DlgAntennaFeederEqmPropertySheet(QWidget* parent, MwAntenna* antenna, MwFeeder* feeder,
                                   MwEquipmentList* equipment, const QString& helpFile = {});
};

class DlgSystemEquipmentPropertySheet : public MwPropertySheet {
  Q_OBJECT

 public:
  static constexpr const char* kTitle = "System Equipment";
  DlgSystemEquipmentPropertySheet(QWidget* parent, MwPath* path, MwEquipmentList* equipment,
                                  const QString& helpFile = {});
};
