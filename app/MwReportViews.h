#pragma once
// The report views: a report family of gfx/reports drawn page by page in a graphic window. The
// view hands the application's preferences to the report before each paint, keeps the report's
// page with its own and shows the report's hint text in the status bar.
#include <memory>

#include "app/MwView.h"
#include "gfx/reports/MwGfxReport.h"
#include "gfx/windows/MwGfxWindow.h"

class MwPreferences;

class MwReportView : public MwGfxWindow, public MwView {
  Q_OBJECT

 public:
  // Starts on page 1.
  MwReportView(MwDocument& document, const MwPreferences& preferences, std::unique_ptr<MwGfxReport> report);

  int GetMaxPage() const override { return report->GetMaxPage(); }
  void SetCurrentPageNo(int n) override;
  QWidget* Widget() override { return this; }
  MwGfxWindow* GfxWindow() override { return this; }
  void VnUpdate() override { MwGfxWindow::VnUpdate(); }
  void VnInvalid() override { MwGfxWindow::VnInvalid(); }
  MwGfxReport& Report() { return *report; }

 signals:
  // The right button was pressed: the view's context menu at that point of the screen.
  void contextMenuRequested(const QPoint& global);

 protected:
  void Paint(MwWindowDC& dc) override;
  std::string HintText() override { return report->HintText(); }

 private:
  std::unique_ptr<MwGfxReport> report;
};

// Path performance: one page per path and direction.
class MwPerformance : public MwReportView {
  Q_OBJECT

 public:
  MwPerformance(MwDocument& document, const MwPreferences& preferences);
  int WindowId() const override { return kPathPerformance; }
  const char* Title() const override { return "Path Performance"; }
  int AcceleratorTable() const override { return 8402; }
  int Menu() const override { return 8201; }
};

// Link performance: one page per link.
class MwUnavailabilityPerformance : public MwReportView {
  Q_OBJECT

 public:
  MwUnavailabilityPerformance(MwDocument& document, const MwPreferences& preferences);
  int WindowId() const override { return kLinkPerformance; }
  const char* Title() const override { return "Link Performance"; }
  int AcceleratorTable() const override { return 8403; }
  int Menu() const override { return 8201; }
};

// The profile and reflection analysis reports: one page per leg, of the kind chosen in the
// view's context menu; the profile analysis first.
class MwProfileReport : public MwReportView {
  Q_OBJECT

 public:
  MwProfileReport(MwDocument& document, const MwPreferences& preferences);
  int WindowId() const override { return kProfileReports; }
  const char* Title() const override { return "Profile Reports"; }
  int AcceleratorTable() const override { return 8402; }
  int Menu() const override { return 8201; }
  std::span<const int> ContextMenu() const override;
  // The page kinds 8139 to 8142, checked when shown.
  MwCommandState CommandState(int id) const override;
  void Command(int id) override;
  // The command of the kind shown.
  int Kind() const { return kind; }

 protected:
  void EvRButtonDown(MwGfxPoint point, QPoint global) override;

 private:
  int kind;
};
