#pragma once
// Error-checked little-endian primitives under the object streams of the project and equipment
// files. The writer fills a byte buffer that is written to disk in one piece; the reader works on
// a byte buffer and checks every read against its end, so that a truncated or hostile file ends
// in an XMsg naming what could not be read, never in a read past the data.
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Little-endian fields at a place in memory, for arrays of fixed-size records.
template <typename T>
inline void StoreLittleEndian(char* at, T v) {
  static_assert(std::is_integral_v<T> || std::is_floating_point_v<T>);
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(at, &v, sizeof v);
  } else {
    using U = std::conditional_t<
        sizeof(T) == 8, std::uint64_t,
        std::conditional_t<sizeof(T) == 4, std::uint32_t,
                           std::conditional_t<sizeof(T) == 2, std::uint16_t, std::uint8_t>>>;
    U u = std::bit_cast<U>(v);
    for (std::size_t i = 0; i < sizeof(T); ++i, u = U(u >> 8)) at[i] = char(u & 0xFFu);
  }
}

template <typename T>
inline T LoadLittleEndian(const char* at) {
  static_assert(std::is_integral_v<T> || std::is_floating_point_v<T>);
  if constexpr (std::endian::native == std::endian::little) {
    T v;
    std::memcpy(&v, at, sizeof v);
    return v;
  } else {
    using U = std::conditional_t<
        sizeof(T) == 8, std::uint64_t,
        std::conditional_t<sizeof(T) == 4, std::uint32_t,
                           std::conditional_t<sizeof(T) == 2, std::uint16_t, std::uint8_t>>>;
    U u = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) u = U(u | (U(static_cast<unsigned char>(at[i])) << (8 * i)));
    return std::bit_cast<T>(u);
  }
}

// Where a writer hands its bytes, block by block, when it does not keep them (a file).
using ByteSink = std::function<void(std::string_view bytes)>;

class BinaryWriter {
 public:
  // Keeps every byte until Take.
  BinaryWriter() = default;
  // Hands the bytes to `sink` in blocks of about kBlock bytes, and the rest at Flush.
  explicit BinaryWriter(ByteSink sink) : _sink(std::move(sink)) { _data.reserve(kBlock + kBlock / 4); }
  static constexpr std::size_t kBlock = std::size_t(1) << 20;

  void WriteU8(std::uint8_t v);
  void WriteI16(std::int16_t v);
  void WriteU16(std::uint16_t v);
  void WriteI32(std::int32_t v);
  void WriteU32(std::uint32_t v);
  void WriteI64(std::int64_t v);
  void WriteF64(double v);
  void WriteBool(bool v) { WriteU8(v ? 1 : 0); }
  // A 32-bit byte count followed by the bytes (UTF-8 text).
  void WriteString(std::string_view s);
  void WriteBytes(std::string_view bytes) {
    room(bytes.size());
    _data.append(bytes);
  }
  // `count` new bytes at the end, for the caller to fill (StoreLittleEndian); valid until the
  // next write.
  char* Extend(std::size_t count);

  // The bytes kept, all of them without a sink.
  const std::string& Data() const { return _data; }
  std::size_t Size() const { return _data.size(); }
  // Hands the bytes over; the writer is empty afterwards.
  std::string Take() { return std::move(_data); }
  // With a sink: hands it the bytes not yet handed over.
  void Flush();

 private:
  template <typename T>
  void writeLittleEndian(T v);

  // Room for `count` more bytes: a full block goes to the sink first; without a sink the buffer
  // grows.
  void room(std::size_t count) {
    if (_sink && _data.size() >= kBlock) Flush();
    if (_data.capacity() - _data.size() < count) grow(count);
  }
  void grow(std::size_t count);

  ByteSink _sink;
  std::string _data;
};

class BinaryReader {
 public:
  // `data` must outlive the reader.
  explicit BinaryReader(std::string_view data) : _data(data) {}

  std::uint8_t ReadU8(const char* what = "a byte");
  std::int16_t ReadI16(const char* what = "a 16-bit integer");
  std::uint16_t ReadU16(const char* what = "a 16-bit integer");
  std::int32_t ReadI32(const char* what = "a 32-bit integer");
  std::uint32_t ReadU32(const char* what = "a 32-bit integer");
  std::int64_t ReadI64(const char* what = "a 64-bit integer");
  double ReadF64(const char* what = "a floating-point number");
  bool ReadBool(const char* what = "a flag");  // fails on bytes other than 0 and 1
  std::string ReadString(const char* what = "a text");
  std::string_view ReadBytes(std::size_t count, const char* what = "bytes");

  std::size_t Position() const { return _pos; }
  std::size_t Remaining() const { return _data.size() - _pos; }
  bool AtEnd() const { return _pos == _data.size(); }

  // What is being read, named by failures: "MwSite" gives "... (in MwSite)". `context` must
  // outlive its use; empty names nothing.
  void SetContext(std::string_view context) { _context = context; }
  std::string_view Context() const { return _context; }

  // Throws an XMsg naming the offset: "Corrupt file at byte 12: <text>".
  [[noreturn]] void Fail(const std::string& text) const { FailAt(_pos, text); }
  [[noreturn]] void FailAt(std::size_t offset, const std::string& text) const;

 private:
  template <typename T>
  T readLittleEndian(const char* what);
  void require(std::size_t count, const char* what) const;

  std::string_view _data;
  std::size_t _pos = 0;
  std::string_view _context;
};
