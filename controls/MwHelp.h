#pragma once
// The help of Sendivo: an HTML user guide shown in one help window. A topic is opened by its
// context number (a dialog's template number, a command's id): the guide's anchor "topic<number>"
// when it has one, else its contents.
#include <QString>
#include <QUrl>

class QTextBrowser;
class QWidget;

class MwHelp {
 public:
  static constexpr int kContents = 0;
  static constexpr const char* kUsingHelp = "using-help";
  // The guide that the program ships, as a Qt resource of the program.
  static constexpr const char* kDefaultHelpFile = "qrc:/help/sendivo.html";

  static void SetHelpFile(const QUrl& file);
  static QUrl HelpFile();
  // The guide at the topic of that context number; kContents for its contents.
  static QUrl TopicUrl(int context);

  // Shows the help window (one for the application) at the topic or at an anchor of the guide.
  static void Show(int context);
  static void ShowAnchor(const QString& anchor);
  // The help window's browser, or null when it has not been opened.
  static QTextBrowser* Browser();
};
