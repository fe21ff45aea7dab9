#pragma once
// The application: what outlives a project (the preferences, the equipment data base, the
// message list of the last calculation or import, the recent files) and the one open document
// with its views in the main window. Every command of the command table runs here or in the
// active view; CommandState tells whether it can run now.
//
// Start-up: construct, CreateMainWindow, InitInstance with the command line. Shut-down: the main
// window asks CanClose (the document's save prompt, then the preferences are written).
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <string>

#include "dialogs/SendivoPrintSetupDlg.h"
#include "gfx/windows/MwGfxWindow.h"
#include "objects/MwEquipmentList.h"
#include "objects/MwPreferences.h"
#include "platform/MessageList.h"

class MwDocument;
class MwFrame;
class MwLink;
class MwPath;
class MwPrompts;
class MwView;
class QPrinter;
class QSettings;

class mwApp : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kName = "Brannick Engineering - Sendivo Calvex";
  static constexpr int kRecentFiles = 6;
  static constexpr int kSplashTime = 5000;  // ms

  // The settings store (preferences and recent files) and the prompts are not owned.
  mwApp(QSettings& store, MwPrompts& prompts);
  ~mwApp() override;

  // The splash window (closing by itself after 5 s) and the frame.
  void CreateMainWindow(bool splash);
  // Reads the preferences and the equipment data base; opens the project named by a single
  // argument.
  void InitInstance(const QStringList& arguments);
  // Asks to save a changed project; when the user lets the application close, closes the
  // document and writes the preferences.
  bool CanClose();

  MwFrame& Frame() const { return *frame; }
  // The splash window while it is shown; null after.
  QWidget* Splash() const { return splash; }
  MwDocument* Document() const { return document.get(); }
  MwPreferences& Preferences() { return preferences; }
  MwEquipmentList& Equipment() { return equipment; }
  MessageList& Messages() { return messages; }
  MwPrompts& Prompts() { return prompts; }
  const std::string& InstallDirectory() const { return installDirectory; }
  QStringList RecentFiles() const;
  // The equipment data file of the preferences; a relative name lies in the user's data folder.
  QString EquipmentFilePath() const;

  MwCommandState CommandState(int id) const;
  // Runs the command when it is enabled.
  void Command(int id);

  // The document operations. Each returns false when it did not happen (refused, failed or
  // cancelled); the user has then been told why.
  bool NewDocument();
  // Reads the file first, then closes the open project (with its save prompt) and shows the new
  // one; "Unable to open document." or "Error reading data file" leave the open project as it was.
  bool Open(const QString& file);
  bool CloseDocument();
  bool SaveDocument(bool saveAs);
  // Project files open (replacing the project); other files import as ASCII profiles into the
  // open project; without a project they are ignored.
  void DropFiles(const QStringList& files);
  void ImportProfiles(const QString& file);
  // The calculation dialog for the project, a path or a link; then notification 100, and the
  // Messages view when anything was reported.
  void Calculate(MwPath* path, MwLink* link, QWidget* parent);
  // Asks for the folder of the elevation models (opening in the one of the preferences, which
  // then remembers the choice) and cuts the path's profile from them; a path the models do not
  // cover keeps its profile and the user is told where the data end.
  void ProfileFromElevationModel(MwPath& path, QWidget* parent);
  // Brings the view with that window id to the top, creating it when needed; null without a
  // document or for a view this program does not have.
  MwView* ShowView(int windowId);
  MwView* FindView(int windowId) const;
  MwView* ActiveView() const;

  void ReadPreferences();
  void WritePreferences();
  void ReadEquipment();

  // What Print, Print Preview and Export PDF take from the project; kept until the program ends.
  MwPrintSelection& PrintSelection() { return printSelection; }
  // The application's printer, made on first use.
  QPrinter& Printer();
  // The print setup dialog, then the print job on the printer (after the printer dialog), in a
  // print preview, or into a PDF file chosen in a file dialog. Cancel in any dialog ends the
  // command with nothing changed; a failure is told and leaves any old PDF file as it was.
  enum class PrintTarget { Printer, Preview, Pdf };
  void Print(PrintTarget target);

 signals:
  // The state that decides the commands has changed.
  void commandsChanged();

 private:
  MwView* createView(int windowId);
  void addRecentFile(const QString& file);
  void convertMweToEqm();
  void convertEqmToMwe();
  void showConversion();
  void importSites();
  void exportMapLayers();
  QWidget* window() const;

  QSettings& store;
  MwPrompts& prompts;
  MwPreferences preferences;
  MwEquipmentList equipment;
  MessageList messages;
  std::string installDirectory;
  std::unique_ptr<MwFrame> frame;
  QPointer<QWidget> splash;
  std::unique_ptr<MwDocument> document;
  MwPrintSelection printSelection;
  std::unique_ptr<QPrinter> printer;
};
