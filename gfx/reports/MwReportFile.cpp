#include "gfx/reports/MwReportFile.h"

#include <algorithm>

#include "gfx/reports/MwGfxLinkPerformance.h"
#include "gfx/reports/MwGfxPathPerformance.h"

namespace {

template <class Report>
void writeAllPages(std::ostream& out, MwProject& project, const MwPreferences& preferences) {
  Report report(project);
  report.SetPreferences(&preferences);
  report.WriteFilePages(out);
}

// The profile analysis, reflection analysis (tilted and not tilted terrain) and space diversity
// pages of each leg belong between the path and the link performance pages, leg by leg.
const MwReportFamily kFamilies[] = {
    {"path", writeAllPages<MwGfxPathPerformance>},
    {"link", writeAllPages<MwGfxLinkPerformance>},
};

}  // namespace

std::span<const MwReportFamily> MwReportFamilies() { return kFamilies; }

const MwReportFamily* FindReportFamily(std::string_view name) {
  for (const MwReportFamily& family : kFamilies)
    if (name == family.name) return &family;
  return nullptr;
}

void WriteReportFile(std::ostream& out, MwProject& project, const MwPreferences& preferences,
                     const std::vector<std::string>& families) {
  for (const MwReportFamily& family : kFamilies)
    if (families.empty() || std::find(families.begin(), families.end(), family.name) != families.end())
      family.writePages(out, project, preferences);
}
