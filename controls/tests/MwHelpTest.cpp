// The help window: one window for the application, opened at the guide's contents or at the
// topic of a context number.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "controls/MwHelp.h"

namespace {

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "sdcontrols-test";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}

TEST(Help, TopicsAreAnchorsOfTheGuide) {
  MwHelp::SetHelpFile(QUrl("qrc:/help/sendivo.html"));
  EXPECT_EQ(MwHelp::TopicUrl(MwHelp::kContents), QUrl("qrc:/help/sendivo.html"));
  EXPECT_EQ(MwHelp::TopicUrl(4200), QUrl("qrc:/help/sendivo.html#topic4200"));
}

TEST(Help, OneWindowShowsTheTopicAsked) {
  EnsureApplication();
  QTemporaryDir folder;
  QFile guide(folder.filePath("guide.html"));
  ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
  guide.write("<html><body><h1>Contents</h1><h2><a name=\"topic3200\"></a>Zoom</h2></body></html>");
  guide.close();
  MwHelp::SetHelpFile(QUrl::fromLocalFile(guide.fileName()));

  MwHelp::Show(MwHelp::kContents);
  QTextBrowser* browser = MwHelp::Browser();
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(browser->isVisible());
  EXPECT_EQ(browser->source(), QUrl::fromLocalFile(guide.fileName()));
  EXPECT_NE(browser->toPlainText().indexOf("Contents"), -1);

  MwHelp::Show(3200);
  EXPECT_EQ(MwHelp::Browser(), browser) << "the same window";
  EXPECT_EQ(browser->source().fragment(), "topic3200");
  browser->close();
}

}  // namespace
