// The equipment database reader on any bytes; the same findings as for projects.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "objects/MwEquipmentList.h"
#include "objects/MwProjectFile.h"
#include "platform/XMsg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MwEquipmentList list;
  try {
    list = ReadEquipmentBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const XMsg&) {
    return 0;
  }
  const std::string saved = WriteEquipmentBytes(list);
  if (WriteEquipmentBytes(ReadEquipmentBytes(saved)) != saved) std::abort();
  return 0;
}
