#include "formulas/FArrivalAngle.h"

#include "formulas/FLog.h"

FArrivalAngle::FArrivalAngle(const double& distance, const double& kRefraction, const double& kNominal,
                             std::ostream* log)
    : FFormula(log), _distance(distance), _kRefraction(kRefraction), _kNominal(kNominal) {}

const double& FArrivalAngle::Calculate() {
  const FLog log(_log, 14);
  log.Title("Calculating Arrival Angle, Formula 19 page 48 vol 3", 34);
  log.Line("Distance", _distance, "km");
  log.Line("k refr", _kRefraction);
  log.Line("k N", _kNominal);
  log.Empty();

  if (_distance <= 0) throw FXError(this, 2522);
  if (_kRefraction <= 0) throw FXError(this, 2520);
  if (_kNominal <= 0) throw FXError(this, 2519);
  // Formula 19: 0.0045 deg/km = 1 / (2 * 6370 km) in degrees.
  _result = (1 / _kRefraction - 1 / _kNominal) * (-0.0045 * _distance);  // deg

  log.Line("Arrival angle", _result, "deg");
  log.Empty();
  return _result;
}
