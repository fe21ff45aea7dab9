#pragma once
// The antenna sheet: the antennas and feeders of both ends of a path (main and, with space or
// combined diversity, diversity equipment), the repeater antennas of a back-to-back path and the
// reflector of a plane reflector path. Choosing a type in a box copies that equipment from the
// equipment data base at once; Cancel puts the equipment back as it was.
#include "dialogs/DlgPage.h"

class MwEquipmentList;
class MwPath;
class MwPlaneReflector;

class DlgAntennaPropertySheet : public MwPropertySheet {
  Q_OBJECT

 public:
  static constexpr const char* kTitle = "Antenna and Feeder Data";
  DlgAntennaPropertySheet(QWidget* parent, MwPath* path, MwEquipmentList* equipment,
                          const QString& helpFile = {});
};

class DlgAntennaTypePropertyPage : public DlgPage {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 6114;
  // A page titled with "Diversity" keeps the heights closed: they follow from the spacing.
  DlgAntennaTypePropertyPage(MwPropertySheet* sheet, const QString& caption, MwAntenna* a, MwAntenna* b,
                             MwEquipmentList* equipment, const QString& titleA, const QString& titleB);

 protected:
  void SetupWindow() override;

 private:
  struct Side {
    MwAntennaBox* type;
    MwEdit* description;
    MwEdit* height;
    MwEdit* gain;
    MwEdit* diameter;
  };
  Side side(QGroupBox* group, MwAntenna* antenna, MwEquipmentList* equipment, int first);
  Side sides[2];
};

class DlgFeederPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 6113;
  DlgFeederPropertyPage(MwPropertySheet* sheet, const QString& caption, MwFeeder* a, MwFeeder* b,
                        MwEquipmentList* equipment, const QString& titleA, const QString& titleB);

 protected:
  void SetupWindow() override;

 private:
  struct Side {
    MwFeederBox* type;
    MwEdit* description;
    MwEdit* attenuation;
    MwEdit* length;
    MwRadioButton* lengthGiven;
  };
  struct Numbers {
    int type, description, attenuation, length, heightPlus10, lengthGiven, antennaMounted;
  };
  Side side(QGroupBox* group, MwFeeder* feeder, MwEquipmentList* equipment, const Numbers& numbers);
  void enableLengths();
  Side sides[2];
};

class DlgMirrorPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 6101;
  DlgMirrorPropertyPage(MwPropertySheet* sheet, MwPlaneReflector* reflector);
};
