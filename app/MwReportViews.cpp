#include "app/MwReportViews.h"

#include "app/MwDocument.h"
#include "gfx/reports/MwGfxLinkPerformance.h"
#include "gfx/reports/MwGfxPathPerformance.h"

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

MwUnavailabilityPerformance::MwUnavailabilityPerformance(MwDocument& document, const MwPreferences& preferences)
    : MwReportView(document, preferences, std::make_unique<MwGfxLinkPerformance>(document.Project())) {}
