#pragma once
// The degree, minute (and second) edits of a position with its hemisphere radios, as the project's
// layout centre and the sites show them. The edits hold the position's degree/minute/second
// magnitudes; the radios say west or east, north or south.
#include <QObject>
#include <cstdint>
#include <vector>

class DlgPage;
class MwPosition;
class QGridLayout;
class QWidget;

class DlgPositionControls : public QObject {
  Q_OBJECT

 public:
  // Control numbers; a seconds number of 0 leaves out the seconds edits.
  struct Numbers {
    int lonDeg, lonMin, lonSec, west, east;
    int latDeg, latMin, latSec, north, south;
  };
  static constexpr int kLongitudeLabel = 6188;
  static constexpr int kLatitudeLabel = 6189;

  // Two rows of the grid from `row` on: "&Longitude" and "La&titude".
  DlgPositionControls(DlgPage* page, QWidget* parent, QGridLayout* grid, int row, MwPosition* position,
                      const Numbers& numbers);

  // Before a set transfer: the magnitudes from the decimal values, the radios from their signs
  // (east and north for 0 and above).
  void Show();
  // After a get transfer: the decimal values from the magnitudes (the seconds that no edit shows
  // take part unchanged), then west and south make them negative and east and north positive.
  void Store();
  // Every edit, radio and label.
  const std::vector<QWidget*>& Controls() const { return controls; }
  void Enable(bool enabled);

 private:
  MwPosition* position;
  std::int32_t west = 0, east = 0, north = 0, south = 0;
  std::vector<QWidget*> controls;
};
