/*
 * Builds and paints the print job. The constructor expands the selection through kParts into a
 * list of pages, one entry per page of each chosen part, counting them with a throwaway view of
 * that part, and picks one paper orientation. Paint walks that list on any paged device. For each
 * page, paintPage makes a fresh hidden view, or uses the active view, sets its page and draws its
 * sheet through the sheetOnPage transform. Print and WritePdf only prepare a printer, or a PDF
 * writer in memory, before calling Paint.
 */
#include "app/MwPrintOut.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <memory>

#include "app/MwCommands.h"
#include "app/MwDocument.h"
#include "app/MwLinkLayout.h"
#include "app/MwNetwork.h"
#include "app/MwProfileAnalys.h"
#include "app/MwPrompts.h"
#include "app/MwReportViews.h"
#include "gfx/windows/MwGfxWindow.h"
#include "platform/Files.h"
#include "platform/XMsg.h"

namespace {

using Item = MwPrintOut::Item;
using Flag = std::int32_t MwPrintSelection::*;

// The nine parts in the order they are printed, each with its flag and its name.
struct Part {
  Item item;
  Flag flag;
  const char* name;
};
// The order here is the print order, and the names are those that --specify and Describe use; the
// constructor and ChoosePart rely on both.
constexpr Part kParts[] = {
    {Item::NetworkLayout, &MwPrintSelection::networkLayout, "network-layout"},
    {Item::Profile, &MwPrintSelection::profile, "profile"},
    {Item::ProfileAnalysis, &MwPrintSelection::profileAnalysis, "profile-analysis"},
    {Item::ReflectionTilted, &MwPrintSelection::reflectionTilted, "reflection-tilted"},
    {Item::ReflectionNotTilted, &MwPrintSelection::reflectionNotTilted, "reflection-not-tilted"},
    {Item::SpaceDiversity, &MwPrintSelection::spaceDiversity, "space-diversity"},
    {Item::PathPerformance, &MwPrintSelection::pathPerformance, "path-performance"},
    {Item::LinkLayout, &MwPrintSelection::linkLayout, "link-layout"},
    {Item::LinkPerformance, &MwPrintSelection::linkPerformance, "link-performance"},
};

// A hidden view of the part's kind on the document.
std::unique_ptr<MwView> makeView(Item item, MwDocument& document, const MwPreferences& preferences,
                                 MwPrompts& prompts) {
  // The four report parts share one view class, switched to its kind by the same command a menu
  // would send.
  auto report = [&](int kind) {
    auto view = std::make_unique<MwProfileReport>(document, preferences);
    view->Command(kind);
    return std::unique_ptr<MwView>(std::move(view));
  };
  switch (item) {
    case Item::NetworkLayout:
      return std::make_unique<MwNetwork>(document, preferences, prompts);
    case Item::Profile:
      return std::make_unique<MwProfileAnalys>(document, preferences);
    case Item::ProfileAnalysis:
      return report(cm::ProfileAnalysis);
    case Item::ReflectionTilted:
      return report(cm::ReflectionTilted);
    case Item::ReflectionNotTilted:
      return report(cm::ReflectionNotTilted);
    case Item::SpaceDiversity:
      return report(cm::SpaceDiversity);
    case Item::PathPerformance:
      return std::make_unique<MwPerformance>(document, preferences);
    case Item::LinkLayout:
      return std::make_unique<MwLinkLayout>(document, preferences, prompts);
    case Item::LinkPerformance:
      return std::make_unique<MwUnavailabilityPerformance>(document, preferences);
    // Active has no view of its own, so makeView returns null; paintPage uses the caller's view
    // for it instead.
    case Item::Active:
      break;
  }
  return nullptr;
}

// Page units to the device, the sheet centred on the page and scaled down when it is larger
// (a sheet of the other orientation than the paper's).
QTransform sheetOnPage(const QPagedPaintDevice& device, const MwGfxWindow& window) {
  // Page units are tenths of a millimetre, 254 per inch. At 1200 dpi, a sheet 2970 units wide is
  // 2970 × 1200 / 254 ≈ 14031 device pixels.
  const double perUnitX = device.logicalDpiX() / 254.0;
  const double perUnitY = device.logicalDpiY() / 254.0;
  const double width = window.GetPaperWidth() * perUnitX;
  const double height = window.GetPaperHeight() * perUnitY;
  // The sheet is never enlarged. Example: a 2970 by 2100 sheet on portrait paper of 2100 by 2970
  // gives a width ratio of about 0.707 and a height ratio of about 1.414, so the scale is 0.707
  // and the sheet fills the width.
  const double scale = std::min({1.0, device.width() / width, device.height() / height});
  // The negative y factor turns the sheet's upward y axis into the device's downward one.
  return QTransform(perUnitX * scale, 0, 0, -perUnitY * scale, (device.width() - width * scale) / 2,
                    (device.height() - height * scale) / 2);
}

}  // namespace

MwPrintOut::MwPrintOut(MwDocument& document, const MwPreferences& preferences, MwPrompts& prompts,
                       const MwPrintSelection& selection, MwView* activeView)
    : document(document),
      preferences(preferences),
      prompts(prompts),
      activeView(activeView),
      title(document.Title()) {
  MwPrintSelection chosen = selection;
  const bool entire = chosen.entireProject != 0;
  const bool active = !entire && chosen.activePageOnly != 0;
  for (const Part& part : kParts) {
    if (entire) chosen.*part.flag = 1;
    if (active) chosen.*part.flag = 0;
  }

  if (active) {
    MwGfxWindow* window = activeView ? activeView->GfxWindow() : nullptr;
    // A page number below 1 leaves the job empty, and Paint then throws "There is nothing to
    // print".
    if (window && window->GetCurrentPage() >= 1) pages.push_back({Item::Active, window->GetCurrentPage()});
    // The layouts and the profile are sheets in landscape.
    const int id = activeView ? activeView->WindowId() : 0;
    if (id == MwView::kNetwork || id == MwView::kLinkLayout || id == MwView::kProfileAnalysis)
      chosen.networkLayout = 1;
    orientation = chosen.networkLayout || chosen.profile || chosen.linkLayout ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait;
    return;
  }

  for (const Part& part : kParts) {
    if (!(chosen.*part.flag)) continue;
    // This view only counts the part's pages; the views that paint are made again, page by page,
    // in paintPage.
    const std::unique_ptr<MwView> view = makeView(part.item, document, preferences, prompts);
    const int count = view->GfxWindow()->GetMaxPage();
    for (int k = 1; k <= count; ++k) pages.push_back({part.item, k});
  }
  // The first chosen part in print order decides. The layout or the profile gives landscape, then
  // any report gives portrait, then the link layout alone gives landscape. Example:
  // profile-analysis with link-layout prints portrait.
  if (chosen.networkLayout || chosen.profile)
    orientation = QPageLayout::Landscape;
  else if (chosen.profileAnalysis || chosen.reflectionTilted || chosen.reflectionNotTilted ||
           chosen.spaceDiversity || chosen.pathPerformance)
    orientation = QPageLayout::Portrait;
  else if (chosen.linkLayout)
    orientation = QPageLayout::Landscape;
  else
    orientation = QPageLayout::Portrait;
}

std::string MwPrintOut::Describe(const Page& page) {
  if (page.item == Item::Active) return "active page " + std::to_string(page.k);
  for (const Part& part : kParts)
    if (part.item == page.item) return std::string(part.name) + " " + std::to_string(page.k);
  return {};
}

bool MwPrintOut::ChoosePart(MwPrintSelection& selection, std::string_view name) {
  for (const Part& part : kParts)
    if (name == part.name) {
      selection.*part.flag = 1;
      return true;
    }
  return false;
}

void MwPrintOut::Print(QPrinter& printer, QWidget* parent) {
  // Full-page mode puts the device origin at the paper's corner, which the centring in sheetOnPage
  // measures from.
  printer.setFullPage(true);
  printer.setDocName(title);
  if (printer.outputFormat() == QPrinter::NativeFormat && printer.collateCopies() &&
      printer.copyCount() > 1) {
    prompts.Message(parent, "Sendivo will not collate the printout", "Notice", QMessageBox::Information);
    printer.setCollateCopies(false);
  }
  Paint(printer);
  if (printer.printerState() == QPrinter::Error) throw XMsg("The printer reported an error");
}

void MwPrintOut::Paint(QPagedPaintDevice& device) {
  if (pages.empty()) throw XMsg("There is nothing to print");
  device.setPageOrientation(orientation);
  QPainter painter;
  if (!painter.begin(&device)) throw XMsg("The printout could not be started");
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // The first page comes with begin, and each later one needs newPage; if newPage fails, the
    // message names the page that could not start.
    if (i > 0 && !device.newPage()) throw XMsg("The printout stopped before " + Describe(pages[i]));
    paintPage(painter, device, pages[i]);
  }
  if (!painter.end()) throw XMsg("The printout could not be completed");
}

void MwPrintOut::paintPage(QPainter& painter, QPagedPaintDevice& device, const Page& page) {
  // Owned only for part pages; for the active page, view is the caller's and outlives the job.
  std::unique_ptr<MwView> made;
  MwView* view = activeView;
  if (page.item != Item::Active) {
    made = makeView(page.item, document, preferences, prompts);
    view = made.get();
  }
  MwGfxWindow& window = *view->GfxWindow();
  window.SetCurrentPageNo(page.k);
  window.PreparePrinting(device.pageLayout().pageSize().size(QPageSize::Millimeter));
  painter.save();
  const bool painted = window.PaintOn(painter, sheetOnPage(device, window), true);
  painter.restore();
  // Only the active view, which stays on screen, is taken back out of printing; a made view is
  // destroyed right after.
  if (!made) window.EndPrinting();
  if (!painted) throw XMsg("The page " + Describe(page) + " could not be drawn");
}

void MwPrintOut::WritePdf(const QString& file, const QPageSize& paper) {
  // The PDF is built in memory and written in one step, so a paint failure throws before the file
  // is touched.
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&bytes);
    writer.setResolution(1200);
    writer.setPageSize(paper.isValid() ? paper : QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(title);
    writer.setCreator("Sendivo Calvex");
    Paint(writer);
  }
  WriteFileAtomically(file.toStdString(), std::string_view(bytes.data().constData(), size_t(bytes.size())));
}
