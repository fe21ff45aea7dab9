// The rain step of the run and the link phase: sums over the paths of a link, equipment
// unavailability, and the planning objectives of the link's grade.
#include <algorithm>
#include <cmath>

#include "calc/MwCalculation.h"
#include "calc/MwMultipathOutage.h"
#include "formulas/FRainAttenuation.h"
#include "formulas/FRainFading.h"
#include "formulas/FUnavailability.h"
#include "objects/MwCast.h"
#include "objects/MwNameIndex.h"
#include "platform/XMsg.h"

namespace {

// Polarization codes handed to FRainAttenuation: 0 for horizontal, 1 for vertical.
constexpr int kHorizontal = 0;
constexpr int kVertical = 1;

// Each helper builds one formula object for a single evaluation and returns its Calculate()
// result, so nothing carries over between calls.
double rainAttenuation(double length, double frequency, double rainRate, int polarization) {
  return FRainAttenuation(length, frequency, rainRate, polarization, nullptr).Calculate();
}

double rainFadingProbability(double margin, double attenuation) {
  return FRainFadingProbability(margin, attenuation, nullptr).Calculate();
}

double rainFading(double unavailability) { return FRainFading(unavailability, nullptr).Calculate(); }

}  // namespace

void MwCalculation::calculateRain() {
  setStatus("Calculating rain attenuations...");
  const double f = system->frequency.bandFrequency;
  // At 7 GHz and above the attenuation and the rain probabilities are computed; below 7 GHz the
  // unavailability records keep the values they already hold, and only the conversion further down
  // runs on them.
  if (f >= 7.0) {
    guardedWithWarnings([&] {
      const double length = geo->beamPathLength;
      const double rate = environment->rainIntensity;
      double a;
      // Example of the weighting: av = 10 dB, ah = 8 dB, vertical leg 20 km and horizontal leg 30
      // km on a 50 km path give (10·20 + 8·30) / 50 = 8.8 dB.
      if (backToBackPath && backToBackPath->polarizationVerticalA != backToBackPath->polarizationVerticalB) {
        // Legs of different polarization: the attenuation of each polarization over the whole
        // path, weighted by the length of the leg that uses it.
        const double av = rainAttenuation(length, f, rate, kVertical);
        const double ah = rainAttenuation(length, f, rate, kHorizontal);
        // A nonzero polarizationVerticalA marks leg A as vertical, so leg B carries the other
        // polarization.
        const bool legAVertical = backToBackPath->polarizationVerticalA != 0;
        const double lv = legAVertical ? geoA->beamPathLength : geoB->beamPathLength;
        const double lh = legAVertical ? geoB->beamPathLength : geoA->beamPathLength;
        a = (av * lv + ah * lh) / length;
      } else {
        a = rainAttenuation(length, f, rate, path->polarizationVertical ? kVertical : kHorizontal);
      }
      // One attenuation serves all four records, so the probabilities differ only through each
      // record's flat fading margin.
      unavail->rainHighBer = rainFadingProbability(fade3->flatFadingMargin, a);
      unavail->rainLowBer = rainFadingProbability(fade6->flatFadingMargin, a);
      if (returnPath()) {
        unavail2->rainHighBer = rainFadingProbability(fade3b->flatFadingMargin, a);
        unavail2->rainLowBer = rainFadingProbability(fade6b->flatFadingMargin, a);
      }
    });
  }
  // The conversion runs below 7 GHz too, on the cleared values.
  auto convert = [](MwUnavailability& u) {
    // rainRaw keeps the high-BER probability from before the conversion; calculateSumOfPaths adds
    // this raw value, not the converted one, into the link's rain unavailability.
    u.rainRaw = u.rainHighBer;
    u.rainHighBer = rainFading(u.rainRaw);
    u.rainLowBer = rainFading(u.rainLowBer);
    // rainDifference is taken after both conversions, so it is the low-BER excess in converted
    // units.
    u.rainDifference = u.rainLowBer - u.rainHighBer;
  };
  guarded([&] {
    convert(*unavail);
    if (returnPath()) convert(*unavail2);
  });
}

// --- link phase ------------------------------------------------------------------------------

void MwCalculation::initializeUnavailabilityData() {
  // Both pointers must be set before the link phase; the member pointers then refer into the
  // project data, and the sums are zeroed so that each link starts its totals afresh.
  if (!projectData) throw XMsg("initializeUnavailabilityData(), projectData is NULL");
  if (!link) throw XMsg("initializeUnavailabilityData(), link is NULL");
  environment = &projectData->environment;
  bitError = &projectData->bitError;
  mttr = &projectData->mttr;
  linkData = &link->linkData;
  linkSums.fill(0.0);
}

void MwCalculation::calculateSumOfPaths() {
  setStatus("Calculating link unavailablility...");
  // The names as GetPath(0), GetPath(1) ... give them, up to the first empty one, without a copy.
  for (const std::string& name : link->pathNames) {
    // The loop ends at the first empty name, so later names are ignored; a name the project cannot
    // resolve only produces a warning and adds nothing.
    if (name.empty()) break;
    MwPath* p = names->GetPath(name);
    if (!p) {
      LoggWarning("Path " + name + " is not in the project and is left out of the link totals");
      continue;
    }
    // system is switched to this path before anything below reads it, and after the loop it is
    // left on the last path that was found.
    system = &p->system;
    linkSums[kTotalLength] += p->geo.beamPathLength;
    linkSums[kResidualBer] += p->system.residualBer;

    // Rain excess of the low BER over the high BER. Every path kind takes its own rain records:
    // those are the ones the rain step fills.
    const auto* b2b = MwCast<const MwBackToBackPath, const MwBackToBackPath, MwNormalPath>(p);
    const bool mixed = b2b && b2b->polarizationVerticalA != b2b->polarizationVerticalB;
    // The rain step divides by the path length for mixed polarization, so such a path with no
    // positive length logs an error and adds no rain excess.
    if (mixed && p->geo.beamPathLength <= 0.0) {
      LoggError("Path distance is less or equal than 0 km");
    } else {
      // Excess is clamped at zero: low 0.003 and high 0.001 add 0.002, while low 0.001 and high
      // 0.003 add nothing.
      linkSums[kExcessLowBer] += std::max(0.0, p->unavail.rainLowBer - p->unavail.rainHighBer);
      if (returnPath())
        linkSums[kExcessLowBerReturn] += std::max(0.0, p->unavail2.rainLowBer - p->unavail2.rainHighBer);
    }
    linkSums[kRainUnavailability] += p->unavail.rainRaw;
    if (returnPath()) linkSums[kRainUnavailabilityReturn] += p->unavail2.rainRaw;

    // Multipath outage with the arrangement's probabilities, or without diversity.
    const MwSystem& s = p->system;
    Fields fields{nullptr, nullptr};
    // Combined diversity takes precedence over space diversity, and space over frequency; with
    // none of them the field pointers stay null and the plain outage is used.
    if (s.configCombined2Rx || s.configCombined4Rx)
      fields = {&MwMultipath::combinedFlat, &MwMultipath::combinedSelective};
    else if (s.configSpaceDiversity)
      fields = {&MwMultipath::spaceDiversityFlat, &MwMultipath::spaceDiversitySelective};
    else if (s.configFrequencyDiversity)
      fields = {&MwMultipath::frequencyDiversityFlat, &MwMultipath::frequencyDiversitySelective};
    // With diversity, both the high-BER outage and the low-BER excess go through MwCombinedOutage.
    // Without diversity the sums are plain: flat 0.01 and selective 0.02 give a high-BER outage of
    // 0.03, and a low-BER record with flat 0.015 and selective 0.01 adds an excess of 0 + 0.005.
    auto outage = [&](const MwMultipath& m3, const MwMultipath& m6, Sum high, Sum excess) {
      if (fields.flat) {
        const double pf3 = m3.*fields.flat, ps3 = m3.*fields.selective;
        const double pf6 = m6.*fields.flat, ps6 = m6.*fields.selective;
        linkSums[high] += MwCombinedOutage(pf3, ps3);
        linkSums[excess] += MwCombinedOutage(std::max(0.0, pf6 - pf3), std::max(0.0, ps6 - ps3));
      } else {
        linkSums[high] += m3.flat + m3.selective;
        linkSums[excess] += std::max(0.0, m6.selective - m3.selective) + std::max(0.0, m6.flat - m3.flat);
      }
    };
    outage(p->fade3.multipath, p->fade6.multipath, kOutageHighBer, kExcessLowBer);
    if (returnPath())
      outage(p->fade3b.multipath, p->fade6b.multipath, kOutageHighBerReturn, kExcessLowBerReturn);

    // The first matching arrangement sets the equipment unavailability. When no flag matches, the
    // path adds nothing to it.
    if (linkData->unavailCalculate) {
      if (s.configFrequencyDiversity || s.configCombined2Rx || s.configCombined4Rx)
        calculateOnePlusOne(p);
      else if (s.configSpaceDiversity && s.config1plus0)
        calculateSpaceDiversity(p);
      else if (s.configStandby)
        calculateHotStandBy(p);
      else if (s.config1plus0)
        calculateOnePlusZero(p);
    }
  }
}

namespace {
// Argument order differs between the two helpers: single passes MTTR then failures, while
// duplicated passes failures, equipment MTTR, the splitting rate and then switching MTTR.
double single(const MwMeanTimeToRepair& mttr, double failures) {
  return FUnavailabilitySingleStructure(mttr.mttrEquipment, failures, nullptr).Calculate();
}
double duplicated(const MwMeanTimeToRepair& mttr, double failures, double splitting) {
  return FDuplicatedStructure(failures, mttr.mttrEquipment, splitting, mttr.mttrSwitching, nullptr)
      .Calculate();
}
}  // namespace

void MwCalculation::calculateOnePlusZero(MwPath* p) {
  // failureRate is left pointing at the rates of the last path processed.
  failureRate = &p->system.failureRate;
  const MwFailureRate& r = *failureRate;
  guarded([&] {
    // All five failure rates form one unprotected chain, and the result is doubled.
    linkSums[kEquipmentUnavailability] +=
        2.0 *
        single(*mttr, r.txModulator + r.rxDemodulator + r.powerSupply + r.branching + r.unprotectedUnits);
  });
}

void MwCalculation::calculateOnePlusOne(MwPath* p) {
  failureRate = &p->system.failureRate;
  const MwFailureRate& r = *failureRate;
  guarded([&] {
    // The main chain including its duplicated switches is treated as duplicated, with the
    // unprotected switch rates as the splitting term; the unprotected units are added as a single
    // structure.
    linkSums[kEquipmentUnavailability] +=
        2.0 * (duplicated(*mttr,
                          r.txModulator + r.rxDemodulator + r.powerSupply + r.branching +
                              r.txSwitchDuplicated + r.rxSwitchDuplicated,
                          r.txSwitchUnprotected + r.rxSwitchUnprotected) +
               single(*mttr, r.unprotectedUnits));
  });
}

void MwCalculation::calculateHotStandBy(MwPath* p) {
  failureRate = &p->system.failureRate;
  const MwFailureRate& r = *failureRate;
  // Power supply and branching are split half to the transmit chain and half to the receive chain,
  // and each chain is duplicated on its own.
  const double shared = (r.powerSupply + r.branching) * 0.5;
  guarded([&] {
    linkSums[kEquipmentUnavailability] +=
        2.0 * (duplicated(*mttr, r.txModulator + r.txSwitchDuplicated + shared, r.txSwitchUnprotected) +
               single(*mttr, r.unprotectedUnits) +
               duplicated(*mttr, r.rxDemodulator + r.rxSwitchDuplicated + shared, r.rxSwitchUnprotected));
  });
}

void MwCalculation::calculateSpaceDiversity(MwPath* p) {
  failureRate = &p->system.failureRate;
  const MwFailureRate& r = *failureRate;
  const double shared = (r.powerSupply + r.branching) * 0.5;
  guarded([&] {
    // Only the receive side is duplicated here; the transmitter with its half of the shared rates
    // counts as a single structure.
    linkSums[kEquipmentUnavailability] +=
        2.0 * (single(*mttr, r.txModulator + shared) +
               duplicated(*mttr, r.rxDemodulator + r.rxSwitchDuplicated + shared, r.rxSwitchUnprotected) +
               single(*mttr, r.unprotectedUnits));
  });
}

void MwCalculation::calculateLinkData() {
  // Only a calculated unavailability is taken from the sums, and unavailNone sets it to zero;
  // otherwise the value already in linkData stays.
  if (linkData->unavailCalculate)
    linkData->unavailability = linkSums[kEquipmentUnavailability];
  else if (linkData->unavailNone)
    linkData->unavailability = 0.0;
  linkData->totalLength = linkSums[kTotalLength];
  linkData->residualBerSum = linkSums[kResidualBer];
  linkData->spareResult = linkSums[kSpare];
  linkData->rainUnavailability = linkSums[kRainUnavailability];
  linkData->outageHighBer = linkSums[kOutageHighBer];
  // kExcessLowBer holds both the rain excess and the multipath excess added per path.
  linkData->outageLowBer = linkSums[kExcessLowBer];
  if (returnPath()) {
    linkData->spareResultReturn = linkSums[kSpareReturn];
    linkData->rainUnavailabilityReturn = linkSums[kRainUnavailabilityReturn];
    linkData->outageHighBerReturn = linkSums[kOutageHighBerReturn];
    linkData->outageLowBerReturn = linkSums[kExcessLowBerReturn];
  }
}

void MwCalculation::calculateGrade() {
  const double length = linkData->totalLength;
  MwPlanningObjectives& o = linkData->objectives;
  // Grade methods work on a copy, so the objectives change only when the copy is written back.
  MwPlanningObjectives grade = o;
  const char* warning = nullptr;
  const bool byDistance = linkData->mediumGradeByDistance != 0;
  if (linkData->highGrade) {
    // High grade is length-dependent from 280 km on; below that the fixed short-link objectives
    // apply.
    length >= 280.0 ? grade.HighGrade(length) : grade.HighGradeLess280km();
  } else if (linkData->mediumGrade1250) {
    grade.MediumGrade(length);
  } else if (linkData->mediumGradeClass1 || linkData->mediumGradeClass2) {
    const bool class1 = linkData->mediumGradeClass1 != 0;
    // Classes 1 and 2 still get length-based objectives beyond 280 km, but a warning is raised
    // once they are stored.
    if (length >= 280.0) {
      class1 ? grade.MediumGrade1(length) : grade.MediumGrade2(length);
      warning = "Total distance for link is greater than 280 km";
    } else if (byDistance) {
      class1 ? grade.MediumGrade1Less280km(length) : grade.MediumGrade2Less280km(length);
    } else {
      class1 ? grade.MediumGrade1Less280km() : grade.MediumGrade2Less280km();
    }
  } else if (linkData->mediumGradeClass3 || linkData->mediumGradeClass4) {
    const bool class3 = linkData->mediumGradeClass3 != 0;
    if (byDistance)
      class3 ? grade.MediumGrade3(length) : grade.MediumGrade4(length);
    else
      class3 ? grade.MediumGrade3() : grade.MediumGrade4();
    // Classes 3 and 4 are computed at any length; from 50 km on the same objectives are stored and
    // then the warning is raised.
    if (length >= 50.0) warning = "Total distance for link is greater than 50 km";
  } else if (linkData->localGrade) {
    grade.LocalGrade();
  }
  // With non-ITU-R objectives the entered values stay.
  o = grade;
  // The objectives are stored before the throw, so a caller that catches the warning still finds
  // the grade applied.
  if (warning) throw XMsg(warning);
}
