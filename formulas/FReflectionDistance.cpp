#include "formulas/FReflectionDistance.h"

#include "formulas/FAngleUnits.h"
#include "formulas/FLog.h"

FReflectionDistance::FReflectionDistance(const double& frequency, const double& distance, std::ostream* log)
    : FFormula(log), _frequency(frequency), _distance(distance) {}

FReflectionDistance::FReflectionDistance(const double& frequency, const double& distance,
                                         const double& heightA, const double& heightB, const double& kFactor,
                                         std::ostream* log)
    : FFormula(log),
      _frequency(frequency),
      _distance(distance),
      _heightA(heightA),
      _heightB(heightB),
      _kFactor(kFactor) {}

const double& FReflectionDistance::parameterLittleQ() {
  const double sum = _heightA + _heightB;
  if (sum == 0) throw FXError(this, 2201);
  _result = (_heightA - _heightB) / sum;
  return _result;
}

const double& FReflectionDistance::parameterBigQ() {
  if (_distance <= 0) throw FXError(this, 2522);
  // 1/m of the classical solution, m = d^2 / (4 k a (h1 + h2)) with a = 6370 km: 4 a / 1000 =
  // 25.48, written 51 * 0.5.
  _result = _kFactor * 51 * (_heightA + _heightB) * 0.5 / (_distance * _distance);
  return _result;
}

const double& FReflectionDistance::parameterV() {
  const double q = parameterLittleQ();
  const double bigQ = parameterBigQ();
  if (bigQ == 0) throw FXError(this, 2202);
  _result = q / (1 / bigQ + 1);
  return _result;
}

const double& FReflectionDistance::parameterZ() {
  const double v = parameterV();
  const double onePlusQ = 1 + parameterBigQ();
  if (onePlusQ == 0) throw FXError(this, 2203);
  const double v2 = v * v;
  _result = v * (1 + v2 / onePlusQ + 3 * v2 * v2 / (onePlusQ * onePlusQ) +
                 12 * v2 * v2 * v2 / (onePlusQ * onePlusQ * onePlusQ) +
                 48 * v2 * v2 * v2 * v2 / (onePlusQ * onePlusQ * onePlusQ * onePlusQ));
  return _result;
}

const double& FReflectionDistance::ReflectionPoint() {
  const double z = parameterZ();
  if (z == -1) throw FXError(this, 2200);
  _reflectionDistance = _distance * 0.5 * (1 + z);  // km
  _result = _reflectionDistance;
  return _result;
}

const double& FReflectionDistance::Calculate() {
  ReflectionPoint();
  waveDifferenceFactor();
  optimumSpaceA();
  optimumSpaceB();
  _result = _reflectionDistance;
  return _result;
}

double FReflectionDistance::tangentHeightA() const {
  return _heightA - _reflectionDistance * _reflectionDistance * kBulgePerKm2 / _kFactor;
}

double FReflectionDistance::tangentHeightB() const {
  const double d2 = _distance - _reflectionDistance;
  return _heightB - d2 * d2 * kBulgePerKm2 / _kFactor;
}

const double& FReflectionDistance::waveDifferenceFactor() {
  if (_distance <= 0) throw FXError(this, 2522);
  if (_kFactor <= 0) throw FXError(this, 2518);
  // 2 h1' h2' / (lambda d) with lambda = 0.3 / f m and d in m.
  _waveDifference =
      tangentHeightA() * tangentHeightB() * (0.002 * _frequency * 3.3333333333333335 / _distance);
  _result = _waveDifference;
  return _result;
}

double FReflectionDistance::optimumSpace(bool atA) {
  if (_frequency <= 0) throw FXError(this, 2511);
  if (_kFactor <= 0) throw FXError(this, 2518);
  // The spacing at one end follows from the height of the other end's antenna.
  const double tangentHeight = atA ? tangentHeightB() : tangentHeightA();
  // An antenna in the tangent plane sees the reflection at grazing incidence: no spacing moves
  // the other antenna from one interference maximum to the next.
  if (tangentHeight == 0) return 0;
  return (1 / tangentHeight) * (300 * _distance * 0.25 / _frequency);  // lambda d / 4 h' [m]
}

const double& FReflectionDistance::optimumSpaceA() {
  _optimumSpaceA = optimumSpace(true);
  _result = _optimumSpaceA;
  return _result;
}

const double& FReflectionDistance::optimumSpaceB() {
  _optimumSpaceB = optimumSpace(false);
  _result = _optimumSpaceB;
  return _result;
}

FAntennaDescrimination::FAntennaDescrimination(const double& distance, const double& obstacleDistance,
                                               const double& heightA, const double& heightB,
                                               const double& kFactor, std::ostream* log)
    : FFormula(log),
      _distance(distance),
      _obstacleDistance(obstacleDistance),
      _heightA(heightA),
      _heightB(heightB),
      _kFactor(kFactor) {}

const double& FAntennaDescrimination::Calculate() {
  const FLog log(_log, 18);
  log.Title("Calculating Antenna Discimination", 33);
  log.Line("Distance", _distance, "km");
  log.Line("Distance obstacle", _obstacleDistance, "km");
  log.Line("Height A", _heightA, "m");
  log.Line("Height B", _heightB, "m");
  log.Line("k factor", _kFactor);
  log.Empty();

  if (_distance <= 0) throw FXError(this, 2522);
  // At either end of the path the ray to the point runs straight down the mast: no angle.
  if (_obstacleDistance <= 0 || _obstacleDistance >= _distance) throw FXError(this, 2521);
  if (_kFactor <= 0) throw FXError(this, 2518);
  const double d1 = _obstacleDistance;
  const double d2 = _distance - d1;
  // The angle between the direct ray and the ray down to the point, seen from each end: heights
  // over distances in m/km are mrad; the last term corrects for the curvature of the surface.
  _angleA =
      (_heightA / d1 - (_heightA - _heightB) / _distance - d2 * kBulgePerKm2 / _kFactor) * kRadToDeg * 0.001;
  _angleB =
      (_heightB / d2 - (_heightB - _heightA) / _distance - kBulgePerKm2 * d1 / _kFactor) * kRadToDeg * 0.001;

  log.Line("Angle A", _angleA, "deg");
  log.Line("Angle B", _angleB, "deg");
  log.Empty();
  return _result;
}
