#include "formulas/FBandFrequency.h"

#include <array>

#include "formulas/FLog.h"

namespace {

struct Band {
  double lowest;   // GHz, inclusive
  double highest;  // GHz, inclusive
  double band;     // GHz
};

// Searched in this order: where two bands touch (1.9, 2.3 and 2.5 GHz) the lower band wins. The
// gaps between some bands (6.43 to 6.435, 7.1 to 7.12, 7.728 to 7.73, 8.148 to 8.15 and 10.69 to
// 10.7 GHz) belong to no band.
constexpr std::array<Band, 26> kBands = {{
    {0.14, 0.18, 0.16},   {0.23, 0.269, 0.25}, {0.27, 0.335, 0.3}, {0.34, 0.4, 0.38},    {0.406, 0.47, 0.43},
    {0.756, 0.96, 0.9},   {1.4, 1.6, 1.5},     {1.7, 1.9, 1.8},    {1.9, 2.3, 2.1},      {2.3, 2.5, 2.4},
    {2.5, 2.7, 2.6},      {3.7, 4.3, 4.0},     {4.4, 5.0, 4.8},    {5.9, 6.43, 6.2},     {6.435, 7.1, 6.7},
    {7.12, 7.728, 7.5},   {7.73, 8.148, 8.0},  {8.15, 8.55, 8.3},  {10.38, 10.69, 10.6}, {10.7, 11.7, 11.0},
    {12.75, 13.25, 13.0}, {14.4, 15.35, 15.0}, {17.7, 19.7, 18.7}, {21.2, 23.6, 22.4},   {25.2, 27.7, 26.2},
    {37.0, 39.5, 38.2},
}};

}  // namespace

FBandFrequency::FBandFrequency(const double& frequency, std::ostream* log)
    : FBandFrequency(frequency, frequency, log) {}

FBandFrequency::FBandFrequency(const double& frequency1, const double& frequency2, std::ostream* log)
    : FFormula(log), _frequency1(frequency1), _frequency2(frequency2) {}

const double& FBandFrequency::Calculate() {
  const FLog log(_log, 15);
  log.Title("Calculating Band Frequency", 26);
  log.Line("Frequency 1", _frequency1, "GHz");
  log.Line("Frequency 2", _frequency2, "GHz");
  log.Empty();

  const auto holds = [](const Band& band, double f) { return band.lowest <= f && f <= band.highest; };
  const Band* found = nullptr;
  for (const Band& band : kBands) {
    if (holds(band, _frequency1) && holds(band, _frequency2)) {
      found = &band;
      break;
    }
  }
  // Without a band the first frequency stands in, and the caller is warned after it was stored.
  _result = found ? found->band : _frequency1;

  log.Line("Band frequency", _result, "GHz");
  log.Empty();
  if (!found) throw FXWarning(this, 2512);
  return _result;
}
