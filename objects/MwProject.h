#pragma once
// The document's root: owns every site and path (one list, insertion order), the links and the
// undo history, and the project-wide data. Objects refer to one another by name; the lookups here
// resolve those names.
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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
  std::vector<MwPath*> pathsWhere(const std::function<bool(MwPath&)>& condition) const;
  void appendMwo(MwMwo* object);
  bool takeOutMwo(MwMwo* object, MwUndo& record);
  void applyTemplate(MwNormalPath& path) const;
  void trimProfiles(bool objectsToo);
  std::unique_ptr<MwLink> takeOutLink(const MwLink* link);
};
