#pragma once
// Plane passive reflectors: beam width and deflection angle, the far/near-field parameter and the
// gain in the far field.
//
// Inputs: frequency in GHz, largest side in m, reflector area in m², distance in km, angle in
// space in degrees (the angle at the reflector between the directions to the two antennas).
#include <cstddef>
#include <ostream>
#include <string_view>

#include "formulas/FFormula.h"

// cos(γ/2) of the angle in space γ: the share of the reflector's area that the beam sees. The
// reflector formulas divide by it, so at exactly 180 degrees, where it vanishes, `formula` raises
// error `code`.
double ReflectorHalfAngleCosine(FFormula* formula, const double& angleInSpace, unsigned code);

// The inputs, checks and log block that the beam width and the deflection angle share.
class FReflectorAngleFormula : public FFormula {
 public:
  double _frequency = 0;     // GHz
  double _largestSide = 0;   // m
  double _angleInSpace = 0;  // degrees

 protected:
  FReflectorAngleFormula() = default;
  FReflectorAngleFormula(const double& frequency, const double& largestSide, const double& angleInSpace,
                         std::ostream* log);

  struct Block {
    std::string_view title;
    std::size_t underline;
    std::string_view result;
    unsigned angleCode;  // raised at an angle in space of 180 degrees
    double constant;     // degrees · GHz · m
  };
  // Logs the inputs, checks them (2511 frequency <= 0, 2503 largest side <= 0, then the angle),
  // stores constant / f / L / cos(γ/2) and logs it.
  const double& Evaluate(const Block& block);
};

class FReflectorBeamwidth : public FReflectorAngleFormula {
 public:
  FReflectorBeamwidth() = default;
  FReflectorBeamwidth(const double& frequency, const double& largestSide, const double& angleInSpace,
                      std::ostream* log);
  // Degrees. Errors, in check order: 2511, 2503, 2180 angle in space exactly 180.
  const double& Calculate() override;
};

class FReflectorDeflectionAngle : public FReflectorAngleFormula {
 public:
  FReflectorDeflectionAngle() = default;
  FReflectorDeflectionAngle(const double& frequency, const double& largestSide, const double& angleInSpace,
                            std::ostream* log);
  // Degrees. Errors, in check order: 2511, 2503, 2181 angle in space exactly 180.
  const double& Calculate() override;
};

// The far/near-field parameter of a reflector at `distance` from the nearer antenna; below 2.5 the
// antenna is in the reflector's near field.
class FFarNearFieldCheck : public FFormula {
 public:
  FFarNearFieldCheck() = default;
  FFarNearFieldCheck(const double& distance, const double& frequency, const double& reflectorArea,
                     const double& angleInSpace, std::ostream* log);
  // Errors, in check order: 2511 frequency <= 0; 2505 area <= 0; 2090 angle in space exactly 180.
  // The distance is not checked.
  const double& Calculate() override;

  double _distance = 0;       // km
  double _frequency = 0;      // GHz
  double _reflectorArea = 0;  // m²
  double _angleInSpace = 0;   // degrees
};

// The gain of a reflector whose antennas are both in its far field.
class FRepeaterGainInFarField : public FFormula {
 public:
  FRepeaterGainInFarField() = default;
  FRepeaterGainInFarField(const double& frequency, const double& reflectorArea, const double& angleInSpace,
                          std::ostream* log);
  // dB. Errors, in check order: 2511 frequency <= 0; 2505 area <= 0; 2170 angle in space exactly
  // 180; 2171 angle in space beyond 180.
  const double& Calculate() override;

  double _frequency = 0;      // GHz
  double _reflectorArea = 0;  // m²
  double _angleInSpace = 0;   // degrees
};
