#pragma once
// The print setup dialog: what a print job, the print preview or a PDF takes from the project.
// Either the active view's page, the entire project or the parts chosen in the nine check boxes,
// which are enabled only while "Specify the printout" is chosen.
#include <cstdint>

#include "controls/MwDialog.h"

class MwCheckBox;
class MwRadioButton;

// The application's choice of what to print: one of the three modes, then the nine parts of the
// project, each flag 1 or 0. It lives as long as the program and is not stored.
struct MwPrintSelection {
  std::int32_t activePageOnly = 1;
  std::int32_t entireProject = 0;
  std::int32_t specifyPrintout = 0;
  std::int32_t networkLayout = 0;
  std::int32_t linkLayout = 0;
  std::int32_t profile = 0;
  std::int32_t pathPerformance = 1;
  std::int32_t linkPerformance = 1;
  std::int32_t profileAnalysis = 0;
  std::int32_t reflectionTilted = 0;
  std::int32_t reflectionNotTilted = 0;
  std::int32_t spaceDiversity = 0;
};

class SendivoPrintSetupDlg : public MwDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplate = 8900;
  static constexpr int kActivePageOnly = 8901, kEntireProject = 8902, kSpecifyPrintout = 8903;
  // The nine check boxes are numbered 8904 to 8912 in the order of the record.
  static constexpr int kNetworkLayout = 8904, kSpaceDiversity = 8912;

  // The selection is not owned; OK writes every control into it, Cancel nothing.
  SendivoPrintSetupDlg(QWidget* parent, MwPrintSelection* selection);

 private:
  // The check boxes follow "Specify the printout".
  void enable();

  MwRadioButton* specify;
  MwCheckBox* contents[9];
};
