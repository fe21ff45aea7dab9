#pragma once
// The link layout: the network layout with the paths of one link drawn over it as thick lines,
// one link per page (page n shows the project's link n - 1). A link is built by clicking paths:
// a path that may join the chain is added, a member at an end of the chain is taken off. A link
// whose last member goes is dropped, and the page moves on to a new empty link.
#include "gfx/windows/MwNetworkLayoutWindow.h"

class MwLink;

class MwLinkWindow : public MwNetworkLayoutWindow {
  Q_OBJECT

 public:
  explicit MwLinkWindow(MwProject* project, QWidget* parent = nullptr);

  int GetMaxPage() const override;
  // The link of the current page, or null.
  MwLink* Link() const;

  // New link (3117): an empty link, shown on the last page.
  void CmNewLink();
  // Delete this link (3116), after the question.
  void CmDeleteLink();
  MwCommandState CeNewLink() const;
  MwCommandState CeDeleteLink() const { return {Link() != nullptr, false}; }

 signals:
  // The project's links changed without an update notification (a new empty link).
  void linksChanged();

 protected:
  void Paint(MwWindowDC& dc) override;
  void DrawLink(MwWindowDC& dc);
  int HeaderPage() const override { return GetCurrentPage(); }
  // No site or path is drawn selected on a link's page.
  const MwMwo* DrawnSelection() const override { return nullptr; }

  void EvLButtonDown(MwGfxPoint point) override;
  void EvMouseMove(MwGfxPoint point) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The path at a point that the page's link accepts as a neighbour, or null.
  MwPath* neighbourAt(MwGfxPoint point);
};

// The concrete link layout window.
class MwMapLinkLayoutWindow : public MwLinkWindow {
  Q_OBJECT

 public:
  using MwLinkWindow::MwLinkWindow;
};
