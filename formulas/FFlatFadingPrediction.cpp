#include "formulas/FFlatFadingPrediction.h"

#include <cmath>

#include "formulas/FLog.h"

namespace {

constexpr std::size_t kWidth = 33;           // the block's "=" column
constexpr std::size_t kCoastalWidth = 35;    // the coastal-fraction lines
constexpr std::size_t kParameterWidth = 23;  // the shallow-fade parameters

// Length (km) of the stretch from `p` to `c` that lies below `level` (m), the terrain taken as
// straight between the two samples. A vertical step (equal distances) has no length.
double lengthBelow(const FSample& p, const FSample& c, double level) {
  const double run = c.distance - p.distance;
  const bool pBelow = p.height < level;
  const bool cBelow = c.height < level;
  if (pBelow && cBelow) return run;
  if (run == 0 || pBelow == cBelow) return 0;
  if (pBelow) {
    const double rise = (c.height - p.height) / run;  // m/km, > 0
    return run - (c.height - level) / rise;           // from p up to the crossing
  }
  const double fall = (p.height - c.height) / run;  // m/km, > 0
  return run - (p.height - level) / fall;           // from the crossing down to c
}

// The two terms of the shallow-fade interpolation that depend on a margin a (dB) alone
// (ITU-R P.530 method for all percentages of time).
double spread(double a) { return (1 + 0.3 * std::pow(10, -a / 20)) * std::pow(10, -0.016 * a); }
double offset(double a) { return 4.3 * (std::pow(10, -a / 20) + 0.00125 * a); }

}  // namespace

FFlatFadingPrediction::FFlatFadingPrediction(const double distance, const double frequency,
                                             const double refractivity, const double fadingMargin,
                                             const double inclination, const double waterAltitude,
                                             const double c0, const double cLon, const double cLat,
                                             const double latitude, const int pathType,
                                             const FSampleList* profile, std::ostream* log)
    : FFlatFadingPrediction(distance, frequency, refractivity, fadingMargin, inclination, waterAltitude, c0,
                            cLon, cLat, latitude, pathType, 0.0, log) {
  _profile = profile;
  _withProfile = true;
}

FFlatFadingPrediction::FFlatFadingPrediction(const double distance, const double frequency,
                                             const double refractivity, const double fadingMargin,
                                             const double inclination, const double waterAltitude,
                                             const double c0, const double cLon, const double cLat,
                                             const double latitude, const int pathType,
                                             const double coastalLength, std::ostream* log)
    : FFormula(log),
      _refractivity(refractivity),
      _distance(distance),
      _frequency(frequency),
      _fadingMargin(fadingMargin),
      _inclination(inclination),
      _c0(c0),
      _coastalLength(coastalLength),
      _cLon(cLon),
      _cLat(cLat),
      _latitude(latitude),
      _waterAltitude(waterAltitude),
      _pathType(pathType) {}

const double& FFlatFadingPrediction::Calculate() {
  const FLog log(_log, kWidth);
  log.Title("Calculating Flat Fading Margin Probability", 42);
  log.Line("Distance", _distance, "km");
  log.Line("Frequency", _frequency, "GHz");
  log.Line("Refractivity", _refractivity, "%");
  log.Line("Fading margin", _fadingMargin, "dB");
  log.Line("Inclination", _inclination, "mrad");
  log.Line("Mean altitude of water level", _waterAltitude, "m");
  log.Line("C 0", _c0);
  log.Line("C long", _cLon);
  log.Line("C lat", _cLat);
  log.Line("Latitude", _latitude, "deg");
  // The path type is logged as the integer it is.
  if (log.Active()) *_log << "    Path type                        = " << _pathType << '\n';
  log.Empty();

  if (_fadingMargin <= 0) throw FXError(this, 2531);
  if (_frequency <= 0) throw FXError(this, 2511);
  if (_distance <= 0) throw FXError(this, 2522);
  // The deep-fade method is not used beyond 24 mrad; steeper paths count as 24 mrad.
  if (_inclination > 24) _inclination = 24;

  // Without a log the margin-independent terms are kept for the next margin; with one, every
  // run writes its whole block.
  const bool reuse = !_log;
  if (reuse && !(_terms.valid && _terms.inputs == inputs())) _terms = Terms{};
  if (reuse && _terms.valid) {
    _kFactor = _terms.kFactor;
    _coastalFraction = _terms.coastalFraction;
    _deepFadeFactor = _terms.deepFadeFactor;
  } else {
    Calculate_K();
    // deepFadeProbability() without its last factor, multiplied in the same order.
    _deepFadeFactor = _kFactor * std::pow(_distance, 3.6) * std::pow(_frequency, 0.89) *
                      std::pow(1 + std::fabs(_inclination), -1.4);
    if (reuse) {
      _terms.valid = true;
      _terms.inputs = inputs();
      _terms.kFactor = _kFactor;
      _terms.coastalFraction = _coastalFraction;
      _terms.deepFadeFactor = _deepFadeFactor;
    }
  }
  _probability = _deepFadeFactor * std::pow(10, -_fadingMargin / 10);
  log.Line("Probability", _probability, "%");

  if (_fadingMargin > 15 && _probability <= 0.1) {
    _result = _probability;
  } else {
    // Shallow fades: interpolate between the deep-fade asymptote at an assumed margin A' and
    // the Rayleigh distribution, first with A' = 35 dB, with 25 dB when Qt comes out positive.
    if (_fadingMargin <= 15) log.Text("Fading margin <= 15 dB");
    if (_probability > 0.1) log.Text("Probability > 0.1 %");
    // Qa and Qt at A' depend on the margin only through the check of ParameterQa that the
    // deep-fade probability is not 100 %.
    const auto atAssumedMargin = [&](int n) {
      if (reuse && _terms.shallow[n]) {
        if (_probability == 100) throw FXError(this, 2100);
        _qa = _terms.qa[n];
        _qt = _terms.qt[n];
        return;
      }
      ParameterQa();
      ParameterQt();
      if (!reuse) return;
      _terms.shallow[n] = true;
      _terms.qa[n] = _qa;
      _terms.qt[n] = _qt;
    };
    _assumedFadingMargin = 35;
    log.Text("Assumed fading margin = 35 dB");
    atAssumedMargin(0);
    if (_qt > 0) {
      log.Text("Parameter Qt > 0");
      _assumedFadingMargin = 25;
      log.Text("Assumed fading margin = 25 dB");
      atAssumedMargin(1);
    }
    ParameterQ();
    ParameterS();
    CorrectedProbability();
    _result = _correctedProbability;
  }
  log.Line("Flat fading margin probability", _result, "%");
  log.Empty();
  return _result;
}

double FFlatFadingPrediction::deepFadeProbability(double margin) const {
  // ITU-R P.530 deep-fade method: p_w = K d^3.6 f^0.89 (1 + |eps_p|)^-1.4 10^(-A/10) [%]
  return _kFactor * std::pow(_distance, 3.6) * std::pow(_frequency, 0.89) *
         std::pow(1 + std::fabs(_inclination), -1.4) * std::pow(10, -margin / 10);
}

FFlatFadingPrediction::Inputs FFlatFadingPrediction::inputs() const {
  return {_distance, _frequency, _refractivity,  _inclination, _waterAltitude, _c0,         _cLon,
          _cLat,     _latitude,  _coastalLength, _pathType,    _profile,       _withProfile};
}

void FFlatFadingPrediction::Calculate_K() {
  // No percentage of time is negative, and p_L^1.5 has no value there.
  if (_refractivity < 0) throw FXError(this, 2000);
  const FLog log(_log, kWidth);
  // ITU-R P.530 inland geoclimatic factor: K_i = 5e-7 10^(-0.1 (C0 - C_Lat - C_Lon)) p_L^1.5 [-]
  const double ki = 5e-7 * std::pow(10, -0.1 * (_c0 - _cLat - _cLon)) * std::pow(_refractivity, 1.5);
  // The coastal factors serve the coastal path types; the log shows them for every path.
  const bool logged = _log != nullptr;
  double kcl = 0, kcm = 0;
  if (logged || _pathType != 0) {
    // ITU-R P.530 coastal geoclimatic factor: K_cl = 2.3e-4 10^(-0.1 C0 - 0.011 |xi|) [-]
    kcl = 2.3e-4 * std::pow(10, -0.1 * _c0 - 0.011 * std::fabs(_latitude));
  }
  if (logged || _pathType >= 2) {
    // ITU-R P.530 geometric mean for medium bodies of water: K_cm = 10^(0.5 (log K_i + log K_cl)) [-]
    kcm = std::pow(10, 0.5 * (std::log10(ki) + std::log10(kcl)));
  }
  log.Line("K i", ki);
  log.Line("K cl", kcl);
  log.Line("K cm", kcm);

  // The coastal interpolations 10^((1 - r_c) log K_i + r_c log K_x) are evaluated as
  // K_i^(1 - r_c) K_x^r_c: the same value, and still defined when K_i is 0 (p_L = 0), where the
  // logarithmic form would give 0 * -inf.
  double k = ki;
  switch (_pathType) {
    case 0:  // inland
      break;
    case 1:  // coastal, large bodies of water
      if (kcl >= ki) {
        log.Text(" K cl >= K i");
        Calculate_r_c();
        // 10^((1 - r_c) log K_i + r_c log K_cl)
        k = std::pow(ki, 1 - _coastalFraction) * std::pow(kcl, _coastalFraction);
      } else {
        log.Text(" K cl < K i");
      }
      break;
    case 2:  // coastal, medium bodies of water
    case 3:  // coastal, uncertain size of water
    case 4:  // inland with many lakes
      if (kcm >= ki) {
        log.Text(" K cm >= K i");
        Calculate_r_c();
        const double r = _coastalFraction;
        if (_pathType == 2)  // 10^((1 - r_c) log K_i + r_c log K_cm)
          k = std::pow(ki, 1 - r) * std::pow(kcm, r);
        else if (_pathType == 3)  // 10^((1 - r_c) log K_i + 0.5 r_c (log K_cl + log K_cm))
          k = std::pow(ki, 1 - r) * std::pow(kcl * kcm, 0.5 * r);
        else  // 10^(0.5 ((2 - r_c) log K_i + r_c log K_cm))
          k = std::pow(ki, 1 - 0.5 * r) * std::pow(kcm, 0.5 * r);
      } else {
        log.Text(" K cm < K i");
      }
      break;
    default:
      throw FXError(this, 2105);
  }
  _kFactor = k;
  log.Line("K", _kFactor);
}

void FFlatFadingPrediction::Calculate_r_c() {
  double sum = _coastalLength;  // km
  if (_withProfile) {
    if (!_profile || _profile->samples.empty()) throw FXError(this, 2106);
    const auto& samples = _profile->samples;
    const double level = _waterAltitude + 100;  // the coastal band reaches 100 m above the water
    sum = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) sum += lengthBelow(samples[i - 1], samples[i], level);
  }
  _coastalFraction = sum / _distance;
  const FLog log(_log, kCoastalWidth);
  log.Line("Sum distances", sum);
  log.Line("rC", _coastalFraction);
}

void FFlatFadingPrediction::ParameterQa() {
  if (_probability == 100) throw FXError(this, 2100);
  const double pa = deepFadeProbability(_assumedFadingMargin);  // p_w at A' [%]
  // The one line of the block without "=".
  if (FLog(_log).Active()) *_log << "    Probability within Qa    " << pa << '\n';
  const double t = (100 - pa) * 0.01;  // probability of no deep fade at A' [-]
  if (t <= 0) throw FXError(this, 2101);
  const double u = -std::log(t);
  if (u <= 0) throw FXError(this, 2102);
  const double v = std::log10(u);
  if (v == 0) throw FXError(this, 2104);
  if (_assumedFadingMargin == 0) throw FXError(this, 2103);
  _qa = (-20 / _assumedFadingMargin) * v;  // q'_a = -20 log10(-ln((100 - p_a)/100)) / A' [-]
  FLog(_log, kParameterWidth).Line("Parameter Qa", _qa);
}

void FFlatFadingPrediction::ParameterQt() {
  // q_t = (q'_a - 2) / ((1 + 0.3 10^(-A'/20)) 10^(-0.016 A')) - 4.3 (10^(-A'/20) + A'/800) [-]
  _qt = (_qa - 2) / spread(_assumedFadingMargin) - offset(_assumedFadingMargin);
  FLog(_log, kParameterWidth).Line("Parameter Qt", _qt);
}

void FFlatFadingPrediction::ParameterQ() {
  // q_a = 2 + (1 + 0.3 10^(-A/20)) 10^(-0.016 A) (q_t + 4.3 (10^(-A/20) + A/800)) [-]
  _q = 2 + spread(_fadingMargin) * (_qt + offset(_fadingMargin));
  FLog(_log, kParameterWidth).Line("Parameter Q", _q);
}

void FFlatFadingPrediction::ParameterS() {
  _s = std::pow(10, -_q * _fadingMargin / 20);  // 10^(-q_a A/20) [-]
  FLog(_log, kParameterWidth).Line("Parameter S", _s);
}

void FFlatFadingPrediction::CorrectedProbability() {
  _correctedProbability = (1 - std::exp(-_s)) * 100;  // p_w = 100 (1 - exp(-10^(-q_a A/20))) [%]
  FLog(_log, kParameterWidth).Line("Corrected probability", _correctedProbability);
}
