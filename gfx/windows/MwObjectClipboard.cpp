#include "gfx/windows/MwObjectClipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>
#include <filesystem>

#include "objects/MwMwo.h"
#include "objects/MwProjectFile.h"
#include "platform/Files.h"
#include "platform/XMsg.h"

namespace {

// A copied site or path with its profile stays far below this; anything larger is not ours.
constexpr std::size_t kMaxFileBytes = std::size_t(64) << 20;

}  // namespace

namespace MwObjectClipboard {

// One file per program run, in the user's own runtime folder (XDG_RUNTIME_DIR, or a folder that
// only the user may enter): no other user can put a file or a link in its place, and two programs
// of the user never write each other's file.
QString FilePath() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return QDir(folder).filePath(QString("sendivo-%1.tmp").arg(QCoreApplication::applicationPid()));
}

bool HasObject() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasFormat(kFormat);
}

void Copy(const MwMwo& object) {
  const QString file = FilePath();
  try {
    // Written beside and renamed over the old file: a failed copy leaves the last one whole.
    WriteFileAtomically(file.toStdString(), WriteObjectBytes(object));
  } catch (const XMsg&) {
    throw XMsg(kWriteError);
  }
  auto* data = new QMimeData;
  data->setData(kFormat, file.toUtf8());
  QGuiApplication::clipboard()->setMimeData(data);
}

std::unique_ptr<MwMwo> Paste() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasFormat(kFormat)) throw XMsg(kReadError);
  const std::filesystem::path file = QString::fromUtf8(data->data(kFormat)).toStdString();
  try {
    // Folders, pipes and devices are refused by the reader.
    return ReadObjectBytes(ReadFileBytes(file, kMaxFileBytes));
  } catch (const XMsg&) {
    throw XMsg(kReadError);
  }
}

}  // namespace MwObjectClipboard
