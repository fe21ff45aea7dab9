// The project file reader on any bytes. A file either reads or fails with an XMsg; a crash, a
// sanitizer report, any other exception, a leak or a huge allocation is a finding. A project that
// reads must also save and read again, to the same bytes: a project that opens but cannot be
// saved and reopened would lose the user's work.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"
#include "platform/XMsg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::unique_ptr<MwProject> project;
  try {
    project = ReadProjectBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const XMsg&) {
    return 0;
  }
  const std::string saved = WriteProjectBytes(*project);
  const auto reopened = ReadProjectBytes(saved);
  if (WriteProjectBytes(*reopened) != saved) std::abort();
  return 0;
}
