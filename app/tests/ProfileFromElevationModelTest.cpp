// "Profile from elevation model…" in the network layout: chosen from the context menu of the path
// that a click selected, it cuts the path's profile from the models of the elevation data folder,
// which the preferences remember; a path beyond the models keeps its profile and the user reads
// where the data end.
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

#include "AppFixture.h"
#include "app/MwCommands.h"
#include "app/MwNetwork.h"
#include "formulas/FGreatCircleDistance.h"
#include "gis/GeoTiffWriter.h"

namespace {

using app_test::AppTest;

double plane(double lon, double lat) { return 200 + 3000 * (lon - 10) + 2000 * (lat - 59); }

class ProfileFromElevationModel : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    QDir(folder.path()).mkdir("dem");
    sdgis::WriteGeoTiff(File("dem/area.tif").toStdString(), {4326, 10.0, 59.3, 0.0025, -0.0025, 200, 120},
                        plane);
    ASSERT_TRUE(app->NewDocument());
    Project().projectData.considerSiteCoordinates = 1;
    const struct {
      const char* name;
      double lon, lat;
    } sites[] = {{"Oslo", 10.05, 59.05}, {"Drammen", 10.45, 59.25}, {"Hamar", 10.3, 59.6}};
    for (const auto& s : sites)
      Project().Add(new MwNormalSite(s.name, 1.0, MwPosition(s.lon, s.lat, MwDatum().GRS_1980())));
    for (const char* far : {"Drammen", "Hamar"}) {
      auto* path = new MwNormalPath;
      path->siteAName = "Oslo";
      path->siteBName = far;
      path->geo.grazingAngle.profile.Add(std::make_unique<FSample>(0.0, 5.0));
      path->geo.grazingAngle.profile.Add(std::make_unique<FSample>(2.0, 6.0));
      Project().Add(path);
    }
    MwView* view = app->ShowView(MwView::kNetwork);
    for (QMdiSubWindow* child : app->Frame().Client().subWindowList())
      if (child->widget() == view->Widget()) child->showMaximized();
    network = dynamic_cast<MwNetwork*>(view);
    network->CmFitToWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app->Frame()));
    network->viewport()->repaint();
  }

  // Selects the path by a click on the middle of its line, then picks the command from the
  // context menu that a right click there brings up.
  void ChooseFromContextMenu(const char* far) {
    const MwGfxPoint a = network->GetPoint(*Project().GetSite("Oslo"));
    const MwGfxPoint b = network->GetPoint(*Project().GetSite(far));
    const QPoint middle = network->TransformLP2DP(MwGfxPoint{(a.x + b.x) / 2, (a.y + b.y) / 2});
    app->Command(cm::Select);
    QTest::mouseClick(network->viewport(), Qt::LeftButton, {}, middle);
    ASSERT_EQ(Project().selectedMwo, Project().GetPath(std::string("Oslo - ") + far));
    bool chosen = false;
    QTimer::singleShot(50, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      for (QAction* action : menu->actions())
        if (action->text() == QString::fromUtf8("Profile from &elevation model\u2026")) {
          menu->setActiveAction(action);
          QTest::keyClick(menu, Qt::Key_Return);
          chosen = true;
        }
      if (!chosen) menu->close();
    });
    QTest::mouseClick(network->viewport(), Qt::RightButton, {}, middle);
    QTest::qWait(100);
    ASSERT_TRUE(chosen) << "the path's context menu offers the command";
  }
  const FSampleList& ProfileOf(const char* far) {
    return Project().GetPath(std::string("Oslo - ") + far)->geo.grazingAngle.profile;
  }

  MwNetwork* network = nullptr;
};

TEST_F(ProfileFromElevationModel, CutsTheSelectedPathsProfileAndRemembersTheFolder) {
  EXPECT_FALSE(Enabled(cm::ProfileFromElevationModel)) << "nothing is selected";
  prompts.folder = File("dem");
  ChooseFromContextMenu("Drammen");
  const FSampleList& profile = ProfileOf("Drammen");
  ASSERT_GT(profile.samples.size(), 100u);
  const double d = FGreatCircleDistance(Project().GetSite("Oslo")->position,
                                        Project().GetSite("Drammen")->position, nullptr)
                       .Calculate();
  EXPECT_EQ(profile.samples.back().distance, d);
  EXPECT_NEAR(profile.samples.front().height, plane(10.05, 59.05), 0.02);
  EXPECT_TRUE(app->Document()->IsDirty());
  EXPECT_EQ(ProfileOf("Hamar").samples.size(), 2u) << "only the selected path";
  EXPECT_EQ(store->value("ElevationData").toString(), File("dem"));

  // The next start reads the folder back.
  Restart();
  app->ReadPreferences();
  EXPECT_EQ(app->Preferences().elevationDataFolder, File("dem").toStdString());
}

TEST_F(ProfileFromElevationModel, APathBeyondTheModelsKeepsItsProfileAndTheUserReadsWhereTheDataEnd) {
  prompts.folder = File("dem");
  ChooseFromContextMenu("Hamar");
  EXPECT_EQ(prompts.folderStart, QString()) << "no folder was chosen before";
  ASSERT_FALSE(prompts.shown.isEmpty());
  EXPECT_TRUE(prompts.shown.last().startsWith(
      "Profile from elevation model: Oslo - Hamar: the elevation model ends at "))
      << prompts.shown.last().toStdString();
  EXPECT_TRUE(prompts.shown.last().endsWith(" km from Oslo")) << prompts.shown.last().toStdString();
  EXPECT_EQ(ProfileOf("Hamar").samples.size(), 2u);
  EXPECT_FALSE(app->Document()->IsDirty());

  // Cancelling the folder dialog changes nothing; it opened in the remembered folder.
  prompts.folder.clear();
  ChooseFromContextMenu("Drammen");
  EXPECT_EQ(prompts.folderStart, File("dem"));
  EXPECT_EQ(ProfileOf("Drammen").samples.size(), 2u);
}

}  // namespace
