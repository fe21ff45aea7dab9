// Calculator rows of the reflection point, the antenna discrimination angles and the reflection
// analysis of a whole profile.
#include "cli/FormulaTable.h"
#include "formulas/FBandFrequency.h"
#include "formulas/FReflectionAnalysis.h"
#include "formulas/FReflectionDistance.h"

namespace {

double numberOr(const FormulaArgs& a, const std::string& key, double otherwise) {
  return a.Has(key) ? a.Number(key) : otherwise;
}

// What the analysis points to and does not own, placed before it so that it outlives it.
struct AnalysisTargets {
  FReflectionAnalysisDataList results;
  MwFrequency frequencies;
};

// The reflection analysis of a profile on its own, with the records it adds.
class CalculatorAnalysis : private AnalysisTargets, public FReflectionAnalysis {
 public:
  CalculatorAnalysis(FSampleList profile, const MwFrequency& f, const double& heightA, const double& heightB,
                     const double& distance, const double& nominalK, const double& minimumK,
                     const double& diameterA, const double& diameterB, const double& spacingA,
                     const double& spacingB, bool frequencyDiversity, bool spaceDiversity, std::ostream* log)
      : AnalysisTargets{{}, f},
        FReflectionAnalysis(&profile, &results, heightA, heightB, distance, nominalK, minimumK, &frequencies,
                            diameterA, diameterB, spacingA, spacingB, frequencyDiversity, spaceDiversity,
                            log) {}

  const FReflectionAnalysisDataList& Records() const { return results; }
};

std::unique_ptr<FFormula> makeAnalysis(const FormulaArgs& a, std::ostream* log) {
  FSampleList profile = a.Profile("profile");
  // Obstacles stand on the ground, as in the calculation run.
  profile.JoinObjects();
  const double distance =
      numberOr(a, "distance", profile.samples.empty() ? 0 : profile.samples.back().distance);
  MwFrequency f;
  f.frequency = a.Number("frequency");
  f.frequency2 = numberOr(a, "frequency2", f.frequency);
  // The band of the two channels; outside every band the channel frequency itself, as the run does.
  FBandFrequency band(f.frequency, f.frequency2, nullptr);
  try {
    f.bandFrequency = band.Calculate();
  } catch (const FFormula::FXWarning&) {
    f.bandFrequency = band.FFormula::Calculate();
  }
  return std::make_unique<CalculatorAnalysis>(
      std::move(profile), f, a.Number("heightA"), a.Number("heightB"), distance, a.Number("kNominal"),
      a.Number("kMinimum"), a.Number("diameterA"), a.Number("diameterB"), numberOr(a, "spacingA", 0),
      numberOr(a, "spacingB", 0), a.Has("frequencyDiversity") && a.Bool("frequencyDiversity"),
      a.Has("spaceDiversity") && a.Bool("spaceDiversity"), log);
}

void printPoint(std::ostream& out, const char* name, const FReflectionPoint& p) {
  out << "    " << name << " = " << p.distance << " km, " << p.height << " m, discrimination "
      << p.discriminationA.angle << " deg at A, " << p.discriminationB.angle << " deg at B\n";
}

// Per k factor: the critical point, then every area with its points, path differences, spacings
// and effectiveness.
void printRecords(const FFormula& formula, std::ostream& out) {
  for (const auto& record : static_cast<const CalculatorAnalysis&>(formula).Records().entries) {
    out << "k factor = " << record->kFactor << "\n"
        << "  Critical point = " << record->criticalDistance << " km, first Fresnel zone "
        << record->fresnelRadius << " m, margin " << record->fresnelMargin << " m\n"
        << "  Line of sight = " << (record->lineOfSight ? "yes" : "no") << "\n";
    int number = 0;
    for (const auto& area : record->areas) {
      out << "  Area " << ++number << " = " << area->areaStart.distance << " .. " << area->areaEnd.distance
          << " km\n";
      printPoint(out, "Reflection point", area->reflectionPoint);
      printPoint(out, "Start", area->areaStart);
      printPoint(out, "End", area->areaEnd);
      out << "    Wave difference = " << area->waveDifferenceFactor << ", " << area->waveDifferenceFactor2
          << " at frequency 2\n"
          << "    Optimum spacing = " << area->optimumSpaceA << " m at A, " << area->optimumSpaceB
          << " m at B\n"
          << "    Effectiveness = " << area->effectivenessA << " at A, " << area->effectivenessB << " at B\n";
    }
  }
}

const bool registered = RegisterFormulas({
    {"FReflectionDistance",
     "reflection point over a smooth curved surface, path difference and optimum diversity spacing",
     {{"frequency", "GHz"}, {"distance", "km"}, {"heightA", "m"}, {"heightB", "m"}, {"kFactor", ""}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FReflectionDistance>(a.Number("frequency"), a.Number("distance"),
                                                    a.Number("heightA"), a.Number("heightB"),
                                                    a.Number("kFactor"), log);
     },
     {"Reflection distance", "km"},
     {{"Wave difference", "wavelengths",
       [](const FFormula& f) { return FormulaAs<FReflectionDistance>(f)._waveDifference; }},
      {"Optimum spacing A", "m", [](const FFormula& f) { return FormulaAs<FReflectionDistance>(f)._optimumSpaceA; }},
      {"Optimum spacing B", "m",
       [](const FFormula& f) { return FormulaAs<FReflectionDistance>(f)._optimumSpaceB; }}}},
    {"FAntennaDescrimination",
     "angles at A and B between the direct ray and the ray to a reflection point",
     {{"distance", "km"}, {"obstacleDistance", "km"}, {"heightA", "m"}, {"heightB", "m"}, {"kFactor", ""}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FAntennaDescrimination>(a.Number("distance"), a.Number("obstacleDistance"),
                                                       a.Number("heightA"), a.Number("heightB"),
                                                       a.Number("kFactor"), log);
     },
     {"Result", ""},
     {{"Angle A", "deg", [](const FFormula& f) { return FormulaAs<FAntennaDescrimination>(f)._angleA; }},
      {"Angle B", "deg", [](const FFormula& f) { return FormulaAs<FAntennaDescrimination>(f)._angleB; }}}},
    {"FReflectionAnalysis",
     "reflection points and areas and the critical point of a profile, per k factor (distance defaults to "
     "the "
     "last sample, frequency2 to frequency, spacings to 0, the diversity flags to 0)",
     {{"profile", "profile"},
      {"distance", "km"},
      {"heightA", "m"},
      {"heightB", "m"},
      {"kNominal", ""},
      {"kMinimum", ""},
      {"frequency", "GHz"},
      {"frequency2", "GHz"},
      {"diameterA", "m"},
      {"diameterB", "m"},
      {"spacingA", "m"},
      {"spacingB", "m"},
      {"frequencyDiversity", ""},
      {"spaceDiversity", ""}},
     makeAnalysis,
     {"Last reflection distance", "km"},
     {},
     printRecords},
});

}  // namespace
