/*
 * Reads point sites into the project from any vector file GDAL opens. ImportSites builds one
 * LayerReader per layer first; each reader's constructor finds the fields and builds the layer's
 * transformation to WGS 84, or throws. Only then are the layers read, in order. Each feature
 * either adds one site or produces a message and counts as skipped. A shared map of the names
 * given so far reports a repeat in a later line or layer together with where the name first
 * appeared.
 */
#include "gis/SiteImport.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gis/GdalSession.h"
#include "objects/MwProject.h"
#include "objects/MwSite.h"
#include "objects/MwTextInput.h"
#include "platform/MessageList.h"
#include "platform/XMsg.h"

namespace sdgis {

namespace {

// Both bounds are inclusive: an altitude of exactly -500 or 9000 m is accepted.
constexpr double kLowestAltitude = -500.0;   // m: below the shore of the Dead Sea
constexpr double kHighestAltitude = 9000.0;  // m: above Mount Everest

// A field of the layer by any of its names, in any letter case; -1 when there is none.
int fieldIndex(const OGRFeatureDefn& definition, std::initializer_list<const char*> names) {
  // The names are tried in the order listed, so the first alias in the list that the layer holds
  // wins, wherever it stands among the fields; EQUAL ignores letter case.
  for (const char* name : names)
    for (int i = 0; i < definition.GetFieldCount(); ++i)
      if (EQUAL(definition.GetFieldDefn(i)->GetNameRef(), name)) return i;
  return -1;
}

// A text attribute as UTF-8 (a spreadsheet written on Windows may hand over Windows-1252), without
// surrounding blanks; empty when the field is missing or null.
std::string text(const OGRFeature& feature, int index) {
  if (index < 0 || !feature.IsFieldSetAndNotNull(index)) return {};
  return std::string(Trim(DecodeText(feature.GetFieldAsString(index))));
}

std::string lower(std::string s) {
  // Each byte passes through unsigned char, because std::tolower requires a non-negative value.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

MwSite* newSite(const std::string& kind, const std::string& name, double altitude, double longitude,
                double latitude) {
  MwDatum wgs84;
  wgs84.WGS_1980();  // the ellipsoid of WGS 84
  const MwPosition position(longitude, latitude, wgs84);
  // kind was lowered and checked by readOne; any other value gives a normal site.
  if (kind == "back-to-back") return new MwBackToBackSite(name, altitude, position);
  if (kind == "plane reflector") return new MwPlaneReflectorSite(name, altitude, position);
  return new MwNormalSite(name, altitude, position);
}

class LayerReader {
 public:
  LayerReader(OGRLayer& layer, bool csv, std::string where)
      : _layer(layer), _csv(csv), _where(std::move(where)) {
    const OGRFeatureDefn& d = *layer.GetLayerDefn();
    _name = fieldIndex(d, {"name"});
    _altitude = fieldIndex(d, {"altitude", "altitude_m"});
    _kind = fieldIndex(d, {"kind"});
    // X/Y columns are looked up for CSV alone; for other formats _x and _y stay -1, so a feature
    // without geometry has no position.
    if (csv) {
      _x = fieldIndex(d, {"x", "lon", "long", "longitude", "lng"});
      _y = fieldIndex(d, {"y", "lat", "latitude"});
    }
    // A file in another coordinate system is transformed; one that names none is WGS 84.
    if (const OGRSpatialReference* source = layer.GetSpatialRef()) {
      OGRSpatialReference wgs84;
      wgs84.SetWellKnownGeogCS("WGS84");
      wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
      // The source is copied because it is const, and its axis order must be set so that x is
      // longitude, like the WGS 84 target.
      OGRSpatialReference from(*source);
      from.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
      if (!from.IsSame(&wgs84)) {
        _transform.reset(OGRCreateCoordinateTransformation(&from, &wgs84));
        if (!_transform)
          ThrowGdalError("The coordinate system of the layer " + std::string(layer.GetName()) +
                             " cannot be transformed to WGS 84",
                         "no transformation is known");
      }
    }
  }

  void Read(MwProject& project, MessageList& messages, SiteImportResult& result,
            std::map<std::string, std::string>& given) {
    // Reading restarts at the first feature; added and skipped accumulate across all layers in
    // result.
    _layer.ResetReading();
    int number = 0;
    while (OGRFeatureUniquePtr feature{_layer.GetNextFeature()}) {
      ++number;
      // The line of a CSV file: its header is line 1.
      const std::string where =
          (_csv ? "Line " + std::to_string(number + 1) : "Feature " + std::to_string(number)) + _where;
      const std::string problem = readOne(*feature, where, project, given);
      if (problem.empty()) {
        ++result.added;
      } else {
        messages.AddString(problem);
        ++result.skipped;
      }
    }
  }

 private:
  // Adds the site of one feature; otherwise returns what is wrong with it.
  std::string readOne(const OGRFeature& feature, const std::string& where, MwProject& project,
                      std::map<std::string, std::string>& given) {
    // Checks run in a fixed order (name, geometry type, repeat, name rules, altitude, kind,
    // position, transformation, range), and the first failure returns its message without adding
    // anything.
    const std::string name = text(feature, _name);
    if (name.empty()) return where + ": no name; skipped";
    const std::string at = where + " (" + name + ")";
    // A line or an area is no site, whatever its name.
    const OGRGeometry* geometry = feature.GetGeometryRef();
    if (geometry && !geometry->IsEmpty() && wkbFlatten(geometry->getGeometryType()) != wkbPoint)
      return at + ": a " + std::string(OGRGeometryTypeToName(geometry->getGeometryType())) +
             " is no point; skipped";
    if (const auto earlier = given.find(name); earlier != given.end())
      return at + ": the name was given before, in " + lower(earlier->second.substr(0, 1)) +
             earlier->second.substr(1) + "; skipped";
    // Only results 1 and 2 refuse the name; any other result lets the site through.
    switch (project.CheckSiteName(name)) {
      case 1:
        return at + ": a site name must not contain \" - \"; skipped";
      case 2:
        return at + ": a site of that name is in the project already; skipped";
      default:
        break;
    }

    // A missing or empty altitude gives 0 m.
    double altitude = 0.0;
    if (const std::string value = text(feature, _altitude); !value.empty()) {
      const auto parsed = ParseNumberField(value);
      if (!parsed) return at + ": the altitude " + value + " is not a number; skipped";
      if (*parsed < kLowestAltitude || *parsed > kHighestAltitude)
        return at + ": the altitude " + value + " m lies outside -500 to 9000 m; skipped";
      altitude = *parsed;
    }
    std::string kind = lower(text(feature, _kind));
    if (kind.empty() || kind == "station") kind = "normal";
    if (kind != "normal" && kind != "back-to-back" && kind != "plane reflector")
      return at + ": the kind " + text(feature, _kind) +
             " is unknown (normal, back-to-back or plane reflector); skipped";

    double x = 0.0, y = 0.0;
    // A non-empty geometry is preferred over the X/Y columns; an empty one falls back to them.
    if (geometry && !geometry->IsEmpty()) {
      x = geometry->toPoint()->getX();
      y = geometry->toPoint()->getY();
    } else if (_x >= 0 && _y >= 0 && !text(feature, _x).empty() && !text(feature, _y).empty()) {
      const auto lon = ParseNumberField(text(feature, _x)), lat = ParseNumberField(text(feature, _y));
      if (!lon) return at + ": the longitude " + text(feature, _x) + " is not a number; skipped";
      if (!lat) return at + ": the latitude " + text(feature, _y) + " is not a number; skipped";
      x = *lon;
      y = *lat;
    } else {
      return at + ": no position; skipped";
    }
    // The transformation applies to column positions too, so X/Y columns are read in the layer's
    // system when it names one.
    if (_transform && !_transform->Transform(1, &x, &y))
      return at + ": the position cannot be transformed to WGS 84; skipped";
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 180.0 || std::abs(y) > 90.0)
      return at + ": the position lies outside longitude -180 to 180 and latitude -90 to 90; skipped";

    project.Add(newSite(kind, name, altitude, x, y));
    // Only added sites are recorded, so a name skipped for another fault may still be added by a
    // later feature.
    given[name] = where;
    return {};
  }

  OGRLayer& _layer;
  bool _csv;
  std::string _where;  // " of layer L" when the file has several
  int _name = -1, _altitude = -1, _kind = -1, _x = -1, _y = -1;
  std::unique_ptr<OGRCoordinateTransformation> _transform;
};

}  // namespace

SiteImportResult ImportSites(MwProject& project, const std::filesystem::path& file, MessageList& messages) {
  EnsureGdalRegistered();
  CPLErrorReset();
  // A folder is refused before GDAL is asked to open it.
  if (std::filesystem::is_directory(file))
    throw XMsg("Cannot read file " + file.string() + ": it is a folder");
  GDALDatasetUniquePtr dataset(GDALDataset::Open(file.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
  if (!dataset) ThrowGdalError("Cannot read file " + file.string(), "no map format recognises it");
  // The driver name decides both the line numbering of messages and whether X/Y columns are read.
  const bool csv = EQUAL(dataset->GetDriverName(), "CSV");
  const int layers = dataset->GetLayerCount();
  // Every layer's coordinate system is checked before the first site is added.
  std::vector<LayerReader> readers;
  readers.reserve(layers);
  for (int i = 0; i < layers; ++i) {
    OGRLayer& layer = *dataset->GetLayer(i);
    readers.emplace_back(layer, csv,
                         layers > 1 ? " of layer " + std::string(layer.GetName()) : std::string());
  }
  SiteImportResult result;
  // Keyed by the exact name, letter case included.
  std::map<std::string, std::string> given;  // name -> where the file gave it
  for (LayerReader& reader : readers) reader.Read(project, messages, result, given);
  return result;
}

}  // namespace sdgis
