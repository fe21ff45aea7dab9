// sendivo-screenshots PROJECT.mw OUTDIR: pictures of the application without a display, for
// looking at the windows as a user sees them. Opens the project in the main window, calculates
// it and writes, as PNG files, the main window with each view, the calculation dialog at the
// end of its run, the sheets of the network layout, of each link's page of the link layout and
// of each leg's path profile (profile-<n>.png), and every page of every property sheet
// (sheet-<sheet>-<n>-<page>.png) on the project, its first site and its paths and links, with the equipment
// data base PROJECT.eqm when there is one beside the project, the print setup dialog
// (sheet-print-setup-<n>-<mode>.png) and the print preview of the entire project. Then, opened anew, the main
// window as after a start with the network layout, a report view and the Messages view, and after
// Window > Cascade and Window > Tile (windows-start, windows-cascade, windows-tile). Settings go to a scratch
// file in OUTDIR, never to the user's own.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>
#include <clocale>
#include <cstdio>

#include "app/MwCommands.h"
#include "app/MwDocument.h"
#include "app/MwFrame.h"
#include "app/MwPrompts.h"
#include "app/MwView.h"
#include "app/mwApp.h"
#include "controls/MwDialog.h"
#include "dialogs/DlgAllSiteDataPropertySheet.h"
#include "dialogs/DlgAntennaPropertySheet.h"
#include "dialogs/DlgCalculate.h"
#include "dialogs/DlgEquipmentDataBase.h"
#include "dialogs/DlgLinkDataPropertySheet.h"
#include "dialogs/DlgOptimumAntennaHeightPropertySheet.h"
#include "dialogs/DlgPathPropertySheet.h"
#include "dialogs/DlgPreferencesPropertySheet.h"
#include "dialogs/DlgProfilePropertySheet.h"
#include "dialogs/DlgProjectPropertySheet.h"
#include "dialogs/DlgSitePropertySheet.h"
#include "dialogs/DlgSystemPropertySheet.h"
#include "dialogs/SendivoPrintSetupDlg.h"
#include "gfx/windows/MwGfxWindow.h"
#include "objects/MwLink.h"
#include "objects/MwProjectFile.h"
#include "platform/XMsg.h"

namespace {

QString outDir;

void save(QWidget& widget, const QString& name) {
  QApplication::processEvents();
  const QString file = QDir(outDir).filePath(name + ".png");
  widget.grab().save(file);
  std::printf("%s\n", qPrintable(file));
}

// Answers every question with No, prints messages, and photographs the calculation dialog once
// its run has ended.
class Prompts : public MwPrompts {
 public:
  void Message(QWidget*, const QString& text, const QString& caption, QMessageBox::Icon) override {
    std::printf("[%s] %s\n", qPrintable(caption), qPrintable(text));
  }
  bool Question(QWidget*, const QString& text, const QString& caption) override {
    std::printf("[%s] %s -> No\n", qPrintable(caption), qPrintable(text));
    return false;
  }
  Answer YesNoCancel(QWidget*, const QString& text, const QString& caption) override {
    std::printf("[%s] %s -> No\n", qPrintable(caption), qPrintable(text));
    return Answer::No;
  }
  int Run(QDialog& dialog) override {
    if (auto* calculation = qobject_cast<DlgCalculate*>(&dialog)) {
      QObject::connect(calculation, &DlgCalculate::calculated, calculation, [calculation] {
        save(*calculation, "calculation-dialog");
        calculation->accept();
      });
    } else {
      QTimer::singleShot(0, &dialog, [&dialog] {
        save(dialog, "dialog-" + dialog.windowTitle().toLower().replace(' ', '-'));
        dialog.accept();
      });
    }
    return dialog.exec();
  }
};

// The sheet of a graphic view's current page alone, at 152.4 dpi (6000 dots per metre), drawn at
// zoom 1 as for printing.
void saveSheet(MwGfxWindow& window, const QString& name) {
  QImage image(int(window.GetPaperWidth() * 0.6), int(window.GetPaperHeight() * 0.6), QImage::Format_RGB32);
  image.setDotsPerMeterX(6000);
  image.setDotsPerMeterY(6000);
  image.fill(Qt::white);
  window.PreparePrinting();
  window.PaintOn(image, false);
  window.EndPrinting();
  const QString file = QDir(outDir).filePath(name + ".png");
  image.save(file);
  std::printf("%s\n", qPrintable(file));
}

void showMaximized(mwApp& app, int windowId) {
  MwView* view = app.ShowView(windowId);
  if (!view) return;
  for (QMdiSubWindow* child : app.Frame().Client().subWindowList())
    if (child->widget() == view->Widget()) child->showMaximized();
  if (MwGfxWindow* gfx = view->GfxWindow()) gfx->CmFitToWindow();
}

// Every page of a sheet, numbered in its order: sheet-<name>-<n>-<caption>.png. The sheet is
// closed with Cancel.
void saveSheetPages(MwPropertySheet& sheet, const QString& name) {
  sheet.show();
  int number = 1;
  for (MwPropertyPage* page : sheet.Pages()) {
    sheet.SelectPage(page);
    save(sheet,
         QString("sheet-%1-%2-%3").arg(name).arg(number++).arg(page->Caption().toLower().replace(' ', '-')));
  }
  sheet.reject();
}

// The first path of the project of that class.
template <class Path>
MwPath* firstPath(MwProject& project, bool (*fits)(const MwPath&) = nullptr) {
  for (unsigned i = 0; MwPath* path = project.GetPath(i); ++i)
    if (dynamic_cast<Path*>(path) && (!fits || fits(*path))) return path;
  return nullptr;
}

void savePropertySheets(mwApp& app) {
  MwProject& project = app.Document()->Project();
  MwProjectData* data = &project.projectData;
  MwEquipmentList* equipment = &app.Equipment();
  const std::pair<const char*, MwPath*> paths[] = {
      {"normal",
       firstPath<MwNormalPath>(project, [](const MwPath& p) { return p.system.configSpaceDiversity != 0; })},
      {"back-to-back", firstPath<MwBackToBackPath>(project)},
      {"plane-reflector", firstPath<MwPlaneReflectorPath>(project)}};
  for (const auto& [kind, path] : paths) {
    if (!path) continue;
    const QString suffix = QString("-") + kind;
    DlgPathPropertySheet pathSheet(&app.Frame(), data, path);
    saveSheetPages(pathSheet, "path" + suffix);
    DlgAntennaPropertySheet antennaSheet(&app.Frame(), path, equipment);
    saveSheetPages(antennaSheet, "antenna" + suffix);
    // The profile sheets on the path's first leg.
    const int leg = dynamic_cast<MwRepeaterPath*>(path) ? 1 : 0;
    DlgProfilePropertySheet profileSheet(&app.Frame(), &project, path, leg);
    saveSheetPages(profileSheet, "profile" + suffix);
    DlgOptimumAntennaHeightPropertySheet heightSheet(&app.Frame(), &project, path, leg);
    saveSheetPages(heightSheet, "antenna-height" + suffix);
  }
  if (MwPath* path = paths[0].second) {
    DlgSystemPropertySheet systemSheet(&app.Frame(), path, data, equipment);
    saveSheetPages(systemSheet, "system");
  }
  if (MwLink* link = project.GetLink(0)) {
    DlgLinkDataPropertySheet linkSheet(&app.Frame(), link);
    saveSheetPages(linkSheet, "link-data");
  }
  MwEquipmentList copy = *equipment;
  MwAntenna antenna;
  MwFeeder feeder;
  DlgAntennaFeederEqmPropertySheet antennas(&app.Frame(), &antenna, &feeder, &copy);
  saveSheetPages(antennas, "antenna-feeder-equipment");
  MwNormalPath scratch;
  DlgSystemEquipmentPropertySheet systems(&app.Frame(), &scratch, &copy);
  saveSheetPages(systems, "system-equipment");

  DlgProjectPropertySheet projectSheet(&app.Frame(), &project, true);
  saveSheetPages(projectSheet, "project");
  // The sites as the project has them, and with their positions open when it does not consider
  // site co-ordinates.
  const std::int32_t considered = data->considerSiteCoordinates;
  for (std::int32_t consider : {considered, std::int32_t(1)}) {
    if (consider != considered && considered) break;
    data->considerSiteCoordinates = consider;
    const QString suffix = consider == considered ? "" : "-with-coordinates";
    if (MwSite* site = project.GetSite(0u)) {
      DlgSitePropertySheet siteSheet(&app.Frame(), site, &project);
      saveSheetPages(siteSheet, "site" + suffix);
    }
    DlgAllSiteDataPropertySheet allSites(&app.Frame(), &project);
    saveSheetPages(allSites, "all-sites" + suffix);
  }
  data->considerSiteCoordinates = considered;
  MwPreferences preferences = app.Preferences();
  DlgPreferencesPropertySheet preferencesSheet(&app.Frame(), &preferences);
  saveSheetPages(preferencesSheet, "preferences");
}

// The print setup dialog as it opens, then with "Specify the printout" chosen:
// sheet-print-setup-<n>-<mode>.png. Closed with Cancel.
void savePrintSetup(mwApp& app) {
  MwPrintSelection selection = app.PrintSelection();
  SendivoPrintSetupDlg dialog(&app.Frame(), &selection);
  dialog.show();
  save(dialog, "sheet-print-setup-1-active-page-only");
  if (auto* specify =
          qobject_cast<QAbstractButton*>(MwControl::Find(&dialog, SendivoPrintSetupDlg::kSpecifyPrintout)))
    specify->click();
  save(dialog, "sheet-print-setup-2-specify-the-printout");
  dialog.reject();
  // The print preview of the entire project (dialog-print-preview.png), after the print setup
  // (dialog-sendivo-print-setup.png).
  app.PrintSelection() = MwPrintSelection{0, 1, 0};
  app.Command(cm::PrintPreview);
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  if (argc != 3) {
    std::fprintf(stderr, "usage: sendivo-screenshots PROJECT.mw OUTDIR\n");
    return 2;
  }
  outDir = argv[2];
  QDir().mkpath(outDir);
  QSettings store(QDir(outDir).filePath("settings.ini"), QSettings::IniFormat);
  Prompts prompts;
  mwApp app(store, prompts);
  app.CreateMainWindow(false);
  app.Frame().resize(1280, 900);
  app.Frame().show();
  app.InitInstance({QString(argv[1])});
  const QString equipmentFile =
      QFileInfo(argv[1]).path() + "/" + QFileInfo(argv[1]).completeBaseName() + ".eqm";
  if (QFileInfo::exists(equipmentFile)) {
    try {
      app.Equipment() = LoadEquipment(equipmentFile.toStdString());
    } catch (const XMsg& error) {
      std::printf("%s\n", error.why().c_str());
    }
  }

  showMaximized(app, MwView::kNetwork);
  save(app.Frame(), "main-network");
  app.Command(cm::CalculateProject);
  saveSheet(*app.FindView(MwView::kNetwork)->GfxWindow(), "network-layout");
  showMaximized(app, MwView::kLinkLayout);
  save(app.Frame(), "main-link-layout");
  MwGfxWindow& links = *app.FindView(MwView::kLinkLayout)->GfxWindow();
  for (int page = 1; page <= links.GetMaxPage(); ++page) {
    links.SetCurrentPageNo(page);
    saveSheet(links, QString("link-layout-%1").arg(page));
  }
  showMaximized(app, MwView::kProfileAnalysis);
  save(app.Frame(), "main-profile");
  MwGfxWindow& profiles = *app.FindView(MwView::kProfileAnalysis)->GfxWindow();
  for (int page = 1; page <= profiles.GetMaxPage(); ++page) {
    profiles.SetCurrentPageNo(page);
    saveSheet(profiles, QString("profile-%1").arg(page));
  }
  showMaximized(app, MwView::kErrorList);
  save(app.Frame(), "main-messages");
  showMaximized(app, MwView::kPathPerformance);
  save(app.Frame(), "main-path-performance");
  app.Command(cm::NextPage);
  save(app.Frame(), "main-path-performance-2");
  showMaximized(app, MwView::kProfileReports);
  // The last leg: in the example network the crossing of the fjord, which reflects on the water.
  if (MwGfxWindow* reports = app.ActiveView()->GfxWindow()) reports->SetCurrentPageNo(reports->GetMaxPage());
  const std::pair<int, const char*> kinds[] = {{cm::ProfileAnalysis, "main-profile-analysis"},
                                               {cm::ReflectionTilted, "main-reflection-tilted"},
                                               {cm::ReflectionNotTilted, "main-reflection-not-tilted"},
                                               {cm::SpaceDiversity, "main-space-diversity"}};
  for (const auto& [kind, name] : kinds) {
    app.Command(kind);
    save(app.Frame(), name);
  }
  showMaximized(app, MwView::kLinkPerformance);
  save(app.Frame(), "main-link-performance");
  app.Command(cm::ActualSize);
  save(app.Frame(), "main-link-performance-actual-size");
  app.Command(cm::About);
  if (app.Document()) savePropertySheets(app);
  savePrintSetup(app);

  // The windows as a user meets them: the project opened anew, calculated, with a report and the
  // Messages view; then cascaded and tiled.
  app.CloseDocument();
  app.Open(QString(argv[1]));
  app.Command(cm::CalculateProject);
  app.ShowView(MwView::kPathPerformance);
  app.ShowView(MwView::kErrorList);
  save(app.Frame(), "windows-start");
  app.Command(cm::Cascade);
  save(app.Frame(), "windows-cascade");
  app.Command(cm::Tile);
  save(app.Frame(), "windows-tile");
  return 0;
}
