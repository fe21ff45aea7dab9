#pragma once
// dynamic_cast for the passes over a whole project. Nearly every object is exactly of the class
// asked for (a normal site, a normal path), and the test of the exact class compares two type
// records; only other objects take the walk of the class hierarchy.
#include <typeinfo>

template <class T, class U>
T* MwCast(U* object) {
  if (!object) return nullptr;
  if (typeid(*object) == typeid(T)) return static_cast<T*>(object);
  return dynamic_cast<T*>(object);
}

// The same for a base class T whose most common derived class is `Common`: an object of exactly
// that class is a T; one of exactly the class `Other` (not derived from T) is none.
template <class T, class Common, class Other, class U>
T* MwCast(U* object) {
  if (!object) return nullptr;
  const std::type_info& type = typeid(*object);
  if (type == typeid(Common)) return static_cast<Common*>(object);
  if (type == typeid(Other)) return nullptr;
  return dynamic_cast<T*>(object);
}
