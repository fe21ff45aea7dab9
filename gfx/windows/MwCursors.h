#pragma once
// The cursors of the editing modes of the network layout, drawn here: a cross hair at the hot
// spot and beside it the sign of what a click does (a symbol of the site to add or paste, a
// rubber line to connect or to paste a path, arrows to move). The cursor shown over a site is
// the same sign filled.
#include <QCursor>

namespace MwCursors {

inline constexpr int kAddBackToBack = 3000;
inline constexpr int kAddPlaneReflector = 3001;
inline constexpr int kAddNormal = 3002;
inline constexpr int kPastePath = 3003;
inline constexpr int kPasteBackToBack = 3004;
inline constexpr int kPastePlaneReflector = 3005;
inline constexpr int kPasteNormal = 3006;
inline constexpr int kMove = 3007;
inline constexpr int kConnect = 3008;
inline constexpr int kConnectOverSite = 3010;
inline constexpr int kPastePathOverSite = 3011;
inline constexpr int kMoveOverSite = 3012;

// The cursor of that number; the arrow for an unknown one.
QCursor Cursor(int id);

}  // namespace MwCursors
