#pragma once
// Reading, writing and locking the files that the programs open by name: project files, the
// equipment database, reports and the text files of the imports.
//
// Reading refuses at once what is no file to read (a folder, a pipe, a device) instead of blocking
// on it or reading it whole, and has no size limit of its own: a caller that wants one names it.
//
// Writing never leaves a half-written file where the old one was. A regular file is replaced
// through a temporary that has no name until it is complete and on disk (O_TMPFILE where the file
// system supports it; otherwise a named temporary, and stale ones of ours are removed by the next
// save). The replacement keeps what the user set on the old file:
//   - a symbolic link stays a link; the file it points to is written;
//   - owner, group and permissions are kept;
//   - a read-only file is refused, as an editor would refuse it;
//   - a file with further hard links, or one that belongs to another user, is written in place
//     (its space reserved first, so that a full disk fails before the old bytes are touched),
//     because a replacement would cut the links or change the owner;
//   - devices and pipes are written directly, without a temporary file.
//
// FileLock takes the advisory lock under which a program reads, changes and writes back one file,
// so that two programs working on the same project at once never lose one's work.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "platform/XMsg.h"

// The file could not be opened at all (it does not exist, or no permission); other failures of
// reading are a plain XMsg.
class XFileNotOpened : public XMsg {
 public:
  using XMsg::XMsg;
};

// A block of memory for the bytes of a whole file. A large block is mapped in huge pages where the
// system allows, so that filling it costs a page fault per 2 MiB instead of one per 4 KiB.
class ByteBlock {
 public:
  ByteBlock() = default;
  // Throws std::bad_alloc when the memory cannot hold `size` bytes.
  explicit ByteBlock(std::size_t size);
  ~ByteBlock();
  ByteBlock(ByteBlock&& other) noexcept;
  ByteBlock& operator=(ByteBlock&& other) noexcept;
  ByteBlock(const ByteBlock&) = delete;
  ByteBlock& operator=(const ByteBlock&) = delete;

  char* data() { return _data; }
  std::string_view view() const { return std::string_view(_data, _size); }
  // Fewer bytes than reserved, when the file was shorter.
  void shrink(std::size_t size) { _size = size < _size ? size : _size; }

 private:
  void release();

  char* _data = nullptr;
  std::size_t _size = 0;
  std::size_t _mapped = 0;  // bytes mapped, 0 for a block from the heap
  void* _map = nullptr;
};

// A regular file opened for reading.
class InputFile {
 public:
  // Throws XFileNotOpened when the file cannot be opened, XMsg when it is a folder or not a
  // regular file. Never blocks on a pipe.
  explicit InputFile(const std::filesystem::path& file);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  std::uint64_t Size() const { return _size; }
  // The next `count` bytes, fewer at the end of the file.
  std::string Read(std::size_t count);
  // The bytes from here to the end. Throws XMsg when the file is larger than `maxBytes` or than
  // the memory can hold.
  std::string ReadRest(std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
  // The same, appended to `bytes` in place (one allocation, no copy).
  void AppendRest(std::string& bytes, std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
  // `head` (the bytes read so far) and the rest of the file in one block.
  ByteBlock ReadRestAfter(std::string_view head);

 private:
  // Reads up to `count` bytes into `to`; fewer only at the end of the file.
  std::size_t readInto(char* to, std::size_t count);

  std::filesystem::path _file;
  int _fd = -1;
  std::uint64_t _size = 0;
  std::uint64_t _position = 0;
};

// Reads a whole regular file (InputFile).
std::string ReadFileBytes(const std::filesystem::path& file,
                          std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// Writes a file so that a failure never destroys the file that was there (see above). Throws XMsg
// starting with "Cannot write file <name>".
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);
// The same for content made while it is written: `produce` hands its bytes, in order, to the sink
// it is given, which writes them to the temporary file. When it throws, the temporary is removed
// and the old file stays as it was. (A file written in place or directly gets all the bytes
// first, then the old file is touched.)
using FileProducer = std::function<void(const std::function<void(std::string_view)>& sink)>;
void WriteFileAtomically(const std::filesystem::path& file, const FileProducer& produce);

// The file that writing `file` changes: the end of its chain of symbolic links.
std::filesystem::path ResolveLinks(const std::filesystem::path& file);

// An exclusive advisory lock (flock) on a file for the time of a read-modify-write cycle. While
// the file does not exist yet, its folder is locked instead, so that two programs creating it at
// once are ordered too. A lock that another program holds is waited for up to `wait`; then the
// constructor throws XMsg "<file> is in use by another program (it is locked); try again when
// that program has finished". A file replaced while waiting is locked in its new form.
class FileLock {
 public:
  static constexpr std::chrono::milliseconds kWait{3000};

  explicit FileLock(const std::filesystem::path& file, std::chrono::milliseconds wait = kWait);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int _fd = -1;
};
