// The reader of the clipboard file of the network layout on any bytes: the file's path comes from
// the clipboard, which any program can fill. It either gives a site or a path or fails with an
// XMsg; a crash, a sanitizer report, any other exception, a leak or a huge allocation is a
// finding. An object that reads must write and read again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "objects/MwMwo.h"
#include "objects/MwProjectFile.h"
#include "platform/XMsg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::unique_ptr<MwMwo> object;
  try {
    object = ReadObjectBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const XMsg&) {
    return 0;
  }
  const std::string saved = WriteObjectBytes(*object);
  if (WriteObjectBytes(*ReadObjectBytes(saved)) != saved) std::abort();
  return 0;
}
