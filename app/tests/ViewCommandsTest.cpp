// The view commands: showing a view brings an open one to the top instead of opening a second
// copy, and turns it to the selected path; the page and zoom commands of the active report view
// with their enabling and check marks.
#include <QLineEdit>
#include <QMdiSubWindow>
#include <vector>

#include "AppFixture.h"
#include "app/MwCommands.h"

namespace {

using app_test::AppTest;

class ViewCommands : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(app->NewDocument());
    AddSites();
    first = AddPath("Oslo", "Drammen");
    second = AddPath("Drammen", "Kongsberg");
    third = AddPath("Oslo", "Kongsberg");
  }
  MwGfxWindow& Active() { return *app->ActiveView()->GfxWindow(); }
  int Count(int windowId) {
    int n = 0;
    for (QMdiSubWindow* child : app->Frame().Client().subWindowList())
      n += dynamic_cast<MwView*>(child->widget())->WindowId() == windowId;
    return n;
  }

  MwPath* first = nullptr;
  MwPath* second = nullptr;
  MwPath* third = nullptr;
};

TEST_F(ViewCommands, PageDownAndPageUpTurnThePagesWithinTheReport) {
  app->Command(cm::ShowPathPerformance);
  ASSERT_EQ(ActiveWindowId(), MwView::kPathPerformance);
  EXPECT_EQ(Active().GetCurrentPage(), 1);
  EXPECT_EQ(Active().GetMaxPage(), 3);

  struct Step {
    int command;
    int page;
    bool next;
    bool previous;
  };
  const Step steps[] = {
      {cm::PrevPage, 1, true, false}, {cm::NextPage, 2, true, true}, {cm::NextPage, 3, false, true},
      {cm::NextPage, 3, false, true}, {cm::PrevPage, 2, true, true}, {cm::PrevPage, 1, true, false},
  };
  EXPECT_FALSE(Enabled(cm::PrevPage));
  for (const Step& step : steps) {
    app->Command(step.command);
    EXPECT_EQ(Active().GetCurrentPage(), step.page) << "after " << step.command;
    EXPECT_EQ(Enabled(cm::NextPage), step.next) << "next page on page " << step.page;
    EXPECT_EQ(Enabled(cm::PrevPage), step.previous) << "previous page on page " << step.page;
  }
}

TEST_F(ViewCommands, ShowingAnOpenViewRaisesItAtTheSelectedPath) {
  app->Command(cm::ShowPathPerformance);
  app->Command(cm::ShowNetwork);
  ASSERT_EQ(ActiveWindowId(), MwView::kNetwork);
  Project().selectedMwo = third;
  app->Command(cm::ShowPathPerformance);
  EXPECT_EQ(ActiveWindowId(), MwView::kPathPerformance);
  EXPECT_EQ(Count(MwView::kPathPerformance), 1);
  EXPECT_EQ(Active().GetCurrentPage(), 3);
}

TEST_F(ViewCommands, WithReturnPathsThePathStartsOnItsForwardPage) {
  Project().projectData.generateReturnPath = 1;
  Project().selectedMwo = second;
  app->Command(cm::ShowPathPerformance);
  EXPECT_EQ(Active().GetMaxPage(), 6);
  EXPECT_EQ(Active().GetCurrentPage(), 3);
}

TEST_F(ViewCommands, ANotificationClampsThePageToThePagesLeft) {
  app->Command(cm::ShowPathPerformance);
  app->Command(cm::NextPage);
  app->Command(cm::NextPage);
  ASSERT_EQ(Active().GetCurrentPage(), 3);
  Project().Delete(third);
  app->Document()->NotifyViews(MwGfxWindow::kUpdate);
  EXPECT_EQ(Active().GetCurrentPage(), 2);
}

TEST_F(ViewCommands, ZoomCommandsAndTheirCheckMarks) {
  app->Command(cm::ShowPathPerformance);
  MwGfxWindow& window = Active();
  EXPECT_TRUE(app->CommandState(cm::ActualSize).checked);
  EXPECT_FALSE(app->CommandState(cm::FitToWindow).checked);

  app->Command(cm::FitToWindow);
  EXPECT_TRUE(window.IsFitToWindow());
  EXPECT_TRUE(app->CommandState(cm::FitToWindow).checked);
  EXPECT_FALSE(app->CommandState(cm::ActualSize).checked);
  EXPECT_LT(window.GetZoom(), 1.0) << "the sheet is taller than the window";

  app->Command(cm::ActualSize);
  EXPECT_FALSE(window.IsFitToWindow());
  EXPECT_EQ(window.GetZoom(), 1.0);
  EXPECT_TRUE(app->CommandState(cm::ActualSize).checked);

  // The zoom dialog shows the zoom in per cent and takes the number typed; one that reads as 0
  // or below changes nothing.
  const auto type = [this](const QString& text) {
    QString preset;
    QTimer::singleShot(0, [&preset, text] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* edit = dialog->findChild<QLineEdit*>("3014");
      ASSERT_NE(edit, nullptr);
      preset = edit->text();
      edit->setText(text);
      dialog->accept();
    });
    app->Command(cm::Zoom);
    return preset;
  };
  EXPECT_EQ(type("75 %"), "100 %");
  EXPECT_DOUBLE_EQ(window.GetZoom(), 0.75);
  EXPECT_FALSE(window.IsFitToWindow());
  EXPECT_FALSE(app->CommandState(cm::ActualSize).checked);
  for (const char* typed : {"0 %", "-50 %", "none"}) {
    EXPECT_EQ(type(typed), "75 %");
    EXPECT_DOUBLE_EQ(window.GetZoom(), 0.75) << typed;
  }
}

TEST_F(ViewCommands, TheProfileReportsShowTheKindChosenAtTheSelectedLeg) {
  // A back-to-back path has two legs: the third path starts on leg 4.
  Project().Add(new MwBackToBackSite("Jonsknuten", 900.0, MwPosition()));
  auto* repeater = new MwBackToBackPath;
  repeater->siteAName = "Kongsberg";
  repeater->repeaterSiteName = "Jonsknuten";
  repeater->siteBName = "Oslo";
  Project().Add(repeater);
  Project().selectedMwo = Project().GetPath(3u);
  ASSERT_EQ(Project().FindLeg(Project().GetPath(3u)), 4);

  app->Command(cm::ShowProfileReports);
  ASSERT_EQ(ActiveWindowId(), MwView::kProfileReports);
  EXPECT_EQ(Active().GetMaxPage(), 5);
  EXPECT_EQ(Active().GetCurrentPage(), 4);
  EXPECT_TRUE(Enabled(cm::ContextMenu));

  const int kinds[] = {cm::ProfileAnalysis, cm::ReflectionTilted, cm::ReflectionNotTilted,
                       cm::SpaceDiversity};
  EXPECT_EQ(
      std::vector<int>(app->ActiveView()->ContextMenu().begin(), app->ActiveView()->ContextMenu().end()),
      std::vector<int>(std::begin(kinds), std::end(kinds)));
  EXPECT_TRUE(app->CommandState(cm::ProfileAnalysis).checked) << "starts on the profile analysis";
  for (const int kind : kinds) {
    app->Command(kind);
    for (const int other : kinds) {
      EXPECT_TRUE(Enabled(other));
      EXPECT_EQ(app->CommandState(other).checked, other == kind) << other << " after " << kind;
    }
    EXPECT_EQ(Active().GetCurrentPage(), 4) << "the page stays";
  }

  app->Command(cm::ShowPathPerformance);
  EXPECT_FALSE(Enabled(cm::ProfileAnalysis)) << "a command of the profile reports view only";
  EXPECT_FALSE(Enabled(cm::ContextMenu));
}

TEST_F(ViewCommands, TheMessagesViewHasNoZoomOrPages) {
  app->Messages().AddString("WARNING: Oslo - Drammen, test");
  app->Command(cm::ShowMessages);
  ASSERT_EQ(ActiveWindowId(), MwView::kErrorList);
  for (int id : {cm::ActualSize, cm::FitToWindow, cm::Zoom, cm::NextPage, cm::PrevPage})
    EXPECT_FALSE(Enabled(id)) << id;
}

}  // namespace
