#pragma once
// The link budget of a path or leg: attenuations entered by the user and the results of the
// budget calculation, all in dB unless said otherwise.
class MwAttenuation {
 public:
  MwAttenuation() = default;
  MwAttenuation(const MwAttenuation&) = default;
  MwAttenuation& operator=(const MwAttenuation&) = default;
  virtual ~MwAttenuation() = default;

  // Clears the results; the three additional attenuations are inputs and stay.
  virtual void Initialize();

  double totalAntennaGain = 0.0;          // result
  double repeaterGain = 0.0;              // result: passive repeater gain or loss
  double additionalAttenuationA = 0.0;    // input: attenuators, radomes and the like at site A
  double additionalAttenuationB = 0.0;    // input: the same at site B
  double additionalAttenuation = 0.0;     // input: obstacles, partial clearance
  double waveguideAttenuation = 0.0;      // result
  double freeSpaceAttenuation = 0.0;      // result
  double gasAttenuation = 0.0;            // result
  double netPathAttenuation = 0.0;        // result
  double netPathAttenuationReturn = 0.0;  // result
  double rxInputLevel = 0.0;              // dBm, result
  double rxInputLevelReturn = 0.0;        // dBm, result
};
