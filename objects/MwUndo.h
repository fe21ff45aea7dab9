#pragma once
// One step of the undo history. All records of one user action share a group number. While its
// object is out of the project, the record whose `detached` flag is set owns it.
#include "objects/MwMwo.h"
#include "objects/MwPosition.h"

class MwUndo {
 public:
  static constexpr int kRemoved = 1;
  static constexpr int kAdded = 2;
  static constexpr int kMoved = 3;

  MwUndo(unsigned group, MwMwo* mwo, int action, MwPosition position, bool detached)
      : group(group), mwo(mwo), action(action), position(position), detached(detached) {}
  MwUndo(const MwUndo&) = delete;
  MwUndo& operator=(const MwUndo&) = delete;
  ~MwUndo() {
    if (detached) delete mwo;
  }

  unsigned group;
  MwMwo* mwo;
  int action;           // kRemoved, kAdded or kMoved
  MwPosition position;  // kMoved: the position to swap with the site's
  bool detached;
};
