#pragma once
// The network as map layers for GIS programs and globe viewers, written through GDAL's vector
// library in any format it can create, chosen by the file's extension:
//   sites  points:       name, kind, altitude, the antenna heights of the paths at the site
//   paths  lines:        the great circle of every path (through its repeater), densified so that
//                        it follows the ground track on any map; identity, length, band, received
//                        level, fade margins, outages, rain unavailability, and whether the stored
//                        results are present
//   links  multi-lines:  the member paths of every link with the link totals, the objectives and
//                        whether each is met
// Coordinates are WGS 84 longitude and latitude in degrees, heights in metres. Results that the
// project does not hold (not calculated) are written as empty (null) values, never as 0.
//
// Formats that hold one layer per file (GeoJSON, FlatGeobuf, ...) receive all chosen layers in
// one collection whose `layer` attribute tells them apart. A CSV file holds the sites alone, as X
// (longitude) and Y (latitude) columns. KML is styled: paths and links coloured by their link's
// objectives (green met, red not met, blue calculated outside any link, grey not calculated),
// sites with the symbols of the network layout and their names as labels, and the figures in
// each placemark's description.
//
// The file is written safely: GDAL writes it in memory, and only a complete file replaces the
// old one (platform/Files.h), so a failed export leaves what was there.
#include <filesystem>
#include <string>
#include <vector>

class MwLink;
class MwPath;
class MwProject;

namespace sdgis {

struct MapLayers {
  bool sites = true;
  bool paths = true;
  bool links = true;
};

// "sites,paths" -> those layers. Throws XMsg naming an unknown layer, or for an empty list.
MapLayers ParseMapLayers(const std::string& list);

// Every layer that a file of this name can hold: the sites alone for a CSV file, else all three.
MapLayers AllMapLayersFor(const std::filesystem::path& file);

// The GDAL driver that writes files of this extension ("KML", "GeoJSON", "GPKG", "CSV", ...).
// Throws XMsg when the extension is missing or no vector driver can create such files.
std::string MapDriverFor(const std::filesystem::path& file);

// Writes the chosen layers of the project. Throws XMsg with the file's name and the reason
// (format unknown, a layer the format cannot hold, GDAL's error, the file not writable); the old
// file then stays as it was.
void ExportMapLayers(const MwProject& project, const std::filesystem::path& file, const MapLayers& layers);

// The distance between the points of the drawn great circles, km.
inline constexpr double kMapLineStepKm = 1.0;

// Whether a path carries stored results of a calculation; a link likewise.
bool HasResults(const MwPath& path);
bool HasResults(const MwLink& link);

}  // namespace sdgis
