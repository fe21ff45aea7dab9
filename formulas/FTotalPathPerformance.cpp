#include "formulas/FTotalPathPerformance.h"

#include <algorithm>
#include <cmath>

#include "formulas/FLog.h"

namespace {

// The share of time between the two thresholds: never negative, even where the low-BER
// probability comes out below the high-BER one.
double between(double low, double high) { return std::max(low - high, 0.0); }

// Outages of the two branches of a protected path combine as (a^0.75 + b^0.75)^(4/3).
double protectedSum(double a, double b) { return std::pow(std::pow(a, 0.75) + std::pow(b, 0.75), 4.0 / 3); }

}  // namespace

FTotalPathPerformance::FTotalPathPerformance(const double flatHigh, const double flatLow,
                                             const double selectiveHigh, const double selectiveLow,
                                             const double rainHigh, const double rainLow,
                                             const bool unprotected, std::ostream* log)
    : FFormula(log),
      _flatHigh(flatHigh),
      _flatLow(flatLow),
      _selectiveHigh(selectiveHigh),
      _selectiveLow(selectiveLow),
      _rainHigh(rainHigh),
      _rainLow(rainLow),
      _unprotected(unprotected) {}

const double& FTotalPathPerformance::Calculate() {
  const FLog log(_log, 39);
  log.Title("Calculating Total Path Performance", 82);
  log.Line("Flat fading probability high BER", _flatHigh, "%");
  log.Line("Flat fading probability low BER", _flatLow, "%");
  log.Line("Selective fading probability high BER", _selectiveHigh, "%");
  log.Line("Selective fading probability low BER", _selectiveLow, "%");
  log.Line("RainFading probability high BER", _rainHigh, "%");
  log.Line("RainFading probability low BER", _rainLow, "%");
  log.Text(_unprotected ? "Unprotection mode" : "Protected mode");
  log.Empty();

  if (_flatHigh < 0) throw FXError(this, 2508);
  if (_flatLow < 0) throw FXError(this, 2509);
  if (_selectiveHigh < 0) throw FXError(this, 2526);
  if (_selectiveLow < 0) throw FXError(this, 2527);
  if (_rainHigh < 0) throw FXError(this, 2523);
  if (_rainLow < 0) throw FXError(this, 2524);

  const double flatBetween = between(_flatLow, _flatHigh);
  const double selectiveBetween = between(_selectiveLow, _selectiveHigh);
  const double rainBetween = between(_rainLow, _rainHigh);
  if (_unprotected) {
    _ses = _flatHigh + _selectiveHigh;
    _dm = flatBetween + selectiveBetween + rainBetween;
  } else {
    _ses = protectedSum(_flatHigh, _selectiveHigh);
    _dm = protectedSum(flatBetween, selectiveBetween) + rainBetween;
  }
  _result = 0;

  log.Line("ses", _ses);
  log.Line("dm", _dm);
  log.Empty();
  return _result;
}
