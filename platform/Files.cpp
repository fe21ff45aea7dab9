#include "platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <random>
#include <stdexcept>
#include <thread>
#include <utility>

namespace {

namespace fs = std::filesystem;

std::string reason(int error) { return std::strerror(error); }

std::string sizeText(std::uint64_t bytes) {
  constexpr std::uint64_t kMiB = std::uint64_t(1) << 20;
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

// A file descriptor closed at the end of its scope unless it was released.
class Descriptor {
 public:
  explicit Descriptor(int fd) : _fd(fd) {}
  ~Descriptor() {
    if (_fd >= 0) ::close(_fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(Descriptor&& other) noexcept {
    if (this != &other) {
      if (_fd >= 0) ::close(_fd);
      _fd = other.release();
    }
    return *this;
  }
  int get() const { return _fd; }
  int release() { return std::exchange(_fd, -1); }

 private:
  int _fd;
};

// Failures of one save, all naming the file the user named.
class SaveError {
 public:
  explicit SaveError(const fs::path& file) : _file(file) {}
  [[noreturn]] void fail(const char* step, int error) const {
    throw XMsg("Cannot write file " + _file.string() + " (" + step + "): " + reason(error));
  }
  [[noreturn]] void refuse(const std::string& why) const {
    throw XMsg("Cannot write file " + _file.string() + ": " + why);
  }

 private:
  const fs::path& _file;
};

void writeAll(int fd, std::string_view bytes, const SaveError& save) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      save.fail("write", errno);
    }
    done += std::size_t(n);
  }
}

fs::path folderOf(const fs::path& file) {
  const fs::path folder = file.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

std::string temporaryPrefix(const fs::path& target) { return target.filename().string() + ".tmp-"; }
constexpr std::size_t kTemporarySuffix = 6;

// Temporaries of ours that a save killed half-way left behind. Only old ones: a younger one may
// belong to a save that is still going on.
void removeStaleTemporaries(const fs::path& target) {
  const std::string prefix = temporaryPrefix(target);
  const auto staleBefore = fs::file_time_type::clock::now() - std::chrono::minutes(1);
  std::error_code error;
  for (fs::directory_iterator it(folderOf(target), error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() != prefix.size() + kTemporarySuffix || !name.starts_with(prefix)) continue;
    struct stat st {};
    if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
    std::error_code ignored;
    if (fs::last_write_time(it->path(), ignored) < staleBefore) fs::remove(it->path(), ignored);
  }
}

mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Devices and pipes take the bytes as they come; there is nothing to replace.
void writeDirectly(const fs::path& target, std::string_view bytes, const SaveError& save) {
  Descriptor fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
  if (fd.get() < 0) save.fail("open", errno);
  writeAll(fd.get(), bytes, save);
  if (::close(fd.release()) != 0) save.fail("close", errno);
}

// A file that a replacement would cut from its other names, or give to another owner. Its space
// is reserved first, so that a full disk fails while the old bytes are still whole.
void writeInPlace(const fs::path& target, std::string_view bytes, off_t oldSize, const SaveError& save) {
  Descriptor fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
  if (fd.get() < 0) save.fail("open", errno);
  if (!bytes.empty()) {
    const int error = ::posix_fallocate(fd.get(), 0, off_t(bytes.size()));
    if (error != 0) {
      if (::ftruncate(fd.get(), oldSize) != 0) save.fail("reserving space, then restoring the size", errno);
      save.fail("reserving space", error);
    }
  }
  writeAll(fd.get(), bytes, save);
  if (::ftruncate(fd.get(), off_t(bytes.size())) != 0) save.fail("truncate", errno);
  if (::fsync(fd.get()) != 0) save.fail("flush", errno);
  if (::close(fd.release()) != 0) save.fail("close", errno);
}

std::string randomSuffix() {
  static constexpr std::string_view kLetters =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static thread_local std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
  std::string suffix;
  for (std::size_t i = 0; i < kTemporarySuffix; ++i) suffix += kLetters[pick(generator)];
  return suffix;
}

// The complete, flushed temporary `fd` gets a name beside the target, under which it is then
// renamed over the target.
std::string nameTemporary(int fd, const fs::path& target, const SaveError& save) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  const fs::path folder = folderOf(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = (folder / (temporaryPrefix(target) + randomSuffix())).string();
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return name;
    if (errno != EEXIST) save.fail("naming the temporary file", errno);
  }
  save.fail("naming the temporary file", EEXIST);
}

using Sink = std::function<void(std::string_view)>;
using Producer = std::function<void(const Sink&)>;

// Everything a producer makes, for the writes that need the whole content before they start.
std::string collect(const Producer& produce) {
  std::string bytes;
  produce([&](std::string_view block) { bytes.append(block); });
  return bytes;
}

void replace(const fs::path& target, const Producer& produce, const struct stat* old, const SaveError& save) {
  removeStaleTemporaries(target);
  const fs::path folder = folderOf(target);
  // Unnamed until complete: a save killed on the way leaves nothing behind.
  Descriptor fd(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  std::string temporary;
  if (fd.get() < 0) {
    temporary = (folder / (temporaryPrefix(target) + "XXXXXX")).string();
    fd = Descriptor(::mkstemp(temporary.data()));
    if (fd.get() < 0) save.fail("create", errno);
  }
  auto fail = [&](const char* step, int error) {
    if (!temporary.empty()) ::unlink(temporary.c_str());
    save.fail(step, error);
  };
  try {
    produce([&](std::string_view block) { writeAll(fd.get(), block, save); });
  } catch (...) {
    if (!temporary.empty()) ::unlink(temporary.c_str());
    throw;
  }
  if (old) {
    // The owner only where we may give it (root); the group where we belong to it. What cannot
    // be kept leaves the file ours, which the caller has ruled out for other users' files.
    const bool ownerKept = ::fchown(fd.get(), old->st_uid, old->st_gid) == 0;
    const bool groupKept = ownerKept || ::fchown(fd.get(), uid_t(-1), old->st_gid) == 0;
    static_cast<void>(groupKept);
    if (::fchmod(fd.get(), old->st_mode & 07777) != 0) fail("permissions", errno);
  } else if (::fchmod(fd.get(), newFileMode()) != 0) {
    fail("permissions", errno);
  }
  if (::fsync(fd.get()) != 0) fail("flush", errno);
  if (temporary.empty()) temporary = nameTemporary(fd.get(), target, save);
  if (::close(fd.release()) != 0) fail("close", errno);
  if (::rename(temporary.c_str(), target.c_str()) != 0) fail("rename", errno);
  // The rename itself reaches the disk with the folder. Best effort: the new file is complete
  // either way, and a folder that cannot be synced is no reason to report a failed save.
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

InputFile::InputFile(const fs::path& file) : _file(file) {
  // Not blocking: opening a pipe for reading would otherwise wait for a writer.
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) throw XFileNotOpened("Cannot open file " + file.string() + ": " + reason(errno));
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) throw XMsg("Cannot read file " + file.string() + ": " + reason(errno));
  if (S_ISDIR(st.st_mode)) throw XMsg(file.string() + " is a folder, not a file");
  if (!S_ISREG(st.st_mode))
    throw XMsg(file.string() + " is not a regular file (a device, a pipe or a socket)");
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
    throw XMsg("Cannot read file " + file.string() + ": " + reason(errno));
  _size = std::uint64_t(st.st_size);
  _fd = fd.release();
}

InputFile::~InputFile() { ::close(_fd); }

std::size_t InputFile::readInto(char* to, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(_fd, to + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw XMsg("Cannot read file " + _file.string() + ": " + reason(errno));
    }
    if (n == 0) break;
    done += std::size_t(n);
  }
  _position += done;
  return done;
}

std::string InputFile::Read(std::size_t count) {
  std::string bytes(count, '\0');
  bytes.resize(readInto(bytes.data(), count));
  return bytes;
}

void InputFile::AppendRest(std::string& bytes, std::size_t maxBytes) {
  const std::uint64_t rest = _size > _position ? _size - _position : 0;
  if (rest > maxBytes) throw XMsg("File " + _file.string() + " is larger than " + sizeText(maxBytes));
  const std::size_t start = bytes.size();
  try {
    bytes.resize(start + std::size_t(rest));
  } catch (const std::bad_alloc&) {
    throw XMsg("File " + _file.string() + " (" + sizeText(_size) + ") is too large to be read into memory");
  } catch (const std::length_error&) {
    throw XMsg("File " + _file.string() + " (" + sizeText(_size) + ") is too large to be read into memory");
  }
  bytes.resize(start + readInto(bytes.data() + start, std::size_t(rest)));
}

std::string InputFile::ReadRest(std::size_t maxBytes) {
  std::string bytes;
  AppendRest(bytes, maxBytes);
  return bytes;
}

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
// Smaller blocks come from the heap.
constexpr std::size_t kMappedFrom = std::size_t(8) << 20;

}  // namespace

ByteBlock::ByteBlock(std::size_t size) : _size(size) {
  if (size < kMappedFrom) {
    _data = new char[size == 0 ? 1 : size];
    return;
  }
  // One huge page more than needed, so that the block can start on a huge page boundary.
  if (size > std::numeric_limits<std::size_t>::max() - kHugePage) throw std::bad_alloc();
  const std::size_t length = size + kHugePage;
  void* map = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (map == MAP_FAILED) throw std::bad_alloc();
  _map = map;
  _mapped = length;
  const auto start = (reinterpret_cast<std::uintptr_t>(map) + kHugePage - 1) & ~(kHugePage - 1);
  _data = reinterpret_cast<char*>(start);
  // Advice only: without huge pages the block works all the same.
  ::madvise(_data, size, MADV_HUGEPAGE);
}

void ByteBlock::release() {
  if (_mapped)
    ::munmap(_map, _mapped);
  else
    delete[] _data;
  _data = nullptr;
  _map = nullptr;
  _size = _mapped = 0;
}

ByteBlock::~ByteBlock() { release(); }

ByteBlock::ByteBlock(ByteBlock&& other) noexcept
    : _data(std::exchange(other._data, nullptr)),
      _size(std::exchange(other._size, 0)),
      _mapped(std::exchange(other._mapped, 0)),
      _map(std::exchange(other._map, nullptr)) {}

ByteBlock& ByteBlock::operator=(ByteBlock&& other) noexcept {
  if (this != &other) {
    release();
    _data = std::exchange(other._data, nullptr);
    _size = std::exchange(other._size, 0);
    _mapped = std::exchange(other._mapped, 0);
    _map = std::exchange(other._map, nullptr);
  }
  return *this;
}

ByteBlock InputFile::ReadRestAfter(std::string_view head) {
  const std::uint64_t rest = _size > _position ? _size - _position : 0;
  ByteBlock block;
  try {
    if (rest > std::numeric_limits<std::size_t>::max() - head.size()) throw std::bad_alloc();
    block = ByteBlock(head.size() + std::size_t(rest));
  } catch (const std::bad_alloc&) {
    throw XMsg("File " + _file.string() + " (" + sizeText(_size) + ") is too large to be read into memory");
  }
  std::memcpy(block.data(), head.data(), head.size());
  block.shrink(head.size() + readInto(block.data() + head.size(), std::size_t(rest)));
  return block;
}

std::string ReadFileBytes(const fs::path& file, std::size_t maxBytes) {
  InputFile in(file);
  return in.ReadRest(maxBytes);
}

fs::path ResolveLinks(const fs::path& file) {
  fs::path current = file;
  // The limit of the system's own path resolution.
  for (int depth = 0; depth < 40; ++depth) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(current, error))) return current;
    const fs::path next = fs::read_symlink(current, error);
    if (error) return current;
    current = next.is_absolute() ? next : current.parent_path() / next;
  }
  throw XMsg("Cannot write file " + file.string() + ": too many levels of symbolic links");
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
  WriteFileAtomically(file, [bytes](const Sink& sink) { sink(bytes); });
}

void WriteFileAtomically(const fs::path& file, const FileProducer& produce) {
  const SaveError save(file);
  const fs::path target = ResolveLinks(file);
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) {
    if (errno != ENOENT) save.fail("status", errno);
    replace(target, produce, nullptr, save);
    return;
  }
  if (S_ISDIR(st.st_mode)) save.refuse("it is a folder");
  if (!S_ISREG(st.st_mode)) {
    writeDirectly(target, collect(produce), save);
    return;
  }
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
      ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
    save.refuse("the file is read-only");
  if (st.st_nlink > 1 || (::geteuid() != 0 && st.st_uid != ::geteuid()))
    writeInPlace(target, collect(produce), st.st_size, save);
  else
    replace(target, produce, &st, save);
}

FileLock::FileLock(const fs::path& file, std::chrono::milliseconds wait) {
  const fs::path target = ResolveLinks(file);
  const auto deadline = std::chrono::steady_clock::now() + wait;
  auto cannot = [&](int error) { throw XMsg("Cannot lock file " + file.string() + ": " + reason(error)); };
  for (;;) {
    Descriptor fd(::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    const bool onFile = fd.get() >= 0;
    if (!onFile) {
      if (errno != ENOENT) cannot(errno);
      fd = Descriptor(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      if (fd.get() < 0) cannot(errno);
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
      // Still what the name stands for? The holder before us may have replaced the file, or
      // created it while we waited for the folder.
      struct stat held {
      }, named{};
      const bool exists = ::stat(target.c_str(), &named) == 0;
      const bool current = onFile ? exists && ::fstat(fd.get(), &held) == 0 && held.st_ino == named.st_ino &&
                                        held.st_dev == named.st_dev
                                  : !exists;
      if (current) {
        _fd = fd.release();
        return;
      }
      continue;
    } else if (errno != EWOULDBLOCK) {
      cannot(errno);
    }
    if (std::chrono::steady_clock::now() >= deadline)
      throw XMsg(file.string() +
                 " is in use by another program (it is locked); try again when that program has finished");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

FileLock::~FileLock() { ::close(_fd); }
