#include "formulas/FAngleInSpace.h"

#include <cmath>

#include "formulas/FAngleUnits.h"
#include "formulas/FLog.h"

FAngleInSpace::FAngleInSpace(const double& distanceA, const double& distanceB, const double& heightA,
                             const double& heightB, const double& heightR,
                             const double& angleInPlaneProjection, std::ostream* log)
    : FFormula(log),
      _distanceA(distanceA),
      _distanceB(distanceB),
      _heightA(heightA),
      _heightB(heightB),
      _heightR(heightR),
      _angleInPlaneProjection(angleInPlaneProjection) {}

const double& FAngleInSpace::Calculate() {
  const FLog log(_log, 26);
  log.Title("Calculating Angle In Space, Formula 4 & 5 page 2 technical paper BNE 5201/1", 75);
  log.Line("Height A", _heightA, "m");
  log.Line("Height B", _heightB, "m");
  log.Line("Height R", _heightR, "m");
  log.Line("Distance A", _distanceA, "km");
  log.Line("Distance B", _distanceB, "km");
  log.Line("Angle in plane projection", _angleInPlaneProjection, "deg");
  log.Empty();

  // Formula 4: scalar product of the directions R->A and R->B, horizontal parts in m
  // (km * km * 1e6) and vertical parts as height differences; (hR-hA)^2 - (hR-hA)(hB-hA) is
  // (hA-hR)(hB-hR) written from A.
  const double riseA = _heightR - _heightA;
  const double riseB = _heightR - _heightB;
  const double scalar =
      std::cos(_angleInPlaneProjection * kPi * kOneOver180) * _distanceA * _distanceB * 1000000 +
      riseA * riseA - riseA * (_heightB - _heightA);
  // Formula 5: the product of the squared lengths of the two directions [m^4].
  const double squares = (riseB * riseB + _distanceB * _distanceB * 1000000) *
                         (riseA * riseA + _distanceA * _distanceA * 1000000);
  if (squares < 0) throw FXError(this, 2010);
  const double lengths = std::sqrt(squares);
  if (lengths == 0) throw FXError(this, 2011);
  const double cosine = SnapToUnitRange(scalar / lengths);
  if (cosine < -1 || cosine > 1) throw FXError(this, 2012);
  _result = std::acos(cosine) * 180 * kOneOverPi;  // deg

  log.Line("Angle in space", _result, "deg");
  log.Empty();
  return _result;
}
