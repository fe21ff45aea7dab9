// A project file that reads is also calculated, whole: a file that opens but hangs, crashes or
// fills the project with values that are not numbers when it is calculated is a finding. Run with
// a time budget per input (-timeout=10): an input that takes longer is reported as a timeout.
// The calculated project must save and read again, so that no result that the reader would
// refuse (NaN, infinity) is ever stored.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "calc/MwCalculation.h"
#include "objects/MwProject.h"
#include "objects/MwProjectFile.h"
#include "platform/MessageList.h"
#include "platform/XMsg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::unique_ptr<MwProject> project;
  try {
    project = ReadProjectBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const XMsg&) {
    return 0;
  }
  MessageList messages;
  MwCalculation calculation(&messages, project.get());
  calculation.Calculate();
  ReadProjectBytes(WriteProjectBytes(*project));
  return 0;
}
