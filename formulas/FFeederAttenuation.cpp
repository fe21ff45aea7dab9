#include "formulas/FFeederAttenuation.h"

#include "formulas/FLog.h"

FFeederAttenuation::FFeederAttenuation(const double& attenuationPer100m, const double& length,
                                       std::ostream* log)
    : FFormula(log), _attenuation(attenuationPer100m), _length(length) {}

const double& FFeederAttenuation::Calculate() {
  const FLog log(_log, 19);
  log.Title("Calculating Feeder Attenuation", 34);
  log.Line("Attenuation", _attenuation, "dB/100 m");
  log.Line("Length", _length, "m");
  log.Empty();
  if (_length < 0) throw FXError(this, 2504);
  // the attenuation is given per 100 m of feeder
  _result = _length * _attenuation * 0.01;
  log.Line("Feeder attenuation", _result, "dB");
  log.Empty();
  return _result;
}
