#pragma once
// The command table of the main window: every command by its id with its menu text, status-bar
// hint, tooltip, toolbar icon and enabling rule; the menus, the accelerator tables and the
// toolbar. The frame builds one QAction per command from it.
#include <span>

namespace cm {
// File
constexpr int New = 24331, Open = 24332, Save = 24333, SaveAs = 24334, Close = 24339;
constexpr int Print = 24337, PrintSetup = 24338, Exit = 24310;
constexpr int PrintPreview = 8170, ExportPdf = 8171;
constexpr int Preferences = 8128, AntennaFeederBase = 8130, SystemBase = 8131;
constexpr int MweToEqm = 8144, EqmToMwe = 8150;
// File > Import and File > Export: the exchange with GIS programs
constexpr int ImportSites = 8151, ExportMapLayers = 8152;
// Window
constexpr int Cascade = 24361, Tile = 24362, ArrangeIcons = 24364, CloseAll = 24365;
// Help
constexpr int HelpContents = 2001, HelpUsing = 2002, About = 2009;
// The application's calculation and view commands
constexpr int CalculateProject = 8108, CalculatePath = 8105, CalculateLink = 8115;
constexpr int ShowNetwork = 8109, ShowLinkLayout = 8110, ShowProfile = 8129, ShowProfileReports = 8137;
constexpr int ShowPathPerformance = 8111, ShowLinkPerformance = 8112, ShowMessages = 8113;
constexpr int ContextMenu = 8132;
// The network layout window
constexpr int AddStation = 3100, AddPlaneReflector = 3101, AddBackToBack = 3102, Connect = 3106;
constexpr int MoveSite = 3107, Delete = 3108, Undo = 3109, Redo = 3110, Paste = 3111, Copy = 3112, Cut = 3113;
constexpr int Select = 3121, OptimizeLayout = 3122;
constexpr int ProjectSheet = 8107, AllSitesSheet = 8149, SiteSheet = 8106, PathSheet = 8114;
constexpr int SystemSheet = 8103, AntennaSheet = 8104, ReadProfile = 8145;
constexpr int ProfileFromElevationModel = 8160;
// The graphic window base
constexpr int FitToWindow = 3114, ActualSize = 3115, NextPage = 3118, PrevPage = 3119, Zoom = 3120;
// The link layout window
constexpr int DeleteLink = 3116, NewLink = 3117, LinkData = 8120;
// The path profile window
constexpr int ProfileSheet = 8133, AntennaHeights = 8134;
constexpr int ShowHeightLines = 8135, ShowReflectionAreas = 8147, ShowReflectionPoints = 8148;
// The profile reports view: the page kind
constexpr int ProfileAnalysis = 8139, ReflectionNotTilted = 8140, ReflectionTilted = 8141,
              SpaceDiversity = 8142;
// In the frame's accelerators, handled by nobody
constexpr int Unhandled1 = 24326, Unhandled2 = 24353;
}  // namespace cm

// When a command can run. Commands of windows and dialogs that the program does not have yet
// say so with Available() false and stay disabled.
enum class MwRule {
  Always,
  NoDocument,      // only when no document is open
  Document,        // a document is open
  Changed,         // the document is changed
  Paths,           // the project has at least one path (and so a document is open)
  Links,           // the project has at least one link
  Messages,        // the message list is not empty
  SelectedPath,    // the project's selected object is a path
  ShownLink,       // the active view is the link layout and shows a link
  ViewAndPrinter,  // a view is active (Qt always has a printer: its PDF file)
  View,            // decided by the active view (zoom, paging, page kind)
};

struct MwCommand {
  int id;
  const char* text;     // menu text; "\t" leads the shortcut text
  const char* hint;     // status-bar hint
  const char* tooltip;  // toolbar tooltip; null: the text without "&" and shortcut
  const char* icon;     // toolbar bitmap, a resource under :/icons/; null: none
  MwRule rule;
  bool available;  // its window or dialog exists in this program
};

std::span<const MwCommand> MwCommandTable();
const MwCommand* FindCommand(int id);

struct MwAccelerator {
  int key;  // a Qt key combination (Qt::Key | Qt::KeyboardModifier)
  int id;
};
// Table 8204 is the frame's; 8400 to 8404 those of the views. Empty for an unknown table.
std::span<const MwAccelerator> MwAcceleratorTable(int table);

// Toolbar order; 0 is a separator.
std::span<const int> MwToolbar();

// A menu: its title and its command ids; 0 is a separator.
struct MwMenu {
  const char* title;
  std::span<const int> ids;
};
// The frame's menus (File, Window, Help) and the Edit and View menus of the view menus 8200,
// 8201, 8203 and 8205, merged between File and Window while such a view is active.
std::span<const MwMenu> MwFrameMenus();
std::span<const MwMenu> MwViewMenus(int menu);
