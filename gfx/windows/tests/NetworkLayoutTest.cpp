// The network layout window driven with the mouse and the keyboard: the map's layout, hit testing,
// adding, connecting, moving, deleting, copying and pasting, undo and redo; the project is
// checked afterwards.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <fstream>
#include <typeindex>

#include "LayoutTestSupport.h"
#include "calc/MwCalculation.h"
#include "gfx/windows/MwObjectClipboard.h"
#include "gfx/windows/MwPathWindow.h"
#include "objects/MwPreferences.h"
#include "objects/MwProjectFile.h"

namespace {

using windows_test::AddPath;
using windows_test::AddSite;

class Network : public windows_test::LayoutFixture<MwMapNetworkLayoutWindow> {
 protected:
  // Normal sites A to D around a back-to-back repeater R, a plane reflector P and a second
  // back-to-back repeater Q.
  void Sites() {
    AddSite(project, new MwNormalSite, "A", 10.0, 59.5);
    AddSite(project, new MwNormalSite, "B", 10.6, 59.5);
    AddSite(project, new MwNormalSite, "C", 10.6, 59.9);
    AddSite(project, new MwNormalSite, "D", 10.0, 59.9);
    AddSite(project, new MwBackToBackSite, "R", 10.3, 59.7);
    AddSite(project, new MwPlaneReflectorSite, "P", 10.15, 59.8);
    AddSite(project, new MwBackToBackSite, "Q", 10.45, 59.6);
  }
  void Copy(MwMwo* object) {
    project.selectedMwo = object;
    window->CmCopy();
  }
  MwPath* Path(const std::string& name) { return project.GetPath(name); }
};

TEST_F(Network, OneSiteIsDrawnAt1To50000CentredOnIt) {
  AddSite(project, new MwNormalSite, "Oslo", 10.75, 59.91);
  for (const bool optimize : {true, false}) {
    Open();
    if (!optimize) window->CmOptimizeNetworkLayout();
    Settle();
    EXPECT_EQ(project.layoutScale, 50000) << optimize;
    EXPECT_DOUBLE_EQ(project.layoutCentre.longitude, 10.75);
    EXPECT_DOUBLE_EQ(project.layoutCentre.latitude, 59.91);
    const MwGfxRect area = window->WorkingArea();
    EXPECT_EQ(SitePoint("Oslo"), (MwGfxPoint{(area.left + area.right) / 2, (area.top + area.bottom) / 2}));
  }
}

TEST_F(Network, TheMapFitsTheSitesOrKeepsAStandardScale) {
  AddSite(project, new MwNormalSite, "Oslo", 10.75, 59.91);
  AddSite(project, new MwNormalSite, "Drammen", 10.2, 59.74);
  Open();
  const auto inside = [&] {
    for (unsigned i = 0; MwSite* site = project.GetSite(i); ++i)
      if (!window->IsWithinWorkArea(window->GetPoint(*site))) return false;
    return true;
  };
  EXPECT_TRUE(inside());
  // A far-away site: the map zooms out to the extent plus 5 %.
  AddSite(project, new MwNormalSite, "Bergen", 5.32, 60.39);
  Settle();
  EXPECT_TRUE(inside());
  const int fitted = project.layoutScale;
  EXPECT_GT(fitted, 1000000);

  // Optimize off: the next standard scale at or above the one reached.
  window->CmOptimizeNetworkLayout();
  Settle();
  EXPECT_EQ(project.layoutScale, 2500000) << fitted;
  EXPECT_TRUE(inside());
}

TEST_F(Network, WithoutCoordinatesAMovedCentreMovesTheSitesAlong) {
  project.projectData.considerSiteCoordinates = 0;
  AddSite(project, new MwNormalSite, "A", 10.0, 59.5);
  AddSite(project, new MwNormalSite, "B", 10.4, 59.7);
  Open();
  window->CmOptimizeNetworkLayout();
  Settle();
  const MwGfxPoint before = SitePoint("B");
  project.layoutCentre.longitude -= 2.0;
  Settle();
  EXPECT_DOUBLE_EQ(project.GetSite("B")->position.longitude, 8.4);
  EXPECT_EQ(SitePoint("B"), before);
  // A degree of longitude is shorter further north: only the height stays exactly.
  project.layoutCentre.latitude += 1.0;
  Settle();
  EXPECT_DOUBLE_EQ(project.GetSite("B")->position.latitude, 60.7);
  EXPECT_EQ(SitePoint("B").y, before.y);
}

// The selected path stands out at least as much as the others, whatever the line width: as wide
// on the screen, and with as much colour.
TEST_F(Network, TheSelectedPathIsAtLeastAsVisibleAsTheOthers) {
  AddSite(project, new MwNormalSite, "A", 10.0, 59.5);
  AddSite(project, new MwNormalSite, "B", 10.6, 59.5);
  MwPath* path = AddPath<MwNormalPath>(project, "A", "B");
  MwPreferences preferences;
  Open().SetPreferences(&preferences);
  // Across the line in the middle between the sites: the pixels it colours and their darkness.
  const auto measure = [this, path](bool selected, int& pixels, int& ink) {
    project.selectedMwo = selected ? path : nullptr;
    const QImage image = window->viewport()->grab().toImage();
    const QPoint middle = window->TransformLP2DP(Between("A", "B"));
    pixels = ink = 0;
    ASSERT_TRUE(image.rect().adjusted(0, 25, 0, -25).contains(middle));
    for (int y = middle.y() - 25; y <= middle.y() + 25; ++y) {
      const int darkness = 255 - qGray(image.pixel(middle.x(), y));
      pixels += darkness > 8;
      ink += darkness;
    }
  };
  for (const int width : {1, 3, 8}) {
    preferences.pathLineWidth = width;
    for (const double zoom : {0.0, 1.0}) {
      window->Scale(zoom);
      int plainPixels, plainInk, selectedPixels, selectedInk;
      measure(false, plainPixels, plainInk);
      measure(true, selectedPixels, selectedInk);
      ASSERT_GT(plainPixels, 0);
      EXPECT_GE(selectedPixels, plainPixels) << "width " << width << " zoom " << zoom;
      EXPECT_GE(selectedInk, plainInk) << "width " << width << " zoom " << zoom;
    }
  }
}

TEST_F(Network, ClicksHitSitesFirstAndPathsWithinTheirBand) {
  Sites();
  AddPath<MwNormalPath>(project, "A", "B");
  Open();
  const MwGfxPoint middle = Between("A", "B");
  struct Case {
    MwGfxPoint at;
    std::string hit;
  } cases[] = {
      {SitePoint("A"), "A"},
      {{SitePoint("A").x + 14, SitePoint("A").y}, "A"},
      {middle, "A - B"},
      {{middle.x, middle.y + 14}, "A - B"},
      {{middle.x, middle.y - 14}, "A - B"},
      {{middle.x, middle.y + 17}, ""},
  };
  for (const Case& c : cases) {
    MwMwo* hit = window->GetMwoAtPoint(c.at);
    EXPECT_EQ(hit ? hit->name() : "", c.hit) << c.at.x << ", " << c.at.y;
  }
  // A click selects, an empty place clears the selection.
  Click(middle);
  EXPECT_EQ(project.selectedMwo, Path("A - B"));
  Click({middle.x, middle.y + 40});
  EXPECT_EQ(project.selectedMwo, nullptr);
}

TEST_F(Network, AddsTheThreeKindsOfSiteWhereClicked) {
  Open();
  struct Case {
    void (MwPathWindow::*command)();
    std::type_index kind;
  } cases[] = {{&MwPathWindow::CmNormalSite, typeid(MwNormalSite)},
               {&MwPathWindow::CmBackToBackSite, typeid(MwBackToBackSite)},
               {&MwPathWindow::CmPlaneReflectorSite, typeid(MwPlaneReflectorSite)}};
  const MwGfxRect area = window->WorkingArea();
  int added = 0;
  for (const Case& c : cases) {
    (window.get()->*c.command)();
    for (const int offset : {-300, 300}) {
      const MwGfxPoint point{(area.left + area.right) / 2 + offset + 100 * added,
                             (area.top + area.bottom) / 2};
      const MwPosition expected = window->GetPosition(Landed(point));
      Click(point);
      MwSite* site = project.GetSite(unsigned(added++));
      ASSERT_NE(site, nullptr);
      EXPECT_EQ(std::type_index(typeid(*site)), c.kind);
      EXPECT_DOUBLE_EQ(site->position.latitude, expected.latitude);
      EXPECT_DOUBLE_EQ(site->position.longitude, expected.longitude);
      EXPECT_EQ(site->position.datum.datumName, "GRS 1980");
    }
  }
  EXPECT_EQ(SiteNames(), (std::vector<std::string>{"No name 1", "No name 2", "No name 3", "No name 4",
                                                   "No name 5", "No name 6"}));
  EXPECT_EQ(updates, 6);
  // Outside the working area nothing is added.
  Click({area.left - 20, area.top + 20});
  EXPECT_EQ(project.GetNumberOfSites(), 6);
}

TEST_F(Network, ConnectsNormalPathsAndRepeaterPathsInTwoConnections) {
  Sites();
  Open();
  window->CmConnect();
  ClickSite("A");
  ClickSite("B");
  // A back-to-back path: begun from a normal site, completed from another.
  ClickSite("A");
  ClickSite("R");
  EXPECT_EQ(PathNames(), (std::vector<std::string>{"A - B", "A (R) No name"}));
  ClickSite("R");
  ClickSite("C");
  // Refused: two repeaters, a completed repeater once more, a site with itself, a second A - B.
  for (const auto& [from, to] :
       std::vector<std::pair<std::string, std::string>>{{"R", "Q"}, {"D", "R"}, {"A", "A"}, {"B", "A"}}) {
    ClickSite(from);
    ClickSite(to);
  }
  EXPECT_EQ(PathNames(), (std::vector<std::string>{"A - B", "A (R) C"}));
  EXPECT_EQ(window->GetMode(), MwPathWindow::kConnectFirst);

  // A plane reflector path, and Escape half-way leaves nothing behind.
  ClickSite("D");
  ClickSite("P");
  ClickSite("B");
  EXPECT_NE(window->GetBuilder(0), nullptr);
  Key(Qt::Key_Escape);
  EXPECT_EQ(window->GetMode(), MwPathWindow::kNoAction);
  EXPECT_EQ(window->GetBuilder(0), nullptr);
  ClickSite("P");
  EXPECT_EQ(PathNames(), (std::vector<std::string>{"A - B", "A (R) C", "D (P) No name"}));
  EXPECT_TRUE(dynamic_cast<MwPlaneReflectorPath*>(project.GetPath(2u)));
}

TEST_F(Network, AMovedSiteChangesItsPathsDistancesAndUndoPutsItBack) {
  Sites();
  AddPath<MwNormalPath>(project, "A", "B");
  AddPath<MwBackToBackPath>(project, "C", "D", "R");
  Open();
  MessageList messages;
  const auto distance = [&](const std::string& path) {
    MwCalculation(&messages, &project).Calculate();
    return Path(path)->geo.distance;
  };
  const double before = distance("A - B");

  window->CmMove();
  ClickSite("A");
  EXPECT_EQ(window->GetMode(), MwPathWindow::kMovePlace);
  ASSERT_NE(window->GetBuilder(1), nullptr) << "a rubber line from B and the symbol of A";
  EXPECT_EQ(window->GetBuilder(0)->Anchor(), SitePoint("B"));
  const MwPosition original = project.GetSite("A")->position;
  const MwGfxPoint target{SitePoint("A").x + 150, SitePoint("A").y + 100};
  const MwPosition expected = window->GetPosition(Landed(target));
  Click(target);
  EXPECT_EQ(window->GetMode(), MwPathWindow::kMovePick);
  EXPECT_DOUBLE_EQ(project.GetSite("A")->position.longitude, expected.longitude);
  EXPECT_NE(distance("A - B"), before);

  // The repeater of a complete path drags a line from both end sites.
  ClickSite("R");
  EXPECT_NE(dynamic_cast<MwRepeaterLineBuilder*>(window->GetBuilder(0)), nullptr);
  Key(Qt::Key_Escape);

  window->CmUndo();
  EXPECT_DOUBLE_EQ(project.GetSite("A")->position.longitude, original.longitude);
  EXPECT_DOUBLE_EQ(project.GetSite("A")->position.latitude, original.latitude);
  EXPECT_DOUBLE_EQ(distance("A - B"), before);
}

TEST_F(Network, DeleteAsksFirstAndUndoRedoKeepTheProjectWhole) {
  Sites();
  AddPath<MwNormalPath>(project, "A", "B");
  Open();
  const int start = project.undoPosition;
  Click(SitePoint("A"));
  ASSERT_EQ(project.selectedMwo, project.GetSite("A"));
  answer = false;
  window->CmDelete();
  EXPECT_EQ(shown, (std::vector<std::string>{"Message: Are you sure to delete object \"A\""}));
  EXPECT_EQ(project.GetNumberOfSites(), 7);
  answer = true;
  window->CmDelete();
  EXPECT_EQ(project.GetSite("A"), nullptr);
  EXPECT_EQ(project.GetNumberOfPaths(), 0) << "the site's path goes with it";
  EXPECT_EQ(project.selectedMwo, nullptr);

  // A long sequence of edits undone to the start and redone to the end.
  window->CmConnect();
  ClickSite("B");
  ClickSite("C");
  window->CmNormalSite();
  Click({SitePoint("D").x - 60, SitePoint("D").y - 60});
  window->CmMove();
  ClickSite("C");
  Click({SitePoint("C").x - 40, SitePoint("C").y});
  Copy(project.GetSite("D"));
  window->CmPaste();
  Click({SitePoint("B").x - 80, SitePoint("B").y + 30});
  const std::vector<std::string> sitesAtEnd = SiteNames();
  const std::vector<std::string> pathsAtEnd = PathNames();
  while (project.undoPosition > start) window->CmUndo();
  EXPECT_EQ(PathNames(), (std::vector<std::string>{"A - B"}));
  EXPECT_EQ(project.GetNumberOfSites(), 7);
  while (project.GetRedoStatus()) window->CmRedo();
  EXPECT_EQ(SiteNames(), sitesAtEnd);
  EXPECT_EQ(PathNames(), pathsAtEnd);
  // After an undo that takes the selected site away, nothing is selected.
  Click(SitePoint("D_1"));
  window->CmUndo();
  EXPECT_EQ(project.selectedMwo, nullptr);
}

TEST_F(Network, PastesSitesPathsAndRepeaterPaths) {
  Sites();
  AddPath<MwNormalPath>(project, "A", "B");
  AddPath<MwBackToBackPath>(project, "A", "C", "R");
  Open();
  Path("A - B")->system.typeName = "Mini-link 13";

  // The same site three times, each under a name of its own.
  Copy(project.GetSite("P"));
  for (int i = 1; i <= 3; ++i) {
    window->CmPaste();
    EXPECT_EQ(window->GetMode(), MwPathWindow::kPasteSite);
    Click({SitePoint("A").x + 40 * i, SitePoint("A").y + 40});
  }
  EXPECT_NE(dynamic_cast<MwPlaneReflectorSite*>(project.GetSite("P_3")), nullptr);
  EXPECT_NE(project.GetSite("P_1"), nullptr);
  EXPECT_EQ(window->GetMode(), MwPathWindow::kNoAction);

  // A normal path between two other sites keeps its equipment.
  Copy(Path("A - B"));
  window->CmPaste();
  EXPECT_EQ(window->GetMode(), MwPathWindow::kPastePathFirst);
  ClickSite("C");
  ClickSite("D");
  ASSERT_NE(Path("C - D"), nullptr);
  EXPECT_EQ(Path("C - D")->system.typeName, "Mini-link 13");

  // A repeater path: a normal site, a repeater of its kind, the other normal site.
  Copy(project.GetPath(1u));
  window->CmPaste();
  ClickSite("B");
  ClickSite("Q");
  EXPECT_EQ(window->GetMode(), MwPathWindow::kPasteRepeaterPath);
  EXPECT_NE(window->GetGfx(0), nullptr) << "the first leg stays drawn";
  ClickSite("D");
  EXPECT_EQ(PathNames(), (std::vector<std::string>{"A - B", "A (R) C", "C - D", "B (Q) D"}));
  EXPECT_TRUE(shown.empty());

  // Cut and paste brings a site back under a new name: the window's fourth pasted site.
  Click(SitePoint("P_2"));
  window->CmCut();
  window->CmPaste();
  Click({SitePoint("D").x + 50, SitePoint("D").y - 50});
  EXPECT_EQ(project.GetSite("P_2"), nullptr);
  EXPECT_NE(project.GetSite("P_2_4"), nullptr);
}

TEST_F(Network, MismatchedPastesAreRefusedWithTheirReason) {
  Sites();
  AddPath<MwNormalPath>(project, "A", "B");
  AddPath<MwBackToBackPath>(project, "A", "C", "R");
  Open();
  struct Case {
    std::string path;
    std::vector<std::string> clicks;
    std::string message;
  } cases[] = {
      {"A - B", {"C", "R"}, "Normal path can not be copied as a passive repeater path"},
      {"A - B", {"R", "C"}, "Normal path can not be copied as a passive repeater path"},
      {"A (R) C", {"B", "D"}, "You are copying a passive repeater path, click a passive repeater site"},
      {"A (R) C", {"Q", "R"}, "You are copying a passive repeater path, click a passive repeater site"},
      {"A (R) C", {"B", "P"}, "Mismatch between type of repeater path and repeater site"},
      {"A (R) C", {"P", "B"}, "Mismatch between type of repeater path and repeater site"},
      {"A (R) C", {"B", "Q", "R"}, "You are copying a passive repeater path, you clicked wrong type of site"},
  };
  const std::vector<std::string> paths = PathNames();
  for (const Case& c : cases) {
    Copy(c.path == "A - B" ? project.GetPath(0u) : project.GetPath(1u));
    window->CmPaste();
    shown.clear();
    for (const std::string& site : c.clicks) ClickSite(site);
    EXPECT_EQ(shown, (std::vector<std::string>{"Sendivo Message: " + c.message}))
        << c.path << " " << c.clicks[1];
    EXPECT_EQ(window->GetMode(), MwPathWindow::kNoAction);
    EXPECT_EQ(PathNames(), paths);
  }
}

TEST_F(Network, AMissingForeignOrDamagedClipboardFileChangesNothing) {
  Sites();
  Open();
  QTemporaryDir dir;
  const auto file = [&](const std::string& name, const std::string& bytes) {
    const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  };
  MwProject other;
  MwNormalSite site("Oslo");
  const std::string good = WriteObjectBytes(site);
  const std::string cases[] = {
      dir.filePath("missing.tmp").toStdString(),        dir.path().toStdString(),
      file("garbage.tmp", "not an object stream"),      file("project.tmp", WriteProjectBytes(other)),
      file("cut.tmp", good.substr(0, good.size() - 3)),
  };
  for (const std::string& path : cases) {
    auto* data = new QMimeData;
    data->setData(MwObjectClipboard::kFormat, QByteArray::fromStdString(path));
    QGuiApplication::clipboard()->setMimeData(data);
    shown.clear();
    window->CmPaste();
    EXPECT_EQ(shown, (std::vector<std::string>{"Sendivo Message: Error reading clipboard file"})) << path;
    EXPECT_EQ(window->GetMode(), MwPathWindow::kNoAction);
    EXPECT_EQ(window->PastedObject(), nullptr);
    EXPECT_EQ(project.GetNumberOfSites(), 7);
  }
}

TEST_F(Network, HintsNameTheObjectOrThePositionUnderTheMouse) {
  Sites();
  AddPath<MwNormalPath>(project, "A", "B")->geo.distance = 33.456;
  project.GetSite("A")->altitude = 123.45;
  Open();
  QString hint;
  QObject::connect(window.get(), &MwGfxWindow::hintText, [&](const QString& text) { hint = text; });
  const auto moveTo = [&](MwGfxPoint point) {
    QTest::mouseMove(window->viewport(), window->TransformLP2DP(point));
    return hint.toStdString();
  };
  EXPECT_EQ(moveTo(SitePoint("A")),
            "Site: A, altitude: 123.5 m Longitude: 10° 0' 0.00\" E   Latitude:  59° 30' 0.00\" N");
  EXPECT_EQ(moveTo(Between("A", "B")), "Path: A - B, distance: 33.46 km");
  const MwGfxPoint empty{SitePoint("A").x + 100, SitePoint("A").y + 100};
  EXPECT_EQ(moveTo(empty), MwNetworkLayoutWindow::PositionText(window->GetPosition(Landed(empty))));
  EXPECT_EQ(MwNetworkLayoutWindow::PositionText(MwPosition(-3.5, -20.25, MwDatum().GRS_1980())),
            "Longitude: 3° 30' 0.00\" W  Latitude:  20° 15' 0.00\" S");
  EXPECT_EQ(moveTo({10, -10}), "");
}

}  // namespace
