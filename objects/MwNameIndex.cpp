#include "objects/MwNameIndex.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "objects/MwCast.h"
#include "objects/MwProject.h"

namespace {

// Blocks are left unfilled, so only the pages that names are written to are touched; few large
// ones keep the allocator from handing the index's memory back to the system after each run and
// faulting it in again on the next.
constexpr std::size_t kBlock = std::size_t(1) << 20;

std::size_t hashOf(std::string_view name) { return std::hash<std::string_view>{}(name); }

// Whether `stored` reads "<a> - <b>", the text MwPath::name() builds, without building it.
bool isPathName(const std::string& stored, const std::string& a, const std::string& b) {
  const std::string_view s(stored);
  return s.size() == a.size() + 3 + b.size() && s.starts_with(a) && s.substr(a.size(), 3) == " - " &&
         s.ends_with(b);
}

}  // namespace

void MwNameIndex::Table::Reserve(std::size_t count) {
  _entries.reserve(count);
  if (2 * count > _slots.size()) grow(2 * count);
}

void MwNameIndex::Table::grow(std::size_t size) {
  std::size_t power = 16;
  while (power < size) power *= 2;
  std::vector<Slot> slots(power);
  const std::size_t mask = slots.size() - 1;
  for (const Slot& old : _slots) {
    if (!old.entry) continue;
    std::size_t i = old.hash & mask;
    while (slots[i].entry) i = (i + 1) & mask;
    slots[i] = old;
  }
  _slots.swap(slots);
}

std::string_view* MwNameIndex::Table::Add(std::string_view name, std::size_t hash, void* object) {
  if (2 * (_entries.size() + 1) > _slots.size()) grow(2 * _slots.size());
  const std::size_t mask = _slots.size() - 1;
  const auto low = std::uint32_t(hash);
  for (std::size_t i = low & mask;; i = (i + 1) & mask) {
    Slot& slot = _slots[i];
    if (!slot.entry) {
      _entries.push_back({name, object});
      slot = {low, std::uint32_t(_entries.size())};
      return &_entries.back().name;
    }
    if (slot.hash == low && _entries[slot.entry - 1].name == name) return nullptr;
  }
}

void* MwNameIndex::Table::Find(std::string_view name) const {
  if (_slots.empty()) return nullptr;
  const auto low = std::uint32_t(hashOf(name));
  const std::size_t mask = _slots.size() - 1;
  for (std::size_t i = low & mask;; i = (i + 1) & mask) {
    const Slot& slot = _slots[i];
    if (!slot.entry) return nullptr;
    if (slot.hash == low) {
      const Entry& entry = _entries[slot.entry - 1];
      if (entry.name == name) return entry.object;
    }
  }
}

std::string_view MwNameIndex::keep(std::string_view name) {
  if (name.size() > _left) {
    const std::size_t size = std::max(kBlock, name.size());
    _blocks.push_back(std::make_unique_for_overwrite<char[]>(size));  // only the names written are touched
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
  // Sized once for the most names the list can hold, at two per site or path and four per
  // repeater path: the memory is allocated whole, and only what the names fill is touched.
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
