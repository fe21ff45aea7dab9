#include "formulas/FGas.h"

#include <cmath>

#include "formulas/FLog.h"

FGas::FGas(const double& distance, const double& frequency, const double& vapourDensity,
           const double& temperature, const double& airPressure, std::ostream* log)
    : FFormula(log),
      _distance(distance),
      _frequency(frequency),
      _airPressure(airPressure),
      _vapourDensity(vapourDensity),
      _temperature(temperature) {}

const double& FGas::Calculate() {
  const FLog log(_log, 19);
  log.Title("Calculating Gas Attenuation", 27);
  log.Line("Distance", _distance, "km");
  log.Line("Frequency", _frequency, "GHz");
  log.Line("Vapour density", _vapourDensity);
  log.Line("Temperature", _temperature);
  log.Line("Air pressure", _airPressure);
  log.Empty();
  // the oxygen term of the simplified model holds up to the 57 GHz resonance only
  if (_frequency <= 0 || _frequency > 57) throw FXError(this, 2510);
  if (_temperature <= -273) throw FXError(this, 2517);

  _rt = 288 / (273 + _temperature);            // ITU-R P.676 simplified model: rt = 288 / (273 + T)
  _rp = 0.0009871668311944718 * _airPressure;  // rp = p / 1013
  _rt2 = _rt * _rt;
  _rp2 = _rp * _rp;
  _f2 = _frequency * _frequency;
  AirAttenuation();
  log.Line("Air attenuation", _airAttenuation, "dB");
  VapourAttenuation();
  log.Line("Vapour attenuation", _vapourAttenuation, "dB");

  _result = (_airAttenuation + _vapourAttenuation) * _distance;  // ITU-R P.676: A = (γo + γw) d
  log.Line("Gas attenuation", _result, "dB");
  log.Empty();
  return _result;
}

void FGas::AirAttenuation() {
  // ITU-R P.676 simplified model, dry air γo for f <= 57 GHz [dB/km]
  const double f57 = _frequency - 57;
  _airAttenuation =
      (7.27 * _rt / (_f2 + 0.351 * _rp2 * _rt2) + 7.5 / (f57 * f57 + 2.44 * _rp2 * std::pow(_rt, 5))) * _f2 *
      _rp2 * _rt2 * 0.001;
}

void FGas::VapourAttenuation() {
  // ITU-R P.676 simplified model, water vapour γw with its lines at 22.235, 183.31 and 325.153 GHz [dB/km]
  const double line22 = _frequency - 22.235;
  const double line183 = _frequency - 183.31;
  const double line325 = _frequency - 325.153;
  _vapourAttenuation =
      (0.0327 * _rt + 0.00167 * _vapourDensity * std::pow(_rt, 7) / _rp + 0.00077 * std::sqrt(_frequency) +
       3.79 / (line22 * line22 + 9.81 * _rp2 * _rt) + 11.73 * _rt / (line183 * line183 + 11.85 * _rp2 * _rt) +
       4.01 * _rt / (line325 * line325 + 10.44 * _rp2 * _rt)) *
      _f2 * _vapourDensity * _rp * _rt * 0.0001;
}
