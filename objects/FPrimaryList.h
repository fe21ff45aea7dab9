#pragma once
// The owning, sorted lists of the profile and of the reflection results. Elements are owned
// through unique_ptr and kept in the order of the element type's operator<.
#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

template <class T>
using FPrimaryList = std::vector<std::unique_ptr<T>>;

// Inserts after every element that is not greater than the new one, so that elements that
// compare alike keep the order in which they came. The scan runs from the end and relies on
// nothing but operator<, because the area order is not a strict weak order (overlapping
// areas are neither less nor greater than each other).
template <class T>
T* InsertSorted(FPrimaryList<T>& list, std::unique_ptr<T> item) {
  auto pos = list.end();
  while (pos != list.begin() && *item < **std::prev(pos)) --pos;
  return list.insert(pos, std::move(item))->get();
}

// Deep copies of every element, inserted in sort order. Copies as T: a list holds exactly T.
template <class T>
FPrimaryList<T> CopySorted(const FPrimaryList<T>& from) {
  FPrimaryList<T> to;
  to.reserve(from.size());
  for (const auto& element : from) InsertSorted(to, std::make_unique<T>(*element));
  return to;
}

// The element at index, or null past the end.
template <class T>
T* ElementAt(const FPrimaryList<T>& list, unsigned index) {
  return index < list.size() ? list[index].get() : nullptr;
}

// Destroys the element at index; false when the index is past the end.
template <class T>
bool DestroyAt(FPrimaryList<T>& list, unsigned index) {
  if (index >= list.size()) return false;
  list.erase(list.begin() + index);
  return true;
}

// Destroys the first element equal to the probe; false when there is none. The probe may be an
// element of the list itself.
template <class T>
bool DestroyFirstEqual(FPrimaryList<T>& list, const T& probe) {
  auto found = std::find_if(list.begin(), list.end(), [&](const auto& e) { return *e == probe; });
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}
