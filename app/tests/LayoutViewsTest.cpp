// The network and link layout views in the main window: editing through the commands changes
// the document and reaches every view, the context menus follow the selection, links are built
// in the link layout and calculated from there.
#include <QMdiSubWindow>
#include <QTest>

#include "AppFixture.h"
#include "app/MwCommands.h"
#include "app/MwLinkLayout.h"
#include "app/MwNetwork.h"
#include "controls/MwDialog.h"

namespace {

using app_test::AppTest;

class LayoutViews : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(app->NewDocument());
    Project().projectData.considerSiteCoordinates = 1;
    AddPlacedSites();
  }
  // Lays a view's map out.
  void Settle(MwGfxWindow& window) { window.viewport()->repaint(); }
  // The view in a maximized child frame with the whole sheet in sight, laid out.
  MwGfxWindow& Show(int windowId) {
    MwView* view = app->ShowView(windowId);
    for (QMdiSubWindow* child : app->Frame().Client().subWindowList())
      if (child->widget() == view->Widget()) child->showMaximized();
    view->GfxWindow()->CmFitToWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&app->Frame()));
    Settle(*view->GfxWindow());
    return *view->GfxWindow();
  }
  // A context menu that comes up is closed again.
  void Click(MwGfxWindow& window, MwGfxPoint point, Qt::MouseButton button = Qt::LeftButton) {
    QTimer::singleShot(50, [] {
      if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    });
    QTest::mouseClick(window.viewport(), button, {}, window.TransformLP2DP(point));
    Settle(window);
  }
  MwGfxPoint SitePoint(MwNetworkLayoutWindow& window, const char* name) {
    return window.GetPoint(*Project().GetSite(name));
  }
};

TEST_F(LayoutViews, EditsChangeTheDocumentAndReachTheOtherViews) {
  auto& network = dynamic_cast<MwNetwork&>(Show(MwView::kNetwork));
  EXPECT_FALSE(app->Document()->IsDirty());
  app->Command(cm::Connect);

  Click(network, SitePoint(network, "Oslo"));
  Click(network, SitePoint(network, "Drammen"));
  ASSERT_EQ(Project().GetNumberOfPaths(), 1);
  EXPECT_TRUE(app->Document()->IsDirty());
  EXPECT_TRUE(Enabled(cm::Undo));
  EXPECT_TRUE(Enabled(cm::ShowPathPerformance)) << "the commands follow the new path";

  // The path performance view follows the undo at once.
  app->ShowView(MwView::kPathPerformance);
  auto* performance = app->FindView(MwView::kPathPerformance)->GfxWindow();
  EXPECT_EQ(performance->GetMaxPage(), 1);
  Show(MwView::kNetwork);
  app->Command(cm::Undo);
  EXPECT_EQ(Project().GetNumberOfPaths(), 0);
  EXPECT_EQ(performance->GetMaxPage(), 0);

  prompts.saveAnswer = app_test::TestPrompts::Answer::Cancel;
  EXPECT_FALSE(app->CloseDocument());
  EXPECT_TRUE(prompts.shown.contains(QString(mwApp::kName) +
                                     ": The document has been changed.\n\nDo you want to save the changes?"));
}

TEST_F(LayoutViews, TheContextMenuFollowsTheSelection) {
  auto& network = dynamic_cast<MwNetwork&>(Show(MwView::kNetwork));
  auto* reflector = new MwPlaneReflectorPath;
  reflector->siteAName = "Oslo";
  reflector->repeaterSiteName = "Kongsberg";
  Project().Add(reflector);
  Project().Add(new MwNormalSite("Moss", 10.0, MwPosition(10.66, 59.43, MwDatum().GRS_1980())));
  auto* path = new MwNormalPath;
  path->siteAName = "Oslo";
  path->siteBName = "Moss";
  Project().Add(path);
  Settle(network);
  struct Case {
    MwMwo* selected;
    int first;  // the first entry; 0: no menu
  } cases[] = {{nullptr, cm::ProjectSheet},
               {Project().GetSite("Oslo"), cm::SiteSheet},
               {Project().GetPath("Oslo - Moss"), cm::PathSheet},
               {reflector, 0}};
  for (const Case& c : cases) {
    Project().selectedMwo = c.selected;
    EXPECT_EQ(network.ContextMenu().empty() ? 0 : network.ContextMenu().front(), c.first);
  }
  // Right-clicking an incomplete repeater path explains why there is no menu.
  Project().selectedMwo = Project().GetSite("Oslo");
  app->Command(cm::AddStation);
  Click(network, {0, 0}, Qt::RightButton);
  EXPECT_EQ(Project().selectedMwo, nullptr) << "outside the sheet nothing is selected";
  Project().selectedMwo = reflector;
  Click(network, SitePoint(network, "Oslo"), Qt::RightButton);
  EXPECT_TRUE(prompts.shown.contains("Sendivo Message: Passive repeater path is not complete"));
}

TEST_F(LayoutViews, ALinkIsBuiltAndCalculatedInTheLinkLayout) {
  auto* first = new MwNormalPath;
  first->siteAName = "Oslo";
  first->siteBName = "Drammen";
  Project().Add(first);
  auto* second = new MwNormalPath;
  second->siteAName = "Drammen";
  second->siteBName = "Kongsberg";
  Project().Add(second);
  emit app->commandsChanged();
  ASSERT_TRUE(Enabled(cm::ShowLinkLayout));
  app->Command(cm::ShowLinkLayout);
  auto& layout = dynamic_cast<MwLinkLayout&>(Show(MwView::kLinkLayout));
  ASSERT_EQ(ActiveWindowId(), MwView::kLinkLayout);
  EXPECT_FALSE(Enabled(cm::CalculateLink)) << "no link yet";
  app->Command(cm::NewLink);
  Settle(layout);
  const auto middle = [&](const char* a, const char* b) {
    const MwGfxPoint pa = SitePoint(layout, a);
    const MwGfxPoint pb = SitePoint(layout, b);
    return MwGfxPoint{(pa.x + pb.x) / 2, (pa.y + pb.y) / 2};
  };
  Click(layout, middle("Oslo", "Drammen"));
  Click(layout, middle("Drammen", "Kongsberg"));
  ASSERT_NE(layout.Link(), nullptr);
  EXPECT_EQ(layout.Link()->name(), "Oslo - Kongsberg");
  EXPECT_TRUE(app->Document()->IsDirty());
  EXPECT_TRUE(Enabled(cm::ShowLinkPerformance));
  EXPECT_TRUE(Enabled(cm::DeleteLink));

  ASSERT_TRUE(Enabled(cm::CalculateLink));
  app->Command(cm::CalculateLink);
  EXPECT_EQ(prompts.dialogs, 1);
  EXPECT_FALSE(prompts.finalStatus.isEmpty());
  app->ShowView(MwView::kNetwork);
  EXPECT_FALSE(Enabled(cm::CalculateLink)) << "Alt+F9 of the network layout calculates a path";
}

// A double click on a path opens its system sheet; Link data opens the sheet of the link shown.
TEST_F(LayoutViews, ADoubleClickOnAPathOpensItsSystemAndLinkDataTheLinkShown) {
  auto* path = new MwNormalPath;
  path->siteAName = "Oslo";
  path->siteBName = "Drammen";
  Project().Add(path);
  QStringList opened;
  prompts.drive = [&opened](QDialog& dialog) {
    opened << dialog.windowTitle() + ": " +
                  qobject_cast<MwPropertySheet*>(&dialog)->Pages().front()->Caption();
    dialog.reject();
  };
  auto& network = dynamic_cast<MwNetwork&>(Show(MwView::kNetwork));
  const MwGfxPoint a = SitePoint(network, "Oslo");
  const MwGfxPoint b = SitePoint(network, "Drammen");
  const QPoint middle = network.TransformLP2DP({(a.x + b.x) / 2, (a.y + b.y) / 2});
  QTest::mouseClick(network.viewport(), Qt::LeftButton, {}, middle);
  QTest::mouseDClick(network.viewport(), Qt::LeftButton, {}, middle);
  EXPECT_EQ(opened, QStringList{"Oslo - Drammen: Configuration"});
  EXPECT_EQ(Project().selectedMwo, Project().GetPath("Oslo - Drammen"));
  EXPECT_FALSE(app->Document()->IsDirty()) << "Cancel changes nothing";

  AddLink(Project().GetPath("Oslo - Drammen"));
  emit app->commandsChanged();
  Show(MwView::kLinkLayout);
  app->Command(cm::LinkData);
  EXPECT_EQ(opened.value(1), "Oslo - Drammen: Unavailability");
}

}  // namespace
