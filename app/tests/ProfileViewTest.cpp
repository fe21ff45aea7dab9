// The path profile view: opened at the selected path's first leg, paged over every leg of the
// project with PageDown and PageUp, its display switches checked in its View menu.
#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "AppFixture.h"
#include "app/MwCommands.h"
#include "app/MwProfileAnalys.h"
#include "controls/MwDialog.h"
#include "objects/MwPath.h"

namespace {

using app_test::AppTest;

class ProfileView : public AppTest {
 protected:
  // Oslo - Drammen, then a back-to-back path Kongsberg (Jonsknuten) Oslo: three legs.
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(app->NewDocument());
    AddSites();
    AddPath("Oslo", "Drammen")->system.frequency.bandFrequency = 7.5;
    AddRepeaterPath();
    emit app->commandsChanged();
  }
  MwProfileAnalys& View() { return *dynamic_cast<MwProfileAnalys*>(app->ActiveView()); }
  // Path profile from the toolbar's command, the view maximized in the active frame and drawn.
  void ShowProfile() {
    app->Command(cm::ShowProfile);
    ASSERT_EQ(ActiveWindowId(), MwView::kProfileAnalysis);
    for (QMdiSubWindow* child : app->Frame().Client().subWindowList())
      if (child->widget() == &View()) child->showMaximized();
    app->Frame().show();
    app->Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app->Frame()));
    View().setFocus();
    View().viewport()->repaint();
  }
  void Key(Qt::Key key) {
    QTest::keyClick(View().viewport(), key);
    View().viewport()->repaint();
  }
  // Drives a sheet that the next command opens: its title and first page's caption go to
  // `titles`, then `steps` runs on its first page, then the button (1: OK, 2: Cancel).
  void DriveSheet(std::function<void(QWidget& page)> steps, const char* button) {
    prompts.drive = [this, steps, button](QDialog& dialog) {
      auto* sheet = qobject_cast<MwPropertySheet*>(&dialog);
      ASSERT_NE(sheet, nullptr);
      titles << dialog.windowTitle() + ": " + sheet->Pages().front()->Caption();
      steps(*sheet->Pages().front());
      QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
    };
  }
  static void Type(QWidget& page, int number, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(MwControl::Find(&page, number));
    ASSERT_NE(edit, nullptr) << number;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
  }
  static void Click(QWidget& page, int number) {
    auto* button = qobject_cast<QAbstractButton*>(MwControl::Find(&page, number));
    ASSERT_NE(button, nullptr) << number;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }
  FSampleList& Profile(MwPath* path) { return path->geo.grazingAngle.profile; }

  QStringList titles;
};

TEST_F(ProfileView, OpensAtTheSelectedPathAndPagesOverEveryLeg) {
  Project().selectedMwo = Project().GetPath(1u);
  ASSERT_TRUE(Enabled(cm::ShowProfile));
  ShowProfile();
  EXPECT_EQ(app->ActiveView()->Caption().left(12), "Path Profile");
  EXPECT_EQ(View().GetMaxPage(), 3);
  EXPECT_EQ(View().GetCurrentPage(), 2);
  EXPECT_TRUE(View().WindowOK());
  EXPECT_EQ(View().Leg(), 1);
  EXPECT_EQ(View().Distance(), 12);

  struct Step {
    Qt::Key key;
    int page;
    int leg;
    double distance;
  };
  const Step steps[] = {{Qt::Key_PageDown, 3, 2, 20},
                        {Qt::Key_PageDown, 3, 2, 20},
                        {Qt::Key_PageUp, 2, 1, 12},
                        {Qt::Key_PageUp, 1, 0, 30},
                        {Qt::Key_PageUp, 1, 0, 30}};
  for (const Step& step : steps) {
    Key(step.key);
    EXPECT_EQ(View().GetCurrentPage(), step.page);
    EXPECT_EQ(View().Leg(), step.leg) << "on page " << step.page;
    EXPECT_EQ(View().Distance(), step.distance) << "on page " << step.page;
  }
  EXPECT_EQ(View().ShownPath(), Project().GetPath(0u));

  // A second Path profile raises the open view at the newly selected path.
  Project().selectedMwo = Project().GetPath(1u);
  app->Command(cm::ShowProfile);
  EXPECT_EQ(View().GetCurrentPage(), 2);
}

TEST_F(ProfileView, TheDisplaySwitchesAreCheckedWhileOn) {
  ShowProfile();
  for (const int id : {cm::ShowHeightLines, cm::ShowReflectionPoints, cm::ShowReflectionAreas}) {
    EXPECT_TRUE(Enabled(id));
    EXPECT_TRUE(app->CommandState(id).checked) << id;
    app->Command(id);
    EXPECT_FALSE(app->CommandState(id).checked) << id;
    app->Command(id);
    EXPECT_TRUE(app->CommandState(id).checked) << id;
  }
  // The calculation of the path shown is there for this view too.
  EXPECT_TRUE(Enabled(cm::CalculatePath));
}

TEST_F(ProfileView, TheRightButtonInsideTheDrawingOpensTheMenu) {
  ShowProfile();
  ASSERT_TRUE(View().WindowOK());
  // The menu that comes up is read and closed again.
  auto rightClick = [this](MwGfxPoint point) {
    QStringList texts;
    QTimer::singleShot(50, [&texts] {
      if (QWidget* menu = QApplication::activePopupWidget()) {
        for (QAction* action : menu->actions()) texts << (action->isSeparator() ? "-" : action->text());
        menu->close();
      }
    });
    QTest::mouseClick(View().viewport(), Qt::RightButton, {}, View().TransformLP2DP(point));
    QTest::qWait(100);
    return texts;
  };
  const MwGfxRect area = View().ProfileArea();
  const MwGfxPoint inside{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
  EXPECT_EQ(rightClick(inside), (QStringList{"&Antenna heights...", "&Profile...", "-",
                                             "Ca&lculate path...\tAlt+F9", "&Calculate project...\tF9"}));
  EXPECT_TRUE(rightClick({area.left - 50, area.top + 50}).isEmpty()) << "outside the drawing";
  EXPECT_FALSE(Enabled(cm::ContextMenu)) << "Alt+F10 has no effect here";
}

TEST_F(ProfileView, TheProfileSheetChangesTheLegShownAndTheViewFollows) {
  ShowProfile();
  MwPath* path = Project().GetPath(0u);
  path->reflectionAnalysis.Add(FReflectionAnalysisData());
  app->Document()->SetDirty(false);
  ASSERT_TRUE(Enabled(cm::ProfileSheet));
  DriveSheet(
      [](QWidget& page) {
        Type(page, 1374, "10");
        Type(page, 1375, "500");
        Click(page, 6146);
      },
      "1");
  app->Command(cm::ProfileSheet);
  EXPECT_EQ(titles, QStringList{"Profile Samples: Oslo - Drammen"});
  ASSERT_EQ(Profile(path).samples.size(), 1u) << "the end samples went with the sheet";
  EXPECT_EQ(Profile(path).GetSample(0)->height, 500.0);
  EXPECT_TRUE(app->Document()->IsDirty());
  EXPECT_EQ(path->reflectionAnalysis.GetAnalysisData(0), nullptr) << "results of the old profile dropped";
  View().viewport()->repaint();
  EXPECT_TRUE(View().WindowOK());
  EXPECT_GE(View().Highest(), 500.0);

  // Every sample deleted, then Cancel: the change stays, so the document is changed and the
  // view, with a profile of the two sites only, still draws.
  app->Document()->SetDirty(false);
  DriveSheet(
      [](QWidget& page) {
        auto* list = qobject_cast<QTreeView*>(MwControl::Find(&page, 6145));
        list->selectAll();
        Click(page, 6148);
      },
      "2");
  app->Command(cm::ProfileSheet);
  EXPECT_TRUE(Profile(path).samples.empty());
  EXPECT_TRUE(app->Document()->IsDirty());
  View().viewport()->repaint();
  EXPECT_TRUE(View().WindowOK());
  EXPECT_LT(View().Highest(), 500.0);

  // Cancel without a change changes nothing.
  app->Document()->SetDirty(false);
  DriveSheet([](QWidget&) {}, "2");
  app->Command(cm::ProfileSheet);
  EXPECT_FALSE(app->Document()->IsDirty());

  // A leg without a length has no place for samples: the sheets say so and do not open.
  path->geo.distance = 0.0;
  const int dialogs = prompts.dialogs;
  for (int id : {cm::ProfileSheet, cm::AntennaHeights}) app->Command(id);
  EXPECT_EQ(prompts.dialogs, dialogs);
  EXPECT_EQ(prompts.shown.filter("No distance given for path Oslo - Drammen").size(), 2)
      << prompts.shown.join("\n").toStdString();
  EXPECT_FALSE(app->Document()->IsDirty());
}

TEST_F(ProfileView, TheAntennaHeightSheetWorksOnTheLegShown) {
  Project().selectedMwo = Project().GetPath(1u);
  ShowProfile();
  // Straight after turning the page, before the view has drawn it.
  app->Command(cm::NextPage);
  auto* repeater = dynamic_cast<MwBackToBackPath*>(Project().GetPath(1u));
  repeater->antennaB.height = 30.0;
  DriveSheet(
      [](QWidget& page) {
        Click(page, 6150);
        QTest::mouseClick(qobject_cast<QPushButton*>(MwControl::Find(&page, 6157)), Qt::LeftButton);
      },
      "1");
  app->Command(cm::AntennaHeights);
  EXPECT_EQ(titles, QStringList{"Optimal Antenna Height: Jonsknuten - Oslo"});
  // Leg B starts at the repeater: its antenna towards site B is the one sought.
  EXPECT_GT(repeater->repeaterAntennaB.height, 0.0);
  EXPECT_EQ(repeater->repeaterAntennaA.height, 0.0);
  EXPECT_EQ(repeater->antennaB.height, 30.0);
  EXPECT_TRUE(app->Document()->IsDirty());
}

}  // namespace
