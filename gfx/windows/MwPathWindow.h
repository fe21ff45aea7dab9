#pragma once
// Building the network on the map: adding the three kinds of site, connecting sites into paths
// (a repeater path takes two connections, one from each end site to the repeater), moving sites
// with rubber lines from every connected site, deleting and cutting with a question, copying and
// pasting sites, paths and repeater paths through the object clipboard, undo and redo. Every
// change goes through MwProject, which records it for undo, and ends with the update
// notification.
//
// An action runs in a mode (below) until Reset ends it: Reset(true) returns to selecting,
// Reset(false) keeps moving and connecting for the next pick. Escape, a right click and every
// command cancel what is in progress, so no half-made path is ever left in the project.
#include <memory>
#include <vector>

#include "gfx/windows/MwNetworkLayoutWindow.h"
#include "gfx/windows/MwObjectBuilder.h"

class MwMwo;
class MwSite;

class MwPathWindow : public MwNetworkLayoutWindow {
  Q_OBJECT

 public:
  enum Mode {
    kNoAction = 0,
    kAddNormalSite = 1,
    kAddPlaneReflectorSite = 2,
    kAddBackToBackSite = 3,
    kMovePick = 7,
    kMovePlace = 8,
    kConnectFirst = 9,
    kConnectSecond = 10,
    kPasteSite = 12,
    kPastePathFirst = 13,
    kPastePathSecond = 14,
    kPasteRepeaterPath = 15,
  };

  explicit MwPathWindow(MwProject* project, QWidget* parent = nullptr);
  ~MwPathWindow() override;

  int GetMode() const { return mode; }

  void CmNoAction();
  void CmNormalSite();
  void CmPlaneReflectorSite();
  void CmBackToBackSite();
  void CmConnect();
  void CmMove();
  // Delete and Cut are one command: after the question the object goes to the clipboard, so
  // that Paste brings it back.
  void CmDelete();
  void CmCut() { CmDelete(); }
  void CmCopy();
  void CmPaste();
  void CmUndo();
  void CmRedo();
  MwCommandState CeConnect() const;
  MwCommandState CeMove() const;
  MwCommandState CeSelection() const;  // Delete, Cut, Copy
  MwCommandState CePaste() const;
  MwCommandState CeUndo() const;
  MwCommandState CeRedo() const;

  void Reset(bool cancel);
  MwObjectBuilder* GetBuilder(unsigned index) const {
    return index < builders.size() ? builders[index].get() : nullptr;
  }
  // The object of the last Paste, owned until the next Paste or the window's end.
  MwMwo* PastedObject() const { return pastedObject.get(); }

 signals:
  // The project's selected object changed.
  void selectionChanged();

 protected:
  void EvLButtonDown(MwGfxPoint point) override;
  void EvRButtonDown(MwGfxPoint point, QPoint global) override;
  void EvMouseMove(MwGfxPoint point) override;
  void keyPressEvent(QKeyEvent* event) override;

  void Select(MwMwo* object);

 private:
  void setMode(int newMode);
  void Drag(MwGfxPoint point);
  void AddSite(std::unique_ptr<MwSite> site, MwGfxPoint point);
  void StartConnecting(MwGfxPoint point);
  void EndConnecting(MwGfxPoint point);
  void StartMoving(MwGfxPoint point);
  void EndMoving(MwGfxPoint point);
  void DoPaste(MwGfxPoint point);
  void StartPastePath(MwGfxPoint point);
  void EndPastePath(MwGfxPoint point);
  void EndPasteRepeaterPath(MwGfxPoint point);
  void RemoveAddBuilderGfx(MwSite& normal, MwSite& repeater);
  // A builder of that kind anchored at a point, following the mouse.
  template <class Builder>
  Builder& addBuilder(MwGfxPoint anchor);
  // The builder of a site's own symbol.
  void addSymbolBuilder(const MwSite& site, MwGfxPoint at);
  void updateCursor(MwGfxPoint point);

  int mode = kNoAction;
  std::vector<std::unique_ptr<MwObjectBuilder>> builders;
  MwMwo* startObject = nullptr;
  MwMwo* movedObject = nullptr;
  MwMwo* pasteStart = nullptr;
  std::unique_ptr<MwMwo> pastedObject;
  int pasteCounter = 0;
  int cursorId = -1;
};

// The concrete network layout: the sheet, then the paths, the sites and the temporary shapes.
class MwMapNetworkLayoutWindow : public MwPathWindow {
  Q_OBJECT

 public:
  using MwPathWindow::MwPathWindow;

 protected:
  void Paint(MwWindowDC& dc) override;
};
