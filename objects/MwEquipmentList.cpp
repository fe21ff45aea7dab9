#include "objects/MwEquipmentList.h"

#include <algorithm>
#include <new>

#include "objects/MwAntenna.h"
#include "objects/MwFeeder.h"
#include "objects/MwPlaneReflector.h"
#include "objects/MwSystem.h"
#include "platform/XMsg.h"

namespace {

constexpr std::size_t kInitialCapacity = 5;

bool isEquipment(const MwMwo& mwo) {
  return dynamic_cast<const MwAntenna*>(&mwo) != nullptr || dynamic_cast<const MwFeeder*>(&mwo) != nullptr ||
         dynamic_cast<const MwSystem*>(&mwo) != nullptr;
}

// A copy of the object's own class: a plane reflector stays a plane reflector.
std::unique_ptr<MwMwo> cloneEquipment(const MwMwo& mwo) {
  if (const auto* r = dynamic_cast<const MwPlaneReflector*>(&mwo))
    return std::make_unique<MwPlaneReflector>(*r);
  if (const auto* a = dynamic_cast<const MwAntenna*>(&mwo)) return std::make_unique<MwAntenna>(*a);
  if (const auto* f = dynamic_cast<const MwFeeder*>(&mwo)) return std::make_unique<MwFeeder>(*f);
  if (const auto* s = dynamic_cast<const MwSystem*>(&mwo)) return std::make_unique<MwSystem>(*s);
  return nullptr;
}

}  // namespace

bool MwEquipmentList::Add(MwMwo* mwo) {
  if (mwo == nullptr || !isEquipment(*mwo)) return false;
  const auto owned = [mwo](const auto& item) { return item.get() == mwo; };
  if (std::any_of(_items.begin(), _items.end(), owned)) return false;
  // Room first, so that no element takes ownership unless the append succeeds.
  if (_items.size() == _items.capacity()) {
    try {
      _items.reserve(std::max(kInitialCapacity, 2 * _items.size()));
    } catch (const std::bad_alloc&) {
      throw XMsg("Adding equipment failed.");
    }
  }
  _items.emplace_back(mwo);
  return true;
}

bool MwEquipmentList::Delete(const MwMwo* mwo) {
  if (mwo == nullptr) return false;
  const auto found =
      std::find_if(_items.begin(), _items.end(), [mwo](const auto& item) { return item.get() == mwo; });
  if (found == _items.end()) return false;
  _items.erase(found);
  return true;
}

MwMwo* MwEquipmentList::GetMwo(unsigned i) const { return i < _items.size() ? _items[i].get() : nullptr; }

void MwEquipmentList::assign(const MwEquipmentList& other) {
  if (&other == this) return;
  std::vector<std::unique_ptr<MwMwo>> copies;
  copies.reserve(other._items.size());
  for (const auto& item : other._items) {
    if (auto copy = cloneEquipment(*item)) copies.push_back(std::move(copy));
  }
  _items = std::move(copies);
}
