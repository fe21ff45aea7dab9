#pragma once
// The path sheet: the general data (distance, frequency, additional attenuation, polarization),
// the path type and the terrain type of a normal path, or of both legs of a repeater path. It
// works on the live path; OK writes every opened page into it.
#include <QString>
#include <array>
#include <vector>

#include "dialogs/DlgPage.h"

class MwGeographical;
class MwPath;
class MwProjectData;

class DlgPathPropertySheet : public MwPropertySheet {
  Q_OBJECT

 public:
  DlgPathPropertySheet(QWidget* parent, MwProjectData* data, MwPath* path, const QString& helpFile = {});
};

// The five path type boxes of one geographic record, exactly one of them set, and the mean
// altitude, which only a coastal path or a path over many lakes needs.
class DlgPathTypeGroup : public QObject {
  Q_OBJECT

 public:
  // Boxes numbered first..first+4, the mean altitude edit `altitude` with its label `label`.
  DlgPathTypeGroup(DlgPage* page, QWidget* box, MwGeographical* geo, int first, int altitude, int label);
  // When the page opens: the altitude is open only for the three coastal kinds.
  void Setup();

 private:
  void clicked(int index);
  std::array<MwCheckBox*, 5> boxes{};
  MwDoubleEdit* altitude = nullptr;
};

// The four terrain boxes of one geographic record: Not known alone, or one or two of Plains,
// Hills and Mountains.
class DlgTerrainGroup : public QObject {
  Q_OBJECT

 public:
  DlgTerrainGroup(DlgPage* page, QWidget* box, MwGeographical* geo, int first);

 private:
  void clicked(int index);
  std::array<MwCheckBox*, 4> boxes{};
};

class DlgGeneralPathPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  DlgGeneralPathPropertyPage(MwPropertySheet* sheet, MwProjectData* data, MwPath* path);

 protected:
  void SetupWindow() override;

 private:
  MwProjectData* data;
  std::vector<MwDoubleEdit*> distances;
};

// The general page of both kinds of repeater path (6119 back-to-back, 6120 plane reflector).
class DlgRepeaterGeneralPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  DlgRepeaterGeneralPropertyPage(MwPropertySheet* sheet, int templateNumber, MwProjectData* data,
                                 MwPath* path);

 protected:
  void SetupWindow() override;

 private:
  MwProjectData* data;
  std::vector<MwDoubleEdit*> distances;
};

class DlgBackToBackPropertyPage : public DlgRepeaterGeneralPropertyPage {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 6119;
  DlgBackToBackPropertyPage(MwPropertySheet* sheet, MwProjectData* data, MwPath* path)
      : DlgRepeaterGeneralPropertyPage(sheet, kTemplate, data, path) {}
};

class DlgPlaneReflectorPropertyPage : public DlgRepeaterGeneralPropertyPage {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 6120;
  DlgPlaneReflectorPropertyPage(MwPropertySheet* sheet, MwProjectData* data, MwPath* path)
      : DlgRepeaterGeneralPropertyPage(sheet, kTemplate, data, path) {}
};

class DlgPathTypePropertyPage : public DlgPage {
  Q_OBJECT

 public:
  DlgPathTypePropertyPage(MwPropertySheet* sheet, MwPath* path);

 protected:
  void SetupWindow() override;

 private:
  std::vector<DlgPathTypeGroup*> groups;
};

class DlgPathTypeRepeaterPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  DlgPathTypeRepeaterPropertyPage(MwPropertySheet* sheet, MwPath* path);

 protected:
  void SetupWindow() override;

 private:
  std::vector<DlgPathTypeGroup*> groups;
};

class DlgTerrainTypePropertyPage : public DlgPage {
  Q_OBJECT

 public:
  DlgTerrainTypePropertyPage(MwPropertySheet* sheet, MwPath* path);
};

class DlgTerrainTypeRepeaterPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  DlgTerrainTypeRepeaterPropertyPage(MwPropertySheet* sheet, MwPath* path);
};
