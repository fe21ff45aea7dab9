#pragma once
// Sites read from the point features of a GIS or spreadsheet file (CSV, GeoJSON, KML, GeoPackage
// or any vector format GDAL reads) and added to a project through its own name rules.
//
// Attributes, matched in any letter case:
//   name                    the site's name (required; unique in the project, without " - ")
//   altitude or altitude_m  ground altitude in m above sea level (optional, 0 when empty)
//   kind                    "normal" (also "station"), "back-to-back" or "plane reflector"
//                           (optional, normal when empty)
// A CSV file gives the position in columns X and Y, lon and lat, or longitude and latitude (in
// decimal degrees), or as WKT in a column named WKT. Positions in another coordinate system are
// transformed to WGS 84; a file that names none (a CSV file) is taken as WGS 84.
//
// A feature that cannot become a site is reported by its number (the line of a CSV file, counted
// with the header as line 1; the feature number from 1 in other formats, with the layer's name
// when the file has several) and skipped: no name, a name that is taken or given twice, a name with
// " - ", an altitude that is no number or lies outside -500 to 9000 m, an unknown kind, no
// position, a geometry that is not a point, coordinates outside the globe.
#include <filesystem>

class MessageList;
class MwProject;

namespace sdgis {

struct SiteImportResult {
  int added = 0;
  int skipped = 0;  // features reported and left out
};

// Adds the sites of the file to the project (each undoable); the messages go to `messages`.
// Throws XMsg when the file cannot be opened as a vector file; the project is then unchanged.
SiteImportResult ImportSites(MwProject& project, const std::filesystem::path& file, MessageList& messages);

}  // namespace sdgis
