// The main window as a user meets it: where views open, Cascade, Close All, the context menu
// from the keyboard, pages shown from their top, menu hints, the network on open, the captions
// and the splash window.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QSplashScreen>
#include <QStatusBar>
#include <QTest>

#include "AppFixture.h"
#include "app/MwCommands.h"
#include "app/MwErrorList.h"
#include "objects/MwProjectFile.h"

namespace {

using app_test::AppTest;

// Each test starts with the main window on screen. The helpers read the MDI client's child frames
// and its viewport, so geometry checks compare against the area the user actually sees.
class Windows : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // Child geometry and the viewport rect only mean something once the frame is shown and laid
    // out. ASSERT ends the test if the window never appears.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app->Frame()));
  }
  // A project of three sites and two paths with a link.
  void NewProject() {
    ASSERT_TRUE(app->NewDocument());
    AddSites();
    // Only the first path gets a link, so the project has two paths but one link.
    AddLink(AddPath("Oslo", "Drammen"));
    AddPath("Drammen", "Kongsberg");
  }
  QList<QMdiSubWindow*> Children() { return app->Frame().Client().subWindowList(); }
  // Matches the child frame by its widget. It returns nullptr when the view has no frame in the
  // client, and callers assert on that.
  QMdiSubWindow* ChildOf(MwView* view) {
    for (QMdiSubWindow* child : Children())
      if (child->widget() == view->Widget()) return child;
    return nullptr;
  }
  // The viewport rect starts at (0,0), the same coordinate system as each child's geometry().
  QRect Area() { return app->Frame().Client().viewport()->rect(); }
  // Every child frame lies inside the client area.
  void ExpectInside(const char* when) {
    // EXPECT rather than ASSERT, so every frame that sticks out is reported. The "when" argument
    // names the step that moved it.
    for (QMdiSubWindow* child : Children())
      EXPECT_TRUE(Area().contains(child->geometry()))
          << when << ": " << child->windowTitle().toStdString() << " at " << child->x() << "," << child->y()
          << " " << child->width() << "x" << child->height() << " in " << Area().width() << "x"
          << Area().height();
  }
  // The popup menu that comes up while run runs; closed again.
  QStringList PopupAfter(const std::function<void()>& run) {
    QStringList items;
    // The timer is armed before run() because run may block in the menu's own event loop. The 50
    // ms callback fires inside that loop, reads the items and closes the menu so run returns. If
    // no popup is active by then, items stays empty.
    QTimer::singleShot(50, [&items] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        for (QAction* action : menu->actions()) items << action->text();
        menu->close();
      }
    });
    run();
    // The 100 ms wait outlasts the 50 ms timer, so the lambda, which holds items by reference, has
    // run before the list is returned.
    QTest::qWait(100);
    return items;
  }
};

TEST_F(Windows, NewViewsOpenInsideTheClientArea) {
  NewProject();
  // A new document opens exactly one view, and it is maximized.
  ASSERT_EQ(Children().size(), 1);
  EXPECT_TRUE(Children().front()->isMaximized()) << "the only view fills the client area";

  // Restoring the first view to normal makes the following views open as normal frames rather than
  // maximized ones.
  Children().front()->showNormal();
  const int views[] = {MwView::kPathPerformance, MwView::kErrorList, MwView::kLinkLayout,
                       MwView::kProfileReports, MwView::kLinkPerformance};
  QPoint last = Children().front()->pos();
  for (const int windowId : views) {
    QMdiSubWindow* child = ChildOf(app->ShowView(windowId));
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(child->isMaximized());
    ExpectInside(child->windowTitle().toLatin1());
    const QPoint step(app->Frame().CascadeStep(), app->Frame().CascadeStep());
    // Each view is offset one step on both axes from the previous one. With step 20, a view at
    // (40,40) is followed by one at (60,60). When the next offset would not fit, placement
    // restarts at the client's top-left (0,0).
    EXPECT_TRUE(child->pos() == last + step || child->pos() == Area().topLeft())
        << "cascaded from the last view, or again from the top";
    EXPECT_GE(child->width(), Area().width() / 2);
    EXPECT_GE(child->height(), Area().height() / 2);
    last = child->pos();
  }
  // Scroll ranges of 0 mean no frame reaches beyond the viewport.
  EXPECT_EQ(app->Frame().Client().horizontalScrollBar()->maximum(), 0) << "nothing to scroll to";
  EXPECT_EQ(app->Frame().Client().verticalScrollBar()->maximum(), 0);
}

TEST_F(Windows, CascadeKeepsAUsefulSize) {
  NewProject();
  app->ShowView(MwView::kPathPerformance);
  app->ShowView(MwView::kErrorList);
  MwView* active = app->ShowView(MwView::kLinkLayout);
  app->Command(cm::Cascade);

  const int step = app->Frame().CascadeStep();
  // With four frames, each is the area shrunk by three steps, so the top frame at offset 3*step
  // ends exactly at the bottom-right corner. For example, an area of 1000x700 with step 20 gives
  // 940x640 frames at (0,0), (20,20), (40,40) and (60,60).
  const QSize size = Area().size() - QSize(3 * step, 3 * step);
  int k = 0;
  // StackingOrder lists the bottom frame first, so k grows up the stack and the topmost frame, the
  // active one, has the largest offset.
  for (QMdiSubWindow* child : app->Frame().Client().subWindowList(QMdiArea::StackingOrder)) {
    EXPECT_FALSE(child->isMaximized());
    EXPECT_EQ(child->size(), size) << child->windowTitle().toStdString();
    EXPECT_EQ(child->pos(), QPoint(k * step, k * step)) << child->windowTitle().toStdString();
    ++k;
  }
  // The view from NewProject plus the three shown here.
  EXPECT_EQ(k, 4);
  EXPECT_EQ(app->ActiveView(), active) << "the active view stays active, on top";
  ExpectInside("after Cascade");

  app->Command(cm::Tile);
  ExpectInside("after Tile");
}

// Close All asks first; the views close only when the user agrees.
TEST_F(Windows, CloseAllAsksBeforeAnyViewCloses) {
  NewProject();
  app->ShowView(MwView::kPathPerformance);
  app->ShowView(MwView::kErrorList);
  // A dirty document makes Close All ask whether to save.
  app->Document()->SetDirty(true);
  int shownWhenAsked = -1;
  // The hook runs while the question is up and counts the frames visible at that moment. A count
  // of 3 proves no view was hidden or closed before the user was asked.
  prompts.whenAsked = [&] {
    shownWhenAsked = 0;
    for (QMdiSubWindow* child : Children()) shownWhenAsked += child->isVisible();
  };

  prompts.saveAnswer = app_test::TestPrompts::Answer::Cancel;
  app->Command(cm::CloseAll);
  // Cancel keeps the document and all three frames.
  EXPECT_EQ(shownWhenAsked, 3);
  ASSERT_NE(app->Document(), nullptr);
  EXPECT_EQ(Children().size(), 3);
  for (QMdiSubWindow* child : Children()) EXPECT_TRUE(child->isVisible());

  prompts.saveAnswer = app_test::TestPrompts::Answer::No;
  app->Command(cm::CloseAll);
  // The hook counted 3 again at the second question. Only after No do the document and its frames
  // go.
  EXPECT_EQ(shownWhenAsked, 3);
  EXPECT_EQ(app->Document(), nullptr);
  EXPECT_TRUE(Children().isEmpty());
}

// Alt+F10 and the menu key open the context menu of every view that has one.
TEST_F(Windows, TheKeyboardOpensTheContextMenu) {
  NewProject();
  // The expected first items keep their '&' mnemonics because QAction::text() returns them.
  const struct {
    int windowId;
    const char* firstItem;
  } views[] = {
      {MwView::kNetwork, "P&roject..."},
      {MwView::kLinkLayout, "&Link data..."},
      {MwView::kProfileReports, "&Profile analysis"},
  };
  // Key clicks reach the widget only when its window is active and the widget has focus.
  QApplication::setActiveWindow(&app->Frame());
  for (const auto& view : views) {
    QWidget* widget = app->ShowView(view.windowId)->Widget();
    widget->setFocus();
    for (const QKeyCombination key :
         {QKeyCombination(Qt::AltModifier, Qt::Key_F10), QKeyCombination(Qt::Key_Menu)}) {
      const QStringList items =
          PopupAfter([&] { QTest::keyClick(widget, key.key(), key.keyboardModifiers()); });
      // The assert stops the test before front() can be called on an empty list.
      ASSERT_FALSE(items.isEmpty()) << view.windowId << " " << QKeySequence(key).toString().toStdString();
      EXPECT_EQ(items.front().toStdString(), view.firstItem) << QKeySequence(key).toString().toStdString();
    }
  }
}

// A page turned to shows its top, whatever the sheet was scrolled to before.
TEST_F(Windows, ATurnedPageIsShownFromItsTop) {
  NewProject();
  MwView* view = app->ShowView(MwView::kPathPerformance);
  MwGfxWindow& report = *view->GfxWindow();
  // At actual size the sheet is taller than the window, which gives the scroll bar a range.
  app->Command(cm::ActualSize);
  QScrollBar& bar = *report.verticalScrollBar();
  ASSERT_GT(bar.maximum(), 0) << "the sheet is taller than the window at actual size";
  QApplication::setActiveWindow(&app->Frame());
  report.setFocus();

  QTest::keyClick(&report, Qt::Key_PageDown);
  ASSERT_EQ(report.GetCurrentPage(), 2);
  // On the last page PageDown scrolls the sheet down.
  QTest::keyClick(&report, Qt::Key_PageDown);
  // Moving the bar to its bottom checks that turning back to page 1 also resets the scroll to 0.
  bar.setValue(bar.maximum());
  QTest::keyClick(&report, Qt::Key_PageUp);
  EXPECT_EQ(report.GetCurrentPage(), 1);
  EXPECT_EQ(bar.value(), 0);

  // The same check in the other direction: from page 1 scrolled to the bottom, PageDown turns to
  // page 2 shown from its top.
  bar.setValue(bar.maximum());
  QTest::keyClick(&report, Qt::Key_PageDown);
  EXPECT_EQ(report.GetCurrentPage(), 2);
  EXPECT_EQ(bar.value(), 0);
}

TEST_F(Windows, AMenuHintLeavesTheStatusBarWithTheMenu) {
  // The File menu is the menu bar's first entry.
  QMenu* file = app->Frame().menuBar()->actions().front()->menu();
  QAction* open = app->Frame().Action(cm::Open);
  for (const bool chosen : {false, true}) {
    file->popup(app->Frame().mapToGlobal(QPoint(10, 30)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    // At most five Down presses, so a menu without Open fails at the assert below instead of
    // looping forever.
    for (int down = 0; down < 5 && file->activeAction() != open; ++down) QTest::keyClick(file, Qt::Key_Down);
    // Highlighting Open puts its status tip in the status bar.
    ASSERT_EQ(app->Frame().statusBar()->currentMessage(), "Opens an existing project file");
    // The loop runs twice, once closing with Escape and once choosing with Return. The hint must
    // be cleared both ways, and the 50 ms wait lets the close events be processed.
    QTest::keyClick(file, chosen ? Qt::Key_Return : Qt::Key_Escape);
    QTest::qWait(50);
    EXPECT_EQ(app->Frame().statusBar()->currentMessage(), "") << (chosen ? "chosen" : "closed");
  }
  // The Return pass triggered Open, which went through the test prompts and was recorded in
  // prompts.shown.
  EXPECT_TRUE(prompts.shown.contains("open: Open")) << "the menu's command ran";
}

TEST_F(Windows, AProjectOpensWithItsNetworkFittedToTheWindow) {
  MwProject project;
  // With site coordinates considered, the sites are placed by their positions: three longitudes
  // along latitude 59.7.
  project.projectData.considerSiteCoordinates = 1;
  for (const auto& [name, longitude] : {std::pair{"Oslo", 10.75}, {"Drammen", 10.2}, {"Kongsberg", 9.65}})
    project.Add(new MwNormalSite(name, 100.0, MwPosition(longitude, 59.7, MwDatum().GRS_1980())));
  SaveProject(project, File("net.mw").toStdString());

  ASSERT_TRUE(app->Open(File("net.mw")));
  MwGfxWindow& network = *app->FindView(MwView::kNetwork)->GfxWindow();
  EXPECT_TRUE(network.IsFitToWindow());
  EXPECT_EQ(network.horizontalScrollBar()->maximum(), 0) << "nothing to scroll to";
  EXPECT_EQ(network.verticalScrollBar()->maximum(), 0);
  // The drawn sheet width, converted to device pixels, may exceed the viewport width by at most
  // one pixel for rounding.
  EXPECT_LE(network.GetPaperWidth() * network.GetZoom() * network.logicalDpiX() / 254.0,
            network.viewport()->width() + 1);
}

// The main window names the program once and the document; message boxes carry their own
// captions alone.
TEST_F(Windows, Captions) {
  MwProject project;
  SaveProject(project, File("net.mw").toStdString());
  ASSERT_TRUE(app->Open(File("net.mw")));
  // The program name appears once, followed by the active view's caption and the file name.
  EXPECT_EQ(app->Frame().windowTitle(),
            "Brannick Engineering - Sendivo Calvex - [Network Layout - [net.mw]]");
  // Opening a missing file fails and is reported through the prompts.
  EXPECT_FALSE(app->Open(File("missing.mw")));
  EXPECT_EQ(prompts.shown.last(), "Sendivo Message: Unable to open document.");

  // A short question under a long caption: the box is wide enough for the whole caption.
  MwPrompts asked;
  QString caption;
  int width = 0;
  // A 0 ms timer fires inside the box's modal loop once YesNoCancel shows it. Rejecting the box
  // lets the call return.
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      caption = box->windowTitle();
      width = box->width();
      box->reject();
    }
  });
  asked.YesNoCancel(&app->Frame(), "The document has been changed.\n\nDo you want to save the changes?",
                    mwApp::kName);
  EXPECT_EQ(caption, mwApp::kName);
  QFont bold = QApplication::font();
  bold.setBold(true);
  // The box must be more than 100 pixels wider than the caption drawn in the bold application
  // font.
  EXPECT_GT(width, QFontMetrics(bold).horizontalAdvance(mwApp::kName) + 100);
}

TEST_F(Windows, TheSplashWindowNeverHidesAMessageBox) {
  // A fresh app lets CreateMainWindow run with true, after which a splash window is expected.
  app.reset();
  app = std::make_unique<mwApp>(*store, prompts);
  app->CreateMainWindow(true);
  app->Frame().show();
  ASSERT_NE(app->Splash(), nullptr);
  EXPECT_TRUE(app->Splash()->isVisible());
  // Because the splash stays on top, it would cover the box unless it is hidden.
  EXPECT_TRUE(app->Splash()->windowFlags() & Qt::WindowStaysOnTopHint);

  QMessageBox box(QMessageBox::Information, "Notice", "A message", QMessageBox::Ok, &app->Frame());
  box.show();
  QTest::qWait(10);
  // Once the box is shown, the splash is either gone or hidden.
  EXPECT_TRUE(app->Splash() == nullptr || !app->Splash()->isVisible());
}

// The messages of a large project: each with the icon of its kind, a filter by kind and by
// text, the counts in the caption; the texts and the double click as they were.
TEST_F(Windows, TheMessagesViewShowsKindsFiltersAndCounts) {
  NewProject();
  const char* texts[] = {"ERROR: Oslo - Drammen, Frequency out of range",
                         "WARNING: Drammen - Kongsberg, Refractivity gradient not given",
                         "WARNING: Oslo - Drammen, Notch depth not given", "Read site: Oslo"};
  // The messages exist before the view opens, so the view loads them when it is shown.
  for (const char* text : texts) app->Messages().AddString(text);
  auto* view = dynamic_cast<MwErrorList*>(app->ShowView(MwView::kErrorList));
  ASSERT_NE(view, nullptr);
  QListWidget& list = view->List();
  ASSERT_EQ(list.count(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(list.item(i)->text().toStdString(), texts[i]);
  EXPECT_EQ(list.currentRow(), 0);
  // The "Read site" line counts as neither an error nor a warning.
  EXPECT_EQ(ChildOf(view)->windowTitle(), "Messages (1 error, 2 warnings) - [Untitled]");
  // Equal cache keys mean two icons share one source. Items of the same kind share an icon, and
  // different kinds differ.
  const qint64 error = list.item(0)->icon().cacheKey();
  const qint64 warning = list.item(1)->icon().cacheKey();
  EXPECT_FALSE(list.item(0)->icon().isNull());
  EXPECT_NE(error, warning);
  EXPECT_EQ(list.item(2)->icon().cacheKey(), warning);

  const auto shown = [&list] {
    QStringList rows;
    for (int i = 0; i < list.count(); ++i)
      if (!list.item(i)->isHidden()) rows << list.item(i)->text().section(',', 0, 0);
    return rows;
  };
  view->KindFilter().setCurrentIndex(MwErrorList::kWarnings);
  EXPECT_EQ(shown(), (QStringList{"WARNING: Drammen - Kongsberg", "WARNING: Oslo - Drammen"}));
  // Row 1 is the first warning, now the first visible row.
  EXPECT_EQ(list.currentRow(), 1) << "the first message shown is selected";
  // The text filter ignores case: "oslo" matches "Oslo".
  QTest::keyClicks(&view->TextFilter(), "oslo");
  EXPECT_EQ(shown(), QStringList{"WARNING: Oslo - Drammen"});
  view->KindFilter().setCurrentIndex(MwErrorList::kAll);
  // Back to all kinds, with the text filter still applied.
  EXPECT_EQ(shown(), (QStringList{"ERROR: Oslo - Drammen", "WARNING: Oslo - Drammen", "Read site: Oslo"}));

  // A new calculation's messages: the filter stays, the counts follow.
  app->Messages().Clear();
  app->Messages().AddString("ERROR: Oslo - Drammen, Length is 0");
  app->Messages().AddString("ERROR: Drammen - Kongsberg, Length is 0");
  // kUpdate makes the view reload. The kept "oslo" filter hides the Drammen - Kongsberg error,
  // while the caption counts both errors.
  app->Document()->NotifyViews(MwGfxWindow::kUpdate);
  EXPECT_EQ(shown(), QStringList{"ERROR: Oslo - Drammen"});
  EXPECT_EQ(ChildOf(view)->windowTitle(), "Messages (2 errors, 0 warnings) - [Untitled]");

  // A double click opens the sheet of the path the message names.
  QList<MwMessageTarget> asked;
  QObject::connect(view, &MwErrorList::openSheet, [&asked](MwMessageTarget target) { asked << target; });
  // The first click gives the list the focus, on which it loads the messages anew.
  const auto first = [&list] { return list.visualItemRect(list.item(0)).center(); };
  QApplication::setActiveWindow(&app->Frame());
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first());
  // The point is computed again after the click, since the reload rebuilds the items.
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, first());
  ASSERT_EQ(asked.size(), 1);
  // The target resolves the path named in the message text to the project's own path object.
  EXPECT_EQ(asked.front().path, Project().GetPath("Oslo - Drammen"));
  EXPECT_EQ(asked.front().sheet, MwMessageSheet::Path);
}

}  // namespace
