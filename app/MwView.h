#pragma once
// A view of the document: one child window of the frame, found again by its window id. The
// document sends its notifications to every view (100: the project changed, 101: redraw); the
// frame merges the view's menu and accelerator table while it is active.
#include <QString>
#include <span>

#include "gfx/windows/MwGfxWindow.h"

class MwDocument;
class QWidget;

class MwView {
 public:
  // Window ids.
  static constexpr int kErrorList = 8000;
  static constexpr int kLinkPerformance = 8001;
  static constexpr int kPathPerformance = 8002;
  static constexpr int kLinkLayout = 8003;
  static constexpr int kNetwork = 8004;
  static constexpr int kProfileAnalysis = 8006;
  static constexpr int kProfileReports = 8007;

  explicit MwView(MwDocument& document);
  virtual ~MwView();
  MwView(const MwView&) = delete;
  MwView& operator=(const MwView&) = delete;

  virtual int WindowId() const = 0;
  virtual const char* Title() const = 0;
  virtual int AcceleratorTable() const = 0;  // 0: none
  virtual int Menu() const = 0;
  virtual QWidget* Widget() = 0;
  // The drawing base of a graphic view; null for the Messages view.
  virtual MwGfxWindow* GfxWindow() { return nullptr; }

  virtual void VnUpdate() = 0;
  virtual void VnInvalid() = 0;
  // The commands of the view's context menu (0: a separator); empty for none.
  virtual std::span<const int> ContextMenu() const { return {}; }
  // The state of a command that the view decides; disabled for the others.
  virtual MwCommandState CommandState(int /*id*/) const { return {false, false}; }
  // Runs a command of CommandState.
  virtual void Command(int /*id*/) {}

  MwDocument& Document() const { return document; }
  // The caption of the view's child frame: "Network Layout - [NET.MW]".
  virtual QString Caption() const;

 private:
  MwDocument& document;
};
