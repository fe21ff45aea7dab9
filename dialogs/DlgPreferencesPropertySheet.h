#pragma once
// The preferences sheet: the company name of the report headings, the equipment data file (typed
// or chosen with Browse), the report text file, new paths from the first one, and the line widths
// of the layouts. OK writes the opened pages into the preferences record; what the program does
// with them then is up to the caller.
#include <QString>
#include <functional>

#include "dialogs/DlgPage.h"

class MwPreferences;

// Asks for an existing file: the chosen file's path, empty when the user cancelled.
using DlgFileChooser = std::function<QString(QWidget* parent, const QString& title, const QString& filter)>;

class DlgPreferencesPropertySheet : public MwPropertySheet {
  Q_OBJECT

 public:
  // focusControl: the control that has the focus when the sheet opens (0: none). An empty
  // chooser asks with the platform's file dialog.
  DlgPreferencesPropertySheet(QWidget* parent, MwPreferences* preferences, const QString& helpFile = {},
                              int focusControl = 0, DlgFileChooser chooser = {});
};

class DlgPreferencesGeneralPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  static constexpr int kBrowse = 6134;
  static constexpr const char* kFilter = "Equipment file (*.eqm)";

  DlgPreferencesGeneralPropertyPage(MwPropertySheet* sheet, MwPreferences* preferences,
                                    DlgFileChooser chooser);

 private:
  void browse();
  DlgFileChooser chooser;
  MwTextEdit* equipmentFile;
};

class DlgPreferencesOptionsPropertyPage : public DlgPage {
  Q_OBJECT

 public:
  DlgPreferencesOptionsPropertyPage(MwPropertySheet* sheet, MwPreferences* preferences);
};
