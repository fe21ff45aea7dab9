#include "platform/BinaryStream.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>

#include "platform/XMsg.h"

static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
// Smaller buffers gain nothing from huge pages.
constexpr std::size_t kHugeFrom = std::size_t(4) << 20;

}  // namespace

// The buffer doubles, so that a large file costs few moves of the bytes written so far. A large
// buffer is taken in huge pages where the system allows (advice on memory not yet touched), so
// that filling it costs a page fault per 2 MiB instead of one per 4 KiB.
void BinaryWriter::grow(std::size_t count) {
  const std::size_t size = _data.size();
  if (count > _data.max_size() - size) throw std::length_error("BinaryWriter");
  const std::size_t capacity = std::max({size + count, 2 * _data.capacity(), std::size_t(256)});
  if (capacity < kHugeFrom) return _data.reserve(capacity);
  std::string larger;
  larger.reserve(capacity);
  const auto start = reinterpret_cast<std::uintptr_t>(larger.data());
  const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t end = (start + capacity) & ~(kHugePage - 1);
  if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
  larger.append(_data);
  _data.swap(larger);
}

char* BinaryWriter::Extend(std::size_t count) {
  room(count);
  const std::size_t size = _data.size();
  _data.resize(size + count);
  return _data.data() + size;
}

void BinaryWriter::Flush() {
  if (!_sink || _data.empty()) return;
  _sink(_data);
  _data.clear();
}

template <typename T>
void BinaryWriter::writeLittleEndian(T v) {
  room(sizeof(T));
  char bytes[sizeof(T)];
  StoreLittleEndian(bytes, v);
  _data.append(bytes, sizeof(T));
}

void BinaryWriter::WriteU8(std::uint8_t v) {
  room(1);
  _data.push_back(char(v));
}
void BinaryWriter::WriteI16(std::int16_t v) { writeLittleEndian(v); }
void BinaryWriter::WriteU16(std::uint16_t v) { writeLittleEndian(v); }
void BinaryWriter::WriteI32(std::int32_t v) { writeLittleEndian(v); }
void BinaryWriter::WriteU32(std::uint32_t v) { writeLittleEndian(v); }
void BinaryWriter::WriteI64(std::int64_t v) { writeLittleEndian(v); }
void BinaryWriter::WriteF64(double v) { writeLittleEndian(v); }

void BinaryWriter::WriteString(std::string_view s) {
  if (s.size() > UINT32_MAX) throw XMsg("Text too long to be written");
  WriteU32(std::uint32_t(s.size()));
  WriteBytes(s);
}

void BinaryReader::FailAt(std::size_t offset, const std::string& text) const {
  std::string message = "Corrupt file at byte " + std::to_string(offset) + ": " + text;
  if (!_context.empty()) message.append(" (in ").append(_context).append(")");
  throw XMsg(message);
}

void BinaryReader::require(std::size_t count, const char* what) const {
  if (count > Remaining()) Fail(std::string("unexpected end of data while reading ") + what);
}

template <typename T>
T BinaryReader::readLittleEndian(const char* what) {
  require(sizeof(T), what);
  const T v = LoadLittleEndian<T>(_data.data() + _pos);
  _pos += sizeof(T);
  return v;
}

std::uint8_t BinaryReader::ReadU8(const char* what) { return readLittleEndian<std::uint8_t>(what); }
std::int16_t BinaryReader::ReadI16(const char* what) { return readLittleEndian<std::int16_t>(what); }
std::uint16_t BinaryReader::ReadU16(const char* what) { return readLittleEndian<std::uint16_t>(what); }
std::int32_t BinaryReader::ReadI32(const char* what) { return readLittleEndian<std::int32_t>(what); }
std::uint32_t BinaryReader::ReadU32(const char* what) { return readLittleEndian<std::uint32_t>(what); }
std::int64_t BinaryReader::ReadI64(const char* what) { return readLittleEndian<std::int64_t>(what); }

double BinaryReader::ReadF64(const char* what) { return readLittleEndian<double>(what); }

bool BinaryReader::ReadBool(const char* what) {
  const std::uint8_t b = ReadU8(what);
  if (b > 1) {
    --_pos;
    Fail(std::string("invalid value ") + std::to_string(b) + " for " + what);
  }
  return b == 1;
}

std::string BinaryReader::ReadString(const char* what) {
  const std::uint32_t length = ReadU32(what);
  if (length > Remaining()) {
    _pos -= 4;
    Fail(std::string("length ") + std::to_string(length) + " of " + what + " exceeds the data");
  }
  return std::string(ReadBytes(length, what));
}

std::string_view BinaryReader::ReadBytes(std::size_t count, const char* what) {
  require(count, what);
  const std::string_view bytes = _data.substr(_pos, count);
  _pos += count;
  return bytes;
}
