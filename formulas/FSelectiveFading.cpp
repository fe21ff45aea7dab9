#include "formulas/FSelectiveFading.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "formulas/FLog.h"
#include "formulas/FMultipath.h"

FSelectiveFading::FSelectiveFading(const double& distance, const double& frequency, const double& bandwidth,
                                   const double& equalizerImprovement, std::ostream* log)
    : FFormula(log),
      _distance(distance),
      _frequency(frequency),
      _bandwidth(bandwidth),
      _equalizerImprovement(equalizerImprovement) {}

const double& FSelectiveFading::Calculate() {
  const FLog log(_log, 25);
  log.Title("Calculating Selective Fading Margin, Formula 24 page 8 technical paper BNE 5201/1", 81);
  log.Line("Distance", _distance, "km");
  log.Line("Frequency", _frequency, "GHz");
  log.Line("Band width Rx", _bandwidth, "dBm");
  log.Line("Equalizer improvment", _equalizerImprovement, "dB");
  log.Empty();

  if (_frequency <= 0) throw FXError(this, 2511);
  if (_distance <= 0) throw FXError(this, 2522);
  if (_bandwidth <= 0) throw FXError(this, 2507);
  // Formula 24: the margin falls with the cube of the path length, the frequency and the
  // bandwidth: 10 log10(2e10 / (d^3 f B)) + equalizer improvement [dB].
  const double x = 2e10 / std::pow(_distance, 3) / _frequency / _bandwidth;
  if (x <= 0) throw FXError(this, 2210);
  _result = 10 * std::log10(x) + _equalizerImprovement;

  log.Line("Selective fading margin", _result, "dB");
  log.Empty();
  return _result;
}

FSelectiveFadingProbability::FSelectiveFadingProbability(const double& flatProbability,
                                                         const double& signatureWidth,
                                                         const double& notchDepth,
                                                         const double& referenceDelay, const double& distance,
                                                         const double& fadingMargin, std::ostream* log)
    : FFormula(log),
      _flatProbability(flatProbability),
      _signatureWidth(signatureWidth),
      _notchDepth(notchDepth),
      _referenceDelay(referenceDelay),
      _distance(distance),
      _fadingMargin(fadingMargin) {}

const double& FSelectiveFadingProbability::Calculate() {
  const FLog log(_log, 30);
  log.Title("Calculating Selective Fading Probability, Formula 40 page 10 technical paper BNE 5201/1", 82);
  log.Line("Flat multupath fading", _flatProbability, "%");
  log.Line("Signature width", _signatureWidth);
  log.Line("Notch depth", _notchDepth);
  log.Line("Reference delay", _referenceDelay, "ns");
  log.Line("Distance", _distance, "km");
  log.Line("Flat fading margin", _fadingMargin, "dB");
  log.Empty();

  // The outage scales with 1/|tau_r|; at 0 it has no value.
  if (_referenceDelay == 0) throw FXError(this, 2000);
  if (!_delayKnown || _distance != _delayDistance) {
    _meanDelay = 0.7 * std::pow(0.02 * _distance, 1.3);  // tau_m = 0.7 (d/50)^1.3 [ns]
    _delayKnown = true;
    _delayDistance = _distance;
  }
  // The records of a path take the high- and the low-BER notch depth in turn: both are kept.
  if (_notches == 0 || _notchDepth != _notch[0].depth) {
    if (_notches == 2 && _notchDepth == _notch[1].depth) {
      std::swap(_notch[0], _notch[1]);
    } else {
      _notch[1] = _notch[0];
      _notch[0] = {_notchDepth, std::pow(10, -_notchDepth / 20)};
      _notches = std::min(_notches + 1, 2);
    }
  }
  const double notchFactor = _notch[0].factor;
  const double meanDelay = _meanDelay;
  const double p0 = _factors ? _factors->MarginFactor(_fadingMargin) * 0.01 * _flatProbability
                             : MultipathOccurrence(_fadingMargin, _flatProbability);
  const double eta = _factors ? _factors->Activity(p0) : MultipathActivity(p0);
  // P_s = tau_m^2 10^(-B/20) 0.43 eta W / |tau_r| [%]
  _result = meanDelay * meanDelay * notchFactor * 0.43 * eta * _signatureWidth / std::fabs(_referenceDelay);

  log.Line("Selective Fading Probability", _result, "%");
  log.Empty();
  return _result;
}
