// sendivo-screenshots PROJECT.mw OUTDIR: pictures of the application without a display, for
// looking at the windows as a user sees them. Opens the project in the main window, calculates
// it and writes, as PNG files, the main window with each view, the calculation dialog at the
// end of its run, and the sheets of the network layout and of each link's page of the link
// layout. Then, opened anew, the main window as after a start with the network layout, a report
// view and the Messages view, and after Window > Cascade and Window > Tile (windows-start,
// windows-cascade, windows-tile). Settings go to a scratch file in OUTDIR, never to the user's
// own.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTimer>
#include <clocale>
#include <cstdio>

#include "app/MwCommands.h"
#include "app/MwFrame.h"
#include "app/MwPrompts.h"
#include "app/MwView.h"
#include "app/mwApp.h"
#include "dialogs/DlgCalculate.h"
#include "gfx/windows/MwGfxWindow.h"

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
