#pragma once
// Attenuation exceeded on a path for a given rain rate: the specific attenuation k·R^α of
// ITU-R P.838 over the effective path length of ITU-R P.530.
//
// Inputs: distance in km, frequency in GHz (7 to 50), rain rate in mm/h, polarization 0
// (horizontal) or 1 (vertical); or, in the coefficient form, k and α given directly. Result: dB;
// effective length in km and specific attenuation in dB/km are kept.
#include <ostream>

#include "formulas/FFormula.h"

class FRainAttenuation : public FFormula {
 public:
  static constexpr int kHorizontal = 0;
  static constexpr int kVertical = 1;

  FRainAttenuation() = default;
  // The form the calculation engine uses; evaluate it with Calculate(). Pass the polarization as an
  // int: with a double in its place the coefficient form below is chosen.
  FRainAttenuation(const double& distance, const double& frequency, const double& rainRate,
                   const int& polarization, std::ostream* log);
  // Coefficient form, for k and α from elsewhere: frequency and polarization are 0. Evaluate it
  // with CalculateWithCoefficients(); Calculate() would reject the frequency 0.
  FRainAttenuation(const double& distance, const double& k, const double& alpha, const double& rainRate,
                   std::ostream* log);

  // Raised, in check order: warning 2513 frequency < 7; warning 2514 frequency > 50; then those of
  // EffectiveLength(), PolarizationDependencies() and AttenuationCoefficient(). A warning leaves
  // _result as it was.
  const double& Calculate() override;
  // EffectiveLength() and AttenuationCoefficient() with the stored k and α, then the attenuation.
  // Logs only the effective length and the attenuation coefficient.
  const double& CalculateWithCoefficients();

  // The steps of Calculate(), in its order:
  // _effectiveLength from distance and rain rate. Errors 2141 d0 <= 0, 2140 d0 equal to distance.
  void EffectiveLength();
  // _k and _alpha interpolated from the regression table at the frequency. Warnings 2142 unknown
  // polarization, then 2529 (horizontal) or 2530 (vertical) frequency outside the table.
  void PolarizationDependencies();
  // _specificAttenuation from k, α and rain rate. Error 2525 rain rate <= 0.
  void AttenuationCoefficient();

  // The straight line through (x1, y1) and (x2, y2) at x; stored in _result.
  const double& TwoPointFormula(const double& x, const double& y1, const double& y2, const double& x1,
                                const double& x2);

  double _distance = 0;             // km
  double _frequency = 0;            // GHz
  double _rainRate = 0;             // mm/h
  int _polarization = 0;            // kHorizontal or kVertical
  double _effectiveLength = 0;      // km; a result
  double _alpha = 0;                // a result
  double _k = 0;                    // a result
  double _specificAttenuation = 0;  // dB/km; a result
};
