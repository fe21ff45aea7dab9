#pragma once
// Rubber bands of the layout windows while the user adds a site or draws a path: the builder
// follows the mouse from an anchor and its window draws it over the sheet until the action ends
// or is cancelled. Points are page units (y upward).
#include "gfx/windows/MwWindowDC.h"

class MwGfxWindow;

class MwObjectBuilder {
 public:
  // size = 15 x scale. The window is not owned; the builder registers itself with it.
  MwObjectBuilder(MwGfxWindow& window, double scale);
  virtual ~MwObjectBuilder();
  MwObjectBuilder(const MwObjectBuilder&) = delete;
  MwObjectBuilder& operator=(const MwObjectBuilder&) = delete;

  // Starts the band at p.
  void setAnchor(MwGfxPoint p);
  // Moves the band's current point while active.
  void drag(MwGfxPoint p);
  // Ends the band and takes it off the sheet.
  void Cancel();

  bool IsActive() const { return active; }
  MwGfxPoint Anchor() const { return anchor; }
  MwGfxPoint Current() const { return current; }
  int Size() const { return size; }
  // Draws the band; the window calls it after its page.
  virtual void Draw(MwWindowDC& dc) = 0;

 protected:
  static constexpr MwPen kBandPen{{96, 96, 96}, 1};

  MwGfxWindow& window;
  MwGfxPoint anchor;
  MwGfxPoint current;
  bool active = false;
  int size;
};

// A path: anchor to current point.
class MwLineBuilder : public MwObjectBuilder {
 public:
  using MwObjectBuilder::MwObjectBuilder;
  void Draw(MwWindowDC& dc) override;
};

// A repeater path: anchor to the repeater at the current point to the second anchor.
class MwRepeaterLineBuilder : public MwObjectBuilder {
 public:
  using MwObjectBuilder::MwObjectBuilder;
  void setAnchors(MwGfxPoint current, MwGfxPoint anchorA, MwGfxPoint anchorB);
  void Draw(MwWindowDC& dc) override;

 private:
  MwGfxPoint secondAnchor;
};

// The symbol of a new site around the current point.
class MwCircleBuilder : public MwObjectBuilder {
 public:
  using MwObjectBuilder::MwObjectBuilder;
  void Draw(MwWindowDC& dc) override;
};

class MwSquareBuilder : public MwObjectBuilder {
 public:
  using MwObjectBuilder::MwObjectBuilder;
  void Draw(MwWindowDC& dc) override;
};

class MwTriangleBuilder : public MwObjectBuilder {
 public:
  using MwObjectBuilder::MwObjectBuilder;
  void Draw(MwWindowDC& dc) override;
};
