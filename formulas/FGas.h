#pragma once
// Attenuation by atmospheric gases (oxygen and water vapour) along a path, by the simplified
// model of ITU-R P.676 for frequencies up to 57 GHz.
//
// Inputs: distance in km (the calculation engine passes the beam path length), frequency in GHz,
// water-vapour density in g/m³, temperature in °C, air pressure in hPa. Result: dB; the two
// specific attenuations are kept in dB/km.
#include <ostream>

#include "formulas/FFormula.h"

class FGas : public FFormula {
 public:
  FGas() = default;
  FGas(const double& distance, const double& frequency, const double& vapourDensity,
       const double& temperature, const double& airPressure, std::ostream* log);

  // Errors, in check order: 2510 frequency <= 0 or > 57; 2517 temperature <= -273.
  const double& Calculate() override;

  double _distance = 0;           // km
  double _frequency = 0;          // GHz
  double _airAttenuation = 0;     // dB/km, oxygen; a result
  double _vapourAttenuation = 0;  // dB/km, water vapour; a result
  double _airPressure = 0;        // hPa
  double _vapourDensity = 0;      // g/m³
  double _temperature = 0;        // °C
  // Working values of the last evaluation: temperature and pressure ratios, their squares, f².
  double _rt = 0;
  double _rp = 0;
  double _rt2 = 0;
  double _rp2 = 0;
  double _f2 = 0;

 private:
  void AirAttenuation();
  void VapourAttenuation();
};
