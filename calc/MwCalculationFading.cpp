// The fading margin and multipath steps of the run: margins from the received level, and the
// ITU-R P.530 flat and selective multipath outage per path or per leg of a repeater path.
#include <algorithm>
#include <optional>

#include "calc/GeoclimaticCoefficients.h"
#include "calc/MwCalculation.h"
#include "formulas/FFlatFadingPrediction.h"
#include "formulas/FSelectiveFading.h"

namespace {

constexpr double kMaxInclination = 24.0;  // mrad: steeper paths are predicted as 24 mrad

// The inputs of one flat fading prediction that do not depend on the margin. The prediction is
// made once and evaluated at each margin, so that the terms that do not depend on the margin are
// computed once per path or leg; it reads the profile where the path keeps it.
struct Hop {
  const MwGeographical* geo;
  double frequency;
  double refractivity;
  double inclination;
  double c0;
  double cLon;
  double cLat;
  double latitude;
  int pathType;
  std::optional<FFlatFadingPrediction> prediction = {};

  double flat(double margin) {
    if (prediction)
      prediction->_fadingMargin = margin;
    else
      prediction.emplace(geo->beamPathLength, frequency, refractivity, margin, inclination, geo->meanAltitude,
                         c0, cLon, cLat, latitude, pathType, &geo->grazingAngle.profile, nullptr);
    return prediction->Calculate();
  }
};

}  // namespace

void MwCalculation::calculateFlatFadingMargin() {
  setStatus("Calculating flat fading margins...");
  const MwRx& rx = system->rx;
  fade3->flatFadingMargin = att->rxInputLevel - rx.thresholdHighBer - system->thresholdDegradationA;
  fade6->flatFadingMargin = att->rxInputLevel - rx.thresholdLowBer - system->thresholdDegradationA;
  if (returnPath()) {
    fade3b->flatFadingMargin = att->rxInputLevelReturn - rx.thresholdHighBer - system->thresholdDegradationB;
    fade6b->flatFadingMargin = att->rxInputLevelReturn - rx.thresholdLowBer - system->thresholdDegradationB;
  }
}

void MwCalculation::calculateMultipathFading() {
  setStatus("Calculating multipath fading margins...");
  const MwSelectiveProbability& signature = system->selectiveProbability;
  const double latitude = project->layoutCentre.latitude;
  const double longitude = project->layoutCentre.longitude;
  const double hA = antennaA->height + siteA->altitude;
  const double hB = antennaB->height + siteB->altitude;
  auto hop = [&](const MwGeographical& g, double lowerAltitude) {
    return Hop{&g,
               system->frequency.bandFrequency,
               environment->refractivityGradient,
               std::min(g.pathInclination, kMaxInclination),
               terrainCoefficient(lowerAltitude, g),
               0.0,
               0.0,
               latitude,
               pathTypeIndex(g)};
  };
  // Selective outage of one record: high-BER signature for the "3" records, low-BER for the "6".
  // One formula serves every record of the path, so that it computes the terms of the length and
  // of each notch depth once.
  multipathFactors = {};
  FSelectiveFadingProbability formula;
  formula._factors = &multipathFactors;
  auto selective = [&](const MwFadingMargins& record, bool highBer, double length, double margin) {
    formula._flatProbability = record.multipath.flat;
    formula._signatureWidth = highBer ? signature.signatureWidthHighBer : signature.signatureWidthLowBer;
    formula._notchDepth = highBer ? signature.notchDepthHighBer : signature.notchDepthLowBer;
    formula._referenceDelay = signature.referenceDelay;
    formula._distance = length;
    formula._fadingMargin = margin;
    return formula.Calculate();
  };

  if (normalPath) {
    Hop whole = hop(*geo, std::min(hA, hB));
    whole.cLon = longitudeCoefficient(longitude, latitude);
    whole.cLat = latitudeCoefficient(latitude);
    storeCoefficients(whole.cLon, whole.cLat);
    guarded([&] {
      fade3->multipath.flat = whole.flat(fade3->flatFadingMargin);
      fade6->multipath.flat = whole.flat(fade6->flatFadingMargin);
      if (returnPath()) {
        fade3b->multipath.flat = whole.flat(fade3b->flatFadingMargin);
        fade6b->multipath.flat = whole.flat(fade6b->flatFadingMargin);
      }
    });
    auto limited = [&](MwFadingMargins& record, bool high) {
      record.multipath.selective =
          std::max(0.0, selective(record, high, geo->beamPathLength, record.flatFadingMargin));
    };
    guarded([&] {
      limited(*fade3, true);
      limited(*fade6, false);
      if (returnPath()) {
        limited(*fade3b, true);
        limited(*fade6b, false);
      }
    });
    return;
  }

  // Repeater paths: each leg is predicted on its own with the path's margins, and the path
  // takes the sums of the legs.
  double hR;
  if (reflector)
    hR = repeaterSite->altitude + reflector->height;
  else
    hR = std::min(repeaterAntennaA->height + repeaterSite->altitude,
                  repeaterAntennaB->height + repeaterSite->altitude);
  Hop legA = hop(*geoA, std::min(hA, hR));
  Hop legB = hop(*geoB, std::min(hR, hB));
  legA.cLon = legB.cLon = longitudeCoefficient(longitude, latitude);
  legA.cLat = legB.cLat = latitudeCoefficient(latitude);
  storeCoefficients(legA.cLon, legA.cLat);

  struct Leg {
    Hop& hop;
    MwFadingMargins *r3, *r6, *r3b, *r6b;
  };
  const Leg legs[] = {{legA, fadeA3, fadeA6, fadeA3b, fadeA6b}, {legB, fadeB3, fadeB6, fadeB3b, fadeB6b}};
  guarded([&] {
    for (const Leg& leg : legs) {
      leg.r3->multipath.flat = leg.hop.flat(fade3->flatFadingMargin);
      leg.r6->multipath.flat = leg.hop.flat(fade6->flatFadingMargin);
      if (returnPath()) {
        leg.r3b->multipath.flat = leg.hop.flat(fade3b->flatFadingMargin);
        leg.r6b->multipath.flat = leg.hop.flat(fade6b->flatFadingMargin);
      }
    }
  });
  auto legSelective = [&](MwFadingMargins* record, bool high, const Leg& leg, double margin) {
    record->multipath.selective = selective(*record, high, leg.hop.geo->beamPathLength, margin);
  };
  guarded([&] {
    for (const Leg& leg : legs) {
      legSelective(leg.r3, true, leg, fade3->flatFadingMargin);
      legSelective(leg.r6, false, leg, fade6->flatFadingMargin);
    }
    fade3->multipath.selective = std::max(0.0, fadeA3->multipath.selective + fadeB3->multipath.selective);
    fade6->multipath.selective = std::max(0.0, fadeA6->multipath.selective + fadeB6->multipath.selective);
    if (returnPath()) {
      for (const Leg& leg : legs) {
        legSelective(leg.r3b, true, leg, fade3b->flatFadingMargin);
        legSelective(leg.r6b, false, leg, fade6b->flatFadingMargin);
      }
      fade3b->multipath.selective =
          std::max(0.0, fadeA3b->multipath.selective + fadeB3b->multipath.selective);
      fade6b->multipath.selective =
          std::max(0.0, fadeA6b->multipath.selective + fadeB6b->multipath.selective);
    }
  });
  fade3->multipath.flat = fadeA3->multipath.flat + fadeB3->multipath.flat;
  fade6->multipath.flat = fadeA6->multipath.flat + fadeB6->multipath.flat;
  if (returnPath()) {
    fade3b->multipath.flat = fadeA3b->multipath.flat + fadeB3b->multipath.flat;
    fade6b->multipath.flat = fadeA6b->multipath.flat + fadeB6b->multipath.flat;
  }
}
