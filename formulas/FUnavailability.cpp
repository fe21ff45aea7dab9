#include "formulas/FUnavailability.h"

#include "formulas/FLog.h"

FUnavailabilitySingleStructure::FUnavailabilitySingleStructure(const double& singleStructure,
                                                               const double& failureRates, std::ostream* log)
    : FFormula(log), _singleStructure(singleStructure), _failureRates(failureRates) {}

const double& FUnavailabilitySingleStructure::Calculate() {
  const FLog log(_log, 35);
  log.Title("Calculating Unavailability Of Single Structure", 46);
  log.Line("Single structure", _singleStructure);
  log.Line("Failure rates", _failureRates, "1/h");
  log.Empty();

  const double x = _singleStructure * _failureRates;  // time in repair per time in service [-]
  if (x == -1) throw FXError(this, 2230);
  _unavailability = x / (1 + x) * 100;  // U = x / (1 + x) [%]
  _result = _unavailability;

  log.Line("Unavailability of single structure", _result, "%");
  log.Empty();
  return _result;
}

FDuplicatedStructure::FDuplicatedStructure(const double& duplicatedFailure, const double& singleFailure,
                                           const double& splitFailure, const double& splittingDevicesFailure,
                                           std::ostream* log)
    : FFormula(log),
      _duplicatedFailure(duplicatedFailure),
      _singleFailure(singleFailure),
      _splitFailure(splitFailure),
      _splittingDevicesFailure(splittingDevicesFailure) {}

const double& FDuplicatedStructure::Calculate() {
  const FLog log(_log, 31);
  log.Title("Calculating Duplicated Structure, Formula 55 page 14 technical paper BNE 5201/1", 79);
  log.Line("Failure, duplicated structure", _duplicatedFailure, "1/h");
  log.Line("Failure, single equipment", _singleFailure, "1/h");
  log.Line("Failure, split", _splitFailure, "1/h");
  log.Line("Failure, splitting devices", _splittingDevicesFailure, "1/h");
  log.Empty();

  const double d = _duplicatedFailure;
  const double s = _singleFailure;
  const double p = _splitFailure;
  const double t = _splittingDevicesFailure;
  if (t <= 0) throw FXError(this, 2528);
  if (s / t == -1) throw FXError(this, 2060);
  _result = ((p * t) / (s / t + 1) + d * s) * 100 * d * s;  // formula 55

  log.Line("Duplicated structure", _result);
  log.Empty();
  return _result;
}
