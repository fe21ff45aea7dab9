#include "app/MwNetwork.h"

#include <QMouseEvent>

#include "app/MwCommands.h"
#include "app/MwDocument.h"
#include "app/MwPrompts.h"
#include "objects/MwProject.h"

namespace {

constexpr int kProjectMenu[] = {cm::ProjectSheet,    cm::AllSitesSheet, 0, cm::ReadProfile, 0, cm::Paste, 0,
                                cm::CalculateProject};
constexpr int kPathMenu[] = {cm::PathSheet,
                             cm::SystemSheet,
                             cm::AntennaSheet,
                             0,
                             cm::Cut,
                             cm::Copy,
                             cm::Paste,
                             0,
                             cm::ShowProfile,
                             cm::ShowProfileReports,
                             cm::ShowPathPerformance,
                             0,
                             cm::ProfileFromElevationModel,
                             cm::CalculatePath};
constexpr int kSiteMenu[] = {cm::SiteSheet, 0, cm::Cut, cm::Copy, cm::Paste};

bool isIncompleteRepeaterPath(const MwMwo* object) {
  const auto* path = dynamic_cast<const MwRepeaterPath*>(object);
  return path && !path->hasSites();
}

}  // namespace

void BindLayoutWindow(MwNetworkLayoutWindow& window, MwDocument& document, MwPrompts& prompts) {
  window.SetSurroundings(
      {[&document] { document.NotifyViews(MwGfxWindow::kUpdate); },
       [&window, &prompts](const std::string& text, const std::string& caption) {
         return prompts.OkCancel(&window, QString::fromStdString(text), QString::fromStdString(caption));
       },
       [&window, &prompts](const std::string& text, const std::string& caption) {
         prompts.Message(&window, QString::fromStdString(text), QString::fromStdString(caption));
       }});
}

MwNetwork::MwNetwork(MwDocument& document, const MwPreferences& preferences, MwPrompts& prompts)
    : MwMapNetworkLayoutWindow(&document.Project()), MwView(document) {
  SetPreferences(&preferences);
  BindLayoutWindow(*this, document, prompts);
}

std::span<const int> MwNetwork::ContextMenu() const {
  const MwMwo* selected = project->selectedMwo;
  if (dynamic_cast<const MwSite*>(selected)) return kSiteMenu;
  if (isIncompleteRepeaterPath(selected)) return {};
  if (dynamic_cast<const MwPath*>(selected)) return kPathMenu;
  return kProjectMenu;
}

void MwNetwork::EvRButtonDown(MwGfxPoint point, QPoint global) {
  MwMapNetworkLayoutWindow::EvRButtonDown(point, global);
  if (isIncompleteRepeaterPath(project->selectedMwo)) {
    ShowMessage("Passive repeater path is not complete", "Sendivo Message");
    return;
  }
  emit contextMenuRequested(global);
}

void MwNetwork::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  MwMwo* hit = GetMwoAtPoint(TransformPoint(event->position().toPoint()));
  if (dynamic_cast<MwSite*>(hit) || dynamic_cast<MwPath*>(hit)) Select(hit);
  if (dynamic_cast<MwSite*>(hit))
    emit sheetRequested(cm::SiteSheet);
  else if (dynamic_cast<MwPath*>(hit))
    emit sheetRequested(cm::SystemSheet);
  else
    emit sheetRequested(cm::ProjectSheet);
}

MwCommandState MwNetwork::CommandState(int id) const {
  switch (id) {
    case cm::Select:
    case cm::AddStation:
    case cm::AddPlaneReflector:
    case cm::AddBackToBack:
      return {true, false};
    case cm::Connect:
      return CeConnect();
    case cm::MoveSite:
      return CeMove();
    case cm::Delete:
    case cm::Cut:
    case cm::Copy:
      return CeSelection();
    case cm::Paste:
      return CePaste();
    case cm::Undo:
      return CeUndo();
    case cm::Redo:
      return CeRedo();
    case cm::OptimizeLayout:
      return CeOptimizeNetworkLayout();
    default:
      return {false, false};
  }
}

void MwNetwork::Command(int id) {
  switch (id) {
    case cm::Select:
      return CmNoAction();
    case cm::AddStation:
      return CmNormalSite();
    case cm::AddPlaneReflector:
      return CmPlaneReflectorSite();
    case cm::AddBackToBack:
      return CmBackToBackSite();
    case cm::Connect:
      return CmConnect();
    case cm::MoveSite:
      return CmMove();
    case cm::Delete:
      return CmDelete();
    case cm::Cut:
      return CmCut();
    case cm::Copy:
      return CmCopy();
    case cm::Paste:
      return CmPaste();
    case cm::Undo:
      return CmUndo();
    case cm::Redo:
      return CmRedo();
    case cm::OptimizeLayout:
      return CmOptimizeNetworkLayout();
    default:
      return;
  }
}
