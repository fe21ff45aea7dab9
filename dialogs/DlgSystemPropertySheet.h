#pragma once
// The system sheet of a path: its protection or diversity configuration, its radio equipment
// (chosen from the equipment data base or typed), the diversity spacings and frequencies, the
// signature data and the failure rates.
#include <array>

#include "dialogs/DlgPage.h"

class MwEquipmentList;
class MwPath;
class MwProjectData;
class MwSelectiveProbability;
class MwFailureRate;
class DlgDiversityPropertyPage;

class DlgSystemPropertySheet : public MwPropertySheet {
  Q_OBJECT

 public:
  DlgSystemPropertySheet(QWidget* parent, MwPath* path, MwProjectData* data, MwEquipmentList* equipment,
                         const QString& helpFile = {});
};

class DlgConfigurationPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 6109;
  // The boxes in their order: 1+0, frequency diversity, space diversity, equipment stand-by,
  // combined 2 Rx, combined 4 Rx.
  static constexpr int kNumbers[] = {1020, 1021, 1022, 1023, 1443, 1444};

  DlgConfigurationPropertyPage(MwPropertySheet* sheet, MwPath* path);
  // Whether the box of that number is checked: as shown once the page is open, else the model's.
  bool Checked(int number) const;

 signals:
  void configurationChanged();

 private:
  void clicked(int index);
  // Space or combined diversity: a diversity antenna without gain takes over the main equipment.
  void seedDiversityEquipment();
  MwPath* path;
  std::array<MwCheckBox*, 6> boxes{};
  std::array<std::int32_t*, 6> fields{};
};

class DlgEquipmentPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 6110;
  DlgEquipmentPropertyPage(MwPropertySheet* sheet, MwPath* path, MwEquipmentList* equipment,
                           MwProjectData* data);

 signals:
  // A system type was chosen: the pages showing the system's data show them anew.
  void systemChosen();

 protected:
  void SetupWindow() override;

 private:
  MwProjectData* data;
  MwSystemBox* type;
  std::vector<MwEdit*> equipmentData;  // shown anew when a type is chosen
  std::vector<MwEdit*> returnPath;     // the "at B" edits
};

class DlgDiversityPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 6100;
  DlgDiversityPropertyPage(MwPropertySheet* sheet, MwPath* path, DlgConfigurationPropertyPage* configuration);
  // Opens the frequency 2 and the spacings as the configuration asks.
  void Enable();
  // The spacings give the diversity antenna heights; a height below 0 or 3 m is warned about.
  void Apply() override;

 protected:
  void SetupWindow() override;

 private:
  void applySide(MwEdit* edit, double& spacing, const MwAntenna& main, MwAntenna& diversity,
                 const std::string& site);
  MwPath* path;
  DlgConfigurationPropertyPage* configuration;
  MwEdit* spacingA;
  MwEdit* spacingB;
  MwEdit* frequency2;
  QGroupBox* spacings;
  QGroupBox* frequencies;
};

// The reference delay and the signature widths and notch depths at the two BERs; the database
// sheet shows the same with shorter formats.
class DlgSignatureDataPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  DlgSignatureDataPropertyPage(MwPropertySheet* sheet, int templateNumber, const QString& caption,
                               MwSelectiveProbability* signature, MwProjectData* data, bool shortFormats);
};

class DlgFailureRatesPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  DlgFailureRatesPropertyPage(MwPropertySheet* sheet, int templateNumber, MwFailureRate* rates);
};
