#pragma once
// The clipboard of the layout windows: a copied site or path is written with the project's own
// object stream into a file of the user's temporary (runtime) folder, and the file's path goes on the
// clipboard under the format "Radio Link Objects". A paste reads the object back from the file
// that the clipboard names.
#include <QString>
#include <memory>

class MwMwo;

namespace MwObjectClipboard {

inline constexpr const char* kFormat = "Radio Link Objects";
inline constexpr const char* kWriteError = "Error writing clipboard file";
inline constexpr const char* kReadError = "Error reading clipboard file";

// The clipboard holds the format.
bool HasObject();
// Writes the object and puts its file on the clipboard. Throws XMsg(kWriteError) when the file
// cannot be written; the clipboard then stays as it was.
void Copy(const MwMwo& object);
// The object of the file the clipboard names. Throws XMsg(kReadError) when the clipboard does not
// hold the format or the file is missing, no regular file, too large, foreign or damaged.
std::unique_ptr<MwMwo> Paste();
// The file a copy writes: one per program run, in the user's runtime folder.
QString FilePath();

}  // namespace MwObjectClipboard
