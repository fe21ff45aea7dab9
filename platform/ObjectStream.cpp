/*
 * Writes and reads a binary stream of values and objects behind a header of a fixed tag and a
 * format number. A pointer is written as a mark byte: null; a new object, with its class number
 * (the name follows only where the number first appears), its version and then its body; or a
 * back-reference to an object's number, counted in the order the objects were first written. The
 * reader mirrors this order: it builds the same class table, creates each object through its
 * StreamClass and records it in _objects, and when it is destroyed it destroys every object that
 * no owner took. Both sides find the classes in a StreamRegistry.
 */
#include "platform/ObjectStream.h"

#include <climits>
#include <cmath>

#include "platform/Date.h"
#include "platform/XMsg.h"

namespace {

constexpr std::string_view kMagic = "SDCALVEX";
// The reader accepts only this exact number, so raising it makes older programs refuse the new
// files.
constexpr std::uint32_t kFormatVersion = 1;

// The first byte of every pointer; ReadPointer refuses any other value.
constexpr std::uint8_t kNullPointer = 0;
constexpr std::uint8_t kNewObject = 1;
constexpr std::uint8_t kBackReference = 2;

// Registered names are short; a longer one is not worth looking up or repeating in a message.
constexpr std::size_t kMaxClassName = 64;

// Text copied from lent objects may reach this many times the data, plus a fixed allowance.
constexpr std::size_t kCopyFactor = 8;
// For example, a 10 MiB file may copy up to 8 × 10 + 16 = 96 MiB of text before ChargeCopy fails.
constexpr std::size_t kCopyBase = std::size_t(16) << 20;

// Bytes outside printable ASCII become '?', so a name read from a file cannot put control
// characters into a message.
std::string quoted(std::string_view name) {
  std::string text = "'";
  for (const char c : name) text += (c >= 0x20 && c < 0x7F) ? c : '?';
  return text + "'";
}

std::string mismatch(std::string_view found, const StreamClass& expected) {
  return "found " + std::string(found) + " where " + std::string(expected.name) + " was expected";
}

}  // namespace

// Walks the base chain by name, so a class is-a itself and each of its ancestors.
bool StreamClass::IsA(const StreamClass& other) const {
  for (const StreamClass* c = this; c; c = c->base)
    if (c->name == other.name) return true;
  return false;
}

// --- registry --------------------------------------------------------------------------------

void StreamRegistry::Add(const StreamClass& c) {
  // Both maps are checked before either is changed, so a refused class leaves them consistent.
  if (_byName.count(c.name) || _byType.count(*c.type))
    throw XMsg("Stream class " + std::string(c.name) + " registered twice");
  _byName.emplace(std::string(c.name), &c);
  _byType.emplace(*c.type, &c);
}

const StreamClass* StreamRegistry::Find(std::string_view name) const {
  const auto it = _byName.find(name);
  return it == _byName.end() ? nullptr : it->second;
}

const StreamClass* StreamRegistry::Find(const std::type_info& type) const {
  const auto it = _byType.find(type);
  return it == _byType.end() ? nullptr : it->second;
}

// --- writer ----------------------------------------------------------------------------------

ObjectWriter::ObjectWriter(const StreamRegistry& classes) : _classes(classes) {
  // The reader skips exactly kHeaderSize bytes, which the static_assert below ties to these two
  // writes.
  _out.WriteBytes(kMagic);
  _out.WriteU32(kFormatVersion);
}

ObjectWriter::ObjectWriter(const StreamRegistry& classes, ByteSink sink)
    : _classes(classes), _out(std::move(sink)) {
  _out.WriteBytes(kMagic);
  _out.WriteU32(kFormatVersion);
}

void ObjectWriter::WriteDate(const Date& date) { _out.WriteI32(date.DayNumber()); }

void ObjectWriter::WriteCount(std::size_t count) {
  // Counts are stored as signed 32-bit values, which ReadCount refuses when negative.
  if (count > std::size_t(INT32_MAX)) throw XMsg("Too many elements to be written: " + std::to_string(count));
  _out.WriteI32(std::int32_t(count));
}

char* ObjectWriter::WriteArray(std::size_t count, std::size_t bytesEach) {
  WriteCount(count);
  // Returns room for the caller to fill with count × bytesEach bytes, right after the count.
  return _out.Extend(count * bytesEach);
}

void ObjectWriter::writeClass(std::string_view name) {
  const auto known = _classNumbers.find(name);
  // Numbers follow first appearance: the first class is written as 0 with its name, and every
  // later use of it is 0 alone. readClass relies on this order.
  if (known != _classNumbers.end()) return _out.WriteU32(known->second);
  const auto number = std::uint32_t(_classNumbers.size());
  _classNumbers.emplace(std::string(name), number);
  _out.WriteU32(number);
  _out.WriteString(name);
}

void ObjectWriter::WriteEmbedded(std::string_view className, std::int32_t version) {
  writeClass(className);
  WriteBaseVersion(version);
}

void ObjectWriter::WriteBaseVersion(std::int32_t version) { _out.WriteU32(std::uint32_t(version)); }

void ObjectWriter::WriteNull() { _out.WriteU8(kNullPointer); }

void ObjectWriter::WriteNew(std::string_view className, std::int32_t version) {
  _out.WriteU8(kNewObject);
  // Counted here as well, for objects not entered in _objectNumbers, so that the numbers stay
  // aligned with the reader's _objects, which counts every new object.
  ++_objectCount;
  WriteEmbedded(className, version);
}

void ObjectWriter::WriteReference(std::uint32_t number) {
  _out.WriteU8(kBackReference);
  _out.WriteU32(number);
}

bool ObjectWriter::WriteReferenceTo(const void* object) {
  const auto it = _objectNumbers.find(object);
  // False means the object has not been written yet, and the caller then writes it in full.
  if (it == _objectNumbers.end()) return false;
  WriteReference(it->second);
  return true;
}

void ObjectWriter::WriteNew(const StreamClass& c, const void* object) {
  // Recorded before WriteNew raises the count, so the object gets the number the reader will give
  // it; the first object is 0.
  _objectNumbers.emplace(object, _objectCount);
  WriteNew(c.name, c.version);
}

const StreamClass& ObjectWriter::ClassOf(const std::type_info& type) const {
  const StreamClass* c = _classes.Find(type);
  if (!c) throw XMsg(std::string("Objects of type ") + type.name() + " cannot be written to a file");
  return *c;
}

// --- reader ----------------------------------------------------------------------------------

static_assert(ObjectReader::kHeaderSize == kMagic.size() + sizeof(std::uint32_t));

void ObjectReader::CheckHeader(std::string_view start) {
  BinaryReader in(start.substr(0, kHeaderSize));
  // The check runs on the whole start, while the reader is confined to the header, so a short file
  // fails inside the header.
  if (start.size() < kMagic.size() || start.substr(0, kMagic.size()) != kMagic)
    in.Fail("not a Sendivo Calvex file (the file header is missing)");
  in.ReadBytes(kMagic.size());
  const std::uint32_t format = in.ReadU32("the stream format");
  if (format != kFormatVersion)
    in.FailAt(kMagic.size(), "stream format " + std::to_string(format) + " is not known to this program");
}

ObjectReader::ObjectReader(std::string_view data, const StreamRegistry& classes)
    : _classes(classes), _in(data), _copyAllowance(kCopyFactor * data.size() + kCopyBase) {
  CheckHeader(data);
  // The header was checked on the data itself; this only moves the reader past it.
  _in.ReadBytes(kHeaderSize);
}

double ObjectReader::ReadF64(const char* what) {
  const std::size_t at = Position();
  const double value = _in.ReadF64(what);
  // A non-finite value is reported at the position where the number started.
  if (!std::isfinite(value))
    FailAt(at, std::string("the value ") +
                   (std::isnan(value) ? "nan"
                    : value > 0       ? "inf"
                                      : "-inf") +
                   " is not a finite number");
  return value;
}

ObjectReader::~ObjectReader() {
  // Destroys in reverse order of reading; entries whose creation did not finish (null) and objects
  // taken by an owner are left alone.
  for (auto it = _objects.rbegin(); it != _objects.rend(); ++it)
    if (it->object && it->state != State::kTaken) it->cls->destroy(it->object);
}

Date ObjectReader::ReadDate(const char* what) {
  const std::size_t at = Position();
  const std::int32_t day = _in.ReadI32(what);
  try {
    return Date::FromDayNumber(day);
  } catch (const XMsg&) {
    // An invalid day number becomes a failure positioned at the number.
    FailAt(at, "day number " + std::to_string(day) + " is not a date");
  }
}

void ObjectReader::SkipI32(int count) {
  // The values are read rather than skipped by offset, so truncated data fails with its own
  // message.
  for (int i = 0; i < count; ++i) _in.ReadI32("a discarded integer");
}

void ObjectReader::SkipF64(int count) {
  for (int i = 0; i < count; ++i) _in.ReadF64("a discarded floating-point number");
}

std::size_t ObjectReader::ReadCount(const char* what, std::size_t bytesEach) {
  const std::size_t at = Position();
  const std::int32_t count = _in.ReadI32(what);
  if (count < 0) FailAt(at, "negative count " + std::to_string(count) + " of " + what);
  // The division avoids overflow: 1000 elements of 8 bytes need at least 8000 bytes remaining, so
  // a corrupt count cannot make the caller reserve more than the data holds.
  if (std::size_t(count) > _in.Remaining() / bytesEach)
    FailAt(at, "count " + std::to_string(count) + " of " + what + " exceeds the data");
  return std::size_t(count);
}

std::string_view ObjectReader::ReadArray(std::size_t count, std::size_t bytesEach, const char* what) {
  // A zero element size skips the check, which would otherwise divide by zero.
  if (bytesEach != 0 && count > _in.Remaining() / bytesEach)
    Fail(std::to_string(count) + " " + what + " exceed the data");
  return _in.ReadBytes(count * bytesEach, what);
}

const StreamClass& ObjectReader::readClass() {
  const std::size_t at = Position();
  const std::uint32_t number = _in.ReadU32("a class number");
  // With three classes known, numbers 0 to 2 are found, 3 introduces a new class with its name,
  // and 4 or more fails.
  if (number < _classTable.size()) return *_classTable[number];
  if (number > _classTable.size()) FailAt(at, "class number " + std::to_string(number) + " is not defined");
  const std::uint32_t length = _in.ReadU32("a class name");
  // The length is limited before any bytes are read for the name.
  if (length > kMaxClassName) FailAt(at, "class name of " + std::to_string(length) + " bytes");
  const std::string_view name = _in.ReadBytes(length, "a class name");
  const StreamClass* c = _classes.Find(name);
  if (!c) FailAt(at, "unknown class " + quoted(name));
  _classTable.push_back(c);
  return *c;
}

std::int32_t ObjectReader::readVersion(const StreamClass& c, std::size_t at) {
  const std::uint32_t version = _in.ReadU32("a class version");
  // Versions run from 1 to the version this program writes; 0 is refused.
  if (version == 0 || version > std::uint32_t(c.version))
    FailAt(at, "version " + std::to_string(version) + " of " + std::string(c.name) +
                   " is not known to this program (it reads versions 1 to " + std::to_string(c.version) +
                   ")");
  return std::int32_t(version);
}

std::int32_t ObjectReader::ReadEmbedded(const StreamClass& expected) {
  const std::size_t at = Position();
  const StreamClass& c = readClass();
  // An embedded object must be exactly the expected class, not a derived one.
  if (c.name != expected.name) FailAt(at, mismatch(c.name, expected));
  return readVersion(c, at);
}

std::int32_t ObjectReader::ReadBaseVersion(const StreamClass& expected) {
  return readVersion(expected, Position());
}

void* ObjectReader::ReadPointer(const StreamClass& expected, bool take,
                                std::initializer_list<const StreamClass*> allowed, const char* refusal) {
  const std::size_t at = Position();
  const auto admitted = [&](const StreamClass& c) {
    // An empty list admits every class that is-a expected.
    if (allowed.size() == 0) return;
    for (const StreamClass* a : allowed)
      if (c.IsA(*a)) return;
    FailAt(at, std::string(refusal) + ": " + std::string(c.name) + " does not belong here");
  };
  const std::uint8_t mark = _in.ReadU8("a pointer");
  if (mark == kNullPointer) return nullptr;
  if (mark == kNewObject) {
    const StreamClass& c = readClass();
    const std::int32_t version = readVersion(c, at);
    if (!c.IsA(expected)) FailAt(at, mismatch(c.name, expected));
    admitted(c);
    // Held until the return, so depth and context are restored even when the body throws.
    const auto nesting = Nest(c.name);
    const std::size_t number = _objects.size();
    // The entry first, so that the object is destroyed with the reader when its body fails.
    _objects.push_back({nullptr, &c, State::kReading});
    _objects[number].object = c.create();
    c.read(*this, _objects[number].object, version);
    _objects[number].state = State::kOwned;
    return handOut(number, expected, take, at);
  }
  if (mark == kBackReference) {
    const std::uint32_t number = _in.ReadU32("an object number");
    if (number >= _objects.size())
      FailAt(at, "reference to object " + std::to_string(number) + ", which has not been read");
    const Entry& entry = _objects[number];
    // An object referring to itself or to its container while that is still being read is refused.
    if (entry.state == State::kReading)
      FailAt(at, "reference to object " + std::to_string(number) + " while it is being read");
    if (!entry.cls->IsA(expected)) FailAt(at, mismatch(entry.cls->name, expected));
    admitted(*entry.cls);
    return handOut(number, expected, take, at);
  }
  FailAt(at, "invalid pointer mark " + std::to_string(mark));
}

void* ObjectReader::handOut(std::size_t number, const StreamClass& expected, bool take, std::size_t at) {
  Entry& entry = _objects[number];
  if (take) {
    // Only an object read and not yet taken can be taken, so each object has at most one owner.
    if (entry.state != State::kOwned)
      FailAt(at, "object " + std::to_string(number) + " belongs to two owners");
    entry.state = State::kTaken;
  }
  void* object = entry.object;
  // The pointer is converted one base at a time until the expected class is reached; callers check
  // IsA first, so the walk ends before the chain does.
  for (const StreamClass* c = entry.cls; c->name != expected.name; c = c->base) object = c->toBase(object);
  return object;
}

ObjectReader::Nesting::Nesting(ObjectReader& reader, std::string_view className)
    : _reader(reader), _outer(reader._in.Context()) {
  // The depth limit keeps deeply nested data from exhausting the stack.
  if (reader._depth >= kMaxDepth)
    reader.Fail("objects nested more than " + std::to_string(kMaxDepth) + " deep");
  ++reader._depth;
  reader._in.SetContext(className);
}

ObjectReader::Nesting::~Nesting() {
  --_reader._depth;
  _reader._in.SetContext(_outer);
}

void ObjectReader::ChargeCopy(std::size_t bytes) {
  // The allowance only decreases, so copying fails once the file has used its total budget.
  if (bytes > _copyAllowance) Fail("the file refers to its texts too often");
  _copyAllowance -= bytes;
}
