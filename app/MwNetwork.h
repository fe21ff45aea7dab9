#pragma once
// The network layout view: the document's default view, which exists as long as the document
// does. Until the network layout window with its editing takes its place, it draws the sites and
// paths on one landscape sheet, placed by their positions, and a click selects the site or path
// under the mouse (the project's selected object, which Calculate path acts on).
#include "app/MwView.h"
#include "gfx/windows/MwGfxWindow.h"

class MwMwo;
class MwPreferences;

class MwNetwork : public MwGfxWindow, public MwView {
  Q_OBJECT

 public:
  MwNetwork(MwDocument& document, const MwPreferences& preferences);

  int WindowId() const override { return kNetwork; }
  const char* Title() const override { return "Network Layout"; }
  int AcceleratorTable() const override { return 8400; }
  int Menu() const override { return 8203; }
  QWidget* Widget() override { return this; }
  MwGfxWindow* GfxWindow() override { return this; }
  int GetMaxPage() const override { return 1; }
  void VnUpdate() override { MwGfxWindow::VnUpdate(); }
  void VnInvalid() override { MwGfxWindow::VnInvalid(); }

  // The site or path at a point of the sheet (sites first), or null.
  MwMwo* GetMwoAtPoint(MwGfxPoint point);

 signals:
  void selectionChanged();

 protected:
  void Paint(MwWindowDC& dc) override;
  void EvLButtonDown(MwGfxPoint point) override;

 private:
  class Layout;
};
