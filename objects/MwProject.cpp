#include "objects/MwProject.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "objects/MwNameIndex.h"

namespace {

const MwRepeaterPath* asRepeater(const MwMwo* object) { return dynamic_cast<const MwRepeaterPath*>(object); }

// Whether a path uses a site of the given name as an end or as its repeater.
bool usesSite(MwPath& path, const std::string& siteName) {
  if (path.siteAName == siteName || path.siteBName == siteName) return true;
  const auto* repeater = asRepeater(&path);
  return repeater && repeater->repeaterSiteName == siteName;
}

// Drops the samples beyond the end of the path or leg (and, with objectsToo, the obstacles whose
// centre lies beyond it). A path whose length is not known yet (0) keeps its whole profile:
// trimming against 0 km would throw away an imported profile.
void TrimProfile(FSampleList& profile, double distance, bool objectsToo) {
  if (!(distance > 0.0)) return;
  // The samples are in distance order: those beyond the end are the tail.
  const auto beyond = std::partition_point(profile.samples.begin(), profile.samples.end(),
                                           [&](const FSample& s) { return s.distance <= distance; });
  profile.samples.erase(beyond, profile.samples.end());
  if (objectsToo)
    std::erase_if(profile.objects, [&](const auto& o) { return o->distance + o->width / 2.0 > distance; });
}

int truncToInt(double v) {
  if (!std::isfinite(v)) return 0;
  return int(std::clamp(std::trunc(v), double(INT_MIN), double(INT_MAX)));
}

}  // namespace

MwProject::MwProject(const MwProject& other) : MwMwo() { assign(other); }

MwProject& MwProject::operator=(const MwProject& other) {
  assign(other);
  return *this;
}

// --- ownership helpers -----------------------------------------------------------------------

// Puts an object (back) into the list. The list owns it from now on, so no undo record may still
// hold it as detached.
void MwProject::appendMwo(MwMwo* object) {
  if (FindMwo(object) != kNotFound) return;
  mwoList.emplace_back(object);
  if (_stableNames) _stableNames->insert(object);
  if (_detachedRecords == 0) return;
  for (auto& record : undoList)
    if (record->mwo == object && record->detached) {
      record->detached = false;
      --_detachedRecords;
    }
}

// Takes an object out of the list and hands it to the record. An object that is not in the list
// (an undone group replayed after a newer action) stays with its current owner.
bool MwProject::takeOutMwo(MwMwo* object, MwUndo& record) {
  const auto it = std::find_if(mwoList.begin(), mwoList.end(), [&](const auto& p) { return p.get() == object; });
  if (it == mwoList.end()) return false;
  it->release();
  mwoList.erase(it);
  ListChanged();
  if (_stableNames) {
    // Rare: a pass that also takes objects out indexes the names anew.
    _stableNames = std::make_unique<StableNames>();
    for (const auto& entry : mwoList) _stableNames->insert(entry.get());
  }
  // A selection never points at an object outside the project.
  if (selectedMwo == object) selectedMwo = nullptr;
  for (auto& other : undoList)
    if (other->mwo == object && other->detached) {
      other->detached = false;
      --_detachedRecords;
    }
  if (!record.detached) ++_detachedRecords;
  record.detached = true;
  return true;
}

std::unique_ptr<MwLink> MwProject::takeOutLink(const MwLink* link) {
  const auto it = std::find_if(linkList.begin(), linkList.end(), [&](const auto& p) { return p.get() == link; });
  if (it == linkList.end()) return nullptr;
  std::unique_ptr<MwLink> owned = std::move(*it);
  linkList.erase(it);
  return owned;
}

// --- sites and paths -------------------------------------------------------------------------

void MwProject::Add(MwMwo* object) {
  if (!object || FindMwo(object) != kNotFound) return;
  if (auto* site = dynamic_cast<MwSite*>(object); site && site->storedName() == kNoName) {
    ++unnamedSiteCounter;
    char text[32];
    std::snprintf(text, sizeof text, " %d", unnamedSiteCounter);
    site->name(std::string(kNoName) + text);
  }
  if (auto* path = dynamic_cast<MwPath*>(object)) {
    if (IsDuplicated(path)) {
      delete path;
      return;
    }
    if (auto* normal = dynamic_cast<MwNormalPath*>(path); normal && useFirstPathAsTemplate) applyTemplate(*normal);
  }
  ++undoCounter;
  undoList.push_back(std::make_unique<MwUndo>(unsigned(undoCounter), object, MwUndo::kAdded, MwPosition(), false));
  appendMwo(object);
  undoPosition = undoCounter;
}

// A new normal path takes every member of the first path but its sites, its profile and its results.
void MwProject::applyTemplate(MwNormalPath& path) const {
  const auto* first = dynamic_cast<const MwNormalPath*>(GetPath(0u));
  if (!first) return;
  const std::string siteA = path.siteAName;
  const std::string siteB = path.siteBName;
  path = *first;
  path.geo.grazingAngle.profile = FSampleList();
  path.Initialize();
  path.siteAName = siteA;
  path.siteBName = siteB;
  path.system.frequency.bandFrequency = first->system.frequency.bandFrequency;
}

namespace {
// What makes two paths the same path: the kind (with or without repeater), the repeater and the
// two ends in either order.
std::string endsKey(const MwPath& path) {
  const auto* repeater = asRepeater(&path);
  const bool ordered = path.siteAName < path.siteBName;
  std::string key = repeater ? "R" + repeater->repeaterSiteName : "N";
  key += '\0';
  key += ordered ? path.siteAName : path.siteBName;
  key += '\0';
  key += ordered ? path.siteBName : path.siteAName;
  return key;
}
}  // namespace

void MwProject::StableNames::insert(MwMwo* object) {
  if (auto* site = dynamic_cast<MwSite*>(object)) {
    sites.emplace(site->storedName(), site);
  } else if (auto* path = dynamic_cast<MwPath*>(object)) {
    paths.emplace(path->siteAName, path);
    paths.emplace(path->siteBName, path);
    if (const auto* repeater = asRepeater(path)) paths.emplace(repeater->repeaterSiteName, path);
    paths.emplace(path->name(), path);
    pathEnds.insert(endsKey(*path));
  }
}

MwStableNames::MwStableNames(MwProject& project) : _project(project) {
  if (_project._stableNamesDepth++ > 0) return;
  _project._stableNames = std::make_unique<MwProject::StableNames>();
  for (const auto& entry : _project.mwoList) _project._stableNames->insert(entry.get());
}

MwStableNames::~MwStableNames() {
  if (--_project._stableNamesDepth == 0) _project._stableNames.reset();
}

bool MwProject::IsDuplicated(MwPath* path) const {
  if (!path) return false;
  if (_stableNames) return _stableNames->pathEnds.count(endsKey(*path)) != 0;
  const auto* repeater = asRepeater(path);
  for (const auto& entry : mwoList) {
    const auto* other = dynamic_cast<const MwPath*>(entry.get());
    if (!other) continue;
    const auto* otherRepeater = asRepeater(other);
    if (bool(repeater) != bool(otherRepeater)) continue;
    if (repeater && repeater->repeaterSiteName != otherRepeater->repeaterSiteName) continue;
    const bool same = other->siteAName == path->siteAName && other->siteBName == path->siteBName;
    const bool reversed = other->siteAName == path->siteBName && other->siteBName == path->siteAName;
    if (same || reversed) return true;
  }
  return false;
}

void MwProject::Delete(MwMwo* object) {
  if (!object || FindMwo(object) == kNotFound) return;
  ++undoCounter;
  while (MwPath* path = DeletePath(object)) detach(path);
  detach(object);
  undoPosition = undoCounter;
}

void MwProject::detach(MwMwo* object) {
  while (MwLink* link = DeleteLink(object)) takeOutLink(link);
  auto record = std::make_unique<MwUndo>(unsigned(undoCounter), object, MwUndo::kRemoved, MwPosition(), false);
  if (takeOutMwo(object, *record)) undoList.push_back(std::move(record));
}

MwPath* MwProject::DeletePath(MwMwo* site) const {
  if (!dynamic_cast<MwSite*>(site)) return nullptr;
  const std::string siteName = site->storedName();
  for (const auto& entry : mwoList)
    if (auto* path = dynamic_cast<MwPath*>(entry.get()); path && usesSite(*path, siteName)) return path;
  return nullptr;
}

MwLink* MwProject::DeleteLink(MwMwo* path) const {
  if (!dynamic_cast<MwPath*>(path)) return nullptr;
  for (const auto& link : linkList)
    if (link->HasMember(path)) return link.get();
  return nullptr;
}

void MwProject::Move(MwSite* site) {
  if (!site) return;
  ++undoCounter;
  undoList.push_back(std::make_unique<MwUndo>(unsigned(undoCounter), site, MwUndo::kMoved, site->position, false));
  undoPosition = undoCounter;
}

namespace {
void swapPosition(MwUndo& record) {
  auto* site = dynamic_cast<MwSite*>(record.mwo);
  if (!site) return;
  std::swap(site->position.latitude, record.position.latitude);
  std::swap(site->position.longitude, record.position.longitude);
}
}  // namespace

void MwProject::Undo() {
  for (auto it = undoList.rbegin(); it != undoList.rend(); ++it) {
    MwUndo& record = **it;
    if (std::int32_t(record.group) != undoPosition) continue;
    if (record.action == MwUndo::kAdded) {
      takeOutMwo(record.mwo, record);
    } else if (record.action == MwUndo::kRemoved) {
      appendMwo(record.mwo);
    } else if (record.action == MwUndo::kMoved) {
      swapPosition(record);
    }
  }
  if (undoPosition > 0) --undoPosition;
}

void MwProject::Redo() {
  // Nothing to redo leaves the position where it is, so that the next Undo takes back the last action.
  if (undoPosition >= undoCounter) return;
  ++undoPosition;
  for (auto it = undoList.rbegin(); it != undoList.rend(); ++it) {
    MwUndo& record = **it;
    if (std::int32_t(record.group) != undoPosition) continue;
    if (record.action == MwUndo::kAdded) {
      appendMwo(record.mwo);
    } else if (record.action == MwUndo::kRemoved) {
      takeOutMwo(record.mwo, record);
    } else if (record.action == MwUndo::kMoved) {
      swapPosition(record);
    }
  }
}

// --- links -----------------------------------------------------------------------------------

bool MwProject::Add(MwLink* link) {
  if (!link || FindLink(link) != kNotFound) return false;
  linkList.emplace_back(link);
  return true;
}

bool MwProject::Delete(MwLink* link) { return takeOutLink(link) != nullptr; }

// --- lookups ---------------------------------------------------------------------------------

int MwProject::FindLink(const MwLink* link) const {
  for (std::size_t i = 0; i < linkList.size(); ++i)
    if (linkList[i].get() == link) return int(i);
  return kNotFound;
}

int MwProject::FindMwo(const MwMwo* object) const {
  const auto& places = positions().places;
  const auto it = places.find(object);
  return it == places.end() ? kNotFound : it->second.list;
}

const MwProject::Positions& MwProject::positions() const {
  Positions& p = _positions;
  const bool appendedOnly = p.generation == _listGeneration && p.indexed <= mwoList.size() &&
                            (p.indexed == 0 || mwoList[p.indexed - 1].get() == p.lastIndexed);
  if (!appendedOnly) {
    p = Positions();
    p.generation = _listGeneration;
  }
  for (; p.indexed < mwoList.size(); ++p.indexed) {
    MwMwo* object = mwoList[p.indexed].get();
    p.lastIndexed = object;
    if (!object) continue;
    Positions::Place place;
    place.list = int(p.indexed);
    if (auto* site = dynamic_cast<MwSite*>(object)) {
      place.number = int(p.sites.size());
      p.sites.push_back(site);
      if (dynamic_cast<MwPassiveRepeaterSite*>(site)) ++p.repeaters;
    } else if (auto* path = dynamic_cast<MwPath*>(object)) {
      place.number = int(p.paths.size());
      place.firstLeg = int(p.legPaths.size());
      p.paths.push_back(path);
      p.legPaths.insert(p.legPaths.end(), asRepeater(path) ? 2 : 1, unsigned(place.number));
    }
    p.places.emplace(object, place);
  }
  return p;
}

MwSite* MwProject::GetSite(unsigned i) const {
  const auto& sites = positions().sites;
  return i < sites.size() ? sites[i] : nullptr;
}

MwPath* MwProject::GetPath(unsigned i) const {
  const auto& paths = positions().paths;
  return i < paths.size() ? paths[i] : nullptr;
}

MwSite* MwProject::GetSite(const std::string& name) const {
  if (_stableNames) {
    const auto it = _stableNames->sites.find(name);
    return it == _stableNames->sites.end() ? nullptr : it->second;
  }
  for (const auto& entry : mwoList)
    if (auto* site = dynamic_cast<MwSite*>(entry.get()); site && site->storedName() == name) return site;
  return nullptr;
}

MwPath* MwProject::GetPath(const std::string& text) const {
  if (_stableNames) {
    const auto it = _stableNames->paths.find(text);
    return it == _stableNames->paths.end() ? nullptr : it->second;
  }
  for (const auto& entry : mwoList) {
    auto* path = dynamic_cast<MwPath*>(entry.get());
    if (path && (usesSite(*path, text) || path->name() == text)) return path;
  }
  return nullptr;
}

MwPath* MwProject::GetLeg(unsigned i, unsigned* kind) const {
  const Positions& p = positions();
  if (i >= p.legPaths.size()) return nullptr;
  MwPath* path = p.paths[p.legPaths[i]];
  if (kind) *kind = asRepeater(path) ? i - unsigned(p.places.at(path).firstLeg) + 1 : 0;
  return path;
}

int MwProject::GetPathIndex(unsigned leg) const {
  const auto& legPaths = positions().legPaths;
  return leg == 0 || leg > legPaths.size() ? -1 : int(legPaths[leg - 1]) + 1;
}

namespace {
// The 1-based number of an object among the objects of class T; -1 when absent.
template <class T>
int numberAmong(const auto& places, const MwMwo* object) {
  const auto it = places.find(object);
  return it != places.end() && dynamic_cast<const T*>(object) ? it->second.number + 1 : -1;
}
}  // namespace

int MwProject::FindPath(const MwPath* path) const { return numberAmong<MwPath>(positions().places, path); }

int MwProject::FindSite(const MwSite* site) const { return numberAmong<MwSite>(positions().places, site); }

int MwProject::FindLeg(const MwPath* path) const {
  const auto& places = positions().places;
  const auto it = places.find(path);
  return it != places.end() && path ? it->second.firstLeg + 1 : -1;
}

int MwProject::GetNumberOfSites() const { return int(positions().sites.size()); }

int MwProject::GetNumberOfRepeaters() const { return positions().repeaters; }

int MwProject::GetNumberOfPaths() const { return int(positions().paths.size()); }

int MwProject::GetNumberOfLegs() const { return int(positions().legPaths.size()); }

MwPoint MwProject::GetPointOfSite(const std::string& name) const {
  const MwSite* site = GetSite(name);
  if (!site) return {};
  return {truncToInt(site->position.latitude), truncToInt(site->position.longitude)};
}

int MwProject::CheckSiteName(const std::string& name) const {
  if (name.empty() || name.find(" - ") != std::string::npos) return 1;
  return GetSite(name) ? 2 : 0;
}

void MwProject::ChangeSiteName(const std::string& oldName, const std::string& newName) {
  for (const auto& entry : mwoList) {
    auto* path = dynamic_cast<MwPath*>(entry.get());
    if (!path) continue;
    if (path->siteAName == oldName) {
      path->siteAName = newName;
    } else if (path->siteBName == oldName) {
      path->siteBName = newName;
    } else if (auto* repeater = dynamic_cast<MwRepeaterPath*>(path); repeater && repeater->repeaterSiteName == oldName) {
      repeater->repeaterSiteName = newName;
    }
  }
  for (const auto& link : linkList) {
    if (link->terminalAName == oldName)
      link->terminalAName = newName;
    else if (link->terminalBName == oldName)
      link->terminalBName = newName;
    // Member names are "site A - site B"; a renamed site keeps its links.
    for (std::string& member : link->pathNames) {
      const auto split = member.find(" - ");
      if (split == std::string::npos) continue;
      std::string a = member.substr(0, split);
      std::string b = member.substr(split + 3);
      if (a == oldName) a = newName;
      if (b == oldName) b = newName;
      member = a + " - " + b;
    }
  }
}

std::string MwProject::Get_C_long_text() const {
  if (cLon == 3.0) return "Europe/Africa";
  if (cLon == -3.0) return "The Americas";
  return "Outside Europe/Africa/America";
}

std::string MwProject::Get_C_lat_text() const {
  if (cLat == 7.0) return ">60°N or >60°S";
  if (cLat == 0.0) return "<53°N and <53°S";
  return ">53°N and <60°N or >53°S and <60°S";
}

// --- consistency -----------------------------------------------------------------------------

void MwProject::Update() {
  removeNullMwos();
  removeNullLinks();
  removePathsWithSameSiteName();
  removeNonPaths();
  removeEmptyLinks();
  removeSamplesGreaterThanDistance();
}

void MwProject::removeNullMwos() {
  if (std::erase(mwoList, nullptr)) ListChanged();
}

void MwProject::removeNullLinks() {
  for (std::size_t i = linkList.size(); i-- > 0;)
    if (!linkList[i]) linkList.erase(linkList.begin() + std::ptrdiff_t(i));
}

// The clean-up steps collect first and delete afterwards: deleting a path changes neither the
// sites nor the other paths, so one pass finds what a scan restarted after every deletion finds,
// and each deletion is still an undoable action of its own, in list order.
std::vector<MwPath*> MwProject::pathsWhere(const std::function<bool(MwPath&)>& condition) const {
  std::vector<MwPath*> found;
  for (const auto& entry : mwoList)
    if (auto* path = dynamic_cast<MwPath*>(entry.get()); path && condition(*path)) found.push_back(path);
  return found;
}

void MwProject::removePathsWithSameSiteName() {
  for (MwPath* path : pathsWhere([](MwPath& p) { return p.siteAName == p.siteBName; })) Delete(path);
  trimProfiles(false);
}

void MwProject::removeNonPaths() {
  {
    const MwNameIndex index(*this);
    std::erase_if(linkList, [&](const auto& link) {
      return std::any_of(link->pathNames.begin(), link->pathNames.end(),
                         [&](const std::string& n) { return index.GetPath(n) == nullptr; });
    });
  }
  const MwNameIndex index(*this);
  const auto orphaned = pathsWhere([&](MwPath& path) {
    const bool hasA = index.GetSite(path.siteAName) != nullptr;
    const bool hasB = index.GetSite(path.siteBName) != nullptr;
    if (const auto* repeater = asRepeater(&path))
      return !(index.GetSite(repeater->repeaterSiteName) != nullptr && (hasA || hasB));
    return !(hasA && hasB);
  });
  for (MwPath* path : orphaned) Delete(path);
}

void MwProject::removeEmptyLinks() {
  std::erase_if(linkList, [](const auto& link) { return link->pathNames.empty(); });
}

void MwProject::removeSamplesGreaterThanDistance() { trimProfiles(true); }

void MwProject::trimProfiles(bool objectsToo) {
  for (const auto& entry : mwoList) {
    auto* path = dynamic_cast<MwPath*>(entry.get());
    if (!path) continue;
    if (auto* repeater = dynamic_cast<MwRepeaterPath*>(path)) {
      TrimProfile(repeater->geoA.grazingAngle.profile, repeater->geoA.distance, objectsToo);
      TrimProfile(repeater->geoB.grazingAngle.profile, repeater->geoB.distance, objectsToo);
    } else {
      TrimProfile(path->geo.grazingAngle.profile, path->geo.distance, objectsToo);
    }
  }
}

// --- whole project ---------------------------------------------------------------------------

void MwProject::Initialize() {
  for (const auto& entry : mwoList)
    if (entry) entry->Initialize();
  for (const auto& link : linkList)
    if (link) link->Initialize();
}

void MwProject::Clear() {
  undoList.clear();
  linkList.clear();
  mwoList.clear();
  ListChanged();
  _detachedRecords = 0;
  undoCounter = 0;
  undoPosition = 0;
  unnamedSiteCounter = 0;
  selectedMwo = nullptr;
  reservedValue = kDefaultReservedValue;
}

namespace {
std::unique_ptr<MwMwo> cloneByClass(const MwMwo& object) {
  if (auto* s = dynamic_cast<const MwNormalSite*>(&object)) return std::make_unique<MwNormalSite>(*s);
  if (auto* s = dynamic_cast<const MwBackToBackSite*>(&object)) return std::make_unique<MwBackToBackSite>(*s);
  if (auto* s = dynamic_cast<const MwPlaneReflectorSite*>(&object)) return std::make_unique<MwPlaneReflectorSite>(*s);
  if (auto* p = dynamic_cast<const MwNormalPath*>(&object)) return std::make_unique<MwNormalPath>(*p);
  if (auto* p = dynamic_cast<const MwBackToBackPath*>(&object)) return std::make_unique<MwBackToBackPath>(*p);
  if (auto* p = dynamic_cast<const MwPlaneReflectorPath*>(&object)) return std::make_unique<MwPlaneReflectorPath>(*p);
  return nullptr;
}
}  // namespace

void MwProject::assign(const MwProject& other) {
  if (&other == this) return;
  MwMwo::assign(other);
  projectData = other.projectData;
  layoutCentre = other.layoutCentre;
  reservedValue = other.reservedValue;
  layoutScale = other.layoutScale;
  versionRead = other.versionRead;
  // Keeps automatic names unique when sites are added to the copy.
  unnamedSiteCounter = other.unnamedSiteCounter;

  undoList.clear();
  linkList.clear();
  mwoList.clear();
  ListChanged();
  _detachedRecords = 0;
  selectedMwo = nullptr;
  // The copies are the other project's objects as they are: the first-path template must not
  // overwrite them while they are added.
  useFirstPathAsTemplate = false;
  {
    const MwStableNames names(*this);
    for (const auto& entry : other.mwoList)
      if (entry)
        if (auto clone = cloneByClass(*entry)) Add(clone.release());
  }
  useFirstPathAsTemplate = other.useFirstPathAsTemplate;
  for (const auto& link : other.linkList)
    if (link) linkList.push_back(std::make_unique<MwLink>(*link));
  undoList.clear();
  undoCounter = 0;
  undoPosition = 0;
}
