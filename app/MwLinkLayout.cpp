#include "app/MwLinkLayout.h"

#include "app/MwCommands.h"
#include "app/MwDocument.h"
#include "app/MwNetwork.h"
#include "app/MwPrompts.h"
#include "objects/MwProject.h"

namespace {

constexpr int kLinkMenu[] = {cm::LinkData, cm::ShowLinkPerformance, cm::CalculateLink, 0,
                             cm::CalculateProject};

}  // namespace

MwLinkLayout::MwLinkLayout(MwDocument& document, const MwPreferences& preferences, MwPrompts& prompts)
    : MwMapLinkLayoutWindow(&document.Project()), MwView(document) {
  SetPreferences(&preferences);
  BindLayoutWindow(*this, document, prompts);
  SetCurrentPageNo(1);
}

std::span<const int> MwLinkLayout::ContextMenu() const {
  if (project->GetNumberOfLinks() == 0) return {};
  return kLinkMenu;
}

void MwLinkLayout::EvRButtonDown(MwGfxPoint point, QPoint global) {
  MwMapLinkLayoutWindow::EvRButtonDown(point, global);
  if (layoutReady) emit contextMenuRequested(global);
}

MwCommandState MwLinkLayout::CommandState(int id) const {
  switch (id) {
    case cm::NewLink:
      return CeNewLink();
    case cm::DeleteLink:
      return CeDeleteLink();
    default:
      return {false, false};
  }
}

void MwLinkLayout::Command(int id) {
  if (id == cm::NewLink) CmNewLink();
  if (id == cm::DeleteLink) CmDeleteLink();
}

void MwLinkLayout::Paint(MwWindowDC& dc) {
  if (project->GetNumberOfPaths() > 0) MwMapLinkLayoutWindow::Paint(dc);
}
