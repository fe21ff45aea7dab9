#pragma once
// Parabolic antennas: gain, half-power beam width and deflection angle from diameter and
// frequency.
//
// Inputs: frequency in GHz, diameter in m. Results: gain in dB, angles in degrees.
// Errors of all three, in check order: 2511 frequency <= 0; 2500 diameter <= 0.
#include <cstddef>
#include <ostream>
#include <string_view>

#include "formulas/FFormula.h"

// The inputs, checks and log block that the three antenna formulas share.
class FAntennaFormula : public FFormula {
 public:
  double _frequency = 0;  // GHz
  double _diameter = 0;   // m

 protected:
  FAntennaFormula() = default;
  FAntennaFormula(const double& frequency, const double& diameter, std::ostream* log);

  struct Block {
    std::string_view title;
    std::size_t underline;
    std::size_t width;  // the column of the "=" signs
    std::string_view result;
    std::string_view unit;
  };
  // Logs the inputs, checks them, stores compute(frequency, diameter) and logs it.
  const double& Evaluate(const Block& block, double (*compute)(double frequency, double diameter));
};

class FAntennaGain : public FAntennaFormula {
 public:
  FAntennaGain() = default;
  FAntennaGain(const double& frequency, const double& diameter, std::ostream* log);
  const double& Calculate() override;  // dB
};

class FAntennaBeamwidth : public FAntennaFormula {
 public:
  FAntennaBeamwidth() = default;
  FAntennaBeamwidth(const double& frequency, const double& diameter, std::ostream* log);
  const double& Calculate() override;  // degrees, the full half-power beam width
};

class FAntennaDeflectionAngle : public FAntennaFormula {
 public:
  FAntennaDeflectionAngle() = default;
  FAntennaDeflectionAngle(const double& frequency, const double& diameter, std::ostream* log);
  const double& Calculate() override;  // degrees
};
