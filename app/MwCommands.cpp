#include "app/MwCommands.h"

#include <Qt>
#include <algorithm>

namespace {

constexpr int ctrl(int key) { return int(Qt::ControlModifier) | key; }
constexpr int alt(int key) { return int(Qt::AltModifier) | key; }
constexpr int shift(int key) { return int(Qt::ShiftModifier) | key; }

using R = MwRule;

constexpr MwCommand kCommands[] = {
    // File
    {cm::New, "&New", "Creates a new project", "New project", "new", R::NoDocument, true},
    {cm::Open, "&Open...", "Opens an existing project file", "Open project", "open", R::Always, true},
    {cm::Close, "&Close", "Closes the project", nullptr, nullptr, R::Document, true},
    {cm::Save, "&Save", "Saves the project", "Save project", "save", R::Changed, true},
    {cm::SaveAs, "Save &As...", "Saves the project in a file of a new name", nullptr, nullptr, R::Document,
     true},
    {cm::Preferences, "Pre&ferences...",
     "Edits the preferences: company name, equipment data file, report file and line widths", nullptr,
     nullptr, R::Always, true},
    {cm::AntennaFeederBase, "An&tenna and Feeder data base...",
     "Edits the antennas and feeders of the equipment data base", nullptr, nullptr, R::Always, true},
    {cm::SystemBase, "S&ystem equipment data base...", "Edits the radio systems of the equipment data base",
     nullptr, nullptr, R::Always, true},
    {cm::Print, "&Print...", "Prints the active page or the project", "Print", "print", R::ViewAndPrinter,
     true},
    {cm::PrintPreview, "Print Pre&view...", "Shows the pages that Print would print", nullptr, nullptr,
     R::ViewAndPrinter, true},
    {cm::PrintSetup, "P&rint Setup...", "Chooses the printer and its settings", nullptr, nullptr,
     R::ViewAndPrinter, true},
    {cm::ExportPdf, "Export P&DF...", "Writes the pages that Print would print into a PDF file", nullptr,
     nullptr, R::ViewAndPrinter, true},
    {cm::Exit, "E&xit\tAlt+F4", "Quits Sendivo, asking to save a changed project", nullptr, nullptr,
     R::Always, true},
    {cm::MweToEqm, "Convert *.mwe to *.eqm\tCtrl+F8",
     "Converts the equipment text files of a folder into an equipment data file", nullptr, nullptr, R::Always,
     true},
    {cm::EqmToMwe, "Convert *.eqm to *.mwe\tCtrl+F9",
     "Converts an equipment data file into equipment text files", nullptr, nullptr, R::Always, true},
    {cm::ImportSites, "&Sites...",
     "Adds the sites of a GIS or spreadsheet file (CSV, GeoJSON, KML, GeoPackage)", nullptr, nullptr,
     R::Document, true},
    {cm::ExportMapLayers, "&Map layers...",
     "Writes the sites, paths and links as map layers (KML, GeoJSON, GeoPackage, CSV)", nullptr, nullptr,
     R::Document, true},
    // Window
    {cm::Cascade, "&Cascade", "Arranges the windows overlapping", nullptr, nullptr, R::Always, true},
    {cm::Tile, "&Tile", "Arranges the windows side by side", nullptr, nullptr, R::Always, true},
    {cm::ArrangeIcons, "Arrange &Icons", "Arranges the minimized windows along the bottom", nullptr, nullptr,
     R::Always, true},
    {cm::CloseAll, "C&lose All", "Closes all windows and the project", nullptr, nullptr, R::Always, true},
    // Help
    {cm::HelpContents, "&Contents", "Opens the user guide at its contents", nullptr, nullptr, R::Always,
     true},
    {cm::HelpUsing, "&Using help", "Tells how to use the help window", nullptr, nullptr, R::Always, true},
    {cm::About, "&About...", "Shows the program's version", nullptr, nullptr, R::Always, true},
    // Calculation and views
    {cm::CalculateProject, "&Calculate project...\tF9", "Calculates every path and link of the project",
     "Calculate project", "calculate-project", R::Paths, true},
    {cm::CalculatePath, "Ca&lculate path...\tAlt+F9", "Calculates the selected path", "Calculate path",
     "calculate-path", R::SelectedPath, true},
    {cm::CalculateLink, "&Calculate link...\tAlt+F9", "Calculates the link shown", nullptr, nullptr,
     R::ShownLink, true},
    {cm::ShowNetwork, "&Network layout", "Brings the network layout to the top", "Network layout", "network",
     R::Document, true},
    {cm::ShowLinkLayout, "&Link layout", "Shows the links on the map, one page per link", "Link layout",
     "link-layout", R::Paths, true},
    {cm::ShowProfile, "Pro&file", "Shows the terrain profile of the selected path", "Path profile", "profile",
     R::Paths, true},
    {cm::ShowProfileReports, "Profile &Reports", "Shows the profile and reflection analysis reports",
     "Profile reports", "profile-reports", R::Paths, true},
    {cm::ShowPathPerformance, "Perfor&mance", "Shows the path performance report of the selected path",
     "Path performance", "path-performance", R::Paths, true},
    {cm::ShowLinkPerformance, "Per&formance", "Shows the link performance report", "Link performance",
     "link-performance", R::Links, true},
    {cm::ShowMessages, "&Messages", "Shows the errors and warnings of the last calculation or import",
     "Messages", "messages", R::Messages, true},
    {cm::ContextMenu, "Context &menu\tAlt+F10", "Opens the context menu of the view", nullptr, nullptr,
     R::View, true},
    // Network layout window
    {cm::Undo, "&Undo\tCtrl+Z", "Undoes the last change of the network", "Undo", "undo", R::View, true},
    {cm::Redo, "&Redo\tCtrl+Shift+Z", "Redoes the change last undone", "Redo", "redo", R::View, true},
    {cm::Cut, "Cu&t\tCtrl+X", "Moves the selection to the clipboard", nullptr, nullptr, R::View, true},
    {cm::Copy, "&Copy\tCtrl+C", "Copies the selection to the clipboard", nullptr, nullptr, R::View, true},
    {cm::Paste, "&Paste\tCtrl+V", "Inserts the sites and paths of the clipboard", nullptr, nullptr, R::View,
     true},
    {cm::Delete, "&Delete\tDel", "Deletes the selected site or path", nullptr, nullptr, R::View, true},
    {cm::Connect, "C&onnect\tCtrl+C", "Connects two sites by a path", "Connect", "connect", R::View, true},
    {cm::MoveSite, "&Move\tCtrl+M", "Moves a site", nullptr, nullptr, R::View, true},
    {cm::AddStation, "&Add station\tCtrl+S", "Adds a station", "Add station", "add-station", R::View, true},
    {cm::AddBackToBack, "Add &back-to-back repeater\tCtrl+B", "Adds a back-to-back passive repeater",
     "Add back-to-back repeater", "add-back-to-back", R::View, true},
    {cm::AddPlaneReflector, "Add p&lane reflector repeater\tCtrl+P",
     "Adds a plane reflector passive repeater", "Add plane reflector repeater", "add-plane-reflector",
     R::View, true},
    {cm::Select, "&Select", "Selects sites and paths; ends adding and connecting", "Select", "select",
     R::View, true},
    {cm::OptimizeLayout, "&Optimize network layout", "Fits the network into the sheet", nullptr, nullptr,
     R::View, true},
    {cm::ProjectSheet, "P&roject...", "Edits the project's data", nullptr, nullptr, R::Always, true},
    {cm::AllSitesSheet, "&All sites...", "Edits the data of all sites", nullptr, nullptr, R::Always, true},
    {cm::SiteSheet, "&Site...", "Edits the selected site", nullptr, nullptr, R::Always, true},
    {cm::PathSheet, "&Path...", "Edits the selected path", nullptr, nullptr, R::Always, true},
    {cm::SystemSheet, "&System...", "Edits the radio system of the selected path", nullptr, nullptr,
     R::Always, true},
    {cm::AntennaSheet, "&Antenna...", "Edits the antennas of the selected path", nullptr, nullptr, R::Always,
     true},
    {cm::ReadProfile, "Read &external profile...", "Imports terrain profiles from an ASCII profile file",
     nullptr, nullptr, R::Always, false},
    {cm::ProfileFromElevationModel, "Profile from &elevation model\u2026",
     "Cuts the terrain profile of the selected path from the elevation models of a folder", nullptr, nullptr,
     R::SelectedPath, true},
    // Graphic window base
    {cm::ActualSize, "&Actual size", "Shows the sheet at its actual size", nullptr, nullptr, R::View, true},
    {cm::FitToWindow, "&Fit to window", "Fits the sheet into the window", nullptr, nullptr, R::View, true},
    {cm::Zoom, "&Zoom...", "Shows the sheet at a zoom of your choice", nullptr, nullptr, R::View, true},
    {cm::NextPage, "&Next page\tPgDown", "Shows the next page", "Next page", "next-page", R::View, true},
    {cm::PrevPage, "&Previous page\tPgUp", "Shows the previous page", "Previous page", "previous-page",
     R::View, true},
    // Link layout window
    {cm::NewLink, "&New link\tCtrl+N", "Starts a new link", nullptr, nullptr, R::View, true},
    {cm::DeleteLink, "&Delete this link\tDel", "Deletes the link shown", nullptr, nullptr, R::View, true},
    {cm::LinkData, "&Link data...", "Edits the data of the link shown", nullptr, nullptr, R::Always, true},
    // Path profile window
    {cm::ProfileSheet, "&Profile...", "Edits the terrain profile", nullptr, nullptr, R::Always, true},
    {cm::AntennaHeights, "&Antenna heights...", "Finds the antenna heights", nullptr, nullptr, R::Always,
     true},
    {cm::ShowHeightLines, "Show &height lines", "Shows the height lines of the profile", nullptr, nullptr,
     R::View, true},
    {cm::ShowReflectionPoints, "Show &reflection points", "Shows the reflection points", nullptr, nullptr,
     R::View, true},
    {cm::ShowReflectionAreas, "Show r&eflection areas", "Shows the reflective areas", nullptr, nullptr,
     R::View, true},
    // Profile reports view
    {cm::ProfileAnalysis, "&Profile analysis", "Shows the profile analysis report", nullptr, nullptr, R::View,
     true},
    {cm::ReflectionTilted, "&Reflection analysis, tilted",
     "Shows the reflection analysis with tilted antennas", nullptr, nullptr, R::View, true},
    {cm::ReflectionNotTilted, "Re&flection analysis, not tilted",
     "Shows the reflection analysis with untilted antennas", nullptr, nullptr, R::View, true},
    {cm::SpaceDiversity, "&Effectiveness of space diversity", "Shows the effectiveness of space diversity",
     nullptr, nullptr, R::View, true},
    // Bound in the frame's accelerators, handled by no one.
    {cm::Unhandled1, "", "", nullptr, nullptr, R::Always, false},
    {cm::Unhandled2, "", "", nullptr, nullptr, R::Always, false},
};

constexpr MwAccelerator kFrame[] = {
    {Qt::Key_Delete, cm::Delete},           {shift(Qt::Key_Delete), cm::Cut},
    {ctrl(Qt::Key_Insert), cm::Copy},       {shift(Qt::Key_Insert), cm::Paste},
    {ctrl(Qt::Key_Delete), cm::Unhandled1}, {alt(Qt::Key_Backspace), cm::Undo},
    {Qt::Key_F3, cm::Unhandled2},           {ctrl(Qt::Key_F8), cm::MweToEqm},
    {ctrl(Qt::Key_F9), cm::EqmToMwe},
};
constexpr MwAccelerator kNetwork[] = {
    {ctrl(Qt::Key_Z), cm::Undo},          {alt(Qt::Key_F10), cm::ContextMenu},
    {ctrl(Qt::Key_V), cm::Paste},         {ctrl(Qt::Key_C), cm::Copy},
    {ctrl(Qt::Key_X), cm::Cut},           {alt(Qt::Key_F9), cm::CalculatePath},
    {Qt::Key_F9, cm::CalculateProject},   {Qt::Key_Delete, cm::Delete},
    {ctrl(Qt::Key_C), cm::Connect},       {ctrl(shift(Qt::Key_Z)), cm::Redo},
    {ctrl(Qt::Key_M), cm::MoveSite},      {ctrl(Qt::Key_S), cm::AddStation},
    {ctrl(Qt::Key_B), cm::AddBackToBack}, {ctrl(Qt::Key_P), cm::AddPlaneReflector},
};
constexpr MwAccelerator kLinkLayout[] = {
    {ctrl(Qt::Key_N), cm::NewLink},      {Qt::Key_Delete, cm::DeleteLink},
    {alt(Qt::Key_F10), cm::ContextMenu}, {alt(Qt::Key_F9), cm::CalculateLink},
    {Qt::Key_F9, cm::CalculateProject},  {Qt::Key_PageDown, cm::NextPage},
    {Qt::Key_PageUp, cm::PrevPage},
};
constexpr MwAccelerator kReports[] = {
    {Qt::Key_PageDown, cm::NextPage}, {Qt::Key_PageUp, cm::PrevPage}, {Qt::Key_F9, cm::CalculateProject}};
constexpr MwAccelerator kProfile[] = {
    {alt(Qt::Key_F10), cm::ContextMenu}, {alt(Qt::Key_F9), cm::CalculatePath},
    {Qt::Key_F9, cm::CalculateProject},  {Qt::Key_PageDown, cm::NextPage},
    {Qt::Key_PageUp, cm::PrevPage},
};

constexpr int kToolbar[] = {cm::New,
                            cm::Open,
                            cm::Save,
                            0,
                            cm::Select,
                            cm::AddStation,
                            cm::AddBackToBack,
                            cm::AddPlaneReflector,
                            cm::Connect,
                            0,
                            cm::Undo,
                            cm::Redo,
                            0,
                            cm::CalculateProject,
                            cm::CalculatePath,
                            0,
                            cm::ShowNetwork,
                            cm::ShowLinkLayout,
                            cm::ShowProfile,
                            cm::ShowPathPerformance,
                            cm::ShowLinkPerformance,
                            cm::ShowProfileReports,
                            cm::ShowMessages,
                            0,
                            cm::Print,
                            0,
                            cm::PrevPage,
                            cm::NextPage};

constexpr int kFile[] = {cm::New,
                         cm::Open,
                         cm::Close,
                         cm::Save,
                         cm::SaveAs,
                         0,
                         cm::Preferences,
                         cm::AntennaFeederBase,
                         cm::SystemBase,
                         0,
                         cm::Print,
                         cm::PrintPreview,
                         cm::PrintSetup,
                         cm::ExportPdf,
                         0,
                         cm::Exit};
constexpr int kWindow[] = {cm::Cascade, cm::Tile, cm::ArrangeIcons, cm::CloseAll};
constexpr int kHelp[] = {cm::HelpContents, cm::HelpUsing, 0, cm::About};
constexpr MwMenu kFrameMenus[] = {{"&File", kFile}, {"&Window", kWindow}, {"&Help", kHelp}};

constexpr int kNetworkEdit[] = {cm::Undo,
                                cm::Redo,
                                0,
                                cm::Cut,
                                cm::Copy,
                                cm::Paste,
                                cm::Delete,
                                0,
                                cm::Connect,
                                cm::MoveSite,
                                0,
                                cm::AddStation,
                                cm::AddBackToBack,
                                cm::AddPlaneReflector,
                                0,
                                cm::ProfileFromElevationModel};
constexpr int kZoomView[] = {cm::ActualSize, cm::FitToWindow, cm::Zoom};
constexpr int kNetworkView[] = {cm::ActualSize, cm::FitToWindow, cm::OptimizeLayout, cm::Zoom};
constexpr int kLinkEdit[] = {cm::NewLink, cm::DeleteLink, 0, cm::LinkData};
constexpr int kProfileView[] = {
    cm::ActualSize,           cm::FitToWindow,        cm::Zoom, 0, cm::ShowHeightLines,
    cm::ShowReflectionPoints, cm::ShowReflectionAreas};
constexpr MwMenu kNetworkMenus[] = {{"&Edit", kNetworkEdit}, {"&View", kNetworkView}};
constexpr MwMenu kLinkMenus[] = {{"&Edit", kLinkEdit}, {"&View", kZoomView}};
constexpr MwMenu kReportMenus[] = {{"&View", kZoomView}};
constexpr MwMenu kProfileMenus[] = {{"&View", kProfileView}};

}  // namespace

std::span<const MwCommand> MwCommandTable() { return kCommands; }

const MwCommand* FindCommand(int id) {
  const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                  [id](const MwCommand& command) { return command.id == id; });
  return found == std::end(kCommands) ? nullptr : found;
}

std::span<const MwAccelerator> MwAcceleratorTable(int table) {
  switch (table) {
    case 8204:
      return kFrame;
    case 8400:
      return kNetwork;
    case 8401:
      return kLinkLayout;
    case 8402:
    case 8403:
      return kReports;
    case 8404:
      return kProfile;
    default:
      return {};
  }
}

std::span<const int> MwToolbar() { return kToolbar; }

std::span<const MwMenu> MwFrameMenus() { return kFrameMenus; }

std::span<const MwMenu> MwViewMenus(int menu) {
  switch (menu) {
    case 8203:
      return kNetworkMenus;
    case 8200:
      return kLinkMenus;
    case 8201:
      return kReportMenus;
    case 8205:
      return kProfileMenus;
    default:
      return {};
  }
}
