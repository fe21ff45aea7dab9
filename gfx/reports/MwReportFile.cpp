#include "gfx/reports/MwReportFile.h"

#include <algorithm>

#include "gfx/reports/MwGfxLinkPerformance.h"
#include "gfx/reports/MwGfxPathPerformance.h"
#include "gfx/reports/MwGfxSpaceDiv.h"
#include "objects/MwProject.h"

namespace {

template <class Report>
void writeAllPages(std::ostream& out, MwProject& project, const MwPreferences& preferences) {
  Report report(project);
  report.SetPreferences(&preferences);
  report.WriteFilePages(out);
}

// Leg by leg, the page of each of the four kinds, each with the table number of its kind.
void writeProfilePages(std::ostream& out, MwProject& project, const MwPreferences& preferences) {
  MwGfxSpaceDiv report(project);
  report.SetPreferences(&preferences);
  for (int n = 1; n <= report.GetMaxPage(); ++n) {
    report.SetCurrentPageNo(n);
    for (auto select :
         {&MwGfxProfileAnalysis::SetProfileAnalysis, &MwGfxProfileAnalysis::SetReflectionAnalysisTilted,
          &MwGfxProfileAnalysis::SetReflectionAnalysisNotTilted, &MwGfxProfileAnalysis::SetSpaceDiv}) {
      (report.*select)();
      report.WriteFilePage(out);
    }
  }
}

const MwReportFamily kFamilies[] = {
    {"path", writeAllPages<MwGfxPathPerformance>},
    {"profile", writeProfilePages},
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
  // Every page looks up its sites by name; the project does not change while it is written.
  const MwStableNames names(project);
  for (const MwReportFamily& family : kFamilies)
    if (families.empty() || std::find(families.begin(), families.end(), family.name) != families.end())
      family.writePages(out, project, preferences);
}
