#pragma once
// The property sheets that the commands open: the project and all-sites sheets, the site sheet of
// the site and the path, system and antenna sheets of the path selected in the network layout
// (also from the Messages view), the link data sheet of the link shown in the link layout, the
// preferences and the two equipment data base sheets.
//
// A sheet works on the live project. After OK the document is changed and every view is told
// (notification 100); after OK on the path or antenna sheet the path's reflection analysis
// results are dropped first, because they no longer fit its geometry, and after OK on the site
// sheet those of every path that starts at the site. After Cancel nothing changes, except that
// what Add, Delete and Change did in the all-sites sheet stays: it changed the document all the
// same.
//
// After OK in the preferences the equipment data file they name is read again, new paths follow
// the first-path choice, the preferences are stored and the views redraw with the new line
// widths.
//
// The data base sheets work on a copy of the application's equipment list. After OK the copy
// becomes the list and is written to the equipment data file, safely: a write that fails leaves
// the old file as it was and says so. After Cancel the list and the file stay as they were.
class MwLink;
class MwPath;
class MwSite;
class QWidget;
class mwApp;

enum class MwMessageSheet;

namespace MwSheets {

// Runs a sheet command of the command table: 8107, 8149, 8106, 8114, 8103, 8104, 8120, 8128, 8130
// or 8131.
void Command(mwApp& app, int id);
// The path, system or antenna sheet of a path, or the site sheet of its site A or B; true after OK.
bool PathSheet(mwApp& app, MwMessageSheet sheet, MwPath* path, QWidget* parent);
bool SiteSheet(mwApp& app, MwSite* site, QWidget* parent);
// The preferences sheet, opening on the link line width; true after OK.
bool Preferences(mwApp& app);
bool LinkDataSheet(mwApp& app, MwLink* link, QWidget* parent);
// The profile sheet (8133) or the antenna height sheet (8134) of the leg that the active path
// profile view shows. Their pages change the path at once, so a change is kept, and told to
// the views, after Cancel too.
void ProfileSheet(mwApp& app, int id);

}  // namespace MwSheets
