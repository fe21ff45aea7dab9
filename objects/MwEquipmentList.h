#pragma once
// The equipment database: antennas (plane reflectors included), feeders and radio systems, in
// the order they were added. The dialogs copy entries into a path; the equipment files fill it.
#include <cstddef>
#include <memory>
#include <vector>

#include "objects/MwMwo.h"

class MwEquipmentList {
 public:
  MwEquipmentList() = default;
  MwEquipmentList(const MwEquipmentList& other) { assign(other); }
  MwEquipmentList& operator=(const MwEquipmentList& other) {
    assign(other);
    return *this;
  }
  MwEquipmentList(MwEquipmentList&&) noexcept = default;
  MwEquipmentList& operator=(MwEquipmentList&&) noexcept = default;

  // Appends an antenna, feeder or system and takes ownership. Returns false and leaves the
  // object with the caller when it is null, of another class or already in the list. Throws
  // XMsg "Adding equipment failed." when the list cannot grow; the object then stays the
  // caller's too.
  bool Add(MwMwo* mwo);
  // Removes and destroys `mwo`; false when it is not in the list (it is then left alone).
  bool Delete(const MwMwo* mwo);
  void Clear() { _items.clear(); }

  // The i-th object in the order of adding, null past the end. The list keeps ownership.
  MwMwo* GetMwo(unsigned i) const;
  std::size_t Count() const { return _items.size(); }
  const std::vector<std::unique_ptr<MwMwo>>& items() const { return _items; }

  // Replaces the objects by copies of the other's, each of its own class.
  void assign(const MwEquipmentList& other);

 private:
  std::vector<std::unique_ptr<MwMwo>> _items;
};
