// The diversity steps of the run: the multipath outage with frequency, space and combined
// frequency/space diversity, per path or per leg of a repeater path.
#include <cmath>

#include "calc/MwCalculation.h"
#include "formulas/FCombinedDiversity.h"
#include "formulas/FDiversity.h"

namespace {

// One formula object serves every record of a path, so that it keeps the terms that do not change
// from record to record; each record sets all of the inputs.
void setInputs(FDiversity& formula, double length, double frequency, double margin, double flat,
               double selective) {
  formula._distance = length;
  formula._frequency = frequency;
  formula._fadingMargin = margin;
  formula._flatProbability = flat;
  formula._selectiveProbability = selective;
}

}  // namespace

// The common pattern: each record evaluated with its length, margin and probabilities; repeater
// legs first, then the path records take the leg sums. `evaluate(length, margin, flat, selective,
// returnDirection)` runs the formula and returns it calculated.
template <class Evaluate>
void MwCalculation::diversity(Fields fields, Evaluate&& evaluate) {
  auto store = [&](MwFadingMargins& record, double length, double margin, bool back) {
    const FDiversity& formula =
        evaluate(length, margin, record.multipath.flat, record.multipath.selective, back);
    record.multipath.*fields.flat = formula._flatImproved;
    record.multipath.*fields.selective = formula._selectiveImproved;
  };
  auto sum = [&](MwFadingMargins& path, const MwFadingMargins& a, const MwFadingMargins& b) {
    path.multipath.*fields.flat = a.multipath.*fields.flat + b.multipath.*fields.flat;
    path.multipath.*fields.selective = a.multipath.*fields.selective + b.multipath.*fields.selective;
  };
  if (normalPath) {
    guarded([&] {
      store(*fade3, geo->beamPathLength, fade3->flatFadingMargin, false);
      store(*fade6, geo->beamPathLength, fade6->flatFadingMargin, false);
      if (returnPath()) {
        store(*fade3b, geo->beamPathLength, fade3b->flatFadingMargin, true);
        store(*fade6b, geo->beamPathLength, fade6b->flatFadingMargin, true);
      }
    });
    return;
  }
  guarded([&] {
    store(*fadeA3, geoA->beamPathLength, fade3->flatFadingMargin, false);
    store(*fadeA6, geoA->beamPathLength, fade6->flatFadingMargin, false);
    store(*fadeB3, geoB->beamPathLength, fade3->flatFadingMargin, false);
    store(*fadeB6, geoB->beamPathLength, fade6->flatFadingMargin, false);
    sum(*fade3, *fadeA3, *fadeB3);
    sum(*fade6, *fadeA6, *fadeB6);
    if (returnPath()) {
      store(*fadeA3b, geoA->beamPathLength, fade3b->flatFadingMargin, true);
      store(*fadeA6b, geoA->beamPathLength, fade6b->flatFadingMargin, true);
      store(*fadeB3b, geoB->beamPathLength, fade3b->flatFadingMargin, true);
      store(*fadeB6b, geoB->beamPathLength, fade6b->flatFadingMargin, true);
      sum(*fade3b, *fadeA3b, *fadeB3b);
      sum(*fade6b, *fadeA6b, *fadeB6b);
    }
  });
}

void MwCalculation::calculateFrequencyDiversity() {
  if (!system->configFrequencyDiversity) return;
  setStatus("Calculating frequency diversity improvment...");
  const double f = system->frequency.bandFrequency;
  const double spacing = std::fabs(system->frequency.frequency - system->frequency.frequency2);
  FFrequencyDiversity formula;
  formula._factors = &multipathFactors;
  diversity({&MwMultipath::frequencyDiversityFlat, &MwMultipath::frequencyDiversitySelective},
            [&](double length, double margin, double flat, double selective, bool) -> const FDiversity& {
              setInputs(formula, length, f, margin, flat, selective);
              formula._frequencySeparation = spacing;
              formula.Calculate();
              return formula;
            });
}

void MwCalculation::calculateSpaceDiversity() {
  if (!system->configSpaceDiversity) return;
  setStatus("Calculating space diversity improvment...");
  const double f = system->frequency.bandFrequency;
  const double spacingA = system->diversitySpacingA;
  const double spacingB = system->diversitySpacingB;
  const double gainA = deltaGainA();
  const double gainB = deltaGainB();
  // Forward: end B unless only A has a spacing or, without a return path, A has the smaller one.
  bool endA;
  if (spacingA == 0.0)
    endA = false;
  else if (spacingB == 0.0)
    endA = true;
  else if (returnPath())
    endA = false;
  else
    endA = spacingA < spacingB;
  // The return direction receives at end A whenever A has a spacing.
  const bool returnEndA = spacingA != 0.0 ? true : endA;
  FSpaceDiversity formula;
  formula._factors = &multipathFactors;
  diversity({&MwMultipath::spaceDiversityFlat, &MwMultipath::spaceDiversitySelective},
            [&](double length, double margin, double flat, double selective, bool back) -> const FDiversity& {
              const bool a = back ? returnEndA : endA;
              setInputs(formula, length, f, margin - (a ? gainA : gainB), flat, selective);
              formula._antennaSeparation = a ? spacingA : spacingB;
              formula.Calculate();
              return formula;
            });
}

template <class Formula>
void MwCalculation::combinedDiversity() {
  const double f = system->frequency.bandFrequency;
  const double spacing = std::fabs(system->frequency.frequency - system->frequency.frequency2);
  const double spacingA = system->diversitySpacingA;
  const double spacingB = system->diversitySpacingB;
  // The larger spacing, end A on equal spacings.
  const bool endA = spacingA != 0.0 && (spacingB == 0.0 || spacingA >= spacingB);
  const double deltaG = endA ? deltaGainA() : deltaGainB();
  Formula formula;
  formula._factors = &multipathFactors;
  diversity({&MwMultipath::combinedFlat, &MwMultipath::combinedSelective},
            [&](double length, double margin, double flat, double selective, bool) -> const FDiversity& {
              setInputs(formula, length, f, margin - deltaG, flat, selective);
              formula._frequencySeparation = spacing;
              formula._antennaSeparation = endA ? spacingA : spacingB;
              formula.Calculate();
              return formula;
            });
}

void MwCalculation::calculateCombined2RxDiversity() {
  if (!system->configCombined2Rx) return;
  setStatus("Calculating combined 2Rx frequency/space diversity improvment...");
  combinedDiversity<FCombined2RxDiversity>();
}

void MwCalculation::calculateCombined4RxDiversity() {
  if (!system->configCombined4Rx) return;
  setStatus("Calculating combined 4Rx frequency/space diversity improvment...");
  combinedDiversity<FCombined4RxDiversity>();
}
