#pragma once
// The print job: turns the print selection into a sequence of pages and paints them on a printer,
// a print preview or a PDF file.
//
// The pages come in a fixed order: the network layout (one page), the path profile (one page per
// leg), the profile analysis report, the reflection analysis with tilted and with untilted
// terrain, the effectiveness of space diversity (one page per leg each), the path performance
// report (one page per path, two with return paths), the link layout and the link performance
// report (one page per link). Every page of each chosen report is printed. Each page is painted
// by a hidden view of its kind, made for that page and destroyed after it; "Active page only"
// paints the active view's own page.
//
// The paper has one orientation for the whole job: landscape with the network layout, the
// profile or (alone, or in "Active page only") the link layout, portrait with a report. A sheet
// of the other orientation is scaled down to fit the paper, centred, so that nothing of it is
// cut off.
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/SendivoPrintSetupDlg.h"

class MwDocument;
class MwPreferences;
class MwPrompts;
class MwView;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

class MwPrintOut {
 public:
  // The parts of the project in the order they are printed.
  enum class Item {
    Active,  // the active view's page
    NetworkLayout,
    Profile,
    ProfileAnalysis,
    ReflectionTilted,
    ReflectionNotTilted,
    SpaceDiversity,
    PathPerformance,
    LinkLayout,
    LinkPerformance,
  };
  struct Page {
    Item item;
    int k;  // the page of that part, from 1
    bool operator==(const Page&) const = default;
  };

  // "Entire project" takes all nine parts, "Active page only" the active view's page (none
  // without an active graphic view), "Specify the printout" the parts chosen. The document, the
  // preferences, the prompts and the active view are not owned and must outlive the job.
  MwPrintOut(MwDocument& document, const MwPreferences& preferences, MwPrompts& prompts,
             const MwPrintSelection& selection, MwView* activeView = nullptr);

  const QString& Title() const { return title; }
  // The pages in the order they are printed; their number is the job's page count.
  const std::vector<Page>& Pages() const { return pages; }
  int GetNumberOfPages() const { return int(pages.size()); }
  QPageLayout::Orientation Orientation() const { return orientation; }
  // "network-layout", "profile 2", ...: for messages and tests.
  static std::string Describe(const Page& page);
  // Chooses the part of that name in the selection: network-layout, profile, profile-analysis,
  // reflection-tilted, reflection-not-tilted, space-diversity, path-performance, link-layout or
  // link-performance, as Describe names them. False for any other name.
  static bool ChoosePart(MwPrintSelection& selection, std::string_view name);

  // Sets the paper orientation and paints every page, one after the other, on a device that no
  // painter is active on yet. Throws XMsg naming what failed; a job of no pages throws
  // "There is nothing to print".
  void Paint(QPagedPaintDevice& device);
  // For a printer: "Sendivo will not collate the printout" when the printer is set to collate
  // several copies (collation is switched off), then Paint.
  void Print(QPrinter& printer, QWidget* parent);
  // Paints the job into a PDF file of that paper size (A4 when none is given), written safely:
  // a failure leaves the file that was there as it was. Throws XMsg naming what failed.
  void WritePdf(const QString& file, const QPageSize& paper);

 private:
  void paintPage(QPainter& painter, QPagedPaintDevice& device, const Page& page);

  MwDocument& document;
  const MwPreferences& preferences;
  MwPrompts& prompts;
  MwView* activeView;
  QString title;
  std::vector<Page> pages;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
};
