// sendivo: the desktop application. Checks its libraries, shows the splash window and the main
// window, and opens the project named on the command line.
#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <clocale>
#include <exception>

#include "app/MwFrame.h"
#include "app/MwPdfCommand.h"
#include "app/MwPrompts.h"
#include "app/mwApp.h"
#include "platform/XMsg.h"
#include "util/VersionCheck.h"

namespace {

int fatal(const QString& text) {
  QMessageBox::critical(nullptr, "Error", text);
  return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
  // A PDF is written without a window, also where there is no display.
  const bool pdf = MwPdfCommand::Requested(argc, argv);
  if (pdf && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // Qt sets the C library's locale from the environment; numbers read and written through it
  // keep the decimal point whatever the locale.
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setOrganizationName("Brannick Engineering");
  QApplication::setApplicationName("Sendivo");
  // No display name: the window system would append it to every caption, the main window's
  // (which names the program already) and each message box's, where it cuts the caption short.
  try {
    // The first three records name the runtime libraries underneath and are not checked.
    CheckDLL(kSendivoLibraries + 3, kCheckedSendivoLibraries, false);
    if (pdf) {
      QSettings store;
      QStringList arguments = QApplication::arguments();
      arguments.removeFirst();
      return MwPdfCommand::Run(arguments, store);
    }

    QSettings store;
    MwPrompts prompts;
    mwApp app(store, prompts);
    app.CreateMainWindow(true);
    app.Frame().show();
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    app.InitInstance(arguments);
    return QApplication::exec();
  } catch (const XMsg& error) {
    return fatal(QString::fromStdString(error.why()));
  } catch (const std::exception&) {
    return fatal("Unhandled exception");
  }
}
