// The enabling rules of the command table in the four states a project goes through: no
// document, sites without paths, paths without links, links. The menu and toolbar actions
// follow the same states.
#include <QAction>

#include "AppFixture.h"
#include "app/MwCommands.h"

namespace {

using app_test::AppTest;

enum State { kNoDocument, kSitesOnly, kPathsNoLinks, kLinks };

struct Row {
  int id;
  const char* name;
  bool enabled[4];  // in the order of State
};

// Commands whose window or dialog this program has.
const Row kRows[] = {
    {cm::New, "New", {true, false, false, false}},
    {cm::Open, "Open", {true, true, true, true}},
    {cm::Close, "Close", {false, true, true, true}},
    {cm::SaveAs, "Save As", {false, true, true, true}},
    {cm::Exit, "Exit", {true, true, true, true}},
    {cm::CalculateProject, "Calculate project", {false, false, true, true}},
    {cm::ShowNetwork, "Network layout", {false, true, true, true}},
    {cm::ShowPathPerformance, "Path performance", {false, false, true, true}},
    {cm::ShowProfileReports, "Profile reports", {false, false, true, true}},
    {cm::ShowProfile, "Path profile", {false, false, true, true}},
    {cm::ShowLinkPerformance, "Link performance", {false, false, false, true}},
    {cm::ShowLinkLayout, "Link layout", {false, false, true, true}},
    {cm::MweToEqm, "Convert *.mwe", {true, true, true, true}},
    {cm::EqmToMwe, "Convert *.eqm", {true, true, true, true}},
    {cm::HelpContents, "Help contents", {true, true, true, true}},
    {cm::About, "About", {true, true, true, true}},
};

class CommandEnabling : public AppTest {
 protected:
  void Enter(State state) {
    if (state == kNoDocument) return;
    ASSERT_TRUE(app->NewDocument());
    AddSites();
    if (state >= kPathsNoLinks) {
      MwPath* path = AddPath("Oslo", "Drammen");
      if (state == kLinks) AddLink(path);
    }
    emit app->commandsChanged();
  }
};

TEST_F(CommandEnabling, FollowsTheTableInEachState) {
  const char* const names[] = {"no document", "sites only", "paths, no links", "links"};
  for (State state : {kNoDocument, kSitesOnly, kPathsNoLinks, kLinks}) {
    Restart();
    Enter(state);
    for (const Row& row : kRows) {
      EXPECT_EQ(Enabled(row.id), row.enabled[state]) << row.name << " with " << names[state];
      EXPECT_EQ(app->Frame().Action(row.id)->isEnabled(), row.enabled[state])
          << "action of " << row.name << " with " << names[state];
    }
  }
}

TEST_F(CommandEnabling, SaveFollowsTheDocumentsChanges) {
  ASSERT_TRUE(app->NewDocument());
  EXPECT_FALSE(Enabled(cm::Save));
  app->Document()->SetDirty(true);
  EXPECT_TRUE(Enabled(cm::Save));
  EXPECT_TRUE(app->Frame().Action(cm::Save)->isEnabled());
}

TEST_F(CommandEnabling, MessagesWhileTheListHoldsAny) {
  EXPECT_FALSE(Enabled(cm::ShowMessages));
  app->Messages().AddString("WARNING: Oslo - Drammen, test");
  EXPECT_TRUE(Enabled(cm::ShowMessages));
}

TEST_F(CommandEnabling, CalculatePathNeedsASelectedPathInTheNetworkLayout) {
  ASSERT_TRUE(app->NewDocument());
  AddSites();
  MwPath* path = AddPath("Oslo", "Drammen");
  EXPECT_FALSE(Enabled(cm::CalculatePath));
  Project().selectedMwo = Project().GetSite("Oslo");
  EXPECT_FALSE(Enabled(cm::CalculatePath));
  Project().selectedMwo = path;
  EXPECT_TRUE(Enabled(cm::CalculatePath));
  app->ShowView(MwView::kPathPerformance);
  EXPECT_FALSE(Enabled(cm::CalculatePath)) << "Alt+F9 of the path performance view is no command";
}

TEST_F(CommandEnabling, CommandsOfLaterWindowsAndDialogsStayDisabled) {
  ASSERT_TRUE(app->NewDocument());
  AddSites();
  AddLink(AddPath("Oslo", "Drammen"));
  for (int id : {cm::ReadProfile}) EXPECT_FALSE(Enabled(id)) << id;
}

// The accelerators of the active view come before the frame's, the first row of a key wins.
TEST_F(CommandEnabling, AcceleratorsFollowTheActiveView) {
  ASSERT_TRUE(app->NewDocument());
  AddSites();
  AddPath("Oslo", "Drammen");
  ASSERT_EQ(ActiveWindowId(), MwView::kNetwork);
  EXPECT_EQ(app->Frame().ShortcutOf(cm::Copy), QKeySequence("Ctrl+C"));
  EXPECT_TRUE(app->Frame().ShortcutOf(cm::Connect).isEmpty()) << "Ctrl+C copies: the first row wins";
  EXPECT_EQ(app->Frame().ShortcutOf(cm::Delete), QKeySequence(Qt::Key_Delete));
  EXPECT_TRUE(app->Frame().ShortcutOf(cm::NextPage).isEmpty());

  app->ShowView(MwView::kPathPerformance);
  EXPECT_EQ(app->Frame().ShortcutOf(cm::NextPage), QKeySequence(Qt::Key_PageDown));
  EXPECT_EQ(app->Frame().ShortcutOf(cm::PrevPage), QKeySequence(Qt::Key_PageUp));
  EXPECT_EQ(app->Frame().ShortcutOf(cm::CalculateProject), QKeySequence(Qt::Key_F9));
  EXPECT_EQ(app->Frame().ShortcutOf(cm::Copy), QKeySequence("Ctrl+Ins")) << "the frame's row";
  EXPECT_EQ(app->Frame().ShortcutOf(cm::MweToEqm), QKeySequence("Ctrl+F8"));
}

}  // namespace
