#pragma once
// The network layout view: the document's default view, which exists as long as the document
// does. It is the network layout window with its editing; the view routes the editing commands
// to it, sends the window's update notifications to every view of the document, puts its
// questions through the application's prompts and opens the context menu of the selection.
#include <span>

#include "app/MwView.h"
#include "gfx/windows/MwPathWindow.h"

class MwPreferences;
class MwPrompts;

// A layout window of the document: its update notifications go to every view of the document,
// its questions and messages through the application's prompts.
void BindLayoutWindow(MwNetworkLayoutWindow& window, MwDocument& document, MwPrompts& prompts);

class MwNetwork : public MwMapNetworkLayoutWindow, public MwView {
  Q_OBJECT

 public:
  MwNetwork(MwDocument& document, const MwPreferences& preferences, MwPrompts& prompts);

  int WindowId() const override { return kNetwork; }
  const char* Title() const override { return "Network Layout"; }
  int AcceleratorTable() const override { return 8400; }
  int Menu() const override { return 8203; }
  QWidget* Widget() override { return this; }
  MwGfxWindow* GfxWindow() override { return this; }
  void VnUpdate() override { MwGfxWindow::VnUpdate(); }
  void VnInvalid() override { MwGfxWindow::VnInvalid(); }
  // The menu of the selection: the project's, a path's or a site's; none for a repeater path
  // that is not complete.
  std::span<const int> ContextMenu() const override;
  MwCommandState CommandState(int id) const override;
  void Command(int id) override;

 signals:
  // The right button was pressed: the view's context menu at that point of the screen.
  void contextMenuRequested(const QPoint& global);
  // A double click asks for a sheet: the system sheet of a path, the site sheet of a site, the
  // project sheet elsewhere.
  void sheetRequested(int command);

 protected:
  void EvRButtonDown(MwGfxPoint point, QPoint global) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};
