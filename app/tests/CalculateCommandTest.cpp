// The calculate command: the calculation dialog runs over the open project, fills the message
// list, the views are notified, and the Messages view comes up when anything was reported.
#include <QListWidget>

#include "AppFixture.h"
#include "app/MwCommands.h"
#include "app/MwDocument.h"
#include "app/MwErrorList.h"

namespace {

using app_test::AppTest;

class CalculateCommand : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(app->NewDocument());
    AddSites();
  }
  QStringList Listed() {
    QStringList texts;
    auto* view = dynamic_cast<MwErrorList*>(app->FindView(MwView::kErrorList));
    for (int i = 0; view && i < view->List().count(); ++i) texts << view->List().item(i)->text();
    return texts;
  }
};

TEST_F(CalculateCommand, FillsTheMessageListAndRaisesTheMessagesView) {
  // A path whose equipment is all zero: the formulas refuse its inputs.
  AddPath("Oslo", "Drammen");
  app->Command(cm::CalculateProject);

  EXPECT_EQ(prompts.dialogs, 1);
  EXPECT_EQ(prompts.finalStatus, "There are errors");
  EXPECT_TRUE(app->Messages().Contains("ERROR: Oslo - Drammen, Frequency is less or equal than 0 GHz"))
      << Listing();
  EXPECT_EQ(ActiveWindowId(), MwView::kErrorList);
  EXPECT_EQ(Listed().size(), app->Messages().GetCount());
  EXPECT_TRUE(app->Document()->IsDirty()) << "notification 100 marks the document changed";
  EXPECT_TRUE(Enabled(cm::ShowMessages));
}

TEST_F(CalculateCommand, ARunWithoutMessagesLeavesTheViewsAsTheyAre) {
  // Calculating a project whose paths are gone: nothing to report.
  AddPath("Oslo", "Drammen");
  app->Messages().AddString("WARNING: of an earlier run");
  Project().Delete(Project().GetPath(0u));
  app->ShowView(MwView::kPathPerformance);
  app->Calculate(nullptr, nullptr, &app->Frame());

  EXPECT_EQ(prompts.finalStatus, "Success");
  EXPECT_TRUE(app->Messages().IsEmpty()) << "the dialog empties the list";
  EXPECT_EQ(app->FindView(MwView::kErrorList), nullptr);
  EXPECT_EQ(ActiveWindowId(), MwView::kPathPerformance);
}

TEST_F(CalculateCommand, AnOpenMessagesViewShowsTheNewRun) {
  AddPath("Oslo", "Drammen");
  app->Messages().AddString("WARNING: of an earlier run");
  app->ShowView(MwView::kErrorList);
  ASSERT_EQ(Listed(), QStringList{"WARNING: of an earlier run"});
  app->ShowView(MwView::kNetwork);

  app->Command(cm::CalculateProject);
  EXPECT_EQ(ActiveWindowId(), MwView::kErrorList);
  EXPECT_FALSE(Listed().contains("WARNING: of an earlier run"));
  EXPECT_EQ(Listed().size(), app->Messages().GetCount());
}

TEST_F(CalculateCommand, CalculatePathTakesTheSelectedPath) {
  MwPath* first = AddPath("Oslo", "Drammen");
  AddPath("Drammen", "Kongsberg");
  Project().selectedMwo = first;
  app->Command(cm::CalculatePath);
  ASSERT_FALSE(app->Messages().IsEmpty());
  for (const std::string& text : app->Messages().GetStrings())
    EXPECT_TRUE(text.starts_with("ERROR: Oslo - Drammen, ") || text.starts_with("WARNING: Oslo - Drammen, "))
        << text;
}

}  // namespace
