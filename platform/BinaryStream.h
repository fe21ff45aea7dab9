#pragma once
// Error-checked little-endian primitives under the object streams of the project and equipment
// files. The writer fills a byte buffer that is written to disk in one piece; the reader works on
// a byte buffer and checks every read against its end, so that a truncated or hostile file ends
// in an XMsg naming what could not be read, never in a read past the data.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

class BinaryWriter {
 public:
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
  void WriteBytes(std::string_view bytes) { _data.append(bytes); }

  const std::string& Data() const { return _data; }
  std::size_t Size() const { return _data.size(); }
  // Hands the bytes over; the writer is empty afterwards.
  std::string Take() { return std::move(_data); }

 private:
  template <typename T>
  void writeLittleEndian(T v);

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
