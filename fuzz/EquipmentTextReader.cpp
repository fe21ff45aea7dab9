// The equipment text reader on any bytes, read as an antenna, a feeder and a system file. Every
// record read must go through the data file and back into a text file, and that text must read
// back into the same records: a record that the converter reads but cannot carry to the next
// file would be lost on the way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "objects/MwConvert.h"
#include "objects/MwProjectFile.h"
#include "platform/MessageList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (MwEquipmentKind kind :
       {MwEquipmentKind::kAntenna, MwEquipmentKind::kFeeder, MwEquipmentKind::kSystem}) {
    MwConvert convert;
    MessageList messages;
    convert.ReadEquipmentText(messages, kind, bytes);
    convert.equipment = ReadEquipmentBytes(WriteEquipmentBytes(convert.equipment));
    const std::string text = convert.WriteEquipmentText(messages, kind);
    if (convert.failures) std::abort();

    MwConvert again;
    again.ReadEquipmentText(messages, kind, text);
    if (again.failures || again.equipment.Count() != convert.equipment.Count()) std::abort();
    if (again.WriteEquipmentText(messages, kind) != text) std::abort();
  }
  return 0;
}
