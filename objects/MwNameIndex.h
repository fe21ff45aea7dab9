#pragma once
// The project's name look-ups in constant time, for code that resolves every path of a large
// project (the calculation run, the consistency clean-up). The answers are those of
// MwProject::GetSite and MwProject::GetPath: the first match in list order. The index reflects the
// lists and names as they were when it was built; build a new one after either changes.
#include <string>
#include <unordered_map>

class MwPath;
class MwProject;
class MwSite;

class MwNameIndex {
 public:
  explicit MwNameIndex(const MwProject& project);

  MwSite* GetSite(const std::string& name) const;
  // The first path with a site of that name (A, B or repeater) or with that path name.
  MwPath* GetPath(const std::string& text) const;

 private:
  std::unordered_map<std::string, MwSite*> _sites;
  std::unordered_map<std::string, MwPath*> _paths;
};
