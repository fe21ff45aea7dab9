#pragma once
// The main window: the client area with the views' child frames, the menus, the toolbar and the
// status bar, all built from the command table (app/MwCommands.h). While a view is active its
// Edit and View menus stand between File and Window and its accelerator table comes before the
// frame's: of two rows with the same key, the first wins.
#include <QHash>
#include <QKeySequence>
#include <QMainWindow>
#include <QMdiArea>
#include <QPixmap>
#include <span>

class MwView;
class QAction;
class QMdiSubWindow;
class QMenu;
class mwApp;

// The client area: a gray desk under the child frames.
class MwMDIClient : public QMdiArea {
  Q_OBJECT

 public:
  static constexpr int kWindowId = 8005;
  explicit MwMDIClient(QWidget* parent = nullptr);
};

class MwFrame : public QMainWindow {
  Q_OBJECT

 public:
  explicit MwFrame(mwApp& app);
  ~MwFrame() override;

  MwMDIClient& Client() const { return *client; }
  QAction* Action(int id) const { return actions.value(id); }
  MwView* ActiveView() const;
  // The view in a new child frame, active.
  void AddView(MwView* view);
  void Raise(MwView* view);
  // Deletes every child frame with its view, without asking; the document goes next.
  void CloseViews();
  void ArrangeIcons();
  // Cascades the child frames that are not minimized from the top-left corner, each one step
  // (a title bar) below and right of the one before, all of a size that fills the client area
  // less the steps; the active one on top.
  void Cascade();
  // The step between cascaded child frames.
  int CascadeStep() const;
  // The view's context menu at a point of the screen, its commands enabled and checked as now.
  void ShowContextMenu(MwView& view, const QPoint& global);
  // The captions of the child frames after the document's title changed.
  void UpdateCaptions();
  void UpdateRecentFiles();
  // The key that runs a command now (the first of them), as the accelerator tables bind it.
  QKeySequence ShortcutOf(int id) const;

  static QPixmap SplashPixmap();

 public slots:
  void UpdateCommands();
  void SetStatusText(const QString& text);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void buildActions();
  void buildMenus();
  void buildToolbar();
  // Menus and accelerators of the active view.
  void viewActivated();
  QMenu* menuFor(const char* title, std::span<const int> ids);
  void addExchangeMenus(QMenu& file);
  // A new child frame inside the client area: maximized when it is the only one, else cascaded
  // from the last one.
  void place(QMdiSubWindow* child);
  // A menu's hint leaves the status bar when the menu closes.
  void clearHintOnClose(QMenu* menu);

  mwApp& app;
  MwMDIClient* client;
  QHash<int, QAction*> actions;
  QMenu* fileMenu = nullptr;
  QAction* windowMenu = nullptr;  // the view menus go before it
  QList<QAction*> viewMenus;
  QList<QAction*> recentFiles;
  QAction* exitAction = nullptr;
};
