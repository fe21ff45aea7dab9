#pragma once
// The waveguide or cable between radio and antenna. Three options (a radio group, exactly one
// set after editing) say which length the calculation uses: the entered length, none at all for
// antenna mounted equipment, or the antenna height plus 10 m.
#include <cstdint>
#include <string>

#include "objects/MwMwo.h"

class MwFeeder : public MwMwo {
 public:
  static constexpr const char* kNoDescription = "No description";

  // Clears the calculated attenuation and used length; inputs stay.
  void Initialize() override;

  // Takes over the equipment data of a database entry: type, description and loss per 100 m.
  // A null source changes nothing.
  void CopyEquipment(const MwFeeder* source);

  // Each selects its option when v is 1 and clears the other two; any other value changes nothing.
  void considerLength(const unsigned& v);
  void antennaMountedEq(const unsigned& v);
  void add10m(const unsigned& v);

  std::string typeName = kNoName;
  std::string description = kNoDescription;
  double attenuation = 0.0;         // dB, calculated
  double lossPer100m = 0.0;         // dB/100 m at the centre frequency
  double length = 0.0;              // m, entered
  double usedLength = 0.0;          // m, calculated
  std::int32_t lengthGiven = 0;     // use `length`
  std::int32_t antennaMounted = 0;  // length 0, no waveguide attenuation
  std::int32_t heightPlus10 = 1;    // antenna height + 10 m

 private:
  void selectOption(const unsigned& v, std::int32_t& option);
};
