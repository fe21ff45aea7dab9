// Calculator rows of the attenuation, antenna and passive reflector formulas.
#include "cli/FormulaTable.h"
#include "formulas/FAntennaFormulas.h"
#include "formulas/FFeederAttenuation.h"
#include "formulas/FGas.h"
#include "formulas/FRainAttenuation.h"
#include "formulas/FReflectorFormulas.h"
#include "formulas/FRepeaterGainOrLoss.h"
#include "formulas/FRepeaterLossInNearField.h"
#include "formulas/FSpaceAttenuation.h"

namespace {

// The coefficient form of the rain attenuation, evaluated the way its callers evaluate it.
class FRainAttenuationWithCoefficients : public FRainAttenuation {
 public:
  using FRainAttenuation::FRainAttenuation;
  const double& Calculate() override { return CalculateWithCoefficients(); }
};

// The three parabolic-antenna formulas take frequency and diameter.
template <typename Formula>
FormulaEntry antennaRow(const char* name, const char* summary, FormulaKey result) {
  return {name,
          summary,
          {{"frequency", "GHz"}, {"diameter", "m"}},
          [](const FormulaArgs& a, std::ostream* log) {
            return std::make_unique<Formula>(a.Number("frequency"), a.Number("diameter"), log);
          },
          std::move(result),
          {}};
}

// Beam width and deflection angle of a reflector take frequency, largest side and angle in space.
template <typename Formula>
FormulaEntry reflectorAngleRow(const char* name, const char* summary, FormulaKey result) {
  return {name,
          summary,
          {{"frequency", "GHz"}, {"largestSide", "m"}, {"angleInSpace", "deg"}},
          [](const FormulaArgs& a, std::ostream* log) {
            return std::make_unique<Formula>(a.Number("frequency"), a.Number("largestSide"),
                                             a.Number("angleInSpace"), log);
          },
          std::move(result),
          {}};
}

const std::vector<FormulaResult> kRainResults = {
    {"Effective length", "km", [](const FFormula& f) { return FormulaAs<FRainAttenuation>(f)._effectiveLength; }},
    {"Alpha", "", [](const FFormula& f) { return FormulaAs<FRainAttenuation>(f)._alpha; }},
    {"k", "", [](const FFormula& f) { return FormulaAs<FRainAttenuation>(f)._k; }},
    {"Specific attenuation", "dB/km",
     [](const FFormula& f) { return FormulaAs<FRainAttenuation>(f)._specificAttenuation; }},
};

const bool registered = RegisterFormulas({
    {"FSpaceAttenuation",
     "free-space attenuation between the antennas",
     {{"distance", "km"}, {"frequency", "GHz"}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FSpaceAttenuation>(a.Number("distance"), a.Number("frequency"), log);
     },
     {"Free space attenuation", "dB"},
     {}},
    {"FGas",
     "attenuation by oxygen and water vapour (simplified ITU-R P.676, up to 57 GHz)",
     {{"distance", "km"},
      {"frequency", "GHz"},
      {"vapourDensity", "g/m³"},
      {"temperature", "°C"},
      {"airPressure", "hPa"}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FGas>(a.Number("distance"), a.Number("frequency"), a.Number("vapourDensity"),
                                     a.Number("temperature"), a.Number("airPressure"), log);
     },
     {"Gas attenuation", "dB"},
     {{"Air attenuation", "dB/km", [](const FFormula& f) { return FormulaAs<FGas>(f)._airAttenuation; }},
      {"Vapour attenuation", "dB/km", [](const FFormula& f) { return FormulaAs<FGas>(f)._vapourAttenuation; }}}},
    {"FRainAttenuation",
     "rain attenuation, ITU-R P.838 coefficients from 7 to 50 GHz; polarization 0 horizontal, 1 vertical",
     {{"distance", "km"}, {"frequency", "GHz"}, {"rainRate", "mm/h"}, {"polarization", ""}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FRainAttenuation>(a.Number("distance"), a.Number("frequency"),
                                                 a.Number("rainRate"), a.Int("polarization"), log);
     },
     {"Rain attenuation", "dB"},
     kRainResults},
    {"FRainAttenuationWithCoefficients",
     "rain attenuation from given k and alpha (the coefficient form of FRainAttenuation)",
     {{"distance", "km"}, {"k", ""}, {"alpha", ""}, {"rainRate", "mm/h"}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FRainAttenuationWithCoefficients>(
           a.Number("distance"), a.Number("k"), a.Number("alpha"), a.Number("rainRate"), log);
     },
     {"Rain attenuation", "dB"},
     kRainResults},
    {"FFeederAttenuation",
     "attenuation of a feeder of a given length",
     {{"attenuationPer100m", "dB/100 m"}, {"length", "m"}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FFeederAttenuation>(a.Number("attenuationPer100m"), a.Number("length"), log);
     },
     {"Feeder attenuation", "dB"},
     {}},
    antennaRow<FAntennaGain>("FAntennaGain", "gain of a parabolic antenna", {"Antenna gain", "dB"}),
    antennaRow<FAntennaBeamwidth>("FAntennaBeamwidth", "half-power beam width of a parabolic antenna",
                                  {"Antenna beam width", "deg"}),
    antennaRow<FAntennaDeflectionAngle>("FAntennaDeflectionAngle", "deflection angle of a parabolic antenna",
                                        {"Antenna deflection angle", "deg"}),
    reflectorAngleRow<FReflectorBeamwidth>("FReflectorBeamwidth", "beam width of a plane passive reflector",
                                           {"Reflector beam width", "deg"}),
    reflectorAngleRow<FReflectorDeflectionAngle>("FReflectorDeflectionAngle",
                                                 "deflection angle of a plane passive reflector",
                                                 {"Reflector deflection angle", "deg"}),
    {"FFarNearFieldCheck",
     "far/near-field parameter of a reflector; below 2.5 the antenna is in the near field",
     {{"distance", "km"}, {"frequency", "GHz"}, {"reflectorArea", "m²"}, {"angleInSpace", "deg"}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FFarNearFieldCheck>(a.Number("distance"), a.Number("frequency"),
                                                   a.Number("reflectorArea"), a.Number("angleInSpace"), log);
     },
     {"Far/near field check", ""},
     {}},
    {"FRepeaterGainInFarField",
     "gain of a plane reflector with both antennas in its far field",
     {{"frequency", "GHz"}, {"reflectorArea", "m²"}, {"angleInSpace", "deg"}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FRepeaterGainInFarField>(a.Number("frequency"), a.Number("reflectorArea"),
                                                        a.Number("angleInSpace"), log);
     },
     {"Gain in far field", "dB"},
     {}},
    {"FRepeaterLossInNearField",
     "loss of a plane reflector with an antenna in its near field, from the near-field curves",
     {{"reflectorArea", "m²"}, {"angleInSpace", "deg"}, {"diameter", "m"}, {"parameterSz", ""}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FRepeaterLossInNearField>(a.Number("reflectorArea"), a.Number("angleInSpace"),
                                                         a.Number("diameter"), a.Number("parameterSz"), log);
     },
     {"Repeater loss in near field", "dB"},
     {{"Parameter Nz", "", [](const FFormula& f) { return FormulaAs<FRepeaterLossInNearField>(f)._parameterNz; }}}},
    {"FRepeaterGainOrLoss",
     "gain of a plane reflector path (negative for a near-field loss)",
     {{"distanceA", "km"},
      {"distanceB", "km"},
      {"frequency", "GHz"},
      {"reflectorArea", "m²"},
      {"angleInPlaneProjection", "deg"},
      {"diameter", "m"},
      {"heightA", "m"},
      {"heightB", "m"},
      {"heightR", "m"}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FRepeaterGainOrLoss>(
           a.Number("distanceA"), a.Number("distanceB"), a.Number("frequency"), a.Number("reflectorArea"),
           a.Number("angleInPlaneProjection"), a.Number("diameter"), a.Number("heightA"), a.Number("heightB"),
           a.Number("heightR"), log);
     },
     {"Repeater gain", "dB"},
     {{"Far/near field", "", [](const FFormula& f) { return FormulaAs<FRepeaterGainOrLoss>(f)._farNearField; }},
      {"Parameter Nz", "", [](const FFormula& f) { return FormulaAs<FRepeaterGainOrLoss>(f)._parameterNz; }},
      {"Angle in space", "deg", [](const FFormula& f) { return FormulaAs<FRepeaterGainOrLoss>(f)._angleInSpace; }}}},
});

}  // namespace
