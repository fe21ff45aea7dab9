#pragma once
// Base of every object a project lists, and of the project itself: a name and the hook that
// clears calculated results while keeping inputs. A project file makes sites and paths by the
// thousand: `new` takes them from the load arena while one is open (platform/LoadArena.h).
#include <string>

#include "platform/LoadArena.h"

class MwMwo : public ArenaObject {
 public:
  static constexpr const char* kNoName = "No name";

  MwMwo() : _name(kNoName) {}
  explicit MwMwo(const std::string& name) : _name(name) {}
  MwMwo(const MwMwo& other) { assign(other); }
  MwMwo& operator=(const MwMwo& other) {
    assign(other);
    return *this;
  }
  virtual ~MwMwo() = default;

  // Clears calculated results, keeps inputs.
  virtual void Initialize() {}
  // Paths and links rebuild their name before returning it.
  virtual std::string& name() { return _name; }
  void name(const std::string& text) { _name = text; }
  // The stored name as it is, without rebuilding.
  const std::string& storedName() const { return _name; }

  // Copies the name, then clears calculated results: an assigned object never keeps results.
  void assign(const MwMwo& other) {
    _name = other._name;
    Initialize();
  }

 private:
  std::string _name;
};
