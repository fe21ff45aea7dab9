#pragma once
// The optimal antenna height of one path or leg: the height of the antenna at the checked site
// that clears every point of the profile, obstacles included, by the two clearance criteria
// (a share of the first Fresnel zone at a k factor each), with the other antenna as it is.
// Calculate changes the antenna height and the criteria at once, so Cancel keeps them.
#include "dialogs/DlgProfilePropertySheet.h"

class DlgOptimumAntennaHeightPropertyPage : public DlgProfilePropertyPage {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 6137;
  static constexpr int kStartSite = 6150, kStartHeight = 1246, kEndSite = 6151, kEndHeight = 1252;
  static constexpr int kClearance1 = 1084, kKFactor1 = 1086, kClearance2 = 1085, kItu = 6152,
                       kKFactor2 = 1087;
  static constexpr int kCalculate = 6157, kSpacingA = 1018, kSpacingB = 1019;
  // Where no point of the profile needs the antenna higher.
  static constexpr double kLowest = 5.0;  // m

  DlgOptimumAntennaHeightPropertyPage(MwPropertySheet* sheet, MwProject* project, MwPath* path, int leg);

  void CmCalculate();

 protected:
  void SetupWindow() override;

 private:
  void siteClicked(bool startSite);
  void ituClicked();

  std::int32_t startChecked = 0, endChecked = 0, ituChecked = 0;
  MwCheckBox *startBox, *endBox, *ituBox;
  MwDoubleEdit *startHeight, *endHeight, *kFactor2, *spacingA, *spacingB;
};

class DlgOptimumAntennaHeightPropertySheet : public MwPropertySheet {
  Q_OBJECT

 public:
  // Throws XMsg as the page does.
  DlgOptimumAntennaHeightPropertySheet(QWidget* parent, MwProject* project, MwPath* path, int leg,
                                       const QString& helpFile = {});
};
