#pragma once
// Selective (dispersive) fading of a digital receiver: its selective fading margin, and the
// percentage of time of selective outage from its signature.
#include <ostream>

#include "formulas/FFormula.h"
#include "formulas/FMultipath.h"

// Selective fading margin (technical paper BNE 5201/1, formula 24).
//
// Inputs: distance in km, frequency in GHz, bandwidth of the receiver (the number is used as the
// caller gives it; the log shows it in dBm), equalizerImprovement in dB. Result: dB.
class FSelectiveFading : public FFormula {
 public:
  FSelectiveFading() = default;
  FSelectiveFading(const double& distance, const double& frequency, const double& bandwidth,
                   const double& equalizerImprovement, std::ostream* log);

  // Errors, in check order: 2511 frequency <= 0; 2522 distance <= 0; 2507 bandwidth <= 0;
  // 2210 no logarithm of the margin term.
  const double& Calculate() override;

  double _distance = 0;              // km
  double _frequency = 0;             // GHz
  double _bandwidth = 0;             // receiver bandwidth
  double _equalizerImprovement = 0;  // dB
};

// Selective outage probability from the receiver signature (ITU-R P.530 signature method;
// technical paper BNE 5201/1, formula 40).
//
// Inputs: flatProbability in % (flat multipath fading probability), signatureWidth (receiver
// signature width), notchDepth in dB, referenceDelay in ns (delay at which the signature was
// measured), distance in km, fadingMargin in dB (flat fading margin). Result: %.
class FSelectiveFadingProbability : public FFormula {
 public:
  FSelectiveFadingProbability() = default;
  FSelectiveFadingProbability(const double& flatProbability, const double& signatureWidth,
                              const double& notchDepth, const double& referenceDelay, const double& distance,
                              const double& fadingMargin, std::ostream* log);

  // Error 2000: a reference delay of 0, which the signature cannot be referred to.
  const double& Calculate() override;

  double _flatProbability = 0;  // %
  double _signatureWidth = 0;
  double _notchDepth = 0;                 // dB
  double _referenceDelay = 0;             // ns
  double _distance = 0;                   // km
  double _fadingMargin = 0;               // dB
  FMultipathFactors* _factors = nullptr;  // the path's shared multipath factors, or none; not owned

 private:
  // Calculate() may run again after the inputs were changed; the mean delay is then taken from
  // the run before while the distance stays the same, the notch depth factor while the notch
  // depth is one of the last two.
  bool _delayKnown = false;
  double _delayDistance = 0;  // km
  double _meanDelay = 0;      // ns
  struct Notch {
    double depth;   // dB
    double factor;  // 10^(-B/20)
  };
  Notch _notch[2] = {};  // the last depth used first
  int _notches = 0;      // how many of _notch are known
};
