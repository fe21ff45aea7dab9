#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "objects/MwNameIndex.h"
#include "objects/MwProject.h"

namespace {

MwNormalSite* site(const std::string& name, double lat = 0.0, double lon = 0.0) {
  return new MwNormalSite(name, 100.0, MwPosition(lon, lat, MwDatum()));
}

template <class Path = MwNormalPath>
Path* path(const std::string& a, const std::string& b) {
  auto* p = new Path;
  p->siteAName = a;
  p->siteBName = b;
  return p;
}

template <class Path = MwBackToBackPath>
Path* repeaterPath(const std::string& a, const std::string& r, const std::string& b) {
  auto* p = path<Path>(a, b);
  p->repeaterSiteName = r;
  return p;
}

// Oslo, Bergen, Hamar and the repeater R; Oslo - Bergen and the repeater path Hamar - R - Oslo.
class ProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Oslo", "Bergen", "Hamar"}) project.Add(site(name, 60.0, 10.0));
    project.Add(new MwBackToBackSite("R"));
    project.Add(osloBergen = path("Oslo", "Bergen"));
    project.Add(hamarOslo = repeaterPath("Hamar", "R", "Oslo"));
  }
  MwLink* addLink(std::initializer_list<MwPath*> paths) {
    auto* link = new MwLink;
    for (MwPath* p : paths) EXPECT_TRUE(link->Add(p));
    project.Add(link);
    return link;
  }

  MwProject project;
  MwNormalPath* osloBergen = nullptr;
  MwBackToBackPath* hamarOslo = nullptr;
};

TEST(MwProjectNames, UnnamedSitesAreNumbered) {
  MwProject project;
  for (int i = 0; i < 3; ++i) project.Add(new MwNormalSite);
  project.Add(new MwNormalSite("Named"));
  EXPECT_EQ(project.GetSite(0u)->storedName(), "No name 1");
  EXPECT_EQ(project.GetSite(2u)->storedName(), "No name 3");
  EXPECT_EQ(project.GetSite(3u)->storedName(), "Named");
  EXPECT_EQ(project.unnamedSiteCounter, 3);
}

TEST_F(ProjectTest, ADuplicatedPathIsDestroyedAndNotRecorded) {
  const int undoRecords = project.GetItemsInUndoList();
  project.Add(path("Bergen", "Oslo"));
  project.Add(repeaterPath("Oslo", "R", "Hamar"));
  EXPECT_EQ(project.GetNumberOfPaths(), 2);
  EXPECT_EQ(project.GetItemsInUndoList(), undoRecords);

  // Another repeater, or another kind of path, is not a duplicate.
  project.Add(new MwPlaneReflectorSite("R2"));
  project.Add(repeaterPath<MwPlaneReflectorPath>("Hamar", "R2", "Oslo"));
  project.Add(path("Hamar", "Oslo"));
  EXPECT_EQ(project.GetNumberOfPaths(), 4);
}

TEST_F(ProjectTest, CountsAndLegNumbers) {
  project.Add(path("Bergen", "Hamar"));
  EXPECT_EQ(project.GetNumberOfSites(), 4);
  EXPECT_EQ(project.GetNumberOfRepeaters(), 1);
  EXPECT_EQ(project.GetNumberOfPaths(), 3);
  EXPECT_EQ(project.GetNumberOfLegs(), 4);

  struct Leg {
    unsigned index;
    const MwPath* path;
    unsigned kind;
  } legs[] = {{0, osloBergen, 0}, {1, hamarOslo, 1}, {2, hamarOslo, 2}, {3, project.GetPath(2u), 0}};
  for (const auto& leg : legs) {
    unsigned kind = 99;
    EXPECT_EQ(project.GetLeg(leg.index, &kind), leg.path) << "leg " << leg.index;
    EXPECT_EQ(kind, leg.kind) << "leg " << leg.index;
  }
  EXPECT_EQ(project.GetLeg(4, nullptr), nullptr);
  EXPECT_EQ(project.GetPathIndex(3), 2);
  EXPECT_EQ(project.GetPathIndex(4), 3);
  EXPECT_EQ(project.GetPathIndex(5), -1);
  EXPECT_EQ(project.FindLeg(project.GetPath(2u)), 4);
  EXPECT_EQ(project.FindPath(hamarOslo), 2);
  EXPECT_EQ(project.FindSite(project.GetSite("R")), 4);
  EXPECT_EQ(project.FindSite(nullptr), -1);
  EXPECT_EQ(project.FindMwo(osloBergen), 4);
  EXPECT_EQ(project.FindLink(nullptr), MwProject::kNotFound);
}

TEST_F(ProjectTest, NameLookups) {
  EXPECT_EQ(project.GetPath("Oslo"), osloBergen) << "first path with the site";
  EXPECT_EQ(project.GetPath("R"), hamarOslo) << "a repeater site";
  EXPECT_EQ(project.GetPath("Hamar - Oslo"), hamarOslo) << "a path name";
  EXPECT_EQ(project.GetPath("Oslo - Hamar"), nullptr);
  EXPECT_EQ(project.GetSite("Bergen")->storedName(), "Bergen");
  EXPECT_EQ(project.GetSite("bergen"), nullptr);
  EXPECT_EQ(project.GetPointOfSite("Oslo"), (MwPoint{60, 10}));
  EXPECT_EQ(project.GetPointOfSite("Nowhere"), (MwPoint{0, 0}));

  const std::pair<const char*, int> names[] = {
      {"", 1}, {"A - B", 1}, {"Oslo", 2}, {"Trondheim", 0}, {"A-B", 0}};
  for (const auto& [name, expected] : names) EXPECT_EQ(project.CheckSiteName(name), expected) << name;
}

TEST_F(ProjectTest, DeletingASiteTakesItsPathsAndLinksInOneGroup) {
  MwLink* link = addLink({osloBergen});
  addLink({project.GetPath(1u)});
  ASSERT_EQ(project.GetNumberOfLinks(), 2);

  project.Delete(project.GetSite("R"));
  EXPECT_EQ(project.GetNumberOfPaths(), 1);
  EXPECT_EQ(project.GetNumberOfRepeaters(), 0);
  EXPECT_EQ(project.GetNumberOfLinks(), 1);
  EXPECT_EQ(project.GetLink(0u), link);

  project.Delete(project.GetSite("Oslo"));
  EXPECT_EQ(project.GetNumberOfPaths(), 0);
  EXPECT_EQ(project.GetNumberOfSites(), 2);
  EXPECT_EQ(project.GetNumberOfLinks(), 0);

  project.Undo();
  EXPECT_EQ(project.GetNumberOfSites(), 3);
  EXPECT_EQ(project.GetNumberOfPaths(), 1);
  EXPECT_EQ(project.GetNumberOfLinks(), 0) << "links leave for good";
  project.Undo();
  EXPECT_EQ(project.GetNumberOfSites(), 4);
  EXPECT_EQ(project.GetNumberOfPaths(), 2);

  project.Redo();
  EXPECT_EQ(project.GetNumberOfSites(), 3);
  EXPECT_EQ(project.GetNumberOfPaths(), 1);
}

TEST(MwProjectUndo, CountersFollowTheSpecifiedHistory) {
  MwProject project;
  project.Undo();
  EXPECT_EQ(project.undoPosition, 0);
  EXPECT_FALSE(project.GetUndoStatus());

  project.Add(site("A"));
  project.Undo();
  EXPECT_EQ(project.GetNumberOfSites(), 0);
  EXPECT_TRUE(project.GetRedoStatus());
  project.Add(site("B"));
  EXPECT_FALSE(project.GetRedoStatus());
  EXPECT_EQ(project.undoCounter, 2);
  EXPECT_EQ(project.undoPosition, 2);

  // A redo with nothing to redo changes nothing: the next undo still takes back B.
  project.Redo();
  EXPECT_EQ(project.undoPosition, 2);
  project.Undo();
  EXPECT_EQ(project.GetSite("B"), nullptr);
}

TEST(MwProjectUndo, MoveUndoRedoSwapsThePosition) {
  MwProject project;
  MwNormalSite* a = site("A", 59.0, 10.0);
  project.Add(a);
  project.Move(a);
  a->position.latitude = 61.0;
  a->position.longitude = 11.0;
  for (int round = 0; round < 2; ++round) {
    project.Undo();
    EXPECT_EQ(a->position.latitude, 59.0);
    EXPECT_EQ(a->position.longitude, 10.0);
    project.Redo();
    EXPECT_EQ(a->position.latitude, 61.0);
    EXPECT_EQ(a->position.longitude, 11.0);
  }
}

// Undoing past a newer action replays older groups; ownership must stay single throughout, which
// the sanitizer build checks when the project is destroyed at each stage.
TEST(MwProjectUndo, ReplayedGroupsNeverOwnAnObjectTwice) {
  for (int stop = 0; stop < 8; ++stop) {
    MwProject project;
    MwNormalSite* a = site("A");
    project.Add(a);
    project.Add(site("B"));
    project.Delete(a);
    const std::function<void()> steps[] = {
        [&] { project.Undo(); }, [&] { project.Undo(); }, [&] { project.Add(site("C")); },
        [&] { project.Undo(); }, [&] { project.Undo(); }, [&] { project.Undo(); },
        [&] { project.Redo(); }, [&] { project.Redo(); },
    };
    for (int i = 0; i <= stop; ++i) steps[i]();
    int inList = 0;
    for (int i = 0; i < project.GetItemsInMwoList(); ++i) inList += project.GetMwo(unsigned(i)) == a;
    EXPECT_LE(inList, 1) << "after step " << stop;
    for (int i = 0; i < project.GetItemsInUndoList(); ++i) {
      const MwUndo* record = project.GetUndo(unsigned(i));
      if (record->mwo == a) {
        EXPECT_FALSE(record->detached && inList) << "after step " << stop;
      }
    }
  }
}

TEST_F(ProjectTest, ChangeSiteNameRewritesPathsAndTerminals) {
  MwLink* link = addLink({osloBergen});
  project.ChangeSiteName("Oslo", "Christiania");
  project.ChangeSiteName("R", "Repeater");
  EXPECT_EQ(osloBergen->siteAName, "Christiania");
  EXPECT_EQ(hamarOslo->siteBName, "Christiania");
  EXPECT_EQ(hamarOslo->repeaterSiteName, "Repeater");
  EXPECT_EQ(link->terminalAName, "Christiania");
  EXPECT_EQ(link->pathNames[0], "Christiania - Bergen");
  project.GetSite("Oslo")->name("Christiania");
  project.GetSite("R")->name("Repeater");
  project.Update();
  EXPECT_EQ(project.GetNumberOfPaths(), 2);
  EXPECT_EQ(project.GetNumberOfLinks(), 1) << "a renamed site keeps its links";
}

TEST_F(ProjectTest, ASelectionLeavesWithItsObject) {
  MwSite* oslo = project.GetSite("Oslo");
  project.selectedMwo = oslo;
  project.Delete(oslo);
  EXPECT_EQ(project.selectedMwo, nullptr);
  project.Undo();
  project.selectedMwo = osloBergen;
  project.Undo();  // takes back the repeater path's addition only
  EXPECT_EQ(project.selectedMwo, osloBergen);
  project.Undo();
  EXPECT_EQ(project.selectedMwo, nullptr);
}

TEST_F(ProjectTest, TheNameIndexAnswersAsTheLookups) {
  project.Add(path("Hamar", "Bergen"));
  const MwNameIndex index(project);
  for (const char* text : {"Oslo", "Bergen", "Hamar", "R", "Hamar - Oslo", "Hamar - Bergen", "Nowhere", ""}) {
    EXPECT_EQ(index.GetPath(text), project.GetPath(text)) << text;
    EXPECT_EQ(index.GetSite(text), project.GetSite(text)) << text;
  }
}

// Many objects, names given twice, a site name that reads like a path name, an empty and a very
// long name, and a path whose stored name is out of date: the index answers as the walks do.
TEST(MwNameIndex, AnswersAsTheWalksOnALargeProject) {
  MwProject project;
  const std::string longName(70000, 'x');
  std::vector<std::string> names = {"", "A - B", longName, "Twin"};
  for (int i = 0; i < 600; ++i) names.push_back("Site " + std::to_string(i));
  for (const std::string& name : names) project.mwoList.push_back(std::make_unique<MwNormalSite>(name));
  project.mwoList.push_back(std::make_unique<MwNormalSite>("Twin"));  // second of the name
  for (std::size_t i = 0; i + 1 < names.size(); ++i)
    project.mwoList.push_back(std::unique_ptr<MwPath>(path(names[i], names[i + 1])));
  project.mwoList.push_back(std::unique_ptr<MwPath>(repeaterPath("Site 3", "Repeater", "Site 9")));
  project.mwoList.push_back(std::unique_ptr<MwPath>(path("A", "B")));
  auto* renamed = path("Old", "Name");
  renamed->name();
  renamed->siteAName = "New";
  project.mwoList.push_back(std::unique_ptr<MwPath>(renamed));
  project.ListChanged();

  const MwNameIndex index(project);
  std::vector<std::string> texts = names;
  for (const char* text : {"A", "B", "Repeater", "New - Name", "Old - Name", "Site 3 - Site 9",
                           "Site 598 - Site 599", "Site 1 - Site 2", "Twin - Site 0", "Nowhere"})
    texts.emplace_back(text);
  for (const std::string& text : texts) {
    const std::string what = text.size() > 40 ? "the long name" : text;
    EXPECT_EQ(index.GetPath(text), project.GetPath(text)) << what;
    EXPECT_EQ(index.GetSite(text), project.GetSite(text)) << what;
  }
  EXPECT_EQ(index.GetSite("Twin"), project.GetSite(3u));
}

// The look-ups by number keep an index of the list; after every kind of change they must answer
// as a walk over the list does.
void ExpectNumbersFollowTheList(const MwProject& project, const std::string& after) {
  std::vector<MwSite*> sites;
  std::vector<MwPath*> paths;
  std::vector<std::pair<MwPath*, unsigned>> legs;
  int repeaters = 0;
  for (const auto& entry : project.mwoList) {
    if (auto* s = dynamic_cast<MwSite*>(entry.get())) {
      sites.push_back(s);
      repeaters += dynamic_cast<MwPassiveRepeaterSite*>(s) != nullptr;
    } else if (auto* p = dynamic_cast<MwPath*>(entry.get())) {
      paths.push_back(p);
      if (dynamic_cast<MwRepeaterPath*>(p)) {
        legs.emplace_back(p, 1);
        legs.emplace_back(p, 2);
      } else {
        legs.emplace_back(p, 0);
      }
    }
  }
  SCOPED_TRACE("after " + after);
  ASSERT_EQ(project.GetNumberOfSites(), int(sites.size()));
  ASSERT_EQ(project.GetNumberOfPaths(), int(paths.size()));
  ASSERT_EQ(project.GetNumberOfLegs(), int(legs.size()));
  EXPECT_EQ(project.GetNumberOfRepeaters(), repeaters);
  for (unsigned i = 0; i < sites.size(); ++i) {
    EXPECT_EQ(project.GetSite(i), sites[i]);
    EXPECT_EQ(project.FindSite(sites[i]), int(i) + 1);
  }
  EXPECT_EQ(project.GetSite(unsigned(sites.size())), nullptr);
  EXPECT_EQ(project.GetPath(unsigned(paths.size())), nullptr);
  for (unsigned i = 0; i < paths.size(); ++i) {
    EXPECT_EQ(project.GetPath(i), paths[i]);
    EXPECT_EQ(project.FindPath(paths[i]), int(i) + 1);
  }
  for (unsigned i = 0; i < legs.size(); ++i) {
    unsigned kind = 99;
    EXPECT_EQ(project.GetLeg(i, &kind), legs[i].first) << "leg " << i;
    EXPECT_EQ(kind, legs[i].second) << "leg " << i;
    EXPECT_EQ(project.GetPathIndex(i + 1), project.FindPath(legs[i].first)) << "leg " << i;
    if (legs[i].second < 2) {
      EXPECT_EQ(project.FindLeg(legs[i].first), int(i) + 1) << "leg " << i;
    }
  }
  for (int i = 0; i < project.GetItemsInMwoList(); ++i)
    EXPECT_EQ(project.FindMwo(project.GetMwo(unsigned(i))), i);
}

TEST_F(ProjectTest, NumbersFollowEveryChangeOfTheList) {
  MwSite* hamar = project.GetSite("Hamar");
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"a look-up", [] {}},
      {"Add", [&] { project.Add(path("Bergen", "Hamar")); }},
      {"a direct append",
       [&] { project.mwoList.push_back(std::unique_ptr<MwMwo>(path("Hamar", "Bergen"))); }},
      {"Delete of a site with its paths", [&] { project.Delete(hamar); }},
      {"Undo", [&] { project.Undo(); }},
      {"Redo", [&] { project.Redo(); }},
      {"Undo and an Add at once",
       [&] {
         project.Undo();
         project.Add(site("Moss"));
       }},
      {"a Delete and an Add that keep the size",
       [&] {
         project.Delete(project.GetSite("Moss"));
         project.Add(site("Rygge"));
       }},
      {"a direct erase told by ListChanged",
       [&] {
         project.mwoList.erase(project.mwoList.begin());
         project.ListChanged();
       }},
      {"Update", [&] { project.Update(); }},
      {"a copy", [&] { project = MwProject(project); }},
      {"Clear", [&] { project.Clear(); }},
  };
  for (const auto& [name, step] : steps) {
    step();
    ExpectNumbersFollowTheList(project, name);
  }
}

TEST_F(ProjectTest, StableNamesAnswerAsTheLinearLookups) {
  project.Add(path("Hamar", "Bergen"));
  const char* texts[] = {"Oslo",           "Bergen",  "Hamar", "R",   "Hamar - Oslo",
                         "Hamar - Bergen", "Nowhere", "",      "Moss"};
  std::vector<std::pair<MwSite*, MwPath*>> linear;
  for (const char* text : texts) linear.emplace_back(project.GetSite(text), project.GetPath(text));
  const MwStableNames names(project);
  for (std::size_t i = 0; i < std::size(texts); ++i) {
    EXPECT_EQ(project.GetSite(texts[i]), linear[i].first) << texts[i];
    EXPECT_EQ(project.GetPath(texts[i]), linear[i].second) << texts[i];
  }

  // The duplicate check: either direction, with and without repeater.
  const std::pair<MwPath*, bool> candidates[] = {
      {path("Bergen", "Oslo"), true},
      {path("Oslo", "Hamar"), false},
      {repeaterPath("Oslo", "R", "Hamar"), true},
      {repeaterPath("Oslo", "Q", "Hamar"), false},
      {repeaterPath("Oslo", "R", "Bergen"), false},
  };
  for (const auto& [candidate, duplicated] : candidates) {
    EXPECT_EQ(project.IsDuplicated(candidate), duplicated) << candidate->name();
    delete candidate;
  }

  // What is added and taken out while the names are held is found, or no longer found.
  project.Add(site("Moss"));
  auto* added = path("Moss", "Oslo");
  project.Add(added);
  EXPECT_NE(project.GetSite("Moss"), nullptr);
  EXPECT_EQ(project.GetPath("Moss"), added);
  project.Add(path("Oslo", "Moss"));
  EXPECT_EQ(project.GetNumberOfPaths(), 4) << "the reversed path is a duplicate";
  project.Delete(project.GetSite("Moss"));
  EXPECT_EQ(project.GetSite("Moss"), nullptr);
  EXPECT_EQ(project.GetPath("Moss - Oslo"), nullptr);
}

TEST_F(ProjectTest, UpdateRemovesWhatNoLongerHolds) {
  osloBergen->geo.distance = 10.0;
  auto& profile = osloBergen->geo.grazingAngle.profile;
  for (double d : {0.0, 5.0, 10.0, 10.5, 12.0}) profile.Add(std::make_unique<FSample>(d, 100.0));
  profile.Add(std::make_unique<FSampleObject>(2.0, 1.0, 10.0, true, FTerrainType(8)));
  profile.Add(std::make_unique<FSampleObject>(9.0, 3.0, 10.0, true, FTerrainType(8)));  // centre at 10.5 km
  hamarOslo->geoA.grazingAngle.profile.Add(std::make_unique<FSample>(3.0, 50.0));       // leg length unknown

  project.Add(path("Bergen", "Bergen"));
  project.Add(path("Bergen", "Nowhere"));
  project.Add(repeaterPath("Nowhere", "R", "Bergen"));
  project.Add(repeaterPath("Bergen", "Gone", "Hamar"));
  addLink({osloBergen});
  MwLink* stale = new MwLink;
  stale->pathNames = {"Gone - Bergen"};
  project.Add(stale);
  project.Add(new MwLink);

  project.Update();
  EXPECT_EQ(project.GetNumberOfPaths(), 3);
  EXPECT_NE(project.GetPath("Nowhere - Bergen"), nullptr) << "a repeater with one end site stays";
  EXPECT_EQ(project.GetPath("Bergen - Hamar"), nullptr);
  EXPECT_EQ(project.GetNumberOfLinks(), 1);
  ASSERT_EQ(profile.samples.size(), 3u);
  EXPECT_EQ(profile.samples.back().distance, 10.0);
  ASSERT_EQ(profile.objects.size(), 1u);
  EXPECT_EQ(profile.objects[0]->distance, 2.0);
  EXPECT_EQ(hamarOslo->geoA.grazingAngle.profile.samples.size(), 1u);

  project.Undo();  // Update's deletions are ordinary undoable actions
  EXPECT_EQ(project.GetNumberOfPaths(), 4);
}

TEST_F(ProjectTest, ClearEmptiesListsAndKeepsProjectData) {
  addLink({osloBergen});
  project.projectData.projectName = "Nordland";
  project.selectedMwo = osloBergen;
  project.reservedValue = 1.0;
  project.Clear();
  EXPECT_EQ(project.GetItemsInMwoList(), 0);
  EXPECT_EQ(project.GetItemsInLinkList(), 0);
  EXPECT_EQ(project.GetItemsInUndoList(), 0);
  EXPECT_EQ(project.undoCounter, 0);
  EXPECT_EQ(project.unnamedSiteCounter, 0);
  EXPECT_EQ(project.selectedMwo, nullptr);
  EXPECT_EQ(project.reservedValue, 400000.0);
  EXPECT_EQ(project.projectData.projectName, "Nordland");
}

TEST_F(ProjectTest, AssignMakesAnIndependentCopyWithoutHistory) {
  addLink({osloBergen});
  osloBergen->att.additionalAttenuationA = 3.0;
  hamarOslo->geoB.distance = 7.0;
  project.name("Nordland");
  project.layoutScale = 250000;
  project.useFirstPathAsTemplate = true;
  project.Add(new MwNormalSite);

  MwProject copy(project);
  EXPECT_EQ(copy.storedName(), "Nordland");
  EXPECT_EQ(copy.layoutScale, 250000);
  EXPECT_EQ(copy.GetItemsInMwoList(), project.GetItemsInMwoList());
  EXPECT_EQ(copy.GetItemsInUndoList(), 0);
  EXPECT_FALSE(copy.GetUndoStatus());
  EXPECT_TRUE(copy.useFirstPathAsTemplate);
  ASSERT_EQ(copy.GetNumberOfLinks(), 1);
  EXPECT_NE(copy.GetLink(0u), project.GetLink(0u));

  auto* copiedRepeater = dynamic_cast<MwBackToBackPath*>(copy.GetPath(1u));
  ASSERT_NE(copiedRepeater, nullptr);
  EXPECT_EQ(copiedRepeater->geoB.distance, 7.0) << "not overwritten by the first-path template";
  EXPECT_NE(copy.GetPath(0u), osloBergen);
  EXPECT_EQ(copy.GetPath(0u)->att.additionalAttenuationA, 3.0);
  EXPECT_NE(dynamic_cast<MwBackToBackSite*>(copy.GetSite("R")), nullptr);

  copy.Add(new MwNormalSite);
  EXPECT_EQ(copy.GetSite(5u)->storedName(), "No name 2") << "automatic names stay unique";
}

TEST_F(ProjectTest, ANewPathCopiesTheFirstPathWhenAsked) {
  osloBergen->att.additionalAttenuationA = 3.0;
  osloBergen->att.freeSpaceAttenuation = 140.0;
  osloBergen->system.frequency.bandFrequency = 7.5;
  osloBergen->geo.grazingAngle.profile.Add(std::make_unique<FSample>(1.0, 10.0));
  project.useFirstPathAsTemplate = true;
  auto* p = path("Bergen", "Hamar");
  project.Add(p);
  EXPECT_EQ(p->siteAName, "Bergen");
  EXPECT_EQ(p->siteBName, "Hamar");
  EXPECT_EQ(p->att.additionalAttenuationA, 3.0);
  EXPECT_EQ(p->att.freeSpaceAttenuation, 0.0);
  EXPECT_EQ(p->system.frequency.bandFrequency, 7.5);
  EXPECT_TRUE(p->geo.grazingAngle.profile.samples.empty());
}

TEST(MwProjectTexts, GeoclimaticRegions) {
  MwProject project;
  const std::tuple<double, const char*> lon[] = {
      {3.0, "Europe/Africa"}, {-3.0, "The Americas"}, {0.0, "Outside Europe/Africa/America"}};
  for (const auto& [value, text] : lon) {
    project.cLon = value;
    EXPECT_EQ(project.Get_C_long_text(), text);
  }
  const std::tuple<double, const char*> lat[] = {
      {7.0, ">60°N or >60°S"}, {0.0, "<53°N and <53°S"}, {3.5, ">53°N and <60°N or >53°S and <60°S"}};
  for (const auto& [value, text] : lat) {
    project.cLat = value;
    EXPECT_EQ(project.Get_C_lat_text(), text);
  }
}

}  // namespace
