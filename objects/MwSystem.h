#pragma once
// The radio system of a path: type and capacity, transmitter and receiver data, signature,
// failure rates and the protection or diversity configuration. The configuration flags are a
// radio group; when space diversity or a combined diversity is set, the path's diversity
// antennas and feeders take part in calculation.
#include <cstdint>
#include <string>

#include "objects/MwMwo.h"

class MwTx {
 public:
  virtual ~MwTx() = default;
  virtual void Initialize() {}

  double outputPowerA = 0.0;  // dBm, Tx output level at site A
  double outputPowerB = 0.0;  // dBm, at site B
};

// An "infinite" flag means the threshold holds without interference; its C/I is then ignored.
class MwRx {
 public:
  virtual ~MwRx() = default;
  virtual void Initialize() {}

  double thresholdHighBer = 0.0;  // dBm, Rx threshold at the project's high BER
  double highBerCir = 0.0;        // dB, carrier-to-interference ratio of that threshold
  double thresholdLowBer = 0.0;   // dBm
  double lowBerCir = 0.0;         // dB
  std::int32_t highBerCirInfinite = 1;
  std::int32_t lowBerCirInfinite = 1;
};

class MwFrequency {
 public:
  virtual ~MwFrequency() = default;
  // Clears the calculated band frequency.
  virtual void Initialize() { bandFrequency = 0.0; }

  double frequency = 0.0;      // GHz, the r.f. channel (frequency 1)
  double frequency2 = 0.0;     // GHz, frequency 2 of frequency diversity
  double bandFrequency = 0.0;  // GHz, calculated
};

// Signature data of the receiver's sensitivity to selective fading.
class MwSelectiveProbability {
 public:
  virtual ~MwSelectiveProbability() = default;
  virtual void Initialize() {}

  double referenceDelay = 6.3;         // ns
  double signatureWidthHighBer = 0.0;  // MHz
  double signatureWidthLowBer = 0.0;   // MHz
  double notchDepthHighBer = 0.0;      // dB
  double notchDepthLowBer = 0.0;       // dB
};

// Failure rates of the equipment parts, per hour.
class MwFailureRate {
 public:
  virtual ~MwFailureRate() = default;
  virtual void Initialize() {}

  double txModulator = 0.0;    // Tx and modulator
  double rxDemodulator = 0.0;  // Rx and demodulator
  double powerSupply = 0.0;
  double branching = 0.0;            // branching equipment
  double txSwitchUnprotected = 0.0;  // Tx-side switch, unprotected part
  double rxSwitchUnprotected = 0.0;
  double txSwitchDuplicated = 0.0;
  double rxSwitchDuplicated = 0.0;
  double unprotectedUnits = 0.0;  // unprotected units in protected operation
};

class MwSystem : public MwMwo {
 public:
  static constexpr const char* kNone = "None";
  static constexpr const char* kNoDescription = "No description";

  // Clears the calculated results of the sub-records; inputs stay.
  void Initialize() override;

  // Takes over the equipment data of a database entry: type, description, capacity, the Tx
  // output power (the database keeps one, used at both ends), the receiver data, residual BER,
  // branching attenuation, signature and failure rates. The frequencies, configuration,
  // threshold degradations and spacings of this path stay. A null source changes nothing.
  void CopyEquipment(const MwSystem* source);

  std::string typeName = kNone;
  std::string description = kNoDescription;
  std::string capacity = kNone;        // Mbit/s as text
  std::int32_t failureRatesGiven = 0;  // set when an equipment file supplied the failure rates
  double branchingAttenuation = 0.0;   // dB
  double thresholdDegradationA = 0.0;  // dB, Rx threshold degradation at site A
  double thresholdDegradationB = 0.0;  // dB, at site B (return direction)
  double residualBer = 1e-12;          // residual bit error ratio of the equipment
  double diversitySpacingA = 0.0;      // m, vertical antenna spacing for space diversity at A
  double diversitySpacingB = 0.0;      // m, at B
  MwFrequency frequency;
  MwSelectiveProbability selectiveProbability;
  std::int32_t config1plus0 = 1;              // unprotected
  std::int32_t configFrequencyDiversity = 0;  // 1+1
  std::int32_t configSpaceDiversity = 0;
  std::int32_t configStandby = 0;      // equipment stand-by
  std::int32_t configCombined2Rx = 0;  // frequency and space diversity with 2 receivers
  std::int32_t configCombined4Rx = 0;  // the same with 4 receivers
  MwFailureRate failureRate;
  MwTx tx;
  MwRx rx;
};
