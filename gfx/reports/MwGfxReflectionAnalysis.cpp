#include "gfx/reports/MwGfxReflectionAnalysis.h"

#include <cmath>

#include "gfx/reports/MwTextFormat.h"

namespace {

constexpr int kMessageColumn = 500;

// An area whose start and end coincide is a single reflection point (over water).
bool isPoint(const FReflectionArea& area) { return area.areaStart.distance == area.areaEnd.distance; }

// The wave difference columns: with a second frequency both factors and their difference, each
// centred under its frequency or "Delta", otherwise the first factor alone. first goes before
// the first column, next before the other two.
void waveDifference(MwReflectionLine& line, const FReflectionArea& area, bool twoFrequencies,
                    const char* first, const char* next) {
  const double w = area.waveDifferenceFactor;
  const double w2 = area.waveDifferenceFactor2;
  if (!twoFrequencies) {
    const std::string text = MwFormat("%-5.1f", w);
    line.text += first + text;
    line.drawn.push_back({900, text, kAlignCentre});
    return;
  }
  const std::string texts[] = {MwFormat("%-5.2f", w), MwFormat("%-5.2f", w2),
                               MwFormat("%-5.2f", std::fabs(w2 - w))};
  const int columns[] = {780, 900, 1020};
  for (int i = 0; i < 3; ++i) {
    line.text += (i == 0 ? first : next) + texts[i];
    line.drawn.push_back({columns[i], texts[i], kAlignCentre});
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shared by the three reflection pages

MwReflectionLine MwGfxReflectionAnalysisTilted::Message(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return {text, {{kMessageColumn, text.substr(first, text.size() - first - 1)}}};
}

std::string MwGfxReflectionAnalysisTilted::FrequencyText() const {
  return MwFormat("%-8.3f", path->system.frequency.frequency);
}

std::string MwGfxReflectionAnalysisTilted::Frequency2Text() const {
  return MwFormat("%-8.3f", path->system.frequency.frequency2);
}

bool MwGfxReflectionAnalysisTilted::TwoFrequencies() const {
  // The analysis evaluates the second frequency for frequency diversity only (on a normal path
  // also for the combined diversity); the second channel of any other system has no values.
  const MwSystem& s = path->system;
  const bool diversity =
      s.configFrequencyDiversity || (leg == 0 && (s.configCombined2Rx || s.configCombined4Rx));
  return s.frequency.frequency2 != 0.0 && diversity;
}

std::string MwGfxReflectionAnalysisTilted::NameA() const { return MwFormat("%-6.6s", siteA->name()); }

std::string MwGfxReflectionAnalysisTilted::NameB() const { return MwFormat("%-6.6s", siteB->name()); }

std::vector<MwDrawnText> MwGfxReflectionAnalysisTilted::FrequencyHeadings(const std::string& first) const {
  std::vector<MwDrawnText> drawn{{500, first, kAlignCentre}};
  if (TwoFrequencies())
    drawn.insert(drawn.end(), {{780, FrequencyText(), kAlignCentre},
                               {900, Frequency2Text(), kAlignCentre},
                               {1020, "Delta", kAlignCentre}});
  else
    drawn.push_back({900, FrequencyText(), kAlignCentre});
  drawn.insert(drawn.end(), {{1270, NameA(), kAlignCentre}, {1630, NameB(), kAlignCentre}});
  return drawn;
}

void MwGfxReflectionAnalysisTilted::ReflectionTitle(std::ostream* out, const std::string& subtitle,
                                                    const std::string& terrain, const char* drawnLength) {
  PageTitle(out, "       GROUND REFLEFCTION ANALYSIS\n", "GROUND REFLEFCTION ANALYSIS");
  PageLine(out, "       " + subtitle + "\n", 4, {{kLeft, subtitle}});
  PageLine(out, "       " + terrain + "\n", 4, {{kLeft, terrain}});
  const std::string& name = path->name();
  PageLine(out, MwFormat("       for radio path: %-20.20s\n", name), 7,
           {{kLeft, "for radio path:"}, {750, MwFormat("%-30.30s", name)}});
  const double length = geo->beamPathLength;
  PageLine(out, MwFormat("       Path length                                           %5.1f km\n", length),
           7, {{kLeft, "Path length"}, {kValue, MwFormat(drawnLength, length), kAlignRight}, {kUnit, "km"}});
}

void MwGfxReflectionAnalysisTilted::ReflectionRows(
    std::ostream* out, const char* filler, const std::string& noAreas,
    const std::function<std::vector<MwReflectionLine>(const FReflectionAnalysisData&)>& areaLines) {
  const std::string noLineOfSight = "No line-of-sight\n";
  for (const auto& record : results->entries) {
    std::vector<MwReflectionLine> lines;
    bool areasShown = false;
    // The terrain standing into the direct beam at the critical point is what blocks the sight.
    // The analysis clears the record's flag whenever it found no areas, so a clear record
    // without areas is one over non-reflective terrain, not one without line of sight.
    if (Clearance(*record) < 0.0) {
      lines.push_back(Message(noLineOfSight));
    } else if (record->areas.empty()) {
      lines.push_back(Message(noAreas));
    } else if (!record->lineOfSight) {
      lines.push_back(Message(noLineOfSight));
    } else {
      lines = areaLines(*record);
      areasShown = true;
    }
    const std::string kText = KText(record->kFactor);
    const std::string kColumn = "       " + kText + filler;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      MwReflectionLine& line = lines[i];
      // The later areas of a record stand under the first, in the columns of their headings.
      if (i == 0) {
        line.text = kColumn + line.text;
        line.drawn.insert(line.drawn.begin(), {kLeft, kText});
      } else {
        line.text = std::string(kColumn.size(), ' ') + line.text;
      }
      TableRow(out, line.text, line.drawn);
    }
    // Records after the infinite k are the nominal and minimum k factors outside the fixed list.
    if (areasShown && record->kFactor == FReflectionAnalysisData::kInfiniteKFactor) break;
  }
}

void MwGfxReflectionAnalysisTilted::ClosingLines(std::ostream* out, const std::string& first,
                                                 const std::string& second) {
  PageLine(out, "       " + first + "\n", 6, {{kLeft, first}});
  PageLine(out, "       " + second + "\n", 4, {{kLeft, second}});
}

// ---------------------------------------------------------------------------------------------
// Over tilted terrain

void MwGfxReflectionAnalysisTilted::ComposePage(std::ostream* out) {
  if (!showTilted) return MwGfxProfileAnalysis::ComposePage(out);
  InitializePathData();
  Header(out);
  SecondHeader(out);
  GeneralData(out);
}

MwReflectionLine MwGfxReflectionAnalysisTilted::AreaLine(const FReflectionArea& area, bool twoFrequencies) {
  MwReflectionLine line;
  const bool point = isPoint(area);
  if (point) {
    const std::string at = MwFormat("%-5.1f", area.areaStart.distance);
    line.text = at + " N/A  ";
    line.drawn = {{400, at, kAlignCentre}, {520, "N/A"}};
  } else {
    // An area whose geometric reflection point lies off reflective ground has none to show.
    const bool reflection = area.reflectionPoint.distance != 0.0;
    const std::string at = reflection ? MwFormat("%-6.2f", area.reflectionPoint.distance) : "";
    const std::string start = MwFormat("%-6.2f", area.areaStart.distance);
    const std::string end = MwFormat("%-6.2f", area.areaEnd.distance);
    line.text = (reflection ? at : " N/A  ") + start + "-" + end;
    line.drawn = {{400, reflection ? at : "N/A", kAlignCentre},
                  {520, start, kAlignCentre},
                  {570, "-", kAlignCentre},
                  {620, end, kAlignCentre}};
  }
  if (area.shielded) {
    line.text += "Shielded point / area\n";
    line.drawn.push_back({kShieldedColumn, "Shielded point / area"});
    return line;
  }
  waveDifference(line, area, twoFrequencies, twoFrequencies ? " " : "", " ");
  const auto angle = [](double value) { return MwFormat("%5.1f", value); };
  const std::string startA = angle(area.areaStart.discriminationA.angle);
  const std::string startB = angle(area.areaStart.discriminationB.angle);
  if (point) {
    line.text += startA + startB + "\n";
    line.drawn.insert(line.drawn.end(), {{1270, startA, kAlignCentre}, {1630, startB, kAlignCentre}});
    return line;
  }
  const std::string endA = angle(area.areaEnd.discriminationA.angle);
  const std::string endB = angle(area.areaEnd.discriminationB.angle);
  line.text += startA + endA + " " + startB + endB + "\n";
  line.drawn.insert(line.drawn.end(), {{1180, startA, kAlignCentre},
                                       {1360, endA, kAlignCentre},
                                       {1540, startB, kAlignCentre},
                                       {1720, endB, kAlignCentre}});
  return line;
}

void MwGfxReflectionAnalysisTilted::SecondHeader(std::ostream* out) {
  ReflectionTitle(out, "for different effective radius factors k", "(considering tilted terrain)", "%5.1f");
}

void MwGfxReflectionAnalysisTilted::GeneralData(std::ostream* out) {
  const std::string a = NameA();
  const std::string b = NameB();
  const std::string f1 = FrequencyText();
  const bool two = TwoFrequencies();

  RuleLine(out);
  PageLine(out, "       k factor    Reflection     Difference between    Antenna discrimin.\n", 3,
           {{kLeft, "k factor"},
            {500, "Reflection", kAlignCentre},
            {900, "Difference between", kAlignCentre},
            {1450, "Antenna discrimination", kAlignCentre}});
  PageLine(out, "                  distance from  direct and reflected           at\n", 4,
           {{500, "distance from", kAlignCentre},
            {900, "direct and reflected", kAlignCentre},
            {1450, "at", kAlignCentre}});
  PageLine(out, "                     " + a + "       beam for r.f. (GHz)\n", 4,
           {{500, a, kAlignCentre}, {900, "beam for r.f. (GHz)", kAlignCentre}});
  PageLine(out,
           "                 point      area      " + f1 + (two ? "      " + Frequency2Text() : "") +
               "        " + a + "       " + b + "\n",
           4, FrequencyHeadings("point       area"));
  RuleLine(out);
  PageLine(out, "                       km      in terms of wavelen.    deg           deg\n", 3,
           {{500, "km", kAlignCentre},
            {900, "in terms of wavelength", kAlignCentre},
            {1270, "deg", kAlignCentre},
            {1630, "deg", kAlignCentre}});
  RuleLine(out);
  if (!out) lineCounter += 3;

  ReflectionRows(out, "   ", "                 Reflection point(s) on normally non-reflective terrain\n",
                 [&](const FReflectionAnalysisData& record) {
                   std::vector<MwReflectionLine> lines;
                   for (const auto& area : record.areas) lines.push_back(AreaLine(*area, two));
                   return lines;
                 });
  ClosingLines(out, "Each time, the difference between direct and reflected beam is an integer,",
               "the receiver input level passes through a minimum");
}

// ---------------------------------------------------------------------------------------------
// Without tilted terrain

std::vector<MwReflectionLine> MwGfxReflectionAnalysisNotTilted::ReflectionPointLines(
    const FReflectionAnalysisData& record,
    const std::function<MwReflectionLine(const FReflectionArea&)>& lineOf) {
  std::vector<MwReflectionLine> lines;
  for (const auto& area : record.areas)
    if (area->reflectionPoint.distance != 0.0) lines.push_back(lineOf(*area));
  if (lines.empty()) lines.push_back(Message("Reflection point on normally non-reflective terrain\n"));
  return lines;
}

MwReflectionLine MwGfxReflectionAnalysisNotTilted::PointLine(const FReflectionArea& area,
                                                             bool twoFrequencies) {
  const std::string at = MwFormat("%-6.2f", area.reflectionPoint.distance);
  MwReflectionLine line{"    " + at + "  ", {{500, at, kAlignCentre}}};
  if (area.shielded) {
    line.text += "Shielded point\n";
    line.drawn.push_back({kShieldedColumn, "Shielded point"});
    return line;
  }
  waveDifference(line, area, twoFrequencies, "    ", "  ");
  const std::string angleA = MwFormat("%5.1f", area.reflectionPoint.discriminationA.angle);
  const std::string angleB = MwFormat("%5.1f", area.reflectionPoint.discriminationB.angle);
  line.text += "   " + angleA + "       " + angleB + "\n";
  line.drawn.insert(line.drawn.end(), {{1270, angleA, kAlignCentre}, {1630, angleB, kAlignCentre}});
  return line;
}

void MwGfxReflectionAnalysisNotTilted::ComposePage(std::ostream* out) {
  if (!showNotTilted) return MwGfxReflectionAnalysisTilted::ComposePage(out);
  InitializePathData();
  Header(out);
  SecondHeader(out);
  GeneralData(out);
}

void MwGfxReflectionAnalysisNotTilted::SecondHeader(std::ostream* out) {
  ReflectionTitle(out, "for different effective radius factors k", "(no tilted terrain considered)", "%6.2f");
}

void MwGfxReflectionAnalysisNotTilted::GeneralData(std::ostream* out) {
  const std::string a = NameA();
  const std::string b = NameB();
  const std::string f1 = FrequencyText();
  const bool two = TwoFrequencies();

  RuleLine(out);
  PageLine(out, "       k factor    Reflection     Difference between    Antenna discrimin.\n", 3,
           {{kLeft, "k factor"},
            {500, "Reflection", kAlignCentre},
            {900, "Difference between", kAlignCentre},
            {1450, "Antenna discrimination", kAlignCentre}});
  PageLine(out, "                     point       direct and reflected           at\n", 4,
           {{500, "point", kAlignCentre},
            {900, "direct and reflected", kAlignCentre},
            {1450, "at", kAlignCentre}});
  PageLine(out, "                  distance from     beam for r.f. (GHz)\n", 4,
           {{500, "distance from", kAlignCentre}, {900, "beam for r.f. (GHz)", kAlignCentre}});
  PageLine(out,
           "                     " + a + "            " + f1 +
               (two ? "            " + Frequency2Text() : "") + "         " + a + "     " + b + "\n",
           4, FrequencyHeadings(a));
  RuleLine(out);
  PageLine(out, "                       km        in terms of wavelen.    deg         deg\n", 3,
           {{500, "km", kAlignCentre},
            {900, "in terms of wavelength", kAlignCentre},
            {1270, "deg", kAlignCentre},
            {1630, "deg", kAlignCentre}});
  RuleLine(out);
  if (!out) lineCounter += 3;

  ReflectionRows(out, "     ", "                 Reflection point(s) on normally non-reflective terrain\n",
                 [&](const FReflectionAnalysisData& record) {
                   return ReflectionPointLines(
                       record, [&](const FReflectionArea& area) { return PointLine(area, two); });
                 });
  ClosingLines(out, "Each time, the difference between direct and reflected beam is an integer,",
               "the receiver input level passes through a minimum");
}
