#pragma once
// The effectiveness of space diversity on a leg: for each k factor and each reflection point of
// the analysis, the path difference of the direct and the reflected beam, the antenna spacing at
// either end that would be optimum against that reflection, and how effective the path's selected
// spacings are, as a wavelength factor (0.5 is the best).
#include <ostream>

#include "gfx/reports/MwGfxReflectionAnalysis.h"

class MwGfxSpaceDiv : public MwGfxReflectionAnalysisNotTilted {
 public:
  using MwGfxReflectionAnalysisNotTilted::MwGfxReflectionAnalysisNotTilted;

 protected:
  void ComposePage(std::ostream* out) override;
  void SecondHeader(std::ostream* out);
  void GeneralData(std::ostream* out);

 private:
  // The line of an area's reflection point.
  static MwReflectionLine SpacingLine(const FReflectionArea& area);
};
