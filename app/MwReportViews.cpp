#include "app/MwReportViews.h"

#include "app/MwCommands.h"
#include "app/MwDocument.h"
#include "gfx/reports/MwGfxLinkPerformance.h"
#include "gfx/reports/MwGfxPathPerformance.h"
#include "gfx/reports/MwGfxSpaceDiv.h"

namespace {

// The page kinds in the order of the context menu.
constexpr int kKinds[] = {cm::ProfileAnalysis, cm::ReflectionTilted, cm::ReflectionNotTilted,
                          cm::SpaceDiversity};

}  // namespace

MwReportView::MwReportView(MwDocument& document, const MwPreferences& preferences,
                           std::unique_ptr<MwGfxReport> report)
    : MwGfxWindow(&document.Project()), MwView(document), report(std::move(report)) {
  SetPreferences(&preferences);
  SetCurrentPageNo(1);
}

void MwReportView::SetCurrentPageNo(int n) {
  MwGfxWindow::SetCurrentPageNo(n);
  report->SetCurrentPageNo(GetCurrentPage());
}

void MwReportView::Paint(MwWindowDC& dc) {
  report->SetPreferences(preferences);
  report->SetCurrentPageNo(GetCurrentPage());
  report->Paint(dc);
}

MwPerformance::MwPerformance(MwDocument& document, const MwPreferences& preferences)
    : MwReportView(document, preferences, std::make_unique<MwGfxPathPerformance>(document.Project())) {}

MwUnavailabilityPerformance::MwUnavailabilityPerformance(MwDocument& document,
                                                         const MwPreferences& preferences)
    : MwReportView(document, preferences, std::make_unique<MwGfxLinkPerformance>(document.Project())) {}

MwProfileReport::MwProfileReport(MwDocument& document, const MwPreferences& preferences)
    : MwReportView(document, preferences, std::make_unique<MwGfxSpaceDiv>(document.Project())),
      kind(cm::ProfileAnalysis) {}

std::span<const int> MwProfileReport::ContextMenu() const { return kKinds; }

MwCommandState MwProfileReport::CommandState(int id) const {
  for (const int each : kKinds)
    if (each == id) return {true, id == kind};
  return {false, false};
}

void MwProfileReport::Command(int id) {
  auto& report = static_cast<MwGfxSpaceDiv&>(Report());
  switch (id) {
    case cm::ProfileAnalysis:
      report.SetProfileAnalysis();
      break;
    case cm::ReflectionTilted:
      report.SetReflectionAnalysisTilted();
      break;
    case cm::ReflectionNotTilted:
      report.SetReflectionAnalysisNotTilted();
      break;
    case cm::SpaceDiversity:
      report.SetSpaceDiv();
      break;
    default:
      return;
  }
  kind = id;
  VnInvalid();
}

void MwProfileReport::EvRButtonDown(MwGfxPoint, QPoint global) { emit contextMenuRequested(global); }
