#include "gfx/windows/MwPathWindow.h"

#include <QCursor>
#include <QKeyEvent>

#include "gfx/reports/MwTextFormat.h"
#include "gfx/windows/MwCursors.h"
#include "gfx/windows/MwObjectClipboard.h"
#include "objects/MwNameIndex.h"
#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"
#include "platform/XMsg.h"

namespace {

constexpr const char* kSendivoMessage = "Sendivo Message";

// Every site that is no passive repeater ends paths, as a normal site does.
bool isNormal(const MwMwo* object) {
  return dynamic_cast<const MwSite*>(object) && !dynamic_cast<const MwPassiveRepeaterSite*>(object);
}

bool isRepeater(const MwMwo* object) { return dynamic_cast<const MwPassiveRepeaterSite*>(object) != nullptr; }

// A back-to-back path goes through a back-to-back site, a plane reflector path through a plane
// reflector.
bool matches(const MwRepeaterPath& path, const MwSite& repeater) {
  if (dynamic_cast<const MwBackToBackPath*>(&path)) return dynamic_cast<const MwBackToBackSite*>(&repeater);
  if (dynamic_cast<const MwPlaneReflectorPath*>(&path))
    return dynamic_cast<const MwPlaneReflectorSite*>(&repeater);
  return false;
}

// A copy of the same class with every member, through the object stream.
template <class T>
std::unique_ptr<T> cloneOf(const T& object) {
  std::unique_ptr<MwMwo> copy = ReadObjectBytes(WriteObjectBytes(object));
  auto* typed = dynamic_cast<T*>(copy.get());
  if (!typed) return nullptr;
  copy.release();
  return std::unique_ptr<T>(typed);
}

}  // namespace

MwPathWindow::MwPathWindow(MwProject* project, QWidget* parent) : MwNetworkLayoutWindow(project, parent) {}

// The builders detach themselves from the window base, which is still whole here.
MwPathWindow::~MwPathWindow() { builders.clear(); }

// --- commands ---------------------------------------------------------------------------------------

void MwPathWindow::setMode(int newMode) {
  Reset(true);
  mode = newMode;
}

void MwPathWindow::CmNoAction() { setMode(kNoAction); }
void MwPathWindow::CmNormalSite() { setMode(kAddNormalSite); }
void MwPathWindow::CmPlaneReflectorSite() { setMode(kAddPlaneReflectorSite); }
void MwPathWindow::CmBackToBackSite() { setMode(kAddBackToBackSite); }
void MwPathWindow::CmConnect() { setMode(kConnectFirst); }
void MwPathWindow::CmMove() { setMode(kMovePick); }

MwCommandState MwPathWindow::CeConnect() const {
  return {project && project->GetItemsInMwoList() > 1, false};
}
MwCommandState MwPathWindow::CeMove() const { return {project && project->GetItemsInMwoList() > 0, false}; }
MwCommandState MwPathWindow::CeSelection() const { return {project && project->selectedMwo, false}; }
MwCommandState MwPathWindow::CePaste() const { return {MwObjectClipboard::HasObject(), false}; }
MwCommandState MwPathWindow::CeUndo() const { return {project && project->GetUndoStatus(), false}; }
MwCommandState MwPathWindow::CeRedo() const { return {project && project->GetRedoStatus(), false}; }

void MwPathWindow::CmDelete() {
  MwMwo* object = project ? project->selectedMwo : nullptr;
  if (!object) return;
  if (!AskOkCancel("Are you sure to delete object \"" + object->name() + "\"", "Message")) return;
  CmCopy();
  project->Delete(object);
  Reset(false);
  emit selectionChanged();
  NotifyUpdate();
}

void MwPathWindow::CmCopy() {
  const MwMwo* object = project ? project->selectedMwo : nullptr;
  if (!object) return;
  try {
    MwObjectClipboard::Copy(*object);
  } catch (const XMsg& error) {
    ShowMessage(error.why(), kSendivoMessage);
  }
}

void MwPathWindow::CmPaste() {
  Reset(true);
  pastedObject.reset();
  if (!MwObjectClipboard::HasObject()) return;
  try {
    pastedObject = MwObjectClipboard::Paste();
  } catch (const XMsg& error) {
    ShowMessage(error.why(), kSendivoMessage);
    return;
  }
  const MwMwo* object = pastedObject.get();
  if (const auto* site = dynamic_cast<const MwSite*>(object)) {
    const MwGfxPoint at = TransformPoint(viewport()->mapFromGlobal(QCursor::pos()));
    addSymbolBuilder(*site, at);
    mode = kPasteSite;
  } else if (dynamic_cast<const MwNormalPath*>(object) || dynamic_cast<const MwBackToBackPath*>(object) ||
             dynamic_cast<const MwPlaneReflectorPath*>(object)) {
    mode = kPastePathFirst;
  } else {
    pastedObject.reset();
  }
}

void MwPathWindow::CmUndo() {
  if (!project) return;
  project->Undo();
  Reset(true);
  emit selectionChanged();
  NotifyUpdate();
}

void MwPathWindow::CmRedo() {
  if (!project) return;
  project->Redo();
  Reset(true);
  emit selectionChanged();
  NotifyUpdate();
}

void MwPathWindow::Reset(bool cancel) {
  if (cancel) {
    mode = kNoAction;
  } else if (mode == kMovePlace) {
    mode = kMovePick;
  } else if (mode == kConnectSecond) {
    mode = kConnectFirst;
  }
  startObject = movedObject = pasteStart = nullptr;
  for (const auto& builder : builders) builder->Cancel();
  builders.clear();
  shapes.clear();
  cursorId = -1;
  viewport()->setCursor(Qt::ArrowCursor);
  VnInvalid();
}

// --- mouse --------------------------------------------------------------------------------------------

void MwPathWindow::Select(MwMwo* object) {
  project->selectedMwo = object;
  VnInvalid();
  emit selectionChanged();
}

void MwPathWindow::EvLButtonDown(MwGfxPoint point) {
  if (!layoutReady || !project || !IsWithinWorkArea(point)) return;
  switch (mode) {
    case kNoAction:
      Select(GetMwoAtPoint(point));
      break;
    case kAddNormalSite:
      AddSite(std::make_unique<MwNormalSite>(), point);
      break;
    case kAddPlaneReflectorSite:
      AddSite(std::make_unique<MwPlaneReflectorSite>(), point);
      break;
    case kAddBackToBackSite:
      AddSite(std::make_unique<MwBackToBackSite>(), point);
      break;
    case kMovePick:
      StartMoving(point);
      break;
    case kMovePlace:
      EndMoving(point);
      break;
    case kConnectFirst:
      StartConnecting(point);
      break;
    case kConnectSecond:
      EndConnecting(point);
      break;
    case kPasteSite:
      DoPaste(point);
      break;
    case kPastePathFirst:
      StartPastePath(point);
      break;
    case kPastePathSecond:
      EndPastePath(point);
      break;
    case kPasteRepeaterPath:
      EndPasteRepeaterPath(point);
      break;
    default:
      break;
  }
}

void MwPathWindow::EvRButtonDown(MwGfxPoint point, QPoint) {
  if (!layoutReady || !project || mode == kNoAction) return;
  Reset(true);
  Select(GetMwoAtPoint(point));
}

void MwPathWindow::EvMouseMove(MwGfxPoint point) {
  MwNetworkLayoutWindow::EvMouseMove(point);
  updateCursor(point);
  Drag(point);
}

void MwPathWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && mode != kNoAction) {
    Reset(true);
    return;
  }
  MwNetworkLayoutWindow::keyPressEvent(event);
}

void MwPathWindow::Drag(MwGfxPoint point) {
  for (const auto& builder : builders) builder->drag(point);
}

void MwPathWindow::updateCursor(MwGfxPoint point) {
  const MwMwo* object = GetMwoAtPoint(point);
  const bool overSite = dynamic_cast<const MwSite*>(object) != nullptr;
  int id = -1;  // the arrow
  switch (mode) {
    case kNoAction:
      id = object ? -2 : -1;  // the up arrow over an object
      break;
    case kAddNormalSite:
      id = MwCursors::kAddNormal;
      break;
    case kAddPlaneReflectorSite:
      id = MwCursors::kAddPlaneReflector;
      break;
    case kAddBackToBackSite:
      id = MwCursors::kAddBackToBack;
      break;
    case kMovePick:
    case kMovePlace:
      id = overSite && mode == kMovePick ? MwCursors::kMoveOverSite : MwCursors::kMove;
      break;
    case kConnectFirst:
    case kConnectSecond:
      id = overSite ? MwCursors::kConnectOverSite : MwCursors::kConnect;
      break;
    case kPasteSite:
      id = dynamic_cast<const MwBackToBackSite*>(pastedObject.get())       ? MwCursors::kPasteBackToBack
           : dynamic_cast<const MwPlaneReflectorSite*>(pastedObject.get()) ? MwCursors::kPastePlaneReflector
                                                                           : MwCursors::kPasteNormal;
      break;
    default:
      id = overSite ? MwCursors::kPastePathOverSite : MwCursors::kPastePath;
      break;
  }
  if (id == cursorId) return;
  cursorId = id;
  viewport()->setCursor(id == -2 ? QCursor(Qt::UpArrowCursor) : MwCursors::Cursor(id));
}

// --- builders ---------------------------------------------------------------------------------------

template <class Builder>
Builder& MwPathWindow::addBuilder(MwGfxPoint anchor) {
  auto builder = std::make_unique<Builder>(*this, SymbolScale());
  Builder& made = *builder;
  builders.push_back(std::move(builder));
  made.setAnchor(anchor);
  return made;
}

void MwPathWindow::addSymbolBuilder(const MwSite& site, MwGfxPoint at) {
  if (dynamic_cast<const MwBackToBackSite*>(&site))
    addBuilder<MwSquareBuilder>(at);
  else if (dynamic_cast<const MwPlaneReflectorSite*>(&site))
    addBuilder<MwTriangleBuilder>(at);
  else
    addBuilder<MwCircleBuilder>(at);
}

// --- adding and connecting ----------------------------------------------------------------------------

void MwPathWindow::AddSite(std::unique_ptr<MwSite> site, MwGfxPoint point) {
  site->position = GetPosition(point);
  site->altitude = 0.0;
  project->Add(site.release());
  NotifyUpdate();
}

void MwPathWindow::StartConnecting(MwGfxPoint point) {
  auto* site = dynamic_cast<MwSite*>(GetMwoAtPoint(point));
  if (!site) return;
  addBuilder<MwLineBuilder>(GetPoint(*site));
  mode = kConnectSecond;
  startObject = site;
}

void MwPathWindow::EndConnecting(MwGfxPoint point) {
  auto* from = dynamic_cast<MwSite*>(startObject);
  auto* to = dynamic_cast<MwSite*>(GetMwoAtPoint(point));
  bool changed = false;
  if (from && to && from != to) {
    const int before = project->GetItemsInMwoList();
    if (isNormal(from) && isNormal(to)) {
      auto* path = new MwNormalPath;
      path->siteAName = from->storedName();
      path->siteBName = to->storedName();
      project->Add(path);
    } else if (isNormal(from) != isNormal(to)) {
      MwSite& normal = isNormal(from) ? *from : *to;
      MwSite& repeater = isNormal(from) ? *to : *from;
      // A passive repeater serves one repeater path: the first connection makes it with one end
      // site, the second completes it. A complete path is never rewired.
      auto* existing = dynamic_cast<MwRepeaterPath*>(project->GetPath(repeater.storedName()));
      if (existing && existing->repeaterSiteName == repeater.storedName()) {
        if (existing->siteBName == MwMwo::kNoName && existing->siteAName != normal.storedName()) {
          existing->siteBName = normal.storedName();
          changed = true;
        }
      } else if (!existing) {
        MwRepeaterPath* path = dynamic_cast<MwBackToBackSite*>(&repeater)
                                   ? static_cast<MwRepeaterPath*>(new MwBackToBackPath)
                                   : static_cast<MwRepeaterPath*>(new MwPlaneReflectorPath);
        path->siteAName = normal.storedName();
        path->repeaterSiteName = repeater.storedName();
        project->Add(path);
      }
    }
    changed = changed || project->GetItemsInMwoList() != before;
  }
  Reset(false);
  if (changed) NotifyUpdate();
}

// --- moving -------------------------------------------------------------------------------------------

void MwPathWindow::StartMoving(MwGfxPoint point) {
  auto* site = dynamic_cast<MwSite*>(GetMwoAtPoint(point));
  if (!site) return;
  const MwNameIndex index(*project);
  const std::string& name = site->storedName();
  const MwGfxPoint at = GetPoint(*site);
  // The page point of a set end; ends named "No name" are unset.
  const auto end = [&](const std::string& endName, MwGfxPoint& p) {
    const MwSite* other = endName == MwMwo::kNoName ? nullptr : index.GetSite(endName);
    if (other) p = GetPoint(*other);
    return other != nullptr;
  };
  const auto rubberFrom = [&](MwGfxPoint anchor) { addBuilder<MwLineBuilder>(anchor).drag(at); };
  for (unsigned i = 0; MwPath* path = project->GetPath(i); ++i) {
    MwGfxPoint a, b;
    if (auto* repeater = dynamic_cast<MwRepeaterPath*>(path)) {
      if (repeater->repeaterSiteName == name) {
        const bool hasA = end(path->siteAName, a);
        const bool hasB = end(path->siteBName, b);
        if (hasA && hasB) {
          auto builder = std::make_unique<MwRepeaterLineBuilder>(*this, SymbolScale());
          builder->setAnchors(at, a, b);
          builders.push_back(std::move(builder));
        } else if (hasA || hasB) {
          rubberFrom(hasA ? a : b);
        }
      } else if ((path->siteAName == name || path->siteBName == name) && end(repeater->repeaterSiteName, a)) {
        rubberFrom(a);
      }
    } else if (path->siteAName == name && end(path->siteBName, b)) {
      rubberFrom(b);
    } else if (path->siteBName == name && end(path->siteAName, a)) {
      rubberFrom(a);
    }
  }
  addSymbolBuilder(*site, at);
  mode = kMovePlace;
  movedObject = site;
}

void MwPathWindow::EndMoving(MwGfxPoint point) {
  auto* site = dynamic_cast<MwSite*>(movedObject);
  if (!site) return;
  project->Move(site);
  site->position = GetPosition(point);
  Reset(false);
  NotifyUpdate();
}

// --- pasting ------------------------------------------------------------------------------------------

void MwPathWindow::DoPaste(MwGfxPoint point) {
  const auto* pasted = dynamic_cast<const MwSite*>(pastedObject.get());
  std::unique_ptr<MwSite> copy = pasted ? cloneOf(*pasted) : nullptr;
  if (!copy) return Reset(true);
  // "Oslo_1", "Oslo_2", ...: the next number that no site of the project has taken yet.
  std::string name;
  do {
    name = MwFormat("%s_%d", pasted->storedName(), ++pasteCounter);
  } while (project->GetSite(name));
  copy->name(name);
  copy->position = GetPosition(point);
  project->Add(copy.release());
  NotifyUpdate();
  Reset(true);
}

void MwPathWindow::StartPastePath(MwGfxPoint point) {
  auto* site = dynamic_cast<MwSite*>(GetMwoAtPoint(point));
  if (!site) return;
  addBuilder<MwLineBuilder>(GetPoint(*site));
  mode = kPastePathSecond;
  pasteStart = site;
}

void MwPathWindow::EndPastePath(MwGfxPoint point) {
  auto* a = dynamic_cast<MwSite*>(pasteStart);
  auto* b = dynamic_cast<MwSite*>(GetMwoAtPoint(point));
  if (const auto* normalPath = dynamic_cast<const MwNormalPath*>(pastedObject.get())) {
    if (isNormal(a) && isNormal(b) && a != b) {
      std::unique_ptr<MwNormalPath> copy = cloneOf(*normalPath);
      copy->Initialize();
      copy->siteAName = a->storedName();
      copy->siteBName = b->storedName();
      project->Add(copy.release());
      NotifyUpdate();
    } else if (a != b) {
      ShowMessage("Normal path can not be copied as a passive repeater path", kSendivoMessage);
    }
    return Reset(true);
  }
  auto* repeaterPath = dynamic_cast<MwRepeaterPath*>(pastedObject.get());
  if (!repeaterPath || !a) return Reset(true);
  // From a normal site the second click takes the repeater, from the repeater a normal site.
  const bool fromNormal = isNormal(a);
  if (fromNormal ? !isRepeater(b) : !isNormal(b)) {
    ShowMessage("You are copying a passive repeater path, click a passive repeater site", kSendivoMessage);
    return Reset(true);
  }
  MwSite& normal = fromNormal ? *a : *b;
  MwSite& repeater = fromNormal ? *b : *a;
  if (!matches(*repeaterPath, repeater)) {
    ShowMessage("Mismatch between type of repeater path and repeater site", kSendivoMessage);
    return Reset(true);
  }
  RemoveAddBuilderGfx(normal, repeater);
}

void MwPathWindow::RemoveAddBuilderGfx(MwSite& normal, MwSite& repeater) {
  auto& path = dynamic_cast<MwRepeaterPath&>(*pastedObject);
  path.siteAName = normal.storedName();
  path.repeaterSiteName = repeater.storedName();
  Reset(false);
  auto leg = std::make_unique<MwLine>(GetPoint(normal), GetPoint(repeater));
  leg->size = int(MwGfx::kSize * SymbolScale());
  leg->calculate();
  shapes.push_back(std::move(leg));
  addBuilder<MwLineBuilder>(GetPoint(repeater));
  mode = kPasteRepeaterPath;
}

void MwPathWindow::EndPasteRepeaterPath(MwGfxPoint point) {
  const auto* path = dynamic_cast<const MwRepeaterPath*>(pastedObject.get());
  auto* site = GetMwoAtPoint(point);
  if (path && isNormal(site) && site->storedName() != path->siteAName) {
    std::unique_ptr<MwRepeaterPath> copy = cloneOf(*path);
    copy->Initialize();
    copy->siteBName = site->storedName();
    project->Add(copy.release());
    NotifyUpdate();
  } else if (!isNormal(site)) {
    ShowMessage("You are copying a passive repeater path, you clicked wrong type of site", kSendivoMessage);
  }
  Reset(true);
}

// --- the concrete window --------------------------------------------------------------------------------

void MwMapNetworkLayoutWindow::Paint(MwWindowDC& dc) {
  if (!project) return;
  DrawSheet(dc);
  DrawPaths(dc);
  DrawSites(dc);
  DrawGfx(dc);
}
