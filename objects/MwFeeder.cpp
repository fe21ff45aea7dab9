#include "objects/MwFeeder.h"

void MwFeeder::Initialize() {
  attenuation = 0.0;
  usedLength = 0.0;
}

void MwFeeder::CopyEquipment(const MwFeeder* source) {
  if (source == nullptr) return;
  typeName = source->typeName;
  description = source->description;
  lossPer100m = source->lossPer100m;
}

void MwFeeder::considerLength(const unsigned& v) { selectOption(v, lengthGiven); }

void MwFeeder::antennaMountedEq(const unsigned& v) { selectOption(v, antennaMounted); }

void MwFeeder::add10m(const unsigned& v) { selectOption(v, heightPlus10); }

void MwFeeder::selectOption(const unsigned& v, std::int32_t& option) {
  if (v != 1) return;
  lengthGiven = 0;
  antennaMounted = 0;
  heightPlus10 = 0;
  option = 1;
}
