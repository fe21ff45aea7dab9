#pragma once
// The path profile view: the profile window of gfx/windows, one leg per page, paged with PageUp
// and PageDown. It opens at the first leg of the selected path and toggles the height lines,
// reflection points and reflection areas from its View menu.
#include "app/MwView.h"
#include "gfx/windows/MwAnalysisWindow.h"

class MwPath;
class MwPreferences;

class MwProfileAnalys : public MwAnalysisWindow, public MwView {
  Q_OBJECT

 public:
  // Starts on the first leg of the selected path, else on page 1.
  MwProfileAnalys(MwDocument& document, const MwPreferences& preferences);

  int WindowId() const override { return kProfileAnalysis; }
  const char* Title() const override { return "Path Profile"; }
  int AcceleratorTable() const override { return 8404; }
  int Menu() const override { return 8205; }
  QWidget* Widget() override { return this; }
  MwGfxWindow* GfxWindow() override { return this; }
  void VnUpdate() override { MwAnalysisWindow::VnUpdate(); }
  void VnInvalid() override { MwAnalysisWindow::VnInvalid(); }
  // The path of the leg shown, laid out or not; null without paths.
  MwPath* ShownPath() const;
  // Its leg: 0 a path without repeater, 1 leg A, 2 leg B of a repeater path.
  int ShownLeg() const;
  // The three display switches, checked while on.
  MwCommandState CommandState(int id) const override;
  void Command(int id) override;
  // Antenna heights, Profile, Calculate path and Calculate project; shown by the right button
  // inside the drawing of a valid profile only (Alt+F10 does not open it).
  std::span<const int> ContextMenu() const override;

 signals:
  void contextMenuRequested(const QPoint& global);

 protected:
  void EvRButtonDown(MwGfxPoint point, QPoint global) override;
};
