#include "objects/MwConvert.h"

#include "objects/MwTextInput.h"
#include "platform/Files.h"
#include "platform/MessageList.h"
#include "platform/XMsg.h"

namespace {
// Far above any real profile or exchange file; keeps a wrong file (a disk image, a video) from
// filling the memory before its first line is looked at.
constexpr std::size_t kMaxTextBytes = std::size_t(256) << 20;
}  // namespace

void MwConvert::begin(MessageList& messages) {
  _messages = &messages;
  _messages->Clear();
  lineNumber = 0;
  failures = 0;
}

void MwConvert::add(const std::string& text) { _messages->AddString(text); }

std::optional<std::string> MwConvert::readText(const std::filesystem::path& file,
                                               const std::string& notOpened, const char* prefix) {
  try {
    return ReadFileBytes(file, kMaxTextBytes);
  } catch (const XFileNotOpened&) {
    add(notOpened);
  } catch (const XMsg& error) {
    // A folder, a pipe, a file too large: said as it is.
    add(prefix + error.why());
  }
  ++failures;
  return std::nullopt;
}

bool MwConvert::readLine(MwTextInput& in, std::string& line) {
  const bool read = in.ReadLine(line);
  lineNumber = in.LineNumber();
  return read;
}

std::string MwConvert::needLine(MwTextInput& in) {
  std::string line;
  if (!readLine(in, line))
    throw XMsg("ERROR: Unexpected end of file after line " + std::to_string(lineNumber));
  return line;
}
