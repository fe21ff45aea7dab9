#include "formulas/FRepeaterGainOrLoss.h"

#include <algorithm>

#include "formulas/FAngleInSpace.h"
#include "formulas/FLog.h"
#include "formulas/FReflectorFormulas.h"
#include "formulas/FRepeaterLossInNearField.h"

namespace {

// Evaluates `inner` for `outer`. The inner formula is a local that is gone by the time its
// exception reaches the caller, so its error or warning is raised again, same kind and code, with
// the outer formula, which the caller owns.
double Evaluated(FFormula& outer, FFormula& inner) {
  try {
    return inner.Calculate();
  } catch (const FFormula::FXError& e) {
    throw FFormula::FXError(&outer, e.id());
  } catch (const FFormula::FXWarning& e) {
    throw FFormula::FXWarning(&outer, e.id());
  }
}

}  // namespace

FRepeaterGainOrLoss::FRepeaterGainOrLoss(const double& distanceA, const double& distanceB,
                                         const double& frequency, const double& reflectorArea,
                                         const double& angleInPlaneProjection, const double& diameter,
                                         const double& heightA, const double& heightB, const double& heightR,
                                         std::ostream* log)
    : FFormula(log),
      _distanceA(distanceA),
      _distanceB(distanceB),
      _frequency(frequency),
      _reflectorArea(reflectorArea),
      _angleInPlaneProjection(angleInPlaneProjection),
      _diameter(diameter),
      _heightA(heightA),
      _heightB(heightB),
      _heightR(heightR) {}

const double& FRepeaterGainOrLoss::Calculate() {
  const FLog log(_log, 27);
  log.Title("Calculating Repeater Gain Or Loss", 33);
  log.Line("Distance A", _distanceA, "km");
  log.Line("Distance B", _distanceB, "km");
  log.Line("Frequency", _frequency, "GHz");
  log.Line("Reflector area", _reflectorArea, "sqm");
  log.Line("Angle in plane projection", _angleInPlaneProjection, "deg");
  log.Empty();
  log.Line("Diameter", _diameter, "m");
  log.Line("Height A", _heightA, "m");
  log.Line("Height B", _heightB, "m");
  log.Line("Height R", _heightR, "m");
  log.Empty();

  // the antenna nearer to the reflector is the one that may stand in its near field
  const double nearer = std::min(_distanceA, _distanceB);
  FAngleInSpace angle(_distanceA, _distanceB, _heightA, _heightB, _heightR, _angleInPlaneProjection, nullptr);
  _angleInSpace = Evaluated(*this, angle);
  FFarNearFieldCheck field(nearer, _frequency, _reflectorArea, _angleInSpace, nullptr);
  _farNearField = Evaluated(*this, field);
  if (_farNearField < 2.5) {
    FRepeaterLossInNearField nearField(_reflectorArea, _angleInSpace, _diameter, _farNearField, nullptr);
    _result = -Evaluated(*this, nearField);
    _parameterNz = nearField._parameterNz;
    log.Line("Loss", _result, "dB");
  } else {
    FRepeaterGainInFarField farField(_frequency, _reflectorArea, _angleInSpace, nullptr);
    _result = Evaluated(*this, farField);
    log.Line("Gain", _result, "dB");
  }
  log.Empty();
  return _result;
}
