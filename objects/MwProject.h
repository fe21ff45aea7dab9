#pragma once
// The document's root: owns every site and path (one list, insertion order), the links and the
// undo history, and the project-wide data. Objects refer to one another by name; the lookups here
// resolve those names.
//
// The look-ups by number (GetPath(i), GetLeg, FindPath, the counts ...) use an index of the list
// that follows objects appended to mwoList (by the project or directly) and objects taken out by
// the project, so that a walk over every path or leg stays linear. Code that otherwise takes
// objects out of mwoList or reorders it calls ListChanged().
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "objects/MwLink.h"
#include "objects/MwMwo.h"
#include "objects/MwPath.h"
#include "objects/MwPosition.h"
#include "objects/MwProjectData.h"
#include "objects/MwSite.h"
#include "objects/MwUndo.h"

struct MwPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const MwPoint&, const MwPoint&) = default;
};

class MwProject : public MwMwo {
 public:
  static constexpr int kNotFound = INT_MAX;  // index lookups that find nothing
  static constexpr double kDefaultReservedValue = 400000.0;

  MwProject() = default;
  MwProject(const MwProject& other);
  MwProject& operator=(const MwProject& other);
  ~MwProject() override = default;

  // Sites and paths. Add takes ownership; a path that duplicates an existing one is destroyed
  // and the caller's pointer becomes invalid.
  void Add(MwMwo* object);
  void Delete(MwMwo* object);
  void Move(MwSite* site);  // records the current position; the caller then moves the site
  void Undo();
  void Redo();
  bool GetUndoStatus() const { return undoPosition != 0; }
  bool GetRedoStatus() const { return undoPosition < undoCounter; }

  // Links: no undo, no checks.
  bool Add(MwLink* link);
  bool Delete(MwLink* link);  // the link leaves the project and is destroyed

  int Find(const MwLink* link) const { return FindLink(link); }
  int FindLink(const MwLink* link) const;
  int FindMwo(const MwMwo* object) const;
  MwMwo* GetMwo(unsigned i) const { return i < mwoList.size() ? mwoList[i].get() : nullptr; }
  MwLink* GetLink(unsigned i) const { return i < linkList.size() ? linkList[i].get() : nullptr; }
  MwUndo* GetUndo(unsigned i) const { return i < undoList.size() ? undoList[i].get() : nullptr; }
  int GetItemsInMwoList() const { return int(mwoList.size()); }
  int GetItemsInLinkList() const { return int(linkList.size()); }
  int GetItemsInUndoList() const { return int(undoList.size()); }

  MwSite* GetSite(unsigned i) const;  // i-th site in list order
  MwPath* GetPath(unsigned i) const;  // i-th path in list order
  MwSite* GetSite(const std::string& name) const;
  // The first path that has a site of that name (as A, B or repeater) or whose name is the text.
  MwPath* GetPath(const std::string& text) const;
  // The i-th leg (0-based); kind: 0 normal path, 1 first leg, 2 second leg of a repeater path.
  MwPath* GetLeg(unsigned i, unsigned* kind) const;
  int GetPathIndex(unsigned leg) const;     // 1-based path holding the 1-based leg; -1 when none
  int FindPath(const MwPath* path) const;   // 1-based; -1 when absent
  int FindSite(const MwSite* site) const;   // 1-based; -1 when absent
  int FindLeg(const MwPath* path) const;    // 1-based number of the path's first leg; -1 when absent

  int GetNumberOfSites() const;
  int GetNumberOfRepeaters() const;
  int GetNumberOfPaths() const;
  int GetNumberOfLegs() const;
  int GetNumberOfLinks() const { return int(linkList.size()); }

  MwPoint GetPointOfSite(const std::string& name) const;
  // 1: empty or containing " - "; 2: a site of that name exists; 0: the name may be used.
  int CheckSiteName(const std::string& name) const;
  // Rewrites the references of paths and link terminals; the caller renames the site itself.
  void ChangeSiteName(const std::string& oldName, const std::string& newName);

  std::string Get_C_long_text() const;
  std::string Get_C_lat_text() const;

  // Removes inconsistent objects; runs before every write and after every read.
  void Update();
  void Initialize() override;
  // Empties sites, paths, links and the undo history; project data and layout stay.
  void Clear();
  // Deep copy without undo history.
  void assign(const MwProject& other);

  MwPath* DeletePath(MwMwo* site) const;  // the first path that uses the site
  MwLink* DeleteLink(MwMwo* path) const;  // the first link that has the path as member
  void detach(MwMwo* object);
  bool IsDuplicated(MwPath* path) const;

  void removeNullMwos();
  void removeNullLinks();
  void removePathsWithSameSiteName();
  void removeNonPaths();
  void removeEmptyLinks();
  void removeSamplesGreaterThanDistance();

  // Tells the look-ups by number that mwoList was changed other than by appending.
  void ListChanged() { ++_listGeneration; }

  MwProjectData projectData;
  MwPosition layoutCentre;
  double cLon = 0.0;  // dB: 3 Europe/Africa, -3 the Americas, 0 elsewhere
  double cLat = 0.0;  // dB: 0 below 53 degrees, 7 above 60 degrees
  double reservedValue = kDefaultReservedValue;
  std::int32_t layoutScale = 50000;
  std::int32_t undoCounter = 0;
  std::int32_t undoPosition = 0;
  std::int32_t unnamedSiteCounter = 0;
  bool useFirstPathAsTemplate = false;
  std::vector<std::unique_ptr<MwMwo>> mwoList;
  std::vector<std::unique_ptr<MwLink>> linkList;
  std::vector<std::unique_ptr<MwUndo>> undoList;
  MwMwo* selectedMwo = nullptr;
  std::int32_t versionRead = 0;

 private:
  friend class MwStableNames;

  // Where each site and path stands in mwoList, indexed up to `indexed` entries.
  struct Positions {
    struct Place {
      int list = 0;      // position in mwoList
      int number = 0;    // 0-based among the sites, or among the paths
      int firstLeg = 0;  // paths: 0-based number of the first leg
    };
    std::uint64_t generation = 0;
    std::size_t indexed = 0;
    const MwMwo* lastIndexed = nullptr;
    std::vector<MwSite*> sites;
    std::vector<MwPath*> paths;
    std::vector<unsigned> legPaths;  // per leg, the 0-based number of its path
    int repeaters = 0;
    std::unordered_map<const MwMwo*, Place> places;
  };
  // The names and path ends while an MwStableNames lives.
  struct StableNames {
    std::unordered_map<std::string, MwSite*> sites;
    std::unordered_map<std::string, MwPath*> paths;
    std::unordered_set<std::string> pathEnds;
    void insert(MwMwo* object);
  };
  const Positions& positions() const;
  std::vector<MwPath*> pathsWhere(const std::function<bool(MwPath&)>& condition) const;
  void appendMwo(MwMwo* object);
  bool takeOutMwo(MwMwo* object, MwUndo& record);
  void applyTemplate(MwNormalPath& path) const;
  void trimProfiles(bool objectsToo);
  std::unique_ptr<MwLink> takeOutLink(const MwLink* link);

  std::uint64_t _listGeneration = 1;
  mutable Positions _positions;
  int _detachedRecords = 0;  // undo records that own their object at the moment
  std::unique_ptr<StableNames> _stableNames;
  int _stableNamesDepth = 0;
};

// For a pass that adds many sites and paths (an import, a copy of a project) or looks many up by
// name (the report file): while it lives, the project's look-ups by name and the duplicate check
// of Add take constant time. The names of the sites and paths in the project must not change
// while it lives; adding objects through Add and taking them out is allowed.
class MwStableNames {
 public:
  explicit MwStableNames(MwProject& project);
  ~MwStableNames();
  MwStableNames(const MwStableNames&) = delete;
  MwStableNames& operator=(const MwStableNames&) = delete;

 private:
  MwProject& _project;
};
