/*
 * Shows the network layout with the project's links as pages, page n holding link n - 1. Paint
 * draws the sheet, all paths, the current link's member paths thick and as selected, and then the
 * sites, so the sites stay on top. Left clicks on a path the link accepts as a neighbour add it to
 * the link or take it off. Such changes go through NotifyUpdate, whose project clean-up drops
 * links that have been left empty.
 */
#include "gfx/windows/MwLinkWindow.h"

#include <QFocusEvent>

#include "objects/MwNameIndex.h"
#include "objects/MwPreferences.h"
#include "objects/MwProject.h"
#include "platform/XMsg.h"

MwLinkWindow::MwLinkWindow(MwProject* project, QWidget* parent) : MwNetworkLayoutWindow(project, parent) {}

int MwLinkWindow::GetMaxPage() const { return project ? project->GetNumberOfLinks() : 0; }

MwLink* MwLinkWindow::Link() const {
  const int page = GetCurrentPage();
  // Page 0, which means no links, and a missing project both give null.
  return project && page >= 1 ? project->GetLink(unsigned(page - 1)) : nullptr;
}

// --- painting ----------------------------------------------------------------------------------------

void MwLinkWindow::Paint(MwWindowDC& dc) {
  if (!project) return;
  // Set before DrawSheet, whose header prints the title.
  if (MwLink* link = Link()) SetTitleText(link->name());
  DrawSheet(dc);
  DrawPaths(dc);
  DrawLink(dc);
  DrawSites(dc);
}

void MwLinkWindow::DrawLink(MwWindowDC& dc) {
  const MwLink* link = Link();
  if (!link) return;
  // The line width is 8 without preferences.
  const int width = preferences ? preferences->linkLineWidth : 8;
  const MwNameIndex sites(*project);
  // Members are read until the first empty name.
  for (unsigned i = 0;; ++i) {
    const std::string member = link->GetPath(i);
    if (member.empty()) break;
    // Members whose path was renamed or deleted are skipped.
    const MwPath* path = project->GetPath(member);
    if (!path || !path->hasSites()) continue;
    const auto shape = PathShape(*path, sites);
    if (!shape) continue;
    // Both pens get the same width, so drawing as selected changes the look but not the thickness.
    shape->penWidth = shape->selectedPenWidth = width;
    shape->status(true);
    shape->Draw(dc);
  }
}

// --- links -----------------------------------------------------------------------------------------------

MwCommandState MwLinkWindow::CeNewLink() const { return {project && project->GetNumberOfPaths() > 0, false}; }

void MwLinkWindow::CmNewLink() {
  if (!project) return;
  // VnInvalid only redraws and skips the update clean-up, which would drop this still empty link;
  // linksChanged tells listeners about it instead.
  project->Add(new MwLink);
  SetCurrentPageNo(GetMaxPage());
  VnInvalid();
  emit linksChanged();
}

void MwLinkWindow::CmDeleteLink() {
  MwLink* link = Link();
  if (!link) return;
  const std::string text =
      "Are you sure to delete link \"" + link->terminalAName + " - " + link->terminalBName + "\"";
  if (!AskOkCancel(text, "Message")) return;
  project->Delete(link);
  NotifyUpdate();
}

// --- mouse and focus ---------------------------------------------------------------------------------

MwPath* MwLinkWindow::neighbourAt(MwGfxPoint point) {
  MwLink* link = Link();
  auto* path = dynamic_cast<MwPath*>(GetMwoAtPoint(point));
  return link && path && link->IsNeighbour(path) ? path : nullptr;
}

void MwLinkWindow::EvLButtonDown(MwGfxPoint point) {
  MwLink* link = Link();
  // layoutReady is set by the first paint; before it the working area is not known.
  if (!layoutReady || !link || !IsWithinWorkArea(point)) return;
  MwPath* path = neighbourAt(point);
  if (!path) return;
  if (!link->HasMember(path)) {
    try {
      // A path the link refuses by throwing XMsg is shown as a notice; a false result changes
      // nothing.
      if (link->Add(path)) NotifyUpdate();
    } catch (const XMsg& error) {
      ShowMessage(error.why(), "Notice");
    }
    return;
  }
  if (!link->Delete(path)) return;
  // Read before NotifyUpdate, since the notification may drop the link.
  const bool emptied = link->pathNames.empty();
  // The notification drops the emptied link from the project; the page goes on to a new one.
  NotifyUpdate();
  if (emptied) CmNewLink();
}

void MwLinkWindow::EvMouseMove(MwGfxPoint point) {
  MwNetworkLayoutWindow::EvMouseMove(point);
  if (!Link()) return;
  // The up arrow marks a path that a click would change.
  viewport()->setCursor(neighbourAt(point) ? Qt::UpArrowCursor : Qt::ArrowCursor);
}

void MwLinkWindow::focusOutEvent(QFocusEvent* event) {
  MwNetworkLayoutWindow::focusOutEvent(event);
  // Links left empty are dropped by the project's clean-up of the update notification.
  if (!project) return;
  // One notification is enough, because the project's clean-up drops every empty link at once.
  for (unsigned i = 0; MwLink* link = project->GetLink(i); ++i) {
    if (link->pathNames.empty()) {
      NotifyUpdate();
      return;
    }
  }
}
