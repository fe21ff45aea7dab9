// Files dropped on the main window: a project file opens (replacing an open project), any other
// file imports as ASCII profiles into the open project, and without a project it is ignored.
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <fstream>

#include "AppFixture.h"
#include "app/MwDocument.h"

namespace {

using app_test::AppTest;

// One path block of an ASCII profile file: Oslo to Drammen over three samples; the sites must be
// in the project.
const char* const kProfile =
    "[PATH_BEGIN]\n"
    "[SITE_A_BEGIN]\n[NAME] Oslo\n[LATITUDE] 59 54 40 N\n[LONGITUDE] 10 44 50 E\n[SITE_A_END]\n"
    "[SITE_B_BEGIN]\n[NAME] Drammen\n[LATITUDE] 59 44 40 N\n[LONGITUDE] 10 12 20 E\n[SITE_B_END]\n"
    "[PROFILE_BEGIN]\n0;120\n20;80\n41;95\n[PROFILE_END]\n"
    "[PATH_END]\n";

class DropFiles : public AppTest {
 protected:
  QString Write(const QString& name, const char* text) {
    std::ofstream(File(name).toStdString(), std::ios::binary) << text;
    return File(name);
  }
  // What the frame receives from the desktop: the files enter, then they are dropped.
  void Drop(const QStringList& files) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& file : files) urls << QUrl::fromLocalFile(file);
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&app->Frame(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&app->Frame(), &event);
  }
};

TEST_F(DropFiles, AnAsciiProfileImportsIntoTheOpenProject) {
  ASSERT_TRUE(app->NewDocument());
  AddSites();
  Drop({Write("oslo.apr", kProfile)});
  ASSERT_EQ(Project().GetNumberOfPaths(), 1) << Listing();
  MwPath* path = Project().GetPath(0u);
  EXPECT_EQ(path->name(), "Oslo - Drammen");
  EXPECT_EQ(path->geo.grazingAngle.profile.samples.size(), 1u) << "the sample between the two ends";
  EXPECT_EQ(Project().GetSite("Oslo")->altitude, 120.0) << "the ends of the profile give the altitudes";
  EXPECT_EQ(Project().GetSite("Drammen")->altitude, 95.0);
  EXPECT_FALSE(app->Messages().IsEmpty()) << "the import reports what it did";
  EXPECT_EQ(ActiveWindowId(), MwView::kErrorList);
  EXPECT_TRUE(app->Document()->IsDirty());
}

TEST_F(DropFiles, WithoutAProjectOtherFilesAreIgnored) {
  Drop({Write("oslo.apr", kProfile)});
  EXPECT_EQ(app->Document(), nullptr);
  EXPECT_TRUE(app->Messages().IsEmpty());
}

TEST_F(DropFiles, AProjectFileReplacesTheOpenProject) {
  ASSERT_TRUE(app->NewDocument());
  AddSites();
  prompts.fileName = File("three.mw");
  ASSERT_TRUE(app->SaveDocument(true));
  ASSERT_TRUE(app->CloseDocument());
  ASSERT_TRUE(app->NewDocument());

  Drop({File("three.mw"), Write("oslo.apr", kProfile)});
  ASSERT_NE(app->Document(), nullptr);
  EXPECT_EQ(app->Document()->Path(), File("three.mw"));
  EXPECT_EQ(Project().GetNumberOfSites(), 3);
  EXPECT_EQ(Project().GetNumberOfPaths(), 1) << "the profile went into the project just opened";
}

}  // namespace
