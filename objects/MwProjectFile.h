#pragma once
// Project files (*.mw) and the equipment database file (*.eqm): the object stream header and one
// embedded object, an MwProject or an MwEquipmentList (objects/MwStreams.h). Files are written
// whole into a temporary file beside the old one, which replaces the old one only once it is
// complete and on disk: a save that fails (a full disk, no permission, an error in a writer)
// reports the failure and leaves the old file as it was.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class MwEquipmentList;
class MwMwo;
class MwProject;

// Runs Update() on the project before writing it.
std::string WriteProjectBytes(MwProject& project);
// A new project, cleaned up by Update(). Throws XMsg naming what is wrong and at which byte.
std::unique_ptr<MwProject> ReadProjectBytes(std::string_view bytes);
void SaveProject(MwProject& project, const std::filesystem::path& file);
// Throws XMsg starting with the file's name.
std::unique_ptr<MwProject> LoadProject(const std::filesystem::path& file);

// One site or path with its class, as the network layout copies it to the clipboard.
std::string WriteObjectBytes(const MwMwo& object);
// The site or path of such bytes. Throws XMsg when they hold anything else or are damaged.
std::unique_ptr<MwMwo> ReadObjectBytes(std::string_view bytes);

std::string WriteEquipmentBytes(const MwEquipmentList& list);
MwEquipmentList ReadEquipmentBytes(std::string_view bytes);
void SaveEquipment(const MwEquipmentList& list, const std::filesystem::path& file);
MwEquipmentList LoadEquipment(const std::filesystem::path& file);
