// The object stream framing, on a few small classes of its own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ObjectStream.h"
#include "platform/XMsg.h"

namespace {

int liveShapes = 0;

struct Shape {
  Shape() { ++liveShapes; }
  Shape(const Shape& other) : label(other.label) { ++liveShapes; }
  virtual ~Shape() { --liveShapes; }
  std::string label;
};

struct Circle : Shape {
  double radius = 0.0;
};

struct Triangle : Shape {};  // not registered

// Owns its shapes; the favourite is lent (one of the shapes, or any other shape of the stream).
struct Drawing {
  std::vector<std::unique_ptr<Shape>> shapes;
  Shape* favourite = nullptr;
};

struct Node {
  std::unique_ptr<Node> child;
};

}  // namespace

template <>
struct StreamTraits<Shape> {
  static constexpr std::string_view kName = "Shape";
  static constexpr std::int32_t kVersion = 1;
  using Base = void;
  static void Write(ObjectWriter& out, const Shape& s) { out.WriteString(s.label); }
  static void Read(ObjectReader& in, Shape& s, std::int32_t) { s.label = in.ReadString(); }
};

template <>
struct StreamTraits<Circle> {
  static constexpr std::string_view kName = "Circle";
  static constexpr std::int32_t kVersion = 2;
  using Base = Shape;
  static void Write(ObjectWriter& out, const Circle& c) {
    writeBase<Shape>(out, c);
    out.WriteF64(c.radius);
  }
  static void Read(ObjectReader& in, Circle& c, std::int32_t version) {
    readBase<Shape>(in, c);
    c.radius = version >= 2 ? in.ReadF64() : 1.0;
  }
};

template <>
struct StreamTraits<Drawing> {
  static constexpr std::string_view kName = "Drawing";
  static constexpr std::int32_t kVersion = 1;
  using Base = void;
  static void Write(ObjectWriter& out, const Drawing& d) {
    out.WriteCount(d.shapes.size());
    for (const auto& s : d.shapes) writePtr(out, s.get());
    writePtr(out, d.favourite);
  }
  static void Read(ObjectReader& in, Drawing& d, std::int32_t) {
    const std::size_t count = in.ReadCount("shapes");
    for (std::size_t i = 0; i < count; ++i) d.shapes.push_back(readOwnedPtr<Shape>(in));
    readPtr(in, d.favourite);
  }
};

template <>
struct StreamTraits<Node> {
  static constexpr std::string_view kName = "Node";
  static constexpr std::int32_t kVersion = 1;
  using Base = void;
  static void Write(ObjectWriter& out, const Node& n) { writePtr(out, n.child.get()); }
  static void Read(ObjectReader& in, Node& n, std::int32_t) { n.child = readOwnedPtr<Node>(in); }
};

namespace {

const StreamRegistry& Classes() {
  static const StreamRegistry registry = [] {
    StreamRegistry r;
    r.Add(StreamClassOf<Shape>());
    r.Add(StreamClassOf<Circle>());
    r.Add(StreamClassOf<Drawing>());
    r.Add(StreamClassOf<Node>());
    return r;
  }();
  return registry;
}

std::string Stream(const std::function<void(ObjectWriter&)>& write) {
  ObjectWriter out(Classes());
  write(out);
  return out.Data();
}

template <class T>
void Read(const std::string& data, T& object) {
  ObjectReader in(data, Classes());
  readRef(in, object);
  EXPECT_TRUE(in.AtEnd());
}

std::string Failure(const std::string& data) {
  try {
    Drawing d;
    Read(data, d);
  } catch (const XMsg& e) {
    return e.why();
  }
  return "no failure";
}

// A drawing of a shape and a circle, the circle also its favourite.
Drawing Sample() {
  Drawing d;
  d.shapes.push_back(std::make_unique<Shape>());
  d.shapes.back()->label = "square";
  auto circle = std::make_unique<Circle>();
  circle->label = "wheel";
  circle->radius = 2.5;
  d.favourite = circle.get();
  d.shapes.push_back(std::move(circle));
  return d;
}

class ObjectStreamTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(liveShapes, 0) << "shapes leaked or destroyed twice"; }
};

TEST_F(ObjectStreamTest, PointersAreNewOnceAndBackReferencesAfterwards) {
  Drawing written = Sample();
  const std::string data = Stream([&](ObjectWriter& out) { writeRef(out, written); });
  const std::string expected =
      std::string("SDCALVEX\1\0\0\0", 12) +
      std::string("\0\0\0\0\7\0\0\0Drawing\1\0\0\0", 19) +   // class 0 named, version 1
      std::string("\2\0\0\0", 4) +                           // two shapes
      std::string("\1\1\0\0\0\5\0\0\0Shape\1\0\0\0", 18) +   // new object 0: class 1 named
      std::string("\6\0\0\0square", 10) +                    //   its label
      std::string("\1\2\0\0\0\6\0\0\0Circle\2\0\0\0", 19) +  // new object 1: class 2 named
      std::string("\1\0\0\0\5\0\0\0wheel", 13) +             //   base Shape version 1, label
      std::string("\0\0\0\0\0\0\4\x40", 8) +                 //   radius 2.5
      std::string("\2\1\0\0\0", 5);                          // the favourite: object 1 again
  EXPECT_EQ(data, expected);

  Drawing read;
  Read(data, read);
  ASSERT_EQ(read.shapes.size(), 2u);
  EXPECT_EQ(read.shapes[0]->label, "square");
  auto* circle = dynamic_cast<Circle*>(read.shapes[1].get());
  ASSERT_NE(circle, nullptr) << "the class survives";
  EXPECT_EQ(circle->radius, 2.5);
  EXPECT_EQ(read.favourite, circle) << "one object, shared";
}

TEST_F(ObjectStreamTest, NullPointersAndOlderVersionsRead) {
  const std::string data = Stream([](ObjectWriter& out) {
    out.WriteEmbedded("Drawing", 1);
    out.WriteCount(2);
    out.WriteNull();
    out.WriteNew("Circle", 1);  // version 1 had no radius
    out.WriteBaseVersion(1);
    out.WriteString("old");
    out.WriteNull();
  });
  Drawing read;
  Read(data, read);
  EXPECT_EQ(read.shapes[0], nullptr);
  EXPECT_EQ(dynamic_cast<Circle&>(*read.shapes[1]).radius, 1.0);
  EXPECT_EQ(read.favourite, nullptr);
}

TEST_F(ObjectStreamTest, DamagedOrHostileStreamsFailWithWhatAndWhere) {
  const auto drawing = [](std::int32_t version, std::int32_t count) {
    return [=](ObjectWriter& out) {
      out.WriteEmbedded("Drawing", version);
      out.WriteI32(count);
    };
  };
  const std::string valid = Stream([](ObjectWriter& out) { writeRef(out, Sample()); });
  std::string badMark = valid;
  badMark[35] = '\x07';  // the first shape's pointer mark

  struct Case {
    const char* what;
    std::string data;
    std::string message;
  } cases[] = {
      {"empty", "", "Corrupt file at byte 0: not a Sendivo Calvex file"},
      {"other file", "PK\3\4 something else", "Corrupt file at byte 0: not a Sendivo Calvex file"},
      {"newer format", std::string("SDCALVEX\2\0\0\0", 12),
       "Corrupt file at byte 8: stream format 2 is not known"},
      {"header only", std::string("SDCALVEX\1\0\0\0", 12),
       "Corrupt file at byte 12: unexpected end of data while reading a class number (in Drawing)"},
      {"unknown class", Stream([](ObjectWriter& out) { out.WriteEmbedded("Sq\nuare", 1); }),
       "Corrupt file at byte 12: unknown class 'Sq?uare'"},
      {"class number never defined", std::string("SDCALVEX\1\0\0\0\3\0\0\0", 16),
       "Corrupt file at byte 12: class number 3 is not defined"},
      {"class name too long", Stream([](ObjectWriter& out) { out.WriteEmbedded(std::string(65, 'x'), 1); }),
       "Corrupt file at byte 12: class name of 65 bytes"},
      {"other class", Stream([](ObjectWriter& out) { out.WriteEmbedded("Shape", 1); }),
       "Corrupt file at byte 12: found Shape where Drawing was expected"},
      {"newer version", Stream(drawing(2, 0)),
       "Corrupt file at byte 12: version 2 of Drawing is not known to this program (it reads versions 1 to "
       "1)"},
      {"version 0", Stream(drawing(0, 0)), "version 0 of Drawing is not known"},
      {"count beyond the data", Stream(drawing(1, 1000)),
       "Corrupt file at byte 31: count 1000 of shapes exceeds the data (in Drawing)"},
      {"negative count", Stream(drawing(1, -1)), "Corrupt file at byte 31: negative count -1 of shapes"},
      {"text beyond the data", valid.substr(0, 60),
       "Corrupt file at byte 53: length 6 of a text exceeds the data (in Shape)"},
      {"reference ahead", Stream([&](ObjectWriter& out) { drawing(1, 1)(out), out.WriteReference(7); }),
       "Corrupt file at byte 35: reference to object 7, which has not been read"},
      {"two owners", Stream([&](ObjectWriter& out) {
         drawing(1, 2)(out);
         out.WriteNew("Shape", 1);
         out.WriteString("once");
         out.WriteReference(0);
       }),
       "Corrupt file at byte 61: object 0 belongs to two owners"},
      {"pointer to another class",
       Stream([&](ObjectWriter& out) { drawing(1, 1)(out), out.WriteNew("Node", 1); }),
       "Corrupt file at byte 35: found Node where Shape was expected"},
      {"invalid pointer mark", badMark, "Corrupt file at byte 35: invalid pointer mark 7"},
      {"data cut inside a base", valid.substr(0, 84),
       "Corrupt file at byte 82: unexpected end of data while reading a class version (in Shape)"},
  };
  for (const Case& c : cases) {
    const std::string message = Failure(c.data);
    EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
  }
}

TEST_F(ObjectStreamTest, EveryPrefixOfAStreamFails) {
  const std::string valid = Stream([](ObjectWriter& out) { writeRef(out, Sample()); });
  for (std::size_t length = 0; length < valid.size(); ++length)
    EXPECT_EQ(Failure(valid.substr(0, length)).rfind("Corrupt file at byte ", 0), 0u) << length << " bytes";
}

TEST_F(ObjectStreamTest, AReferenceToAnObjectStillBeingReadFails) {
  const std::string data = Stream([](ObjectWriter& out) {
    out.WriteEmbedded("Node", 1);
    out.WriteNew("Node", 1);
    out.WriteReference(0);  // its own child
  });
  Node node;
  try {
    Read(data, node);
    ADD_FAILURE() << "no failure";
  } catch (const XMsg& e) {
    EXPECT_NE(e.why().find("reference to object 0 while it is being read (in Node)"), std::string::npos)
        << e.why();
  }
}

TEST_F(ObjectStreamTest, NestingIsLimited) {
  const auto chain = [](int depth) {
    return Stream([&](ObjectWriter& out) {
      out.WriteEmbedded("Node", 1);
      for (int i = 1; i < depth; ++i) out.WriteNew("Node", 1);
      out.WriteNull();
    });
  };
  Node node;
  EXPECT_NO_THROW(Read(chain(ObjectReader::kMaxDepth), node));
  Node deeper;
  EXPECT_THROW(Read(chain(ObjectReader::kMaxDepth + 1), deeper), XMsg);
}

TEST_F(ObjectStreamTest, ObjectsThatNobodyTookDieWithTheReader) {
  Drawing written = Sample();
  Shape lone;
  lone.label = "lent only";
  written.favourite = &lone;
  const std::string data = Stream([&](ObjectWriter& out) { writeRef(out, written); });
  const int before = liveShapes;
  {
    ObjectReader in(data, Classes());
    Drawing read;
    readRef(in, read);
    EXPECT_EQ(read.favourite->label, "lent only");
    EXPECT_EQ(liveShapes, before + 3);
  }
  EXPECT_EQ(liveShapes, before);
}

TEST_F(ObjectStreamTest, ListsRefuseClassesTheyDoNotHoldBeforeReadingThem) {
  const std::string data = Stream([](ObjectWriter& out) {
    out.WriteNew("Circle", 2);
    out.WriteBaseVersion(1);
    out.WriteString("round");
    out.WriteF64(1.0);
    out.WriteNew("Shape", 1);
    out.WriteString("square");
  });
  ObjectReader in(data, Classes());
  EXPECT_NE((readOwnedPtrOf<Shape, Circle>(in, "Only circles")), nullptr);
  try {
    readOwnedPtrOf<Shape, Circle>(in, "Only circles");
    ADD_FAILURE() << "no failure";
  } catch (const XMsg& e) {
    EXPECT_EQ(e.why(), "Corrupt file at byte 52: Only circles: Shape does not belong here");
  }
}

TEST_F(ObjectStreamTest, CopiesOfTextAreLimitedByTheSizeOfTheData) {
  const std::string data = Stream([](ObjectWriter& out) { out.WriteEmbedded("Node", 1); });
  ObjectReader in(data, Classes());
  in.ChargeCopy(1000);
  EXPECT_THROW(in.ChargeCopy(std::size_t(1) << 30), XMsg);
}

TEST_F(ObjectStreamTest, UnregisteredClassesAreNotWritten) {
  Drawing d;
  d.shapes.push_back(std::make_unique<Triangle>());
  ObjectWriter out(Classes());
  EXPECT_THROW(writeRef(out, d), XMsg);
}

TEST(StreamRegistry, RefusesAClassTwice) {
  StreamRegistry r;
  r.Add(StreamClassOf<Shape>());
  EXPECT_THROW(r.Add(StreamClassOf<Shape>()), XMsg);
  EXPECT_EQ(r.Find("Shape"), &StreamClassOf<Shape>());
  EXPECT_EQ(r.Find(typeid(Circle)), nullptr);
}

}  // namespace
