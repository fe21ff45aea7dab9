#include "calc/MwMultipathOutage.h"

#include <cmath>

double MwCombinedOutage(double flat, double selective) {
  return 100.0 * std::pow(std::pow(flat * 0.01, 0.75) + std::pow(selective * 0.01, 0.75), 1.33);
}

double MwMultipathOutage(const MwSystem& s, const MwMultipath& m) {
  if (s.configCombined2Rx || s.configCombined4Rx)
    return MwCombinedOutage(m.combinedFlat, m.combinedSelective);
  if (s.configSpaceDiversity) return MwCombinedOutage(m.spaceDiversityFlat, m.spaceDiversitySelective);
  if (s.configFrequencyDiversity)
    return MwCombinedOutage(m.frequencyDiversityFlat, m.frequencyDiversitySelective);
  return m.flat + m.selective;
}
