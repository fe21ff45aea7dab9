#pragma once
// The project's name look-ups in constant time, for code that resolves every path of a large
// project (the calculation run, the consistency clean-up). The answers are those of
// MwProject::GetSite and MwProject::GetPath: the first match in list order. The index reflects the
// lists and names as they were when it was built; build a new one after either changes.
//
// The index keeps its own copy of the names, packed in a few large blocks, and per table an open
// hash table of small slots over a list of (name, object) entries in the order added: building
// it costs no allocation per object, and the memory it fills grows with the names it holds.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class MwPath;
class MwProject;
class MwSite;

class MwNameIndex {
 public:
  explicit MwNameIndex(const MwProject& project);
  MwNameIndex(MwNameIndex&&) = default;
  MwNameIndex& operator=(MwNameIndex&&) = default;
  MwNameIndex(const MwNameIndex&) = delete;
  MwNameIndex& operator=(const MwNameIndex&) = delete;

  MwSite* GetSite(const std::string& name) const;
  // The first path with a site of that name (A, B or repeater) or with that path name.
  MwPath* GetPath(const std::string& text) const;

 private:
  // Names to objects; the first object added under a name keeps it.
  class Table {
   public:
    // Room for `count` names without growing.
    void Reserve(std::size_t count);
    // The entry's name, for the caller to replace with a lasting copy; null when the name is
    // there already.
    std::string_view* Add(std::string_view name, std::size_t hash, void* object);
    void* Find(std::string_view name) const;

   private:
    struct Entry {
      std::string_view name;
      void* object;
    };
    struct Slot {
      std::uint32_t hash = 0;   // the low half of the name's hash
      std::uint32_t entry = 0;  // 1 + the entry's place in _entries; 0: empty slot
    };
    // At least `size` slots (a power of two), the entries placed again.
    void grow(std::size_t size);

    std::vector<Slot> _slots;  // a power of two, at most half full
    std::vector<Entry> _entries;
  };

  // A copy of `name` that lives as long as the index.
  std::string_view keep(std::string_view name);

  Table _sites;
  Table _paths;
  std::vector<std::unique_ptr<char[]>> _blocks;
  char* _free = nullptr;  // the unused rest of the last block
  std::size_t _left = 0;
};
