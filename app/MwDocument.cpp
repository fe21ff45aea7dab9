#include "app/MwDocument.h"

#include <QApplication>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <fstream>

#include "app/MwView.h"
#include "gfx/reports/MwReportFile.h"
#include "gfx/windows/MwGfxWindow.h"
#include "objects/MwPreferences.h"
#include "objects/MwProjectFile.h"
#include "platform/Files.h"
#include "platform/MessageList.h"
#include "platform/XMsg.h"

namespace {

// The wait cursor for as long as a file is read or written.
struct WaitCursor {
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

MwDocument::MwDocument(const MwPreferences& preferences, MessageList& messages)
    : preferences(preferences), messages(messages), project(std::make_unique<MwProject>()) {
  project->useFirstPathAsTemplate = preferences.useDefaultPath != 0;
}

MwDocument::~MwDocument() { messages.Clear(); }

void MwDocument::SetPath(const QString& file) {
  path = file;
  diskState.reset();
}

void MwDocument::rememberDiskState() {
  std::error_code error;
  const std::filesystem::path file = path.toStdString();
  const auto time = std::filesystem::last_write_time(file, error);
  const auto size = error ? 0 : std::filesystem::file_size(file, error);
  if (error)
    diskState.reset();
  else
    diskState = DiskState{time, size};
}

bool MwDocument::ChangedOnDisk() const {
  if (!diskState) return false;
  std::error_code error;
  const std::filesystem::path file = path.toStdString();
  const auto time = std::filesystem::last_write_time(file, error);
  const auto size = error ? 0 : std::filesystem::file_size(file, error);
  // A file that is gone is simply written again.
  return !error && (time != diskState->time || size != diskState->size);
}

QString MwDocument::Title() const { return path.isEmpty() ? QString(kUntitled) : QFileInfo(path).fileName(); }

void MwDocument::SetDirty(bool changed) {
  if (dirty == changed) return;
  dirty = changed;
  emit dirtyChanged(dirty);
}

MwDocument::OpenResult MwDocument::Read(const QString& file, const MwPreferences& preferences,
                                        std::unique_ptr<MwProject>& read,
                                        const std::function<void(const QString&)>& status) {
  const auto show = [&status](const QString& text) {
    if (status) status(text);
  };
  const std::filesystem::path name = file.toStdString();
  // A file that is not there or not readable cannot be opened; a folder or a pipe (which would
  // block a plain open) is no file to read.
  try {
    InputFile probe(name);
  } catch (const XFileNotOpened&) {
    return OpenResult::CannotOpen;
  } catch (const XMsg&) {
    return OpenResult::ReadError;
  }
  show(QString("Reading Sendivo file: %1").arg(file));
  std::unique_ptr<MwProject> project;
  {
    WaitCursor wait;
    try {
      project = LoadProject(name);
    } catch (const XMsg&) {
      show({});
      return OpenResult::ReadError;
    }
  }
  if (project->versionRead <= 6) UpgradeVersion6(*project);
  project->useFirstPathAsTemplate = preferences.useDefaultPath != 0;
  read = std::move(project);
  show({});
  return OpenResult::Opened;
}

void MwDocument::Adopt(const QString& file, std::unique_ptr<MwProject> read) {
  project = std::move(read);
  path = file;
  rememberDiskState();
  SetDirty(false);
}

bool MwDocument::Commit(bool force) {
  if (!dirty && !force) return true;
  emit statusText(QString("Writing Sendivo file: %1").arg(path));
  {
    WaitCursor wait;
    try {
      const FileLock lock(path.toStdString());
      SaveProject(*project, path.toStdString());
      rememberDiskState();
    } catch (const XMsg& error) {
      writeError = QString::fromStdString(error.why());
      emit statusText({});
      return false;
    }
    writeError.clear();
    WriteASCII();
  }
  emit statusText({});
  SetDirty(false);
  return true;
}

QString MwDocument::ReportFilePath(const QString& projectFile) {
  if (!projectFile.endsWith(".mw", Qt::CaseInsensitive)) return {};
  return projectFile.left(projectFile.size() - 3) + ".txt";
}

void MwDocument::WriteASCII() {
  if (!preferences.generateAsciiReports) return;
  const QString file = ReportFilePath(path);
  if (file.isEmpty()) return;
  std::ofstream out(file.toStdString(), std::ios::binary | std::ios::trunc);
  if (!out) return;
  emit statusText(QString("Writing ASCII text file: %1").arg(file));
  WriteReportFile(out, *project, preferences);
  emit statusText({});
}

void MwDocument::UpgradeVersion6(MwProject& project) {
  if (project.GetNumberOfSites() == 0) return;
  const std::string oldDatum = MwDatum().LogicalWindows().datumName;
  MwDatum grs;
  grs.GRS_1980();
  std::vector<MwSite*> sites;
  for (unsigned i = 0; MwSite* site = project.GetSite(i); ++i) sites.push_back(site);
  for (MwSite* site : sites) {
    const MwPosition& old = site->position;
    if (old.datum.datumName != oldDatum) continue;
    // The old first value (latitude field) becomes the new second (longitude) and vice versa.
    site->position = MwPosition(old.latitude * 0.0001, old.longitude * 0.0001, grs);
  }
  if (sites.size() == 1) {
    project.layoutCentre = sites.front()->position;
    return;
  }
  // Midpoint of the smallest and largest value of each coordinate.
  const auto middle = [&](double MwPosition::*coordinate) {
    double low = sites.front()->position.*coordinate;
    double high = low;
    for (const MwSite* site : sites) {
      low = std::min(low, site->position.*coordinate);
      high = std::max(high, site->position.*coordinate);
    }
    const double range = high - low;
    return range == 0 ? high : high - std::abs(range) / 2;
  };
  project.layoutCentre = MwPosition(middle(&MwPosition::longitude), middle(&MwPosition::latitude), grs);
}

void MwDocument::AttachView(MwView* view) { views.push_back(view); }

void MwDocument::DetachView(MwView* view) { std::erase(views, view); }

void MwDocument::NotifyViews(int code) {
  // A view may close itself while it is notified; work on a copy of the list.
  const std::vector<MwView*> current = views;
  for (MwView* view : current) {
    if (std::find(views.begin(), views.end(), view) == views.end()) continue;
    if (code == MwGfxWindow::kUpdate) view->VnUpdate();
    if (code == MwGfxWindow::kInvalid) view->VnInvalid();
  }
}
