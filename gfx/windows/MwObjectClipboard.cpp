#include "gfx/windows/MwObjectClipboard.h"

#include <unistd.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>
#include <filesystem>

#include "objects/MwMwo.h"
#include "objects/MwProjectFile.h"
#include "platform/BinaryStream.h"
#include "platform/XMsg.h"

namespace {

// A copied site or path with its profile stays far below this; anything larger is not ours.
constexpr std::size_t kMaxFileBytes = std::size_t(64) << 20;

}  // namespace

namespace MwObjectClipboard {

// One file per user and program run: two programs of one user never write each other's file.
QString FilePath() {
  return QDir(QDir::tempPath())
      .filePath(QString("sendivo-%1-%2.tmp").arg(::getuid()).arg(QCoreApplication::applicationPid()));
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
    // A pipe or a device would block or never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) throw XMsg(kReadError);
    return ReadObjectBytes(ReadFileBytes(file, kMaxFileBytes));
  } catch (const XMsg&) {
    throw XMsg(kReadError);
  }
}

}  // namespace MwObjectClipboard
