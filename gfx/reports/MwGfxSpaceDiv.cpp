#include "gfx/reports/MwGfxSpaceDiv.h"

#include "gfx/reports/MwTextFormat.h"

void MwGfxSpaceDiv::ComposePage(std::ostream* out) {
  if (!showSpaceDiv) return MwGfxReflectionAnalysisNotTilted::ComposePage(out);
  InitializePathData();
  Header(out);
  SecondHeader(out);
  GeneralData(out);
}

void MwGfxSpaceDiv::SecondHeader(std::ostream* out) {
  ReflectionTitle(out, "Optimum space diversity and its effectiviness for different k factors",
                  "(no tilted terrain considered)", "%5.1f");
  // The spacings the analysis evaluated: the path's, also on the page of either leg.
  const MwSystem& system = path->system;
  const auto spacingLine = [&](const char* format, const std::string& label, MwSite& site, double spacing) {
    PageLine(out, MwFormat(format, site.name(), spacing), 4,
             {{kLeft, label},
              {800, MwFormat("%-20.20s", site.name())},
              {kValue, MwFormat("%5.1f", spacing), kAlignRight},
              {kUnit, "m"}});
  };
  spacingLine("       Selected antenna spacing at %-10.10s                %5.1f m\n",
              "Selected antenna spacing at", *siteA, system.diversitySpacingA);
  spacingLine("                              at %-10.10s                  %5.1f m\n", "", *siteB,
              system.diversitySpacingB);
}

MwReflectionLine MwGfxSpaceDiv::SpacingLine(const FReflectionArea& area) {
  const std::string at = MwFormat("%-6.2f", area.reflectionPoint.distance);
  MwReflectionLine line{at, {{500, at, kAlignCentre}}};
  if (area.shielded) {
    line.text += "Shielded point\n";
    line.drawn.push_back({kShieldedColumn, "Shielded point"});
    return line;
  }
  const auto factor = [](double value) { return MwFormat("%-5.2f", value); };
  const std::string w = factor(area.waveDifferenceFactor);
  const std::string spaceA = factor(area.optimumSpaceA);
  const std::string spaceB = factor(area.optimumSpaceB);
  const std::string effectivenessA = factor(area.effectivenessA);
  const std::string effectivenessB = factor(area.effectivenessB);
  line.text += "        " + w + "             " + spaceA + "  " + spaceB + "    " + effectivenessA +
               effectivenessB + "\n";
  line.drawn.insert(line.drawn.end(), {{850, w, kAlignCentre},
                                       {1140, spaceA, kAlignCentre},
                                       {1260, spaceB, kAlignCentre},
                                       {1540, effectivenessA, kAlignCentre},
                                       {1660, effectivenessB, kAlignCentre}});
  return line;
}

void MwGfxSpaceDiv::GeneralData(std::ostream* out) {
  const std::string a = NameA();
  const std::string b = NameB();
  const std::string frequency = MwFormat("for r.f = %-8.3f (GHz)", path->system.frequency.frequency);

  RuleLine(out);
  PageLine(out, "       k factor Reflection Difference between   Optimum antenna Effectiv. of\n", 3,
           {{kLeft, "k factor"},
            {500, "Reflection", kAlignCentre},
            {850, "Difference between", kAlignCentre},
            {1200, "Optimum antenna", kAlignCentre},
            {1600, "Effectiveness of", kAlignCentre}});
  PageLine(out, "                point    direct and reflected beam  spacing at  selected ant\n", 4,
           {{500, "point", kAlignCentre},
            {850, "direct and reflected beam", kAlignCentre},
            {1200, "spacing at", kAlignCentre},
            {1600, "selected antenna spacing", kAlignCentre}});
  PageLine(
      out, "                distance  " + frequency + "                  at\n", 4,
      {{500, "distance from", kAlignCentre}, {850, frequency, kAlignCentre}, {1600, "at", kAlignCentre}});
  PageLine(out,
           "                " + a + "                          " + a + " " + b + "  " + a + " " + b + "\n", 4,
           {{500, a, kAlignCentre},
            {1140, a, kAlignCentre},
            {1260, b, kAlignCentre},
            {1540, a, kAlignCentre},
            {1660, b, kAlignCentre}});
  RuleLine(out);
  PageLine(out, "                 km          wavelength           m      m      wavelength\n", 3,
           {{500, "km", kAlignCentre},
            {850, "in terms of wavelength", kAlignCentre},
            {1140, "m", kAlignCentre},
            {1260, "m", kAlignCentre},
            {1600, "in terms of wavelength", kAlignCentre}});
  RuleLine(out);
  if (!out) lineCounter += 3;

  ReflectionRows(
      out, "     ", "Reflection point(s) on normally non-reflective terrain\n",
      [](const FReflectionAnalysisData& record) { return ReflectionPointLines(record, SpacingLine); });
  ClosingLines(out, "Maximum effectiviness of the selected antenna spacing is achieved,",
               "when the wavelength factor is 0.5.");
}
