#include "app/MwFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QSvgRenderer>
#include <QToolBar>
#include <QWidget>

#include "app/MwCommands.h"
#include "app/MwDocument.h"
#include "app/MwView.h"
#include "app/mwApp.h"
#include "gfx/windows/MwGfxWindow.h"

namespace {

QIcon icon(const char* name) { return QIcon(QString(":/icons/%1.svg").arg(name)); }

// A view's child frame. Closing the network layout closes the project (it lives as long as the
// document); the other views just close.
class MwChildFrame : public QMdiSubWindow {
 public:
  MwChildFrame(mwApp& app, MwView& view) : app(app), view(view) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(icon("view"));
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (view.WindowId() != MwView::kNetwork) {
      QMdiSubWindow::closeEvent(event);
      return;
    }
    // The document deletes this frame with the others: not inside its own event.
    event->ignore();
    QMetaObject::invokeMethod(
        &app, [&app = app] { app.CloseDocument(); }, Qt::QueuedConnection);
  }

 private:
  mwApp& app;
  MwView& view;
};

}  // namespace

MwMDIClient::MwMDIClient(QWidget* parent) : QMdiArea(parent) {
  setObjectName(QString::number(kWindowId));
  setBackground(QColor(128, 128, 128));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

MwFrame::MwFrame(mwApp& app) : app(app), client(new MwMDIClient(this)) {
  setWindowTitle(mwApp::kName);
  setWindowIcon(icon("sendivo"));
  setCentralWidget(client);
  setAcceptDrops(true);
  buildActions();
  buildMenus();
  buildToolbar();
  // The number by which the hints of the dialogs' controls find the status bar.
  statusBar()->setObjectName("32040");
  statusBar()->showMessage({});
  connect(client, &QMdiArea::subWindowActivated, this, &MwFrame::viewActivated);
  viewActivated();
  resize(1100, 800);
}

MwFrame::~MwFrame() = default;

void MwFrame::buildActions() {
  for (const MwCommand& command : MwCommandTable()) {
    auto* action = new QAction(QString(command.text), this);
    action->setObjectName(QString::number(command.id));
    action->setStatusTip(command.hint);
    QString tip =
        command.tooltip ? QString(command.tooltip) : QString(command.text).section('\t', 0, 0).remove('&');
    action->setToolTip(tip);
    if (command.icon) action->setIcon(icon(command.icon));
    action->setShortcutVisibleInContextMenu(true);
    const int id = command.id;
    connect(action, &QAction::triggered, this, [this, id] { app.Command(id); });
    actions.insert(id, action);
    // Accelerators work without a menu entry.
    addAction(action);
  }
  exitAction = actions.value(cm::Exit);
}

QMenu* MwFrame::menuFor(const char* title, std::span<const int> ids) {
  auto* menu = new QMenu(title, this);
  for (const int id : ids) {
    if (id == 0)
      menu->addSeparator();
    else
      menu->addAction(actions.value(id));
  }
  // Keep the check marks and the enabling current when a menu opens.
  connect(menu, &QMenu::aboutToShow, this, &MwFrame::UpdateCommands);
  clearHintOnClose(menu);
  return menu;
}

void MwFrame::clearHintOnClose(QMenu* menu) {
  connect(menu, &QMenu::aboutToHide, this, [this] { statusBar()->clearMessage(); });
}

void MwFrame::buildMenus() {
  for (const MwMenu& menu : MwFrameMenus()) {
    QMenu* built = menuFor(menu.title, menu.ids);
    QAction* placed = menuBar()->addMenu(built);
    if (!fileMenu) {
      fileMenu = built;
      addExchangeMenus(*built);
    }
    if (QString(menu.title) == "&Window") windowMenu = placed;
  }
  UpdateRecentFiles();
}

// File > Import > Sites... and File > Export > Map layers..., above printing.
void MwFrame::addExchangeMenus(QMenu& file) {
  QAction* before = actions.value(cm::Print);
  for (const auto& [title, id] :
       {std::pair{"&Import", cm::ImportSites}, std::pair{"&Export", cm::ExportMapLayers}}) {
    const int ids[] = {id};
    file.insertMenu(before, menuFor(title, ids));
  }
  file.insertSeparator(before);
}

void MwFrame::buildToolbar() {
  QToolBar* bar = addToolBar("Toolbar");
  bar->setObjectName("Toolbar");
  bar->setMovable(false);
  bar->setIconSize(QSize(24, 24));
  for (const int id : MwToolbar()) {
    if (id == 0)
      bar->addSeparator();
    else
      bar->addAction(actions.value(id));
  }
}

void MwFrame::UpdateRecentFiles() {
  for (QAction* action : recentFiles) {
    fileMenu->removeAction(action);
    delete action;
  }
  recentFiles.clear();
  const QStringList files = app.RecentFiles();
  int number = 0;
  for (const QString& file : files) {
    auto* action = new QAction(QString("&%1 %2").arg(++number).arg(file), this);
    action->setStatusTip(QString("Opens %1").arg(file));
    connect(action, &QAction::triggered, this, [this, file] { app.Open(file); });
    fileMenu->insertAction(exitAction, action);
    recentFiles << action;
  }
  if (!files.isEmpty()) recentFiles << fileMenu->insertSeparator(exitAction);
}

MwView* MwFrame::ActiveView() const {
  QMdiSubWindow* child = client->activeSubWindow();
  return child ? dynamic_cast<MwView*>(child->widget()) : nullptr;
}

void MwFrame::AddView(MwView* view) {
  auto* child = new MwChildFrame(app, *view);
  child->setWidget(view->Widget());
  child->setWindowTitle(view->Caption());
  client->addSubWindow(child);
  if (MwGfxWindow* gfx = view->GfxWindow()) {
    connect(gfx, &MwGfxWindow::hintText, this, &MwFrame::SetStatusText);
    connect(gfx, &MwGfxWindow::documentChanged, this,
            [&document = view->Document()] { document.SetDirty(true); });
    // A view whose painting fails closes itself, after the paint event it failed in.
    connect(gfx, &MwGfxWindow::paintFailed, child, &QWidget::close, Qt::QueuedConnection);
  }
  place(child);
  client->setActiveSubWindow(child);
  viewActivated();
}

int MwFrame::CascadeStep() const {
  QStyleOptionTitleBar option;
  option.initFrom(client);
  return client->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, client) +
         client->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, client);
}

void MwFrame::place(QMdiSubWindow* child) {
  QMdiSubWindow* last = nullptr;
  bool maximized = false;
  for (QMdiSubWindow* other : client->subWindowList(QMdiArea::ActivationHistoryOrder)) {
    if (other == child || other->isMinimized() || !other->isVisible()) continue;
    last = other;
    maximized = maximized || other->isMaximized();
  }
  if (!last || maximized) {
    child->showMaximized();
    return;
  }
  const QRect area = client->viewport()->rect();
  const int step = CascadeStep();
  // Room for three more steps, so that a few views cascade before they start again at the top.
  const QSize size(std::max(area.width() - 3 * step, area.width() / 2),
                   std::max(area.height() - 3 * step, area.height() / 2));
  QPoint at = last->pos() + QPoint(step, step);
  if (!area.contains(QRect(at, size))) at = area.topLeft();
  child->setGeometry(QRect(at, size));
  child->show();
}

void MwFrame::Cascade() {
  QList<QMdiSubWindow*> children;
  QMdiSubWindow* active = client->activeSubWindow();
  for (QMdiSubWindow* child : client->subWindowList(QMdiArea::StackingOrder))
    if (!child->isMinimized() && child->isVisible() && child != active) children << child;
  if (active && !active->isMinimized()) children << active;
  if (children.isEmpty()) return;
  const QRect area = client->viewport()->rect();
  const int step = CascadeStep();
  // As many steps as leave each child frame at least half the client area; more frames start
  // again at the top.
  const int room = std::max(0, std::min(area.width() / 2, area.height() / 2) / std::max(step, 1));
  const int steps = std::min(int(children.size()) - 1, room);
  const QSize size(area.width() - steps * step, area.height() - steps * step);
  int i = 0;
  for (QMdiSubWindow* child : children) {
    if (child->isMaximized()) child->showNormal();
    const int k = i++ % (steps + 1);
    child->setGeometry(QRect(area.topLeft() + QPoint(k * step, k * step), size));
    child->raise();
  }
  if (active) client->setActiveSubWindow(active);
}

void MwFrame::Raise(MwView* view) {
  for (QMdiSubWindow* child : client->subWindowList()) {
    if (child->widget() != view->Widget()) continue;
    if (child->isMinimized()) child->showNormal();
    client->setActiveSubWindow(child);
  }
}

void MwFrame::CloseViews() {
  {
    // No activation while the views are taken down: a view being destroyed is no view to ask.
    // A child frame closed by the user waits for its deletion outside the client's list; it goes
    // now too, while its view's document still exists.
    const QSignalBlocker quiet(client);
    for (QMdiSubWindow* child : client->findChildren<QMdiSubWindow*>()) delete child;
  }
  viewActivated();
}

void MwFrame::ArrangeIcons() {
  int x = 0;
  for (QMdiSubWindow* child : client->subWindowList()) {
    if (!child->isMinimized()) continue;
    child->move(x, client->viewport()->height() - child->height());
    x += child->width();
  }
}

void MwFrame::ShowContextMenu(MwView& view, const QPoint& global) {
  if (view.ContextMenu().empty()) return;
  QMenu menu(this);
  for (const int id : view.ContextMenu()) {
    if (id == 0)
      menu.addSeparator();
    else
      menu.addAction(actions.value(id));
  }
  UpdateCommands();
  clearHintOnClose(&menu);
  menu.exec(global);
}

void MwFrame::UpdateCaptions() {
  for (QMdiSubWindow* child : client->subWindowList())
    if (auto* view = dynamic_cast<MwView*>(child->widget())) child->setWindowTitle(view->Caption());
}

void MwFrame::viewActivated() {
  MwView* view = ActiveView();
  for (QAction* menu : viewMenus) {
    menuBar()->removeAction(menu);
    delete menu->menu();
  }
  viewMenus.clear();
  if (view)
    for (const MwMenu& menu : MwViewMenus(view->Menu()))
      viewMenus << menuBar()->insertMenu(windowMenu, menuFor(menu.title, menu.ids));

  QHash<int, QList<QKeySequence>> keys;
  QList<int> bound;
  const auto bind = [&](int table) {
    for (const MwAccelerator& row : MwAcceleratorTable(table)) {
      if (bound.contains(row.key)) continue;
      bound << row.key;
      keys[row.id] << QKeySequence(row.key);
    }
  };
  if (view) bind(view->AcceleratorTable());
  bind(8204);
  // Every view that has a context menu opens it with Alt+F10 and with the keyboard's menu key
  // (the command is enabled only for those views).
  for (const int key : {int(Qt::AltModifier) | Qt::Key_F10, int(Qt::Key_Menu)}) {
    if (bound.contains(key)) continue;
    bound << key;
    keys[cm::ContextMenu] << QKeySequence(key);
  }
  for (auto it = actions.begin(); it != actions.end(); ++it) it.value()->setShortcuts(keys.value(it.key()));
  UpdateCommands();
}

QKeySequence MwFrame::ShortcutOf(int id) const {
  const QAction* action = actions.value(id);
  return action ? action->shortcut() : QKeySequence();
}

void MwFrame::UpdateCommands() {
  for (auto it = actions.begin(); it != actions.end(); ++it) {
    const MwCommandState state = app.CommandState(it.key());
    it.value()->setEnabled(state.enabled);
    const bool checkable = it.key() == cm::FitToWindow || it.key() == cm::ActualSize ||
                           (it.key() >= cm::ProfileAnalysis && it.key() <= cm::SpaceDiversity);
    it.value()->setCheckable(checkable);
    if (checkable) it.value()->setChecked(state.checked);
  }
}

void MwFrame::SetStatusText(const QString& text) { statusBar()->showMessage(text); }

void MwFrame::closeEvent(QCloseEvent* event) {
  if (app.CanClose())
    event->accept();
  else
    event->ignore();
}

void MwFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void MwFrame::dropEvent(QDropEvent* event) {
  QStringList files;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) files << url.toLocalFile();
  event->acceptProposedAction();
  app.DropFiles(files);
}

QPixmap MwFrame::SplashPixmap() {
  QPixmap pixmap(420, 240);
  pixmap.fill(QColor(32, 56, 88));
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QSvgRenderer(QString(":/icons/sendivo.svg")).render(&painter, QRectF(24, 60, 120, 120));
  painter.setPen(Qt::white);
  QFont title = painter.font();
  title.setPixelSize(30);
  title.setBold(true);
  // The name whole in its place, in whatever font the system gives.
  const QRectF place(160, 70, 245, 40);
  while (title.pixelSize() > 12 && QFontMetrics(title).horizontalAdvance("Sendivo Calvex") > place.width())
    title.setPixelSize(title.pixelSize() - 1);
  painter.setFont(title);
  painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter, "Sendivo Calvex");
  QFont text = painter.font();
  text.setPixelSize(14);
  text.setBold(false);
  painter.setFont(text);
  painter.drawText(QRectF(160, 110, 250, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   "Microwave radio link planning");
  painter.drawText(QRectF(160, 190, 250, 24), Qt::AlignLeft | Qt::AlignVCenter, "Starting Sendivo...");
  return pixmap;
}
