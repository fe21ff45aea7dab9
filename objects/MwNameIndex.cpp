#include "objects/MwNameIndex.h"

#include "objects/MwProject.h"

MwNameIndex::MwNameIndex(const MwProject& project) {
  // emplace keeps the first entry of a key, so the first object in list order wins.
  for (const auto& entry : project.mwoList) {
    if (auto* site = dynamic_cast<MwSite*>(entry.get())) {
      _sites.emplace(site->storedName(), site);
    } else if (auto* path = dynamic_cast<MwPath*>(entry.get())) {
      _paths.emplace(path->siteAName, path);
      _paths.emplace(path->siteBName, path);
      if (const auto* repeater = dynamic_cast<const MwRepeaterPath*>(path))
        _paths.emplace(repeater->repeaterSiteName, path);
      _paths.emplace(path->name(), path);
    }
  }
}

MwSite* MwNameIndex::GetSite(const std::string& name) const {
  const auto it = _sites.find(name);
  return it == _sites.end() ? nullptr : it->second;
}

MwPath* MwNameIndex::GetPath(const std::string& text) const {
  const auto it = _paths.find(text);
  return it == _paths.end() ? nullptr : it->second;
}
