/*
 * Builds the editing-mode cursors at run time. Cursor maps a mode number through lookOf to a Look,
 * which is a sign plus a filled flag, and draw paints that look into a 32 by 32 transparent
 * pixmap. The pixmap holds a cross hair whose crossing becomes the hot spot. A number lookOf does
 * not know never reaches draw and gets Qt's arrow instead.
 */
#include "gfx/windows/MwCursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace MwCursors {

namespace {

enum class Sign { Circle, Square, Triangle, Line, Arrows };

struct Look {
  Sign sign;
  bool filled;
};

// Numbers come in pairs that share a sign, and the paste or over-site member of each pair gets the
// filled look. For any other number it returns false and leaves look as it was.
bool lookOf(int id, Look& look) {
  switch (id) {
    case kAddNormal:
    case kPasteNormal:
      look = {Sign::Circle, id == kPasteNormal};
      return true;
    case kAddBackToBack:
    case kPasteBackToBack:
      look = {Sign::Square, id == kPasteBackToBack};
      return true;
    case kAddPlaneReflector:
    case kPastePlaneReflector:
      look = {Sign::Triangle, id == kPastePlaneReflector};
      return true;
    case kConnect:
    case kConnectOverSite:
    case kPastePath:
    case kPastePathOverSite:
      look = {Sign::Line, id == kConnectOverSite || id == kPastePathOverSite};
      return true;
    case kMove:
    case kMoveOverSite:
      look = {Sign::Arrows, id == kMoveOverSite};
      return true;
    default:
      return false;
  }
}

QCursor draw(const Look& look) {
  QPixmap image(32, 32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The cross hair, white under black so that it shows on the map and on the grid.
  for (const auto& [colour, width] : {std::pair{Qt::white, 3}, std::pair{Qt::black, 1}}) {
    painter.setPen(QPen(colour, width));
    painter.drawLine(8, 0, 8, 16);
    painter.drawLine(0, 8, 16, 8);
  }
  painter.setPen(QPen(Qt::black, 1.5));
  painter.setBrush(look.filled ? QBrush(Qt::black) : QBrush(Qt::white));
  // The sign sits in the lower right, from 17 to 29, clear of the cross hair, which spans 0 to 16
  // on both axes.
  const QRectF box(17, 17, 12, 12);
  switch (look.sign) {
    case Sign::Circle:
      painter.drawEllipse(box);
      break;
    case Sign::Square:
      painter.drawRect(box);
      break;
    case Sign::Triangle:
      painter.drawPolygon(QPolygonF{{23, 17}, {17, 29}, {29, 29}});
      break;
    case Sign::Line:
      painter.drawLine(QPointF(12, 12), QPointF(28, 28));
      painter.drawEllipse(QRectF(24, 24, 7, 7));
      break;
    case Sign::Arrows: {
      QPainterPath arrows;
      arrows.moveTo(23, 15);
      arrows.lineTo(23, 31);
      arrows.moveTo(15, 23);
      arrows.lineTo(31, 23);
      painter.drawPath(arrows);
      painter.drawEllipse(QRectF(20.5, 20.5, 5, 5));
      break;
    }
  }
  painter.end();
  // The hot spot at (8, 8) is the crossing of the two hair lines, so a click lands where the hair
  // points.
  return QCursor(image, 8, 8);
}

}  // namespace

QCursor Cursor(int id) {
  Look look{};
  if (!lookOf(id, look)) return QCursor(Qt::ArrowCursor);
  return draw(look);
}

}  // namespace MwCursors
