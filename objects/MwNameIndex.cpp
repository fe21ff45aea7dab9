#include "objects/MwNameIndex.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "objects/MwCast.h"
#include "objects/MwProject.h"

namespace {

constexpr std::size_t kBlock = std::size_t(1) << 16;

std::size_t hashOf(std::string_view name) { return std::hash<std::string_view>{}(name); }

// Whether `stored` reads "<a> - <b>", the text MwPath::name() builds, without building it.
bool isPathName(const std::string& stored, const std::string& a, const std::string& b) {
  const std::string_view s(stored);
  return s.size() == a.size() + 3 + b.size() && s.starts_with(a) && s.substr(a.size(), 3) == " - " &&
         s.ends_with(b);
}

}  // namespace

void MwNameIndex::Table::Reserve(std::size_t count) {
  std::size_t size = 16;
  while (size < 2 * count) size *= 2;
  if (size > _slots.size()) {
    std::vector<Slot> old(size);
    old.swap(_slots);
    _count = 0;
    for (const Slot& slot : old)
      if (slot.object) Add(slot.name, slot.hash, slot.object);
  }
}

std::string_view* MwNameIndex::Table::Add(std::string_view name, std::size_t hash, void* object) {
  if (2 * (_count + 1) > _slots.size()) Reserve(_count + 1);
  const std::size_t mask = _slots.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    Slot& slot = _slots[i];
    if (!slot.object) {
      slot = {name, hash, object};
      ++_count;
      return &slot.name;
    }
    if (slot.hash == hash && slot.name == name) return nullptr;
  }
}

void* MwNameIndex::Table::Find(std::string_view name) const {
  if (_slots.empty()) return nullptr;
  const std::size_t hash = hashOf(name);
  const std::size_t mask = _slots.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = _slots[i];
    if (!slot.object) return nullptr;
    if (slot.hash == hash && slot.name == name) return slot.object;
  }
}

std::string_view MwNameIndex::keep(std::string_view name) {
  if (name.size() > _left) {
    const std::size_t size = std::max(kBlock, name.size());
    _blocks.push_back(std::make_unique<char[]>(size));
    _free = _blocks.back().get();
    _left = size;
  }
  // An empty name needs no bytes (and memcpy no pointer).
  if (name.empty()) return {};
  std::memcpy(_free, name.data(), name.size());
  const std::string_view copy(_free, name.size());
  _free += name.size();
  _left -= name.size();
  return copy;
}

MwNameIndex::MwNameIndex(const MwProject& project) {
  const std::size_t objects = project.mwoList.size();
  _sites.Reserve(objects);
  _paths.Reserve(2 * objects);
  // Only a name that is not yet there is copied; the first object in list order wins.
  auto add = [this](Table& table, const std::string& name, void* object) {
    if (std::string_view* key = table.Add(name, hashOf(name), object)) *key = keep(name);
  };
  for (const auto& entry : project.mwoList) {
    if (auto* site = MwCast<MwSite, MwNormalSite, MwNormalPath>(entry.get())) {
      add(_sites, site->storedName(), site);
    } else if (auto* path = MwCast<MwPath, MwNormalPath, MwNormalSite>(entry.get())) {
      add(_paths, path->siteAName, path);
      add(_paths, path->siteBName, path);
      if (const auto* repeater = MwCast<const MwRepeaterPath, const MwRepeaterPath, MwNormalPath>(path))
        add(_paths, repeater->repeaterSiteName, path);
      // name() rebuilds the stored name; it is only rebuilt when it reads otherwise.
      if (!isPathName(path->storedName(), path->siteAName, path->siteBName)) path->name();
      add(_paths, path->storedName(), path);
    }
  }
}

MwSite* MwNameIndex::GetSite(const std::string& name) const {
  return static_cast<MwSite*>(_sites.Find(name));
}

MwPath* MwNameIndex::GetPath(const std::string& text) const {
  return static_cast<MwPath*>(_paths.Find(text));
}
