#pragma once
// The object stream of the project and equipment files. Every class writes a body of its own;
// this layer frames the bodies with the class identity and version, and links objects through
// pointers. All numbers little-endian:
//
//   stream   := "SDCALVEX" format:u32 object
//   object   := class version:u32 body       an embedded object: a member, read in place
//   class    := index:u32 [name:string]       classes are numbered in order of first use; the
//                                             name follows the first use of a number
//   pointer  := 0:u8                          null
//             | 1:u8 object                   a new object; pointer objects are numbered 0, 1,
//                                             ... in the order they start
//             | 2:u8 number:u32               the object of that number once more
//   base     := version:u32 body              the part of a body that a base class writes
//   array    := count:i32 record*count         records of a fixed size, without framing: a class
//                                             version that stores a list as an array gives the
//                                             record's layout
//   int32 := 4 bytes, double := IEEE 754 binary64, bool32 := int32 (nonzero is true),
//   string := length:u32 + UTF-8 bytes, date := day number:i32 (days since 1970-01-01)
//
// Files are outside data. The reader checks every read against the end of the data, every count
// against the bytes that remain, every class name against the registered classes, every version
// against the class's current one, every pointer's class against the class expected there, and
// limits how deep objects nest, so that a damaged or hostile file ends in an XMsg
// "Corrupt file at byte N: ..." and never in a crash, a leak or a huge allocation. The framing's
// own work grows linearly with the data.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/BinaryStream.h"

class Date;
class ObjectReader;
class ObjectWriter;

// What a stream knows of one registered class; StreamClassOf<T>() makes it from StreamTraits<T>.
struct StreamClass {
  std::string_view name;
  std::int32_t version;     // the writer writes it; the reader reads 1 up to it
  const StreamClass* base;  // the registered base class, null for a root
  const std::type_info* type;
  void* (*create)();  // a default-constructed object
  void (*destroy)(void* object);
  void* (*toBase)(void* object);  // the object as its base class
  void (*write)(ObjectWriter& out, const void* object);
  void (*read)(ObjectReader& in, void* object, std::int32_t version);

  // This class is `other` or derives from it.
  bool IsA(const StreamClass& other) const;
};

// Specialised by every streamable class T:
//   static constexpr std::string_view kName;   the registered class name
//   static constexpr std::int32_t kVersion;     the current class version
//   using Base = ...;                            the registered base class, or void
//   static void Write(ObjectWriter&, const T&); the body of the current version
//   static void Read(ObjectReader&, T&, std::int32_t version);  a body of any version 1..kVersion
// Default construction followed by Read is the class's streaming constructor.
template <class T>
struct StreamTraits;

template <class T>
const StreamClass& StreamClassOf();

// The classes a stream may hold, found by name (reading) and by C++ type (writing pointers).
class StreamRegistry {
 public:
  // Throws XMsg for a name or a type registered twice.
  void Add(const StreamClass& c);
  const StreamClass* Find(std::string_view name) const;
  const StreamClass* Find(const std::type_info& type) const;

 private:
  std::map<std::string, const StreamClass*, std::less<>> _byName;
  std::unordered_map<std::type_index, const StreamClass*> _byType;
};

class ObjectWriter {
 public:
  // Starts the data with the stream header.
  explicit ObjectWriter(const StreamRegistry& classes);
  // The same, handing the bytes to `sink` in large blocks as they are written; Finish hands over
  // the rest.
  ObjectWriter(const StreamRegistry& classes, ByteSink sink);

  void WriteI32(std::int32_t v) { _out.WriteI32(v); }
  void WriteF64(double v) { _out.WriteF64(v); }
  void WriteBool32(bool v) { _out.WriteI32(v ? 1 : 0); }
  void WriteString(std::string_view s) { _out.WriteString(s); }
  void WriteDate(const Date& date);
  // Throws XMsg above the int32 range.
  void WriteCount(std::size_t count);
  // The count of an array and room for its records, `count * bytesEach` bytes for the caller to
  // fill with StoreLittleEndian; valid until the next write.
  char* WriteArray(std::size_t count, std::size_t bytesEach);

  // The framing. writeRef, writeBase and writePtr build on it; tests use it to write the layouts
  // of older class versions.
  void WriteEmbedded(std::string_view className, std::int32_t version);
  void WriteBaseVersion(std::int32_t version);
  void WriteNull();
  // A new pointer object that later pointers cannot refer back to by address.
  void WriteNew(std::string_view className, std::int32_t version);
  void WriteReference(std::uint32_t number);
  // A back-reference, when `object` (its most-derived address) was written before.
  bool WriteReferenceTo(const void* object);
  // A new pointer object; later pointers to the same address become back-references.
  void WriteNew(const StreamClass& c, const void* object);
  // Throws XMsg when the type is not registered.
  const StreamClass& ClassOf(const std::type_info& type) const;

  const std::string& Data() const { return _out.Data(); }
  // Hands the bytes over at the end of writing.
  std::string Take() { return _out.Take(); }
  // With a sink: hands it the last bytes at the end of writing.
  void Finish() { _out.Flush(); }

 private:
  void writeClass(std::string_view name);

  const StreamRegistry& _classes;
  BinaryWriter _out;
  std::map<std::string, std::uint32_t, std::less<>> _classNumbers;
  std::unordered_map<const void*, std::uint32_t> _objectNumbers;
  std::uint32_t _objectCount = 0;
};

// Objects reached through pointers belong to the reader until an owner takes them
// (readOwnedPtr); the reader destroys those that nobody took. An object is taken once: a second
// owner, like a reference to an object that is still being read, makes the file corrupt.
// readPtr lends an object: it stays valid while the reader or its owner keeps it, so it is only
// lent as a class whose owners keep what they took until the end of the read (a site, whose name
// an old path takes), never as one that an owner may replace while reading (a profile sample).
class ObjectReader {
 public:
  static constexpr int kMaxDepth = 32;
  // The magic text and the format number that start every stream.
  static constexpr std::size_t kHeaderSize = 12;

  // Checks the header at the start of a stream (the first kHeaderSize bytes, or all there are),
  // so that a file can be refused before the rest of it is read.
  static void CheckHeader(std::string_view start);
  // Checks the stream header. `data` must outlive the reader.
  ObjectReader(std::string_view data, const StreamRegistry& classes);
  ~ObjectReader();
  ObjectReader(const ObjectReader&) = delete;
  ObjectReader& operator=(const ObjectReader&) = delete;

  std::int32_t ReadI32(const char* what = "a 32-bit integer") { return _in.ReadI32(what); }
  // Refuses NaN and infinity: no stored value is meant to be either, and one that is would pass
  // into every result calculated from it.
  double ReadF64(const char* what = "a floating-point number");
  bool ReadBool32(const char* what = "a flag") { return _in.ReadI32(what) != 0; }
  std::string ReadString(const char* what = "a text") { return _in.ReadString(what); }
  Date ReadDate(const char* what = "a date");
  // Read and thrown away.
  void SkipI32(int count);
  void SkipF64(int count);
  // A count of elements taking at least bytesEach bytes each: refused when negative or when the
  // rest of the data cannot hold that many.
  std::size_t ReadCount(const char* what, std::size_t bytesEach = 1);
  // The records of an array (its count read by ReadCount with the same bytesEach), checked
  // against the end of the data; decode them with LoadLittleEndian.
  std::string_view ReadArray(std::size_t count, std::size_t bytesEach, const char* what);

  // The framing, for readRef, readBase, readPtr and readOwnedPtr. Each returns the version read.
  std::int32_t ReadEmbedded(const StreamClass& expected);
  std::int32_t ReadBaseVersion(const StreamClass& expected);
  // The object as `expected` (null for a null pointer). An object whose class is not in
  // `allowed` (when given) fails with `refusal` before it is read. With `take`, the caller
  // becomes its owner.
  void* ReadPointer(const StreamClass& expected, bool take,
                    std::initializer_list<const StreamClass*> allowed = {}, const char* refusal = nullptr);

  // Counts one level of nesting for as long as it lives; too deep a nesting fails.
  class Nesting {
   public:
    ~Nesting();
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

   private:
    friend class ObjectReader;
    Nesting(ObjectReader& reader, std::string_view className);
    ObjectReader& _reader;
    std::string_view _outer;
  };
  [[nodiscard]] Nesting Nest(std::string_view className) { return Nesting(*this, className); }

  // Accounts for text copied out of objects that old layouts refer to by pointer: a back-reference
  // costs five bytes but may copy a long name, so the copies together may not grow far beyond
  // the size of the data.
  void ChargeCopy(std::size_t bytes);

  // "Corrupt file at byte N: <text> (in <class being read>)".
  [[noreturn]] void Fail(const std::string& text) const { _in.Fail(text); }
  [[noreturn]] void FailAt(std::size_t offset, const std::string& text) const { _in.FailAt(offset, text); }
  std::size_t Position() const { return _in.Position(); }
  bool AtEnd() const { return _in.AtEnd(); }

 private:
  enum class State : std::uint8_t { kReading, kOwned, kTaken };
  struct Entry {
    void* object;
    const StreamClass* cls;
    State state;
  };

  const StreamClass& readClass();
  std::int32_t readVersion(const StreamClass& c, std::size_t at);
  void* handOut(std::size_t number, const StreamClass& expected, bool take, std::size_t at);

  const StreamRegistry& _classes;
  BinaryReader _in;
  std::vector<const StreamClass*> _classTable;
  std::deque<Entry> _objects;  // grows without moving what it holds
  int _depth = 0;
  std::size_t _copyAllowance;
};

// --- the stream functions of every class --------------------------------------------------------

// An embedded object: a member written with its class identity and version.
template <class T>
void writeRef(ObjectWriter& out, const T& object) {
  out.WriteEmbedded(StreamTraits<T>::kName, StreamTraits<T>::kVersion);
  StreamTraits<T>::Write(out, object);
}

// Reads an embedded object into `object` in place.
template <class T>
void readRef(ObjectReader& in, T& object) {
  const auto nesting = in.Nest(StreamTraits<T>::kName);
  const std::int32_t version = in.ReadEmbedded(StreamClassOf<T>());
  StreamTraits<T>::Read(in, object, version);
}

// The base class part of a derived class's body.
template <class T>
void writeBase(ObjectWriter& out, const T& object) {
  out.WriteBaseVersion(StreamTraits<T>::kVersion);
  StreamTraits<T>::Write(out, object);
}

template <class T>
void readBase(ObjectReader& in, T& object) {
  const auto nesting = in.Nest(StreamTraits<T>::kName);
  const std::int32_t version = in.ReadBaseVersion(StreamClassOf<T>());
  StreamTraits<T>::Read(in, object, version);
}

// A pointer: null, a new object of its own class, or a back-reference to an object written before.
template <class T>
void writePtr(ObjectWriter& out, const T* object) {
  if (!object) return out.WriteNull();
  const void* whole = object;
  const std::type_info* type = &typeid(T);
  if constexpr (std::is_polymorphic_v<T>) {
    whole = dynamic_cast<const void*>(object);
    type = &typeid(*object);
  }
  if (out.WriteReferenceTo(whole)) return;
  const StreamClass& c = out.ClassOf(*type);
  out.WriteNew(c, whole);
  c.write(out, whole);
}

// A lent object (see ObjectReader), or null.
template <class T>
void readPtr(ObjectReader& in, T*& object) {
  object = static_cast<T*>(in.ReadPointer(StreamClassOf<T>(), false));
}

// An object the caller owns from now on, or null.
template <class T>
std::unique_ptr<T> readOwnedPtr(ObjectReader& in) {
  return std::unique_ptr<T>(static_cast<T*>(in.ReadPointer(StreamClassOf<T>(), true)));
}

// The same for lists that hold only some of the classes derived from T: an object of any other
// class fails with `refusal` before it is read.
template <class T, class... Allowed>
std::unique_ptr<T> readOwnedPtrOf(ObjectReader& in, const char* refusal) {
  static_assert((std::is_base_of_v<T, Allowed> && ...));
  return std::unique_ptr<T>(
      static_cast<T*>(in.ReadPointer(StreamClassOf<T>(), true, {&StreamClassOf<Allowed>()...}, refusal)));
}

// Reads an embedded object of an old layout and throws it away.
template <class T>
void skipRef(ObjectReader& in) {
  T discarded;
  readRef(in, discarded);
}

template <class T>
const StreamClass& StreamClassOf() {
  using Traits = StreamTraits<T>;
  using Base = typename Traits::Base;
  // Owners delete what they took through the base pointer they read.
  static_assert(std::is_void_v<Base> || (std::is_base_of_v<Base, T> && std::has_virtual_destructor_v<Base>));
  static const StreamClass c{
      Traits::kName,
      Traits::kVersion,
      [] {
        if constexpr (std::is_void_v<Base>)
          return static_cast<const StreamClass*>(nullptr);
        else
          return &StreamClassOf<Base>();
      }(),
      &typeid(T),
      []() -> void* { return new T(); },
      [](void* object) { delete static_cast<T*>(object); },
      [](void* object) -> void* {
        if constexpr (std::is_void_v<Base>)
          return object;
        else
          return static_cast<Base*>(static_cast<T*>(object));
      },
      [](ObjectWriter& out, const void* object) { Traits::Write(out, *static_cast<const T*>(object)); },
      [](ObjectReader& in, void* object, std::int32_t version) {
        Traits::Read(in, *static_cast<T*>(object), version);
      }};
  return c;
}
