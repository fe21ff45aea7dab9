#include "objects/MwProjectFile.h"

#include "objects/MwStreams.h"
#include "platform/Files.h"
#include "platform/LoadArena.h"
#include "platform/XMsg.h"

namespace {

// Projects from files of this size on keep their profiles and paths in a load arena.
constexpr std::size_t kArenaFrom = std::size_t(4) << 20;

template <class T>
std::string writeRoot(const T& root) {
  ObjectWriter out(ModelStreamClasses());
  writeRef(out, root);
  return out.Take();
}

template <class T>
void readRoot(std::string_view bytes, T& root) {
  ObjectReader in(bytes, ModelStreamClasses());
  readRef(in, root);
  if (!in.AtEnd()) in.Fail("data follows the end of the " + std::string(StreamTraits<T>::kName));
}

// The header is checked before the rest of the file is read, so that a wrong file of any size
// is refused at once.
template <class Step>
auto naming(const std::filesystem::path& file, Step step) {
  try {
    return step();
  } catch (const XMsg& error) {
    throw XMsg(file.string() + ": " + error.why());
  }
}

template <class Load>
auto readFile(const std::filesystem::path& file, Load load) {
  InputFile in(file);
  const std::string head = in.Read(ObjectReader::kHeaderSize);
  naming(file, [&] { ObjectReader::CheckHeader(head); });
  const ByteBlock bytes = in.ReadRestAfter(head);
  return naming(file, [&] { return load(bytes.view()); });
}

}  // namespace

std::string WriteProjectBytes(MwProject& project) {
  project.Update();
  return writeRoot(project);
}

std::unique_ptr<MwProject> ReadProjectBytes(std::string_view bytes) {
  const LoadArena arena(bytes.size() >= kArenaFrom);
  auto project = std::make_unique<MwProject>();
  readRoot(bytes, *project);
  return project;
}

// Written in large blocks as they are made, into a temporary file that replaces the old one only
// when it is complete and on disk: an error in a writer changes nothing.
void SaveProject(MwProject& project, const std::filesystem::path& file) {
  project.Update();
  WriteFileAtomically(file, [&](const std::function<void(std::string_view)>& sink) {
    ObjectWriter out(ModelStreamClasses(), sink);
    writeRef(out, project);
    out.Finish();
  });
}

std::unique_ptr<MwProject> LoadProject(const std::filesystem::path& file) {
  return readFile(file, [](std::string_view bytes) { return ReadProjectBytes(bytes); });
}

std::string WriteObjectBytes(const MwMwo& object) {
  ObjectWriter out(ModelStreamClasses());
  writePtr(out, &object);
  return out.Take();
}

std::unique_ptr<MwMwo> ReadObjectBytes(std::string_view bytes) {
  static constexpr const char* kInvalid = "Invalid radio link object found";
  ObjectReader in(bytes, ModelStreamClasses());
  auto object = readOwnedPtrOf<MwMwo, MwSite, MwPath>(in, kInvalid);
  if (!object) in.Fail(kInvalid);
  if (!in.AtEnd()) in.Fail("data follows the end of the object");
  return object;
}

std::string WriteEquipmentBytes(const MwEquipmentList& list) { return writeRoot(list); }

MwEquipmentList ReadEquipmentBytes(std::string_view bytes) {
  MwEquipmentList list;
  readRoot(bytes, list);
  return list;
}

void SaveEquipment(const MwEquipmentList& list, const std::filesystem::path& file) {
  WriteFileAtomically(file, WriteEquipmentBytes(list));
}

MwEquipmentList LoadEquipment(const std::filesystem::path& file) {
  return readFile(file, [](std::string_view bytes) { return ReadEquipmentBytes(bytes); });
}
