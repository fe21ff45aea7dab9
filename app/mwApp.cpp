#include "app/mwApp.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QSplashScreen>
#include <QStandardPaths>
#include <QTimer>
#include <fstream>

#include "app/DlgAbout.h"
#include "app/MwCommands.h"
#include "app/MwDocument.h"
#include "app/MwErrorList.h"
#include "app/MwFrame.h"
#include "app/MwLinkLayout.h"
#include "app/MwNetwork.h"
#include "app/MwPreferenceStore.h"
#include "app/MwPrintOut.h"
#include "app/MwProfileAnalys.h"
#include "app/MwPrompts.h"
#include "app/MwReportViews.h"
#include "app/MwSheets.h"
#include "controls/MwControl.h"
#include "controls/MwHelp.h"
#include "dialogs/DlgCalculate.h"
#include "gis/DemProfile.h"
#include "gis/MapExport.h"
#include "gis/SiteImport.h"
#include "objects/MwConvert.h"
#include "objects/MwProjectFile.h"
#include "platform/XMsg.h"

namespace {

constexpr const char* kSendivoMessage = "Sendivo Message";
constexpr const char* kProjectFilter = "Radio Link Files (*.mw)";
constexpr const char* kRecentGroup = "Recent File List";

bool isProjectFile(const QString& file) { return file.endsWith(".mw", Qt::CaseInsensitive); }

// The splash window: over the main window for a moment, closed by a click, after its time or as
// soon as a dialog or message box appears, which it must never hide.
class MwSplash : public QSplashScreen {
 public:
  MwSplash() : QSplashScreen(MwFrame::SplashPixmap(), Qt::WindowStaysOnTopHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched != this && qobject_cast<QDialog*>(watched)) close();
    return false;
  }
};

}  // namespace

mwApp::mwApp(QSettings& store, MwPrompts& prompts) : store(store), prompts(prompts) {
  // The controls and sheets tell the user through the application's prompts.
  MwControl::SetMessageHandler(
      [&prompts](QWidget* parent, const QString& text, const QString& caption, QMessageBox::Icon icon) {
        prompts.Message(parent, text, caption, icon);
      });
}

mwApp::~mwApp() {
  delete splash;
  MwControl::SetMessageHandler({});
  // The views refer to the document: they go first.
  if (frame) frame->CloseViews();
  frame.reset();
  document.reset();
}

QWidget* mwApp::window() const { return frame.get(); }

// --- start and stop -------------------------------------------------------------------------------

void mwApp::CreateMainWindow(bool splash) {
  if (splash) {
    this->splash = new MwSplash;
    this->splash->show();
    this->splash->repaint();
    QTimer::singleShot(kSplashTime, this->splash, &QWidget::close);
  }
  frame = std::make_unique<MwFrame>(*this);
  connect(this, &mwApp::commandsChanged, frame.get(), &MwFrame::UpdateCommands);
}

void mwApp::InitInstance(const QStringList& arguments) {
  // Over the main window, which was shown after it.
  if (splash) splash->raise();
  ReadPreferences();
  ReadEquipment();
  if (arguments.size() != 1) return;
  const QString& file = arguments.front();
  if (!std::ifstream(file.toStdString(), std::ios::binary)) {
    prompts.Message(window(), QString("Can not open file: \"%1\"").arg(file), "Sendivo notice");
    return;
  }
  Open(file);
}

bool mwApp::CanClose() {
  if (!CloseDocument()) return false;
  WritePreferences();
  return true;
}

// --- preferences and equipment --------------------------------------------------------------------

void mwApp::ReadPreferences() { ::ReadPreferences(store, preferences, installDirectory); }

void mwApp::WritePreferences() { ::WritePreferences(store, preferences); }

QString mwApp::EquipmentFilePath() const {
  const QString file = QString::fromStdString(preferences.equipmentFile);
  if (QFileInfo(file).isAbsolute()) return file;
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(file);
}

void mwApp::ReadEquipment() {
  const QString file = EquipmentFilePath();
  if (!std::ifstream(file.toStdString(), std::ios::binary)) {
    if (prompts.Question(
            window(),
            "Could not open equipment data file for reading.\nWould you like to correct this file now?",
            "Preferences"))
      Command(cm::Preferences);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    equipment = LoadEquipment(file.toStdString());
  } catch (const XMsg&) {
    // The reader empties the list before it reads; nothing of a damaged file is kept.
    equipment = MwEquipmentList();
    QApplication::restoreOverrideCursor();
    prompts.Message(window(), "Error reading equipment data file", "Preferences", QMessageBox::Warning);
    return;
  }
  QApplication::restoreOverrideCursor();
}

// --- recent files ------------------------------------------------------------------------------------

QStringList mwApp::RecentFiles() const {
  QStringList files;
  for (int i = 1; i <= kRecentFiles; ++i) {
    const QString file = store.value(QString("%1/File%2").arg(kRecentGroup).arg(i)).toString();
    if (!file.isEmpty()) files << file;
  }
  return files;
}

void mwApp::addRecentFile(const QString& file) {
  QStringList files = RecentFiles();
  const QString absolute = QFileInfo(file).absoluteFilePath();
  files.removeAll(absolute);
  files.prepend(absolute);
  store.remove(kRecentGroup);
  for (int i = 0; i < files.size() && i < kRecentFiles; ++i)
    store.setValue(QString("%1/File%2").arg(kRecentGroup).arg(i + 1), files[i]);
  store.sync();
  frame->UpdateRecentFiles();
}

// --- documents -------------------------------------------------------------------------------------

bool mwApp::NewDocument() {
  if (document) return false;
  document = std::make_unique<MwDocument>(preferences, messages);
  connect(document.get(), &MwDocument::statusText, frame.get(), &MwFrame::SetStatusText);
  connect(document.get(), &MwDocument::dirtyChanged, this, &mwApp::commandsChanged);
  ShowView(MwView::kNetwork);
  emit commandsChanged();
  return true;
}

bool mwApp::Open(const QString& file) {
  // The new file is read first: a file that cannot be read leaves the open project as it was.
  std::unique_ptr<MwProject> read;
  switch (MwDocument::Read(file, preferences, read,
                           [this](const QString& text) { frame->SetStatusText(text); })) {
    case MwDocument::OpenResult::CannotOpen:
      prompts.Message(window(), "Unable to open document.", kSendivoMessage, QMessageBox::Warning);
      return false;
    case MwDocument::OpenResult::ReadError:
      prompts.Message(window(), "Error reading data file", kSendivoMessage, QMessageBox::Warning);
      return false;
    case MwDocument::OpenResult::Opened:
      break;
  }
  if (!CloseDocument()) return false;
  document = std::make_unique<MwDocument>(preferences, messages);
  document->Adopt(file, std::move(read));
  connect(document.get(), &MwDocument::statusText, frame.get(), &MwFrame::SetStatusText);
  connect(document.get(), &MwDocument::dirtyChanged, this, &mwApp::commandsChanged);
  addRecentFile(file);
  // The whole network in the window, whatever its size.
  if (MwView* network = ShowView(MwView::kNetwork)) network->GfxWindow()->CmFitToWindow();
  emit commandsChanged();
  return true;
}

bool mwApp::CloseDocument() {
  if (!document) return true;
  if (document->IsDirty()) {
    switch (prompts.YesNoCancel(
        window(), "The document has been changed.\n\nDo you want to save the changes?", kName)) {
      case MwPrompts::Answer::Yes:
        if (!SaveDocument(false)) return false;
        break;
      case MwPrompts::Answer::No:
        break;
      case MwPrompts::Answer::Cancel:
        return false;
    }
  }
  // The views refer to the document: they go first. Closing the network layout would ask again,
  // so the child frames are deleted rather than closed.
  frame->CloseViews();
  document.reset();
  emit commandsChanged();
  return true;
}

bool mwApp::SaveDocument(bool saveAs) {
  if (!document) return false;
  const bool rename = saveAs || document->Path().isEmpty();
  if (rename) {
    QString file = prompts.SaveFileName(window(), "Save As", kProjectFilter);
    if (file.isEmpty()) return false;
    if (QFileInfo(file).suffix().isEmpty()) file += ".mw";
    document->SetPath(file);
    frame->UpdateCaptions();
  }
  // Another program's save since this document read the file would be lost without a word.
  if (!rename && document->IsDirty() && document->ChangedOnDisk() &&
      !prompts.Question(window(),
                        QString("The file %1 has been changed by another program since it was opened.\n\n"
                                "Do you want to overwrite it?")
                            .arg(document->Path()),
                        kSendivoMessage))
    return false;
  bool written = false;
  try {
    written = document->Commit(rename);
  } catch (const XMsg& error) {
    // The project is written; the report file beside it is not.
    prompts.Message(window(), QString::fromStdString(error.why()), kSendivoMessage, QMessageBox::Warning);
    return false;
  }
  if (!written) {
    prompts.Message(window(), "Document write error.\n\n" + document->WriteError(), kSendivoMessage,
                    QMessageBox::Warning);
    return false;
  }
  addRecentFile(document->Path());
  emit commandsChanged();
  return true;
}

void mwApp::DropFiles(const QStringList& files) {
  for (const QString& file : files) {
    if (isProjectFile(file))
      Open(file);
    else if (document)
      ImportProfiles(file);
  }
}

void mwApp::ImportProfiles(const QString& file) {
  if (!document) return;
  MwConvert convert;
  convert.Sendivo_ASCII(messages, file.toStdString(), document->Project());
  document->NotifyViews(MwGfxWindow::kUpdate);
  ShowView(MwView::kErrorList);
  emit commandsChanged();
}

void mwApp::Calculate(MwPath* path, MwLink* link, QWidget* parent) {
  if (!document) return;
  bool logged = false;
  try {
    DlgCalculate dialog(parent, &messages, &document->Project(), path, link);
    prompts.Run(dialog);
    logged = dialog.Error();
  } catch (const XMsg& error) {
    prompts.Message(window(), QString::fromStdString(error.why()), kSendivoMessage, QMessageBox::Warning);
    return;
  }
  document->NotifyViews(MwGfxWindow::kUpdate);
  if (logged) ShowView(MwView::kErrorList);
  emit commandsChanged();
}

// --- views --------------------------------------------------------------------------------------------

MwView* mwApp::FindView(int windowId) const {
  if (!frame) return nullptr;
  for (QMdiSubWindow* child : frame->Client().subWindowList())
    if (auto* view = dynamic_cast<MwView*>(child->widget()); view && view->WindowId() == windowId)
      return view;
  return nullptr;
}

MwView* mwApp::ActiveView() const { return frame ? frame->ActiveView() : nullptr; }

MwView* mwApp::createView(int windowId) {
  switch (windowId) {
    case MwView::kNetwork: {
      auto* view = new MwNetwork(*document, preferences, prompts);
      connect(view, &MwNetwork::selectionChanged, this, &mwApp::commandsChanged);
      connect(view, &MwNetwork::contextMenuRequested, frame.get(),
              [this, view](const QPoint& global) { frame->ShowContextMenu(*view, global); });
      connect(view, &MwNetwork::sheetRequested, this, &mwApp::Command);
      return view;
    }
    case MwView::kLinkLayout: {
      auto* view = new MwLinkLayout(*document, preferences, prompts);
      connect(view, &MwLinkLayout::linksChanged, this, &mwApp::commandsChanged);
      connect(view, &MwLinkLayout::contextMenuRequested, frame.get(),
              [this, view](const QPoint& global) { frame->ShowContextMenu(*view, global); });
      return view;
    }
    case MwView::kProfileAnalysis: {
      auto* view = new MwProfileAnalys(*document, preferences);
      connect(view, &MwProfileAnalys::contextMenuRequested, frame.get(),
              [this, view](const QPoint& global) { frame->ShowContextMenu(*view, global); });
      return view;
    }
    case MwView::kPathPerformance:
      return new MwPerformance(*document, preferences);
    case MwView::kProfileReports: {
      auto* view = new MwProfileReport(*document, preferences);
      connect(view, &MwReportView::contextMenuRequested, frame.get(),
              [this, view](const QPoint& global) { frame->ShowContextMenu(*view, global); });
      return view;
    }
    case MwView::kLinkPerformance:
      return new MwUnavailabilityPerformance(*document, preferences);
    case MwView::kErrorList: {
      auto* view = new MwErrorList(*document, messages);
      connect(view, &MwErrorList::captionChanged, frame.get(), &MwFrame::UpdateCaptions);
      connect(view, &MwErrorList::openSheet, this, [this](MwMessageTarget target) {
        MwSheets::PathSheet(*this, target.sheet, target.path, frame.get());
      });
      return view;
    }
    default:
      return nullptr;
  }
}

MwView* mwApp::ShowView(int windowId) {
  if (!document) return nullptr;
  MwView* view = FindView(windowId);
  if (view) {
    frame->Raise(view);
  } else {
    view = createView(windowId);
    if (!view) return nullptr;
    frame->AddView(view);
  }
  // The report of the selected path.
  auto* path = dynamic_cast<MwPath*>(document->Project().selectedMwo);
  if (path && (windowId == MwView::kProfileReports || windowId == MwView::kProfileAnalysis)) {
    view->GfxWindow()->SetCurrentPageNo(document->Project().FindLeg(path));
    view->GfxWindow()->VnInvalid();
  }
  if (path && windowId == MwView::kPathPerformance) {
    // With return paths each path has two pages, its forward page first.
    const int number = document->Project().FindPath(path);
    const bool twoPages = document->Project().projectData.generateReturnPath != 0;
    view->GfxWindow()->SetCurrentPageNo(twoPages ? 2 * number - 1 : number);
    view->GfxWindow()->VnInvalid();
  }
  emit commandsChanged();
  return view;
}

// --- equipment conversions ---------------------------------------------------------------------------

void mwApp::convertMweToEqm() {
  const QString source =
      prompts.OpenFileName(window(), "Select *.mwe file to convert to *.eqm", "MWE files (*.mwe)");
  if (source.isEmpty()) return;
  const QString target = prompts.SaveFileName(window(), "Select *.eqm file", "EQM file (*.eqm)");
  if (target.isEmpty()) return;
  MwConvert convert;
  convert.directory = QFileInfo(source).absolutePath().toStdString();
  convert.equipmentFile = target.toStdString();
  convert.MWE(messages);
  showConversion();
}

void mwApp::convertEqmToMwe() {
  const QString source =
      prompts.OpenFileName(window(), "Select *.eqm file to convert to *.mwe", "EQM file (*.eqm)");
  if (source.isEmpty()) return;
  // The text files are written into a folder that may not hold one yet: a folder is chosen,
  // not a file in it.
  const QString folder = prompts.Directory(window(), "Select the folder of the *.mwe files");
  if (folder.isEmpty()) return;
  MwConvert convert;
  convert.directory = folder.toStdString();
  convert.equipmentFile = source.toStdString();
  convert.EQM(messages);
  showConversion();
}

void mwApp::showConversion() {
  if (!document) return;
  document->NotifyViews(MwGfxWindow::kUpdate);
  ShowView(MwView::kErrorList);
}

// --- the exchange with GIS programs ---------------------------------------------------------------------

void mwApp::importSites() {
  if (!document) return;
  const QString file = prompts.OpenFileName(
      window(), "Import sites", "Sites (*.csv *.geojson *.json *.kml *.gpkg *.shp);;All files (*)");
  if (file.isEmpty()) return;
  messages.Clear();
  try {
    const sdgis::SiteImportResult result =
        sdgis::ImportSites(document->Project(), file.toStdString(), messages);
    messages.AddString(
        std::to_string(result.added) + (result.added == 1 ? " site added, " : " sites added, ") +
        std::to_string(result.skipped) + (result.skipped == 1 ? " feature skipped" : " features skipped"));
    if (result.added > 0) document->SetDirty(true);
  } catch (const XMsg& error) {
    prompts.Message(window(), QString::fromStdString(error.why()), kSendivoMessage, QMessageBox::Warning);
    return;
  }
  document->NotifyViews(MwGfxWindow::kUpdate);
  ShowView(MwView::kErrorList);
}

void mwApp::exportMapLayers() {
  if (!document) return;
  const QString file =
      prompts.SaveFileName(window(), "Export map layers",
                           "KML (*.kml);;GeoJSON (*.geojson);;GeoPackage (*.gpkg);;CSV, the sites (*.csv)");
  if (file.isEmpty()) return;
  try {
    sdgis::ExportMapLayers(document->Project(), file.toStdString(),
                           sdgis::AllMapLayersFor(file.toStdString()));
  } catch (const XMsg& error) {
    prompts.Message(window(), QString::fromStdString(error.why()), kSendivoMessage, QMessageBox::Warning);
  }
}

void mwApp::ProfileFromElevationModel(MwPath& path, QWidget* parent) {
  static constexpr const char* kCaption = "Profile from elevation model";
  const QString folder = prompts.Directory(parent, "Elevation data folder",
                                           QString::fromStdString(preferences.elevationDataFolder));
  if (folder.isEmpty()) return;
  if (folder.toStdString() != preferences.elevationDataFolder) {
    preferences.elevationDataFolder = folder.toStdString();
    WritePreferences();
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::string failure;
  sdgis::PathProfileResult result;
  try {
    sdgis::RasterCoverage models({folder.toStdString()}, sdgis::RasterCoverage::Sampling::kBilinear);
    result = sdgis::CutPathProfiles(document->Project(), path, models, {});
    if (!result.ok) failure = result.path + ": " + result.error;
  } catch (const XMsg& error) {
    failure = error.why();
  }
  QApplication::restoreOverrideCursor();
  if (!failure.empty()) {
    prompts.Message(parent, QString::fromStdString(failure), kCaption, QMessageBox::Warning);
    return;
  }
  document->SetDirty(true);
  document->NotifyViews(MwGfxWindow::kUpdate);
  frame->SetStatusText(QString("%1: %2 samples, terrain %3 to %4 m")
                           .arg(QString::fromStdString(result.path))
                           .arg(result.samples)
                           .arg(result.lowest, 0, 'f', 1)
                           .arg(result.highest, 0, 'f', 1));
  emit commandsChanged();
}

// --- printing ------------------------------------------------------------------------------------------

QPrinter& mwApp::Printer() {
  if (!printer) {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The sheets have margins of their own.
    printer->setFullPage(true);
  }
  return *printer;
}

void mwApp::Print(PrintTarget target) {
  if (!document) return;
  SendivoPrintSetupDlg setup(window(), &printSelection);
  if (prompts.Run(setup) != QDialog::Accepted) return;
  MwPrintOut job(*document, preferences, prompts, printSelection, ActiveView());
  if (job.GetNumberOfPages() == 0) {
    prompts.Message(window(), "There is nothing to print", kSendivoMessage);
    return;
  }
  QPrinter& printer = Printer();
  printer.setPageOrientation(job.Orientation());
  try {
    switch (target) {
      case PrintTarget::Printer: {
        QPrintDialog dialog(&printer, window());
        // No page range, selection or current page: the job prints what the setup chose.
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        dialog.setMinMax(1, job.GetNumberOfPages());
        if (prompts.Run(dialog) != QDialog::Accepted) return;
        job.Print(printer, window());
        frame->SetStatusText(QString("%1 pages printed").arg(job.GetNumberOfPages()));
        break;
      }
      case PrintTarget::Preview: {
        QPrintPreviewDialog preview(&printer, window());
        QString failure;
        connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&job, &failure](QPrinter* shown) {
          try {
            job.Paint(*shown);
          } catch (const XMsg& error) {
            failure = QString::fromStdString(error.why());
          }
        });
        prompts.Run(preview);
        if (!failure.isEmpty()) throw XMsg(failure.toStdString());
        break;
      }
      case PrintTarget::Pdf: {
        QString file = prompts.SaveFileName(window(), "Export PDF", "PDF files (*.pdf)");
        if (file.isEmpty()) return;
        if (QFileInfo(file).suffix().isEmpty()) file += ".pdf";
        job.WritePdf(file, printer.pageLayout().pageSize());
        frame->SetStatusText(QString("%1: %2 pages").arg(file).arg(job.GetNumberOfPages()));
        break;
      }
    }
  } catch (const XMsg& error) {
    prompts.Message(window(), QString::fromStdString(error.why()), kSendivoMessage, QMessageBox::Warning);
  }
}

// --- commands -------------------------------------------------------------------------------------------

MwCommandState mwApp::CommandState(int id) const {
  const MwCommand* command = FindCommand(id);
  if (!command || !command->available) return {false, false};
  MwProject* project = document ? &document->Project() : nullptr;
  switch (command->rule) {
    case MwRule::Always:
      return {true, false};
    case MwRule::NoDocument:
      return {!document, false};
    case MwRule::Document:
      return {document != nullptr, false};
    case MwRule::Changed:
      return {document && document->IsDirty(), false};
    case MwRule::Paths:
      return {project && project->GetNumberOfPaths() > 0, false};
    case MwRule::Links:
      return {project && project->GetNumberOfLinks() > 0, false};
    case MwRule::Messages:
      return {!messages.IsEmpty(), false};
    case MwRule::SelectedPath: {
      const MwView* view = ActiveView();
      // The path profile view calculates the path it shows.
      if (const auto* profile = dynamic_cast<const MwProfileAnalys*>(view);
          profile && id == cm::CalculatePath)
        return {profile->ShownPath() != nullptr, false};
      return {project && view && view->WindowId() == MwView::kNetwork &&
                  dynamic_cast<MwPath*>(project->selectedMwo) != nullptr,
              false};
    }
    case MwRule::ShownLink: {
      const auto* layout = dynamic_cast<const MwLinkLayout*>(ActiveView());
      return {layout && layout->Link(), false};
    }
    case MwRule::ViewAndPrinter:
      return {ActiveView() != nullptr, false};
    case MwRule::View: {
      MwView* view = ActiveView();
      // The path profile's menu comes with the right button only.
      if (view && id == cm::ContextMenu)
        return {!view->ContextMenu().empty() && view->WindowId() != MwView::kProfileAnalysis, false};
      if (view && view->CommandState(id).enabled) return view->CommandState(id);
      MwGfxWindow* gfx = view ? view->GfxWindow() : nullptr;
      if (!gfx) return {false, false};
      switch (id) {
        case cm::FitToWindow:
          return gfx->CeFitToWindow();
        case cm::ActualSize:
          return gfx->CeActualSize();
        case cm::Zoom:
          return gfx->CeZoom();
        case cm::NextPage:
          return gfx->CeNextPage();
        case cm::PrevPage:
          return gfx->CePrevPage();
        default:
          return {false, false};
      }
    }
  }
  return {false, false};
}

void mwApp::Command(int id) {
  if (!CommandState(id).enabled) return;
  MwView* view = ActiveView();
  MwGfxWindow* gfx = view ? view->GfxWindow() : nullptr;
  switch (id) {
    case cm::New:
      NewDocument();
      break;
    case cm::Open: {
      const QString file = prompts.OpenFileName(window(), "Open", kProjectFilter);
      if (!file.isEmpty()) Open(file);
      break;
    }
    case cm::Close:
      CloseDocument();
      break;
    case cm::Save:
      SaveDocument(false);
      break;
    case cm::SaveAs:
      SaveDocument(true);
      break;
    case cm::Exit:
      frame->close();
      break;
    case cm::MweToEqm:
      convertMweToEqm();
      break;
    case cm::ImportSites:
      importSites();
      break;
    case cm::ExportMapLayers:
      exportMapLayers();
      break;
    case cm::EqmToMwe:
      convertEqmToMwe();
      break;
    case cm::Print:
      Print(PrintTarget::Printer);
      break;
    case cm::PrintPreview:
      Print(PrintTarget::Preview);
      break;
    case cm::ExportPdf:
      Print(PrintTarget::Pdf);
      break;
    case cm::PrintSetup: {
      QPageSetupDialog setup(&Printer(), window());
      prompts.Run(setup);
      break;
    }
    case cm::Cascade:
      frame->Cascade();
      break;
    case cm::Tile:
      frame->Client().tileSubWindows();
      break;
    case cm::ArrangeIcons:
      frame->ArrangeIcons();
      break;
    case cm::CloseAll:
      CloseDocument();
      break;
    case cm::HelpContents:
      MwHelp::Show(MwHelp::kContents);
      break;
    case cm::HelpUsing:
      MwHelp::ShowAnchor(MwHelp::kUsingHelp);
      break;
    case cm::About: {
      DlgAbout about(window());
      prompts.Run(about);
      break;
    }
    case cm::CalculateProject:
      Calculate(nullptr, nullptr, window());
      break;
    case cm::CalculatePath:
      if (auto* profile = dynamic_cast<MwProfileAnalys*>(view))
        Calculate(profile->ShownPath(), nullptr, view->Widget());
      else
        Calculate(dynamic_cast<MwPath*>(document->Project().selectedMwo), nullptr, view->Widget());
      break;
    case cm::ProfileFromElevationModel:
      ProfileFromElevationModel(*dynamic_cast<MwPath*>(document->Project().selectedMwo), view->Widget());
      break;
    case cm::CalculateLink: {
      auto* layout = dynamic_cast<MwLinkLayout*>(view);
      Calculate(nullptr, layout->Link(), layout);
      break;
    }
    case cm::ContextMenu: {
      // At the mouse when it is over the view, else (from the keyboard) in the view's middle.
      QWidget* widget = view->Widget();
      QPoint at = QCursor::pos();
      if (!widget->rect().contains(widget->mapFromGlobal(at)))
        at = widget->mapToGlobal(widget->rect().center());
      frame->ShowContextMenu(*view, at);
      break;
    }
    case cm::Undo:
    case cm::Redo:
    case cm::Cut:
    case cm::Copy:
    case cm::Paste:
    case cm::Delete:
    case cm::Connect:
    case cm::MoveSite:
    case cm::AddStation:
    case cm::AddBackToBack:
    case cm::AddPlaneReflector:
    case cm::Select:
    case cm::OptimizeLayout:
    case cm::NewLink:
    case cm::DeleteLink:
    case cm::ProfileAnalysis:
    case cm::ReflectionTilted:
    case cm::ReflectionNotTilted:
    case cm::SpaceDiversity:
    case cm::ShowHeightLines:
    case cm::ShowReflectionPoints:
    case cm::ShowReflectionAreas:
      view->Command(id);
      break;
    case cm::ProjectSheet:
    case cm::AllSitesSheet:
    case cm::SiteSheet:
    case cm::Preferences:
    case cm::PathSheet:
    case cm::SystemSheet:
    case cm::AntennaSheet:
    case cm::LinkData:
    case cm::AntennaFeederBase:
    case cm::SystemBase:
      MwSheets::Command(*this, id);
      break;
    case cm::ProfileSheet:
    case cm::AntennaHeights:
      MwSheets::ProfileSheet(*this, id);
      break;
    case cm::ShowNetwork:
    case cm::ShowLinkLayout:
    case cm::ShowPathPerformance:
    case cm::ShowProfile:
    case cm::ShowProfileReports:
    case cm::ShowLinkPerformance:
    case cm::ShowMessages: {
      static constexpr std::pair<int, int> kViews[] = {{cm::ShowNetwork, MwView::kNetwork},
                                                       {cm::ShowLinkLayout, MwView::kLinkLayout},
                                                       {cm::ShowPathPerformance, MwView::kPathPerformance},
                                                       {cm::ShowProfile, MwView::kProfileAnalysis},
                                                       {cm::ShowProfileReports, MwView::kProfileReports},
                                                       {cm::ShowLinkPerformance, MwView::kLinkPerformance},
                                                       {cm::ShowMessages, MwView::kErrorList}};
      for (const auto& [command, windowId] : kViews)
        if (command == id) ShowView(windowId);
      break;
    }
    case cm::FitToWindow:
      gfx->CmFitToWindow();
      break;
    case cm::ActualSize:
      gfx->CmActualSize();
      break;
    case cm::Zoom:
      gfx->CmZoom();
      break;
    case cm::NextPage:
      gfx->CmNextPage();
      break;
    case cm::PrevPage:
      gfx->CmPrevPage();
      break;
    default:
      break;
  }
  emit commandsChanged();
}
