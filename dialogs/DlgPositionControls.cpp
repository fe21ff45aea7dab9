/*
 * Lays out a position's longitude and latitude rows: degree, minute and optional second edits
 * bound to the MwPosition's magnitudes, and a pair of hemisphere radios bound to this object's own
 * four flags. The decimal values and the flags are tied together only through Show, which must run
 * before the controls load their values, and Store, which must run after the controls have written
 * theirs back. Enable switches every created widget, labels included, at once.
 */
#include "dialogs/DlgPositionControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <tuple>

#include "controls/MwButtons.h"
#include "controls/MwEdit.h"
#include "dialogs/DlgPage.h"
#include "objects/MwPosition.h"

namespace {

// The sign of a value as its hemisphere radios say: positive or negative, flipped only when wrong.
double withSign(double value, bool positive, bool negative) {
  // For example, positive with -12.5 gives 12.5 and negative with 12.5 gives -12.5; zero, a value
  // already of the right sign, or neither flag set leaves the value as it is.
  if (positive && value < 0) return -value;
  if (negative && value > 0) return -value;
  return value;
}

}  // namespace

DlgPositionControls::DlgPositionControls(DlgPage* page, QWidget* parent, QGridLayout* grid, int row,
                                         MwPosition* position, const Numbers& n)
    : QObject(page), position(position) {
  const MwModule* module = page->Module();
  // One table row per line of controls, so longitude and latitude share the loop below.
  struct Row {
    const char* label;
    int labelNumber, deg, min, sec;
    std::uint32_t *degField, *minField;
    double* secField;
    int first, second;
    const char *firstText, *secondText;
    std::int32_t *firstFlag, *secondFlag;
  };
  const Row rows[] = {
      {"&Longitude", kLongitudeLabel, n.lonDeg, n.lonMin, n.lonSec, &position->lonDeg, &position->lonMin,
       &position->lonSec, n.west, n.east, "west", "east", &west, &east},
      {"La&titude", kLatitudeLabel, n.latDeg, n.latMin, n.latSec, &position->latDeg, &position->latMin,
       &position->latSec, n.north, n.south, "north", "south", &north, &south},
  };
  for (int i = 0; i < 2; ++i) {
    const Row& r = rows[i];
    auto* degrees = new MwUnsignedIntEdit(parent, r.deg, r.degField, "%d \u00b0", module);
    auto* minutes = new MwUnsignedIntEdit(parent, r.min, r.minField, "%d '", module);
    auto* label = new QLabel(r.label, parent);
    label->setObjectName(QString::number(r.labelNumber));
    label->setBuddy(degrees);
    grid->addWidget(label, row + i, 0);
    grid->addWidget(degrees, row + i, 1);
    grid->addWidget(minutes, row + i, 2);
    controls.insert(controls.end(), {label, degrees, minutes});
    int column = 3;
    // Without a seconds edit the hemisphere radios move from column 4 to column 3.
    if (r.sec) {
      auto* seconds = new MwDoubleEdit(parent, r.sec, r.secField, "%.2f \"", module);
      grid->addWidget(seconds, row + i, column++);
      controls.push_back(seconds);
    }
    // Each pair of radios in a widget of its own, so that it is a radio group of its own.
    auto* hemisphere = new QWidget(parent);
    auto* layout = new QHBoxLayout(hemisphere);
    layout->setContentsMargins(0, 0, 0, 0);
    for (auto [number, text, flag] :
         {std::tuple{r.first, r.firstText, r.firstFlag}, std::tuple{r.second, r.secondText, r.secondFlag}}) {
      auto* radio = new MwRadioButton(hemisphere, number, flag, module);
      radio->setText(text);
      layout->addWidget(radio);
      controls.push_back(radio);
    }
    grid->addWidget(hemisphere, row + i, column);
  }
}

void DlgPositionControls::Show() {
  position->Decimal2GMS();
  // Zero counts as east or north; exactly one flag of each pair ends up set.
  east = position->longitude >= 0;
  west = !east;
  north = position->latitude >= 0;
  south = !north;
}

void DlgPositionControls::Store() {
  position->GMS2Decimal();
  // Whatever sign GMS2Decimal leaves, the flags decide it; for example a latitude of 45.5 with
  // south set is stored as -45.5.
  position->longitude = withSign(position->longitude, east != 0, west != 0);
  position->latitude = withSign(position->latitude, north != 0, south != 0);
}

void DlgPositionControls::Enable(bool enabled) {
  for (QWidget* control : controls) control->setEnabled(enabled);
}
