#pragma once
// The ground reflection pages of a leg: the reflection areas that the analysis found for each k
// factor, with their distances from the leg's first end, the path difference of the direct and
// the reflected beam in wavelengths and the angles at which the two antennas see the reflected
// ray. The tilted page lists every area over tilted terrain; the not tilted page only the areas
// with a geometric reflection point. A record without line of sight (terrain in the direct beam)
// or without areas shows a message in place of its areas.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "gfx/reports/MwGfxProfileAnalysis.h"

// One line of a record in a reflection table, without the k column that the first line of a
// record carries.
struct MwReflectionLine {
  std::string text;
  std::vector<MwDrawnText> drawn;
};

class MwGfxReflectionAnalysisTilted : public MwGfxProfileAnalysis {
 public:
  using MwGfxProfileAnalysis::MwGfxProfileAnalysis;

 protected:
  void ComposePage(std::ostream* out) override;
  void SecondHeader(std::ostream* out);
  void GeneralData(std::ostream* out);

  // Where the drawn form puts the text of a shielded area: right of the distance columns, which
  // it would otherwise cover.
  static constexpr int kShieldedColumn = 700;

  // A message that stands in place of a record's areas; drawn without its blanks at x 500.
  static MwReflectionLine Message(const std::string& text);

  // The title lines of a reflection page: title, subtitle, terrain line, path name and length.
  // drawnLength formats the length in the drawn form.
  void ReflectionTitle(std::ostream* out, const std::string& subtitle, const std::string& terrain,
                       const char* drawnLength);
  // The rows of the leg's records: each begins with the k column and filler and then shows its
  // areas as areaLines gives them, one line each, or a message (noAreas for a record without
  // areas). The table ends after the areas of the infinite k.
  void ReflectionRows(
      std::ostream* out, const char* filler, const std::string& noAreas,
      const std::function<std::vector<MwReflectionLine>(const FReflectionAnalysisData&)>& areaLines);
  // The two lines under a table, drawn six and four grid lines down.
  void ClosingLines(std::ostream* out, const std::string& first, const std::string& second);

  // The first and second frequency (%-8.3f), and whether the analysis evaluated the second.
  std::string FrequencyText() const;
  std::string Frequency2Text() const;
  bool TwoFrequencies() const;
  // The names of the leg's ends in six columns.
  std::string NameA() const;
  std::string NameB() const;
  // The drawn heading line of the frequencies: first at 500, the frequencies over the wave
  // difference columns, the names of the ends over their angle columns.
  std::vector<MwDrawnText> FrequencyHeadings(const std::string& first) const;

 private:
  // The line of an area or a single point over tilted terrain.
  static MwReflectionLine AreaLine(const FReflectionArea& area, bool twoFrequencies);
};

class MwGfxReflectionAnalysisNotTilted : public MwGfxReflectionAnalysisTilted {
 public:
  using MwGfxReflectionAnalysisTilted::MwGfxReflectionAnalysisTilted;

 protected:
  void ComposePage(std::ostream* out) override;
  void SecondHeader(std::ostream* out);
  void GeneralData(std::ostream* out);

  // A line for each area of the record with a reflection point, or, when no area has one, the
  // message that the reflection points lie on normally non-reflective terrain.
  static std::vector<MwReflectionLine> ReflectionPointLines(
      const FReflectionAnalysisData& record,
      const std::function<MwReflectionLine(const FReflectionArea&)>& lineOf);

 private:
  // The line of an area's reflection point.
  static MwReflectionLine PointLine(const FReflectionArea& area, bool twoFrequencies);
};
