/*
 * Connects the profile window to the document's view interface. It starts on the leg of the
 * selected path and maps the current page to a leg for the sheets. It forwards the three display
 * switches and opens the context menu only from inside a valid profile.
 */
#include "app/MwProfileAnalys.h"

#include "app/MwCommands.h"
#include "app/MwDocument.h"
#include "objects/MwPath.h"
#include "objects/MwProject.h"

namespace {

constexpr int kProfileMenu[] = {cm::AntennaHeights, cm::ProfileSheet, 0, cm::CalculatePath,
                                cm::CalculateProject};

}  // namespace

MwProfileAnalys::MwProfileAnalys(MwDocument& document, const MwPreferences& preferences)
    : MwAnalysisWindow(&document.Project()), MwView(document) {
  SetPreferences(&preferences);
  const auto* path = dynamic_cast<const MwPath*>(project->selectedMwo);
  SetCurrentPageNo(path ? project->FindLeg(path) : 1);
}

MwPath* MwProfileAnalys::ShownPath() const {
  unsigned kind = 0;
  // Page k shows leg k−1 of the project; with no page, no path is shown.
  return GetCurrentPage() >= 1 ? project->GetLeg(unsigned(GetCurrentPage() - 1), &kind) : nullptr;
}

int MwProfileAnalys::ShownLeg() const {
  unsigned kind = 0;
  // kind stays 0 when there is no page, which reads as a path without repeater.
  if (GetCurrentPage() >= 1) project->GetLeg(unsigned(GetCurrentPage() - 1), &kind);
  return int(kind);
}

MwCommandState MwProfileAnalys::CommandState(int id) const {
  switch (id) {
    case cm::ShowHeightLines:
      return CeShowHeightLines();
    case cm::ShowReflectionPoints:
      return CeShowReflectionPoints();
    case cm::ShowReflectionAreas:
      return CeShowReflectionAreas();
    default:
      return {false, false};
  }
}

void MwProfileAnalys::Command(int id) {
  if (id == cm::ShowHeightLines) CmShowHeightLines();
  if (id == cm::ShowReflectionPoints) CmShowReflectionPoints();
  if (id == cm::ShowReflectionAreas) CmShowReflectionAreas();
}

std::span<const int> MwProfileAnalys::ContextMenu() const { return kProfileMenu; }

void MwProfileAnalys::EvRButtonDown(MwGfxPoint p, QPoint global) {
  const MwGfxRect& area = ProfileArea();
  // The profile area's y grows upward, so inside means below top and above bottom; a click on the
  // edges themselves opens no menu.
  if (WindowOK() && p.x > area.left && p.x < area.right && p.y < area.top && p.y > area.bottom)
    emit contextMenuRequested(global);
}
