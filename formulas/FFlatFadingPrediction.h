#pragma once
// Percentage of time that flat (multipath) fading exceeds the fading margin of a path: the
// ITU-R P.530 deep-fade method, and its interpolation for shallow fades when the margin is at
// most 15 dB or the deep-fade probability exceeds 0.1 %.
//
// Inputs: distance in km; frequency in GHz; refractivity p_L in % (time that the refractivity
// gradient of the lowest 100 m is below -100 N-units/km); fadingMargin in dB; inclination in
// mrad; waterAltitude in m (mean water level of the adjacent body of water); c0, cLon, cLat in dB
// (terrain, longitude and latitude coefficients); latitude in degrees; pathType 0 to 4 (inland;
// coastal over large, medium or uncertain bodies of water; inland with many lakes); the terrain
// profile (km, m) or the length of the path within the coastal band in km.
// Result: flat fading probability, %.
//
// Calculate() may run again after _fadingMargin was changed: without a log, the terms that do not
// depend on the margin (the geoclimatic factor, the deep-fade factor, Qa and Qt at the assumed
// margins) are then taken from the run before, as long as the other inputs are the same (the
// profile: the same, unchanged object).
#include <ostream>

#include "formulas/FFormula.h"
#include "objects/FSampleList.h"

class FFlatFadingPrediction : public FFormula {
 public:
  FFlatFadingPrediction() = default;
  // The profile is not copied and must outlive every Calculate(); a null profile counts as an
  // empty one.
  FFlatFadingPrediction(const double distance, const double frequency, const double refractivity,
                        const double fadingMargin, const double inclination, const double waterAltitude,
                        const double c0, const double cLon, const double cLat, const double latitude,
                        const int pathType, const FSampleList* profile, std::ostream* log);
  FFlatFadingPrediction(const double distance, const double frequency, const double refractivity,
                        const double fadingMargin, const double inclination, const double waterAltitude,
                        const double c0, const double cLon, const double cLat, const double latitude,
                        const int pathType, const double coastalLength, std::ostream* log);

  // Errors, in check order: 2531 fading margin <= 0; 2511 frequency <= 0; 2522 distance <= 0;
  // then those of the steps below as they run.
  const double& Calculate() override;

  // The steps of Calculate(), in the order it runs them.
  // Geoclimatic factor into _kFactor. Errors: 2000 refractivity below 0 (no p_L^1.5); 2105 path
  // type outside 0..4; those of Calculate_r_c when the coastal interpolation runs.
  void Calculate_K();
  // Fraction of the path below the coastal level (water level + 100 m) into _coastalFraction.
  // Error 2106: a profile without samples.
  void Calculate_r_c();
  // Shallow-fade interpolation at the assumed margin A' = _assumedFadingMargin. Errors in check
  // order: 2100, 2101, 2102, 2104, 2103.
  void ParameterQa();
  void ParameterQt();
  void ParameterQ();
  void ParameterS();
  void CorrectedProbability();

  const FSampleList* _profile = nullptr;  // km, m; null for the coastal-length constructor
  double _probability = 0;                // %, deep-fade probability p_w at the true margin
  double _refractivity = 0;               // %, p_L
  double _distance = 0;                   // km
  double _frequency = 0;                  // GHz
  double _fadingMargin = 0;               // dB, A
  double _assumedFadingMargin = 0;        // dB, A' (35 or 25) of the shallow-fade method
  double _inclination = 0;                // mrad; Calculate() limits it to 24
  double _c0 = 0;                         // dB
  double _kFactor = 0;                    // geoclimatic factor K
  double _coastalLength = 0;              // km
  double _cLon = 0;                       // dB
  double _cLat = 0;                       // dB
  double _latitude = 0;                   // deg
  double _coastalFraction = 0;            // r_c
  double _waterAltitude = 0;              // m
  int _pathType = 0;                      // 0 to 4
  double _qa = 0;                         // Qa
  double _qt = 0;                         // Qt
  double _q = 0;                          // Q
  double _s = 0;                          // S
  double _correctedProbability = 0;       // %, result of the shallow-fade method
  bool _withProfile = false;

 private:
  // Deep-fade probability (%) of this path at the margin `margin` (dB).
  double deepFadeProbability(double margin) const;

  // The inputs that the margin-independent terms below were computed from.
  struct Inputs {
    double distance, frequency, refractivity, inclination, waterAltitude, c0, cLon, cLat, latitude,
        coastalLength;
    int pathType;
    const FSampleList* profile;
    bool withProfile;
    friend bool operator==(const Inputs&, const Inputs&) = default;
  };
  Inputs inputs() const;
  // Margin-independent terms of the last run without a log; `valid` false before the first one.
  struct Terms {
    bool valid = false;
    Inputs inputs{};
    double kFactor = 0, coastalFraction = 0;
    double deepFadeFactor = 0;  // p_w 10^(A/10): K d^3.6 f^0.89 (1 + |eps_p|)^-1.4 [%]
    // Qa and Qt at the assumed margin of 35 dB ([0]) and 25 dB ([1]), once computed.
    bool shallow[2] = {false, false};
    double qa[2] = {0, 0}, qt[2] = {0, 0};
  };
  Terms _terms;
  double _deepFadeFactor = 0;
};
