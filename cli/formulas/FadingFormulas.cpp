// Calculator rows of the fading prediction, diversity and equipment unavailability formulas.
#include "cli/FormulaTable.h"
#include "formulas/FCombinedDiversity.h"
#include "formulas/FDiversity.h"
#include "formulas/FFlatFadingPrediction.h"
#include "formulas/FRainFading.h"
#include "formulas/FSelectiveFading.h"
#include "formulas/FTotalPathPerformance.h"
#include "formulas/FUnavailability.h"

namespace {

// The calculator's flat fading prediction keeps the profile that it reads.
class FlatFadingWithProfile : public FFlatFadingPrediction {
 public:
  FlatFadingWithProfile(FSampleList profile, double distance, double frequency, double refractivity,
                        double fadingMargin, double inclination, double waterAltitude, double c0, double cLon,
                        double cLat, double latitude, int pathType, std::ostream* log)
      : FFlatFadingPrediction(distance, frequency, refractivity, fadingMargin, inclination, waterAltitude, c0,
                              cLon, cLat, latitude, pathType, &_ownProfile, log),
        _ownProfile(std::move(profile)) {}

 private:
  FSampleList _ownProfile;
};

std::unique_ptr<FFormula> makeFlatFading(const FormulaArgs& a, std::ostream* log) {
  if (a.Has("profile") && a.Has("coastalLength"))
    throw FormulaUsageError("profile= and coastalLength= exclude each other");
  const double distance = a.Number("distance"), frequency = a.Number("frequency");
  const double refractivity = a.Number("refractivity"), fadingMargin = a.Number("fadingMargin");
  const double inclination = a.Number("inclination"), waterAltitude = a.Number("waterAltitude");
  const double c0 = a.Number("c0"), cLon = a.Number("cLon"), cLat = a.Number("cLat");
  const double latitude = a.Number("latitude");
  const int pathType = a.Int("pathType");
  if (a.Has("profile"))
    return std::make_unique<FlatFadingWithProfile>(a.Profile("profile"), distance, frequency, refractivity,
                                                   fadingMargin, inclination, waterAltitude, c0, cLon, cLat,
                                                   latitude, pathType, log);
  return std::make_unique<FFlatFadingPrediction>(distance, frequency, refractivity, fadingMargin, inclination,
                                                 waterAltitude, c0, cLon, cLat, latitude, pathType,
                                                 a.Number("coastalLength"), log);
}

// The results that every diversity formula leaves in the shared part, beside the improvement
// factor that Calculate() returns.
std::vector<FormulaResult> diversityResults() {
  return {
      {"Flat fading probability with diversity", "%",
       [](const FFormula& f) { return FormulaAs<FDiversity>(f)._flatImproved; }},
      {"Selective fading probability with diversity", "%",
       [](const FFormula& f) { return FormulaAs<FDiversity>(f)._selectiveImproved; }},
      {"Multipath occurrence factor p0", "", [](const FFormula& f) { return FormulaAs<FDiversity>(f)._p0; }},
      {"Multipath activity factor eta", "", [](const FFormula& f) { return FormulaAs<FDiversity>(f)._n; }},
      {"Squared correlation k", "", [](const FFormula& f) { return FormulaAs<FDiversity>(f)._k; }},
  };
}

const std::vector<FormulaKey> kMultipathKeys = {
    {"fadingMargin", "dB"}, {"flatProbability", "%"}, {"selectiveProbability", "%"}};

// distance, frequency, then `own` keys, then the margin and the two probabilities.
std::vector<FormulaKey> diversityKeys(std::vector<FormulaKey> own) {
  std::vector<FormulaKey> keys = {{"distance", "km"}, {"frequency", "GHz"}};
  keys.insert(keys.end(), own.begin(), own.end());
  keys.insert(keys.end(), kMultipathKeys.begin(), kMultipathKeys.end());
  return keys;
}

// The three combined formulas take the same seven inputs.
template <typename Formula>
FormulaEntry combinedRow(const char* name, const char* summary) {
  return {name,
          summary,
          diversityKeys({{"frequencySeparation", "GHz"}, {"antennaSeparation", "m"}}),
          [](const FormulaArgs& a, std::ostream* log) {
            return std::make_unique<Formula>(a.Number("distance"), a.Number("frequency"),
                                             a.Number("frequencySeparation"), a.Number("antennaSeparation"),
                                             a.Number("fadingMargin"), a.Number("flatProbability"),
                                             a.Number("selectiveProbability"), log);
          },
          {"Improvement", ""},
          diversityResults()};
}

const bool registered = RegisterFormulas({
    {"FFlatFadingPrediction",
     "flat fading probability (ITU-R P.530); path types 0 inland, 1 to 3 coastal over large, medium, "
     "uncertain water, 4 many lakes; give profile= or coastalLength=",
     {{"distance", "km"},
      {"frequency", "GHz"},
      {"refractivity", "%"},
      {"fadingMargin", "dB"},
      {"inclination", "mrad"},
      {"waterAltitude", "m"},
      {"c0", "dB"},
      {"cLon", "dB"},
      {"cLat", "dB"},
      {"latitude", "deg"},
      {"pathType", ""},
      {"profile", "profile"},
      {"coastalLength", "km"}},
     makeFlatFading,
     {"Flat fading margin probability", "%"},
     {{"Geoclimatic factor K", "", [](const FFormula& f) { return FormulaAs<FFlatFadingPrediction>(f)._kFactor; }},
      {"Coastal fraction", "",
       [](const FFormula& f) { return FormulaAs<FFlatFadingPrediction>(f)._coastalFraction; }},
      {"Deep-fade probability", "%",
       [](const FFormula& f) { return FormulaAs<FFlatFadingPrediction>(f)._probability; }},
      {"Assumed fading margin", "dB",
       [](const FFormula& f) { return FormulaAs<FFlatFadingPrediction>(f)._assumedFadingMargin; }},
      {"Qa", "", [](const FFormula& f) { return FormulaAs<FFlatFadingPrediction>(f)._qa; }},
      {"Qt", "", [](const FFormula& f) { return FormulaAs<FFlatFadingPrediction>(f)._qt; }},
      {"Q", "", [](const FFormula& f) { return FormulaAs<FFlatFadingPrediction>(f)._q; }},
      {"S", "", [](const FFormula& f) { return FormulaAs<FFlatFadingPrediction>(f)._s; }},
      {"Corrected probability", "%",
       [](const FFormula& f) { return FormulaAs<FFlatFadingPrediction>(f)._correctedProbability; }}}},
    {"FSelectiveFading",
     "selective fading margin of a receiver",
     {{"distance", "km"}, {"frequency", "GHz"}, {"bandwidth", ""}, {"equalizerImprovement", "dB"}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FSelectiveFading>(a.Number("distance"), a.Number("frequency"),
                                                 a.Number("bandwidth"), a.Number("equalizerImprovement"),
                                                 log);
     },
     {"Selective fading margin", "dB"},
     {}},
    {"FSelectiveFadingProbability",
     "selective outage probability from the receiver signature",
     {{"flatProbability", "%"},
      {"signatureWidth", ""},
      {"notchDepth", "dB"},
      {"referenceDelay", "ns"},
      {"distance", "km"},
      {"fadingMargin", "dB"}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FSelectiveFadingProbability>(
           a.Number("flatProbability"), a.Number("signatureWidth"), a.Number("notchDepth"),
           a.Number("referenceDelay"), a.Number("distance"), a.Number("fadingMargin"), log);
     },
     {"Selective fading probability", "%"},
     {}},
    {"FRainFadingProbability",
     "percentage of time that rain attenuation exceeds the fading margin",
     {{"fading", "dB"}, {"rainAttenuation", "dB"}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FRainFadingProbability>(a.Number("fading"), a.Number("rainAttenuation"), log);
     },
     {"Rain fading probability", "%"},
     {}},
    {"FRainFading",
     "rain fading from a rain unavailability",
     {{"unavailability", "%"}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FRainFading>(a.Number("unavailability"), log);
     },
     {"Rain fading", "%"},
     {}},
    {"FTotalPathPerformance",
     "severely errored seconds and degraded minutes of a path (the result itself is 0)",
     {{"flatHigh", "%"},
      {"flatLow", "%"},
      {"selectiveHigh", "%"},
      {"selectiveLow", "%"},
      {"rainHigh", "%"},
      {"rainLow", "%"},
      {"unprotected", ""}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FTotalPathPerformance>(
           a.Number("flatHigh"), a.Number("flatLow"), a.Number("selectiveHigh"), a.Number("selectiveLow"),
           a.Number("rainHigh"), a.Number("rainLow"), a.Bool("unprotected"), log);
     },
     {"Result", ""},
     {{"ses", "%", [](const FFormula& f) { return FormulaAs<FTotalPathPerformance>(f)._ses; }},
      {"dm", "%", [](const FFormula& f) { return FormulaAs<FTotalPathPerformance>(f)._dm; }}}},
    {"FDiversity",
     "the computation shared by the diversity formulas, for a given improvement factor",
     [] {
       std::vector<FormulaKey> keys = diversityKeys({});
       keys.push_back({"improvement", ""});
       keys.push_back({"frequencyMode", ""});
       return keys;
     }(),
     [](const FormulaArgs& a, std::ostream* log) {
       auto formula =
           std::make_unique<FDiversity>(a.Number("distance"), a.Number("frequency"), a.Number("fadingMargin"),
                                        a.Number("flatProbability"), a.Number("selectiveProbability"), log);
       formula->_improvement = a.Number("improvement");
       formula->_frequencyMode = a.Bool("frequencyMode");
       return formula;
     },
     {"Improvement", ""},
     diversityResults()},
    {"FFrequencyDiversity",
     "frequency diversity (ITU-R P.530)",
     diversityKeys({{"frequencySeparation", "GHz"}}),
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FFrequencyDiversity>(
           a.Number("distance"), a.Number("frequency"), a.Number("frequencySeparation"),
           a.Number("fadingMargin"), a.Number("flatProbability"), a.Number("selectiveProbability"), log);
     },
     {"Improvement", ""},
     diversityResults()},
    {"FSpaceDiversity",
     "space diversity (ITU-R P.530); spacings above 80/f m count as 80/f",
     diversityKeys({{"antennaSeparation", "m"}}),
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FSpaceDiversity>(
           a.Number("distance"), a.Number("frequency"), a.Number("antennaSeparation"),
           a.Number("fadingMargin"), a.Number("flatProbability"), a.Number("selectiveProbability"), log);
     },
     {"Improvement", ""},
     [] {
       std::vector<FormulaResult> results = diversityResults();
       results.push_back({"Antenna separation used", "m",
                          [](const FFormula& f) { return FormulaAs<FSpaceDiversity>(f)._antennaSeparation; }});
       return results;
     }()},
    {"FEffectivnessSpaceDiversity",
     "path difference between two spaced antennas over a reflection point, in wavelengths",
     {{"distance", "km"},
      {"reflectionDistance", "km"},
      {"frequency", "GHz"},
      {"antennaSeparation", "m"},
      {"kFactor", ""},
      {"height", "m"}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FEffectivnessSpaceDiversity>(
           a.Number("distance"), a.Number("reflectionDistance"), a.Number("frequency"),
           a.Number("antennaSeparation"), a.Number("kFactor"), a.Number("height"), log);
     },
     {"Effectivness of space diversity", ""},
     {}},
    combinedRow<FCombinedDiversity>("FCombinedDiversity",
                                    "the common base of the combined diversity formulas; computes nothing"),
    combinedRow<FCombined2RxDiversity>("FCombined2RxDiversity",
                                       "combined space and frequency diversity, 2 receivers"),
    combinedRow<FCombined4RxDiversity>("FCombined4RxDiversity",
                                       "combined space and frequency diversity, 4 receivers"),
    {"FUnavailabilitySingleStructure",
     "unavailability of a single chain of equipment",
     {{"singleStructure", "h"}, {"failureRates", "1/h"}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FUnavailabilitySingleStructure>(a.Number("singleStructure"),
                                                               a.Number("failureRates"), log);
     },
     {"Unavailability of single structure", "%"},
     {}},
    {"FDuplicatedStructure",
     "unavailability of a duplicated structure with splitting devices",
     {{"duplicatedFailure", "1/h"},
      {"singleFailure", "1/h"},
      {"splitFailure", "1/h"},
      {"splittingDevicesFailure", "1/h"}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FDuplicatedStructure>(a.Number("duplicatedFailure"), a.Number("singleFailure"),
                                                     a.Number("splitFailure"),
                                                     a.Number("splittingDevicesFailure"), log);
     },
     {"Duplicated structure", ""},
     {}},
});

}  // namespace
