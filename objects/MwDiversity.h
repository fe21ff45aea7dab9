#pragma once
// Results of an earlier diversity model. Old project files still carry the record; no current
// record holds one.
#include <array>

class MwDiversity {
 public:
  MwDiversity() = default;
  MwDiversity(const MwDiversity&) = default;
  MwDiversity& operator=(const MwDiversity&) = default;
  virtual ~MwDiversity() = default;

  // Clears the three values.
  virtual void Initialize();

  std::array<double, 3> values{};
};
