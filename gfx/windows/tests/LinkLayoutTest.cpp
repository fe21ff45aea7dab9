// The link layout window driven with the mouse: links built and shortened by clicking paths,
// emptied links dropped, New link, Delete this link and paging.
#include "LayoutTestSupport.h"
#include "gfx/windows/MwLinkWindow.h"
#include "gfx/windows/MwPathWindow.h"

namespace {

using windows_test::AddPath;
using windows_test::AddSite;

class LinkLayout : public windows_test::LayoutFixture<MwMapLinkLayoutWindow> {
 protected:
  // A chain A - B - C - D, with a back-to-back repeater R between C and D, and a path E - F
  // beside it.
  void SetUp() override {
    LayoutFixture::SetUp();
    const std::pair<const char*, double> sites[] = {{"A", 10.0}, {"B", 10.2}, {"C", 10.4}, {"D", 10.8}};
    for (const auto& [name, longitude] : sites) AddSite(project, new MwNormalSite, name, longitude, 59.5);
    AddSite(project, new MwBackToBackSite, "R", 10.6, 59.7);
    AddSite(project, new MwNormalSite, "E", 10.0, 59.9);
    AddSite(project, new MwNormalSite, "F", 10.8, 59.9);
    AddPath<MwNormalPath>(project, "A", "B");
    AddPath<MwNormalPath>(project, "B", "C");
    AddPath<MwBackToBackPath>(project, "C", "D", "R");
    AddPath<MwNormalPath>(project, "E", "F");
  }
  void ClickPath(const std::string& a, const std::string& b) { Click(Between(a, b)); }
  std::vector<std::string> Members() {
    return window->Link() ? window->Link()->pathNames : std::vector<std::string>{};
  }
};

TEST_F(LinkLayout, ClickedPathsBuildTheLinkAndItsEndsComeOffAgain) {
  Open();
  EXPECT_EQ(window->Link(), nullptr);
  window->CmNewLink();
  EXPECT_EQ(project.GetNumberOfLinks(), 1);
  EXPECT_EQ(window->GetCurrentPage(), 1);
  ClickPath("B", "C");
  ClickPath("A", "B");
  ClickPath("C", "R");
  EXPECT_EQ(Members(), (std::vector<std::string>{"B - C", "A - B", "C - D"}));
  EXPECT_EQ(window->Link()->name(), "A - D");
  // Not a neighbour, and a member in the middle: nothing changes.
  ClickPath("E", "F");
  ClickPath("B", "C");
  EXPECT_EQ(Members(), (std::vector<std::string>{"B - C", "A - B", "C - D"}));

  ClickPath("A", "B");
  EXPECT_EQ(Members(), (std::vector<std::string>{"B - C", "C - D"}));
  ClickPath("C", "R");
  const int updatesBefore = updates;
  ClickPath("B", "C");
  EXPECT_GT(updates, updatesBefore);
  // The emptied link is gone; the page shows a new empty link.
  EXPECT_EQ(project.GetNumberOfLinks(), 1);
  EXPECT_EQ(window->GetCurrentPage(), 1);
  EXPECT_TRUE(Members().empty());
  EXPECT_TRUE(shown.empty());
}

TEST_F(LinkLayout, DeleteAsksAndPagingStaysWithinTheLinks) {
  Open();
  for (const auto& [a, b] :
       std::vector<std::pair<std::string, std::string>>{{"A", "B"}, {"B", "C"}, {"E", "F"}}) {
    window->CmNewLink();
    ClickPath(a, b);
  }
  ASSERT_EQ(window->GetMaxPage(), 3);
  EXPECT_EQ(window->GetCurrentPage(), 3);
  window->CmNextPage();
  EXPECT_EQ(window->GetCurrentPage(), 3);
  window->CmPrevPage();
  window->CmPrevPage();
  window->CmPrevPage();
  EXPECT_EQ(window->GetCurrentPage(), 1);

  window->CmNextPage();
  answer = false;
  window->CmDeleteLink();
  EXPECT_EQ(shown, (std::vector<std::string>{"Message: Are you sure to delete link \"B - C\""}));
  EXPECT_EQ(project.GetNumberOfLinks(), 3);
  answer = true;
  window->CmDeleteLink();
  ASSERT_EQ(project.GetNumberOfLinks(), 2);
  EXPECT_EQ(project.GetLink(1u)->pathNames, (std::vector<std::string>{"E - F"}));
  EXPECT_TRUE(window->CeDeleteLink().enabled);

  // A member whose path is gone is skipped when the page is drawn.
  bool failed = false;
  QObject::connect(window.get(), &MwGfxWindow::paintFailed, [&] { failed = true; });
  project.GetLink(1u)->pathNames.push_back("X - Y");
  window->CmNextPage();
  Settle();
  EXPECT_FALSE(failed);
}

// Without site co-ordinates the sites are only places on the sheet, and the network layout
// centres on them: a centre moved that way is no move of the sites for the link layout.
TEST_F(LinkLayout, TwoLayoutsOfOneProjectLeaveItsSitesWhereTheyAre) {
  project.projectData.considerSiteCoordinates = 0;
  Open();
  MwMapNetworkLayoutWindow network(&project);
  network.resize(1300, 900);
  network.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&network));
  AddSite(project, new MwNormalSite, "G", 12.0, 61.0);
  const std::vector<double> before = {project.GetSite("A")->position.longitude,
                                      project.GetSite("G")->position.latitude};
  network.viewport()->repaint();
  Settle();
  network.viewport()->repaint();
  EXPECT_EQ(before, (std::vector<double>{project.GetSite("A")->position.longitude,
                                         project.GetSite("G")->position.latitude}));
}

}  // namespace
