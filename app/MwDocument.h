#pragma once
// The document: the one open project, its file and the views that show it. The project is
// created with the document and replaced when a file is read; destroying the document frees it
// and empties the application's message list, whose messages are about that project.
#include <QObject>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "objects/MwProject.h"

class MessageList;
class MwPreferences;
class MwView;

class MwDocument : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kUntitled = "Untitled";

  // The preferences and the message list belong to the application and outlive the document.
  MwDocument(const MwPreferences& preferences, MessageList& messages);
  ~MwDocument() override;

  MwProject& Project() { return *project; }
  const QString& Path() const { return path; }
  void SetPath(const QString& file);
  // The file name, or "Untitled" before the project has one.
  QString Title() const;
  bool IsDirty() const { return dirty; }
  void SetDirty(bool changed);

  enum class OpenResult { Opened, CannotOpen, ReadError };
  // Reads a project file without touching any document: CannotOpen when the file cannot be
  // opened for reading, ReadError when its content cannot be read; read is set only when it was
  // read. Upgrades projects of version 6 and older. status gets the progress texts.
  static OpenResult Read(const QString& file, const MwPreferences& preferences,
                         std::unique_ptr<MwProject>& read,
                         const std::function<void(const QString&)>& status = {});
  // Takes a project that Read has read from file as the document's, unchanged.
  void Adopt(const QString& file, std::unique_ptr<MwProject> read);
  // Writes the project to the document's file unless it is unchanged and force is not set, then
  // the report file when the preferences ask for it. False when the project could not be
  // written. Throws XMsg when the report file cannot be produced.
  // The file is locked while it is written (platform/Files.h). WriteError() says why a write
  // failed.
  bool Commit(bool force = false);
  const QString& WriteError() const { return writeError; }
  // Another program changed the project file since this document opened or last saved it.
  bool ChangedOnDisk() const;
  // The report file beside the project, when GenerateASCII is set and the project file's name
  // ends in ".mw" (any case). Throws XMsg when a page cannot be produced.
  void WriteASCII();
  // The project file's path with a final ".mw" (any case) replaced by ".txt"; empty without one.
  static QString ReportFilePath(const QString& projectFile);
  // Version 6 and older kept positions in the Logical Windows datum, scaled by 10000 and with
  // their two values the other way round: converts them to GRS 1980 and sets the layout centre.
  static void UpgradeVersion6(MwProject& project);

  void AttachView(MwView* view);
  void DetachView(MwView* view);
  const std::vector<MwView*>& Views() const { return views; }
  // 100 (the project changed) and 101 (redraw) go to every view; others are not handled.
  void NotifyViews(int code);

 signals:
  // Progress texts of reading and writing for the status bar; empty clears.
  void statusText(const QString& text);
  void dirtyChanged(bool dirty);

 private:
  const MwPreferences& preferences;
  MessageList& messages;
  std::unique_ptr<MwProject> project;
  // The file's modification time and size as this document last read or wrote it.
  void rememberDiskState();
  struct DiskState {
    std::filesystem::file_time_type time;
    std::uintmax_t size;
  };
  std::optional<DiskState> diskState;

  QString path;
  QString writeError;
  bool dirty = false;
  std::vector<MwView*> views;
};
