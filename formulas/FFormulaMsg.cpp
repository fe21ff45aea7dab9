#include <algorithm>
#include <functional>
#include <string_view>

#include "formulas/FFormula.h"

namespace {

struct Message {
  unsigned id;
  std::string_view text;
};

// The texts reach the user's message list verbatim, spelling included. Codes 2000 to 2235 name
// the formula and the operation that would fail; codes 2500 to 2535 describe an input out of
// range. Kept in strictly ascending id order for the lookup.
// clang-format off
constexpr Message kMessages[] = {
    {2000, "Invalid formula"},
    {2001, "Invalid formula"},
    {2010, "Can not perform sqrt on negative value in FAngleInSpace::Calculate"},
    {2011, "Can not perform divison with zero in FAngleInSpace::Calculate"},
    {2012, "Arguments to acos must be in the range -1 to 1 in FAngleInSpace::Calculate"},
    {2020, "Latitude is 90 or 270 degrees (leads to division with zero) in FGreatCircleDistance::Calculate"},
    {2021, "Arguments to acos must be in the range -1 to 1 in FAntennaBearing::Calculate"},
    {2030, "_m_D is equal to zero in FCombined4RxDiversity::Calculate (leads to division with zero)"},
    {2040, "Arguments to asin must be in the range -1 to 1 in FCoordinateDetermination::Calculate"},
    {2041, "Latitude for site A is 90 or 270 degrees (leads to division with zero) in FGreatCircleDistance::Calculate"},
    {2042, "Latitude for site B is 90 or 270 degrees (leads to division with zero) in FGreatCircleDistance::Calculate"},
    {2043, "Arguments to acos must be in the range -1 to 1 in FCoordinateDetermination::Calculate"},
    {2050, "Improvment factor in FDiversity::Calculate is zero (leads to division with zero)"},
    {2051, "_n in FDiversity::Calculate is zero (leads to division with zero)"},
    {2052, "pow( k_2_ss, 2 ) in FDiversity::Calculate is 1 (leads to division with zero)"},
    {2060, "singleEquipment / splittingDevices equals to -1 in FDuplicatedStructure::Calculate  (leads to division with zero)"},
    {2070, "Distance 1 in FEarthBulge::Calculate is less than 0"},
    {2071, "Distance 2 in FEarthBulge::Calculate is less than 0"},
    {2081, "Argument to log10 must greater than zero in FEquivalentFading::Calculate"},
    {2090, "_angleInSpace is equal to 180 degrees in FFarNearFieldCheck::Calculate (leads to division with zero)"},
    {2100, "_probability is equal to 100 in FFlatFadingPrediction::ParameterQa (leads to zero divided to zero)"},
    {2101, "argument for log must be greater than zero in FFlatFadingPrediction::ParameterQa"},
    {2102, "argument for log10 must be greater than zero in FFlatFadingPrediction::ParameterQa"},
    {2103, "_assumedFadingMargin is equal to zero in FFlatFadingPrediction::ParameterQa (leads to division with zero)"},
    {2104, "_temp is equal to zero in FFlatFadingPrediction::ParameterQa (leads to division with zero)"},
    {2105, "Invalid path type in FFlatFadingPrediction::Calculate_K"},
    {2106, "sample_start is zero in FFlatFadingPrediction::Calculate_r_c"},
    {2110, "Flat fading probability in FFrequencyDiversity::Calculate is 0 (leads to division with zero)"},
    {2120, "Argument to sqrt must greater or equal to zero in FFresnelZone::Calculate"},
    {2130, "Arguments to acos must be in the range -1 to 1 in FGreatCircleDistance::Calculate"},
    {2140, "_tempDist equals distance in FRainAttenuation::EffectiveLength (leads to division with zero)"},
    {2141, "_tempDist is less or equal than zero in FRainAttenuation::EffectiveLength (leads to division with zero)"},
    {2142, "Invalid polarization in FRainAttenuation::PolarizationDependencies"},
    {2150, "temp is less than zero in FRainFading::Calculate"},
    {2160, "_fading is equal or less than zero in FRainFadingProbability::Calculate"},
    {2161, "Argument to log10 must greater than zero in FRainFadingProbability::Calculate"},
    {2162, "Argument to sqrt must greater or equal to zero in FRainFadingProbability::Calculate"},
    {2170, "_angleInSpace is equal to 180 degrees in FRepeaterGainInFarField::Calculate (leads to division with zero)"},
    {2171, "Argument to log10 must greater than zero in FRepeaterGainInFarField::Calculate"},
    {2172, "_angleInSpace is equal to 180 degrees in FRepeaterLossInNearField::Calculate (leads to division with zero)"},
    {2173, "Argument to log10 must greater than zero in FRepeaterLossInNearField::Calculate"},
    {2174, "Argument to log10 must greater than zero in FRepeaterLossInNearField::Interpolation"},
    {2180, "_angleInSpace is equal to 180 degrees in FReflectorBeamwidth::Calculate (leads to division with zero)"},
    {2181, "_angleInSpace is equal to 180 degrees in FReflectorDeflectionAngle::Calculate (leads to division with zero)"},
    {2190, "sampleA is NULL in FReflectionAnalysis::Calculate"},
    {2191, "sampleB is NULL in FReflectionAnalysis::Calculate"},
    {2192, "divider equals to 0 in IDS_FReflectionAnalysis::formel_II (leads to division with zero)"},
    {2193, "divider equals to 0 in IDS_FReflectionAnalysis::formel_VII (leads to division with zero)"},
    {2194, "divider equals to 0 in IDS_FReflectionAnalysis::formel_VIII (leads to division with zero)"},
    {2195, "segmentDist equals to 0 in FReflectionAnalysis::tiltAngle (leads to division with zero)"},
    {2196, "Path distance is shorter than 200 m, no profile analysis or clearance calculation is performed"},
    {2197, "No line-of-sight between the antennas, no profile analysis or clearance calculation is performed"},
    {2200, "temp equals to -1 in FReflectionDistance::Calculate (leads to division with zero)"},
    {2201, "temp equals to 0 in FReflectionDistance::parameterLittleQ (leads to division with zero)"},
    {2202, "_parameterBigQ equals to 0 in FReflectionDistance::parameterV (leads to division with zero)"},
    {2203, "_parameterBigQ equals to 0 in FReflectionDistance::parameterZ (leads to division with zero)"},
    {2210, "Argument to log10 must greater than zero in FSelectiveFading::Calculate"},
    {2220, "Flat fading probability in FSpaceDiversity::Calculate is 0 (leads to division with zero)"},
    {2230, "temp equals to -1 in FUnavailabilitySingleStructure::Calculate (leads to division with zero)"},
    {2500, "Antenna diameter is less or equal than 0 m"},
    {2501, "Antenna height for site A is less than 0"},
    {2502, "Antenna height for site B is less than 0"},
    {2503, "Largest side of reflector is less or equal than 0 m"},
    {2504, "Feeder length is less than 0 m"},
    {2505, "Reflector area is less or equal than 0 square m"},
    {2506, "Antenna separation is less or equal than 0 m"},
    {2507, "Band with for Rx is less or equal than zero"},
    {2508, "Flat fading probability for high BER is less than zero"},
    {2509, "Flat fading probability for low BER is less than zero"},
    {2510, "Frequency is less or equal than 0 GHz or bigger than 57 Ghz"},
    {2511, "Frequency is less or equal than 0 GHz"},
    {2512, "Frequency not in any band"},
    {2513, "Frequency is too low (< 7 GHz) to perform a valid attenuation caused by rain calculation"},
    {2514, "Frequency is too high (> 50 GHz) to perform a valid attenuation caused by rain calculation"},
    {2515, "Altitude for site A is less than 0"},
    {2516, "Altitude for site B is less than 0"},
    {2517, "Temperature is less than -273 degrees"},
    {2518, "k factor is less or equal than 0"},
    {2519, "k n. is less or equal than 0"},
    {2520, "k ref. is less or equal than 0"},
    {2521, "Obstacle distance is less or equal than 0 km"},
    {2522, "Path distance is less or equal than 0 km"},
    {2523, "Rain fading probability for high BER is less than zero"},
    {2524, "Rain fading probability for low BER is less than zero"},
    {2525, "Rain fall is less or equal than 0 mm/h"},
    {2526, "Selective fading probability for high BER is less than zero"},
    {2527, "Selective fading probability for low BER is less than zero"},
    {2528, "Mean time between failure for splitting devices is less or equal than zero"},
    {2529, "Value not found in regression table for horizontal polarization FRainAttenuation::PolarizationDependencies"},
    {2530, "Value not found in regression table for vertical polarization FRainAttenuation::PolarizationDependencies"},
    {2531, "Fading margin less or equal to 0 dB"},
    {2532, "The diameter of the antenna of site A is less than or equal to 0 m"},
    {2533, "The diameter of the antenna of site B is less than or equal to 0 m"},
    {2534, "delta HA in FReflectionAnalysis::reflectionAnalysis is equal or less than 0"},
    {2535, "delta HB in FReflectionAnalysis::reflectionAnalysis is equal or less than 0"},
};
// clang-format on

static_assert(std::ranges::adjacent_find(kMessages, std::ranges::greater_equal{}, &Message::id) ==
              std::ranges::end(kMessages));

}  // namespace

std::string FFormula::Msg(unsigned id) {
  const auto found = std::ranges::lower_bound(kMessages, id, {}, &Message::id);
  if (found == std::ranges::end(kMessages) || found->id != id) {
    return "Unknown message id " + std::to_string(id);
  }
  return std::string(found->text);
}
