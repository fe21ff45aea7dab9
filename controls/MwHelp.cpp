#include "controls/MwHelp.h"

#include <QApplication>
#include <QPointer>
#include <QTextBrowser>

namespace {

QUrl& helpFile() {
  static QUrl file(MwHelp::kDefaultHelpFile);
  return file;
}

QPointer<QTextBrowser>& window() {
  static QPointer<QTextBrowser> browser;
  return browser;
}

void open(const QUrl& url) {
  QPointer<QTextBrowser>& browser = window();
  if (!browser) {
    // A top-level window of its own, as a help viewer is, and freed when it is closed.
    browser = new QTextBrowser();
    browser->setAttribute(Qt::WA_DeleteOnClose);
    browser->setWindowTitle("Sendivo Help");
    browser->setOpenExternalLinks(true);
    browser->resize(720, 640);
  }
  browser->setSource(url);
  browser->show();
  browser->raise();
  browser->activateWindow();
}

}  // namespace

void MwHelp::SetHelpFile(const QUrl& file) { helpFile() = file; }

QUrl MwHelp::HelpFile() { return helpFile(); }

QUrl MwHelp::TopicUrl(int context) {
  QUrl url = helpFile();
  if (context != kContents) url.setFragment(QString("topic%1").arg(context));
  return url;
}

void MwHelp::Show(int context) { open(TopicUrl(context)); }

void MwHelp::ShowAnchor(const QString& anchor) {
  QUrl url = helpFile();
  url.setFragment(anchor);
  open(url);
}

QTextBrowser* MwHelp::Browser() { return window(); }
