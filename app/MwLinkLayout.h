#pragma once
// The link layout view: the link layout window, one link per page, built by clicking paths. The
// view routes New link and Delete this link to the window, sends its update notifications to every
// view of the document and puts its questions through the application's prompts. It draws only
// while the project has paths.
#include <span>

#include "app/MwView.h"
#include "gfx/windows/MwLinkWindow.h"

class MwPreferences;
class MwPrompts;

class MwLinkLayout : public MwMapLinkLayoutWindow, public MwView {
  Q_OBJECT

 public:
  // Starts on page 1.
  MwLinkLayout(MwDocument& document, const MwPreferences& preferences, MwPrompts& prompts);

  int WindowId() const override { return kLinkLayout; }
  const char* Title() const override { return "Link Layout"; }
  int AcceleratorTable() const override { return 8401; }
  int Menu() const override { return 8200; }
  QWidget* Widget() override { return this; }
  MwGfxWindow* GfxWindow() override { return this; }
  void VnUpdate() override { MwGfxWindow::VnUpdate(); }
  void VnInvalid() override { MwGfxWindow::VnInvalid(); }
  // Link data, Performance, Calculate link and Calculate project while the project has links.
  std::span<const int> ContextMenu() const override;
  MwCommandState CommandState(int id) const override;
  void Command(int id) override;

 signals:
  void contextMenuRequested(const QPoint& global);

 protected:
  void Paint(MwWindowDC& dc) override;
  void EvRButtonDown(MwGfxPoint point, QPoint global) override;
};
