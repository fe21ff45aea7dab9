#include "formulas/FRainAttenuation.h"

#include <algorithm>
#include <cmath>

#include "formulas/FLog.h"

namespace {

constexpr std::size_t kLogWidth = 25;

struct Regression {
  double frequency;  // GHz
  double kH, kV, alphaH, alphaV;
};

// ITU-R P.838 (1992), Table 1: the coefficients of γ = k·R^α at the table frequencies that microwave
// links use, ascending in frequency. Columns: frequency, kH, kV, αH, αV.
// clang-format off
constexpr Regression kRegression[] = {
    {7,  0.00301, 0.00265, 1.332, 1.312},
    {8,  0.00454, 0.00395, 1.327, 1.31},
    {10, 0.0101,  0.00887, 1.276, 1.264},
    {12, 0.0188,  0.0168,  1.217, 1.2},
    {15, 0.0367,  0.0335,  1.154, 1.128},
    {20, 0.0751,  0.0691,  1.099, 1.065},
    {25, 0.124,   0.113,   1.061, 1.03},
    {30, 0.187,   0.167,   1.021, 1.0},
    {35, 0.263,   0.233,   0.979, 0.963},
    {40, 0.35,    0.31,    0.939, 0.929},
    {45, 0.442,   0.393,   0.903, 0.897},
    {50, 0.536,   0.479,   0.873, 0.868},
};
// clang-format on

}  // namespace

FRainAttenuation::FRainAttenuation(const double& distance, const double& frequency, const double& rainRate,
                                   const int& polarization, std::ostream* log)
    : FFormula(log),
      _distance(distance),
      _frequency(frequency),
      _rainRate(rainRate),
      _polarization(polarization) {}

FRainAttenuation::FRainAttenuation(const double& distance, const double& k, const double& alpha,
                                   const double& rainRate, std::ostream* log)
    : FFormula(log), _distance(distance), _rainRate(rainRate), _alpha(alpha), _k(k) {}

const double& FRainAttenuation::Calculate() {
  const FLog log(_log, kLogWidth);
  log.Title("Calculating Rain Attenuation", 28);
  log.Line("Distance", _distance, "km");
  log.Line("Frequency", _frequency, "GHz");
  log.Line("Rain fall", _rainRate, "mm/h");
  log.Empty();
  // outside the regression table's range the prediction is not valid
  if (_frequency < 7) throw FXWarning(this, 2513);
  if (_frequency > 50) throw FXWarning(this, 2514);
  EffectiveLength();
  PolarizationDependencies();
  AttenuationCoefficient();
  _result = _specificAttenuation * _effectiveLength;  // ITU-R P.530: A = γR · d_eff
  log.Line("Rain attenuation", _result, "dB");
  log.Empty();
  return _result;
}

const double& FRainAttenuation::CalculateWithCoefficients() {
  EffectiveLength();
  AttenuationCoefficient();
  _result = _specificAttenuation * _effectiveLength;  // ITU-R P.530: A = γR · d_eff
  return _result;
}

void FRainAttenuation::EffectiveLength() {
  // ITU-R P.530: the rain cell size d0 = 35 exp(-0.015 R), rain rates above 100 mm/h counted as 100
  const double rainRate = std::min(_rainRate, 100.0);
  const double d0 = 35 * std::exp(-0.015 * rainRate);
  if (d0 <= 0) throw FXError(this, 2141);
  if (d0 == _distance) throw FXError(this, 2140);
  _effectiveLength = _distance / (1 + _distance / d0);  // ITU-R P.530: d_eff = d · r, r = 1 / (1 + d / d0)
  FLog(_log, kLogWidth).Line("Effective length", _effectiveLength, "km");
}

void FRainAttenuation::PolarizationDependencies() {
  const FLog log(_log, kLogWidth);
  if (_polarization == kHorizontal)
    log.Text("Polarization is horizontal");
  else if (_polarization == kVertical)
    log.Text("Polarization is vertical");
  else
    throw FXWarning(this, 2142);

  const bool horizontal = _polarization == kHorizontal;
  const double Regression::*k = horizontal ? &Regression::kH : &Regression::kV;
  const double Regression::*alpha = horizontal ? &Regression::alphaH : &Regression::alphaV;
  for (std::size_t i = 0; i + 1 < std::size(kRegression); ++i) {
    const Regression& low = kRegression[i];
    const Regression& high = kRegression[i + 1];
    if (low.frequency <= _frequency && _frequency <= high.frequency) {
      // between the table frequencies k and α are interpolated linearly in frequency
      _k = TwoPointFormula(_frequency, low.*k, high.*k, low.frequency, high.frequency);
      _alpha = TwoPointFormula(_frequency, low.*alpha, high.*alpha, low.frequency, high.frequency);
      return;
    }
  }
  throw FXWarning(this, horizontal ? 2529 : 2530);
}

void FRainAttenuation::AttenuationCoefficient() {
  if (_rainRate <= 0) throw FXError(this, 2525);
  _specificAttenuation = _k * std::pow(_rainRate, _alpha);  // ITU-R P.838: γR = k R^α [dB/km]
  FLog(_log, kLogWidth).Line("Attenuation coefficient", _specificAttenuation);
}

const double& FRainAttenuation::TwoPointFormula(const double& x, const double& y1, const double& y2,
                                                const double& x1, const double& x2) {
  _result = (y2 - y1) / (x2 - x1) * (x - x1) + y1;
  return _result;
}
