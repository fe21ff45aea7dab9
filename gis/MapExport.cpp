/*
 * Turns a project's sites, paths and links into vector map layers and writes them through GDAL, in
 * a format chosen by the file's extension. LayerBuilder first records which links each path
 * belongs to and how those links grade against their objectives. It then builds each requested
 * layer as plain Feature records holding values, a geometry, an OGR style and an HTML description.
 * ExportMapLayers picks the driver and folds the layers into one when the format holds a single
 * layer. It writes them into an in-memory GDAL folder and, only after GDAL has closed the dataset,
 * copies each file made there to disk atomically.
 */
#include "gis/MapExport.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_string.h>
#include <cpl_vsi.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <map>
#include <memory>
#include <variant>

#include "calc/MwMultipathOutage.h"
#include "gis/GdalSession.h"
#include "gis/GreatCircle.h"
#include "objects/MwLink.h"
#include "objects/MwNameIndex.h"
#include "objects/MwPath.h"
#include "objects/MwProject.h"
#include "objects/MwSite.h"
#include "platform/Files.h"
#include "platform/NumberText.h"
#include "platform/XMsg.h"

namespace sdgis {

namespace {

// --- numbers as text, with a decimal point whatever the locale -------------------------------

std::string fixed(double value, int precision) {
  return NumberText(value, std::chars_format::fixed, precision);
}
std::string scientific(double value) { return NumberText(value, std::chars_format::scientific, 3); }

// --- the records of the three layers ---------------------------------------------------------

enum class Kind { kText, kReal, kInteger, kBool };
// One attribute column of a layer; kBool is written as an integer field with a boolean subtype.
struct Field {
  const char* name;
  Kind kind;
};
using Value = std::variant<std::monostate, std::string, double, int>;

// Values are keyed by field name. A name for which the layer has no field is skipped on writing,
// and an empty monostate writes a null field.
struct Feature {
  std::map<std::string, Value> values;
  std::unique_ptr<OGRGeometry> geometry;
  std::string style;        // OGR feature style, for the formats that draw it (KML)
  std::string description;  // the figures as a small HTML table, for globe viewers
};

// A layer is built fully in memory before anything is written. writeLayer appends a description
// field to a KML layer's fields and moves the geometries out, so a Layer can be written only once.
struct Layer {
  const char* name;
  OGRwkbGeometryType type;
  std::vector<Field> fields;
  std::vector<Feature> features;
};

// The order of the fields here is the column order of the written layer.
const std::vector<Field> kSiteFields{{"name", Kind::kText},
                                     {"kind", Kind::kText},
                                     {"altitude_m", Kind::kReal},
                                     {"antenna_heights", Kind::kText}};

const std::vector<Field> kPathFields{{"name", Kind::kText},
                                     {"kind", Kind::kText},
                                     {"site_a", Kind::kText},
                                     {"site_b", Kind::kText},
                                     {"repeater", Kind::kText},
                                     {"links", Kind::kText},
                                     {"calculated", Kind::kBool},
                                     {"length_km", Kind::kReal},
                                     {"frequency_ghz", Kind::kReal},
                                     {"rx_level_dbm", Kind::kReal},
                                     {"rx_level_return_dbm", Kind::kReal},
                                     {"fade_margin_high_db", Kind::kReal},
                                     {"fade_margin_low_db", Kind::kReal},
                                     {"fade_margin_high_return_db", Kind::kReal},
                                     {"fade_margin_low_return_db", Kind::kReal},
                                     {"outage_high_pct", Kind::kReal},
                                     {"outage_low_pct", Kind::kReal},
                                     {"outage_high_return_pct", Kind::kReal},
                                     {"outage_low_return_pct", Kind::kReal},
                                     {"rain_unavailability_pct", Kind::kReal},
                                     {"rain_unavailability_return_pct", Kind::kReal},
                                     {"objectives_met", Kind::kBool}};

const std::vector<Field> kLinkFields{{"name", Kind::kText},
                                     {"terminal_a", Kind::kText},
                                     {"terminal_b", Kind::kText},
                                     {"path_count", Kind::kInteger},
                                     {"calculated", Kind::kBool},
                                     {"length_km", Kind::kReal},
                                     {"residual_ber", Kind::kReal},
                                     {"residual_ber_objective", Kind::kReal},
                                     {"outage_high_pct", Kind::kReal},
                                     {"outage_high_return_pct", Kind::kReal},
                                     {"outage_high_objective_pct", Kind::kReal},
                                     {"outage_low_pct", Kind::kReal},
                                     {"outage_low_return_pct", Kind::kReal},
                                     {"outage_low_objective_pct", Kind::kReal},
                                     {"equipment_unavailability_pct", Kind::kReal},
                                     {"rain_unavailability_pct", Kind::kReal},
                                     {"rain_unavailability_return_pct", Kind::kReal},
                                     {"unavailability_pct", Kind::kReal},
                                     {"unavailability_objective_pct", Kind::kReal},
                                     {"residual_ber_met", Kind::kBool},
                                     {"outage_high_met", Kind::kBool},
                                     {"outage_low_met", Kind::kBool},
                                     {"unavailability_met", Kind::kBool},
                                     {"objectives_met", Kind::kBool}};

// Colours of the KML drawing.
constexpr const char* kMet = "#00B000";
constexpr const char* kNotMet = "#E00000";
// kNoLink colours a calculated path that no graded link covers; kNotCalculated colours anything
// without results.
constexpr const char* kNoLink = "#3070E0";
constexpr const char* kNotCalculated = "#909090";

// The names as the objects build them, from a project that is not changed.
std::string pathName(const MwPath& path) { return path.siteAName + " - " + path.siteBName; }
// A link with no paths gets a fixed name, so its terminal names are used only when it has paths.
std::string linkName(const MwLink& link) {
  return link.pathNames.empty() ? "No paths defined" : link.terminalAName + " - " + link.terminalBName;
}

GeoPoint pointOf(const MwSite& site) { return {site.position.longitude, site.position.latitude}; }

// Any site that is neither a back-to-back nor a plane-reflector site is reported as normal.
const char* siteKind(const MwSite& site) {
  if (dynamic_cast<const MwBackToBackSite*>(&site)) return "back-to-back";
  if (dynamic_cast<const MwPlaneReflectorSite*>(&site)) return "plane reflector";
  return "normal";
}

const char* pathKind(const MwPath& path) {
  if (dynamic_cast<const MwBackToBackPath*>(&path)) return "back-to-back";
  if (dynamic_cast<const MwPlaneReflectorPath*>(&path)) return "plane reflector";
  return "normal";
}

// A description: rows of label and value.
class Description {
 public:
  // Both label and value are escaped, so a site name holding < or & cannot break the table markup.
  void Row(const std::string& label, const std::string& value) {
    _html += "<tr><td>" + escape(label) + "</td><td>" + escape(value) + "</td></tr>";
  }
  std::string Html() const { return "<table>" + _html + "</table>"; }

 private:
  // Only <, > and & are replaced; every other byte, including multi-byte UTF-8, is copied
  // unchanged.
  static std::string escape(const std::string& text) {
    std::string out;
    for (char c : text) {
      if (c == '<')
        out += "&lt;";
      else if (c == '>')
        out += "&gt;";
      else if (c == '&')
        out += "&amp;";
      else
        out += c;
    }
    return out;
  }
  std::string _html;
};

// How a link stands against its objectives; the outages and the rain of the worse direction.
struct LinkGrade {
  bool calculated = false;
  // The outages and the rain take the worse of the two directions, and total adds equipment and
  // rain unavailability.
  double outageHigh = 0, outageLow = 0, equipment = 0, rain = 0, total = 0, planned = 0;
  bool rberMet = false, highMet = false, lowMet = false, unavailabilityMet = false;
  bool Met() const { return rberMet && highMet && lowMet && unavailabilityMet; }
};

// All figures come from the link's stored data; nothing is recalculated here.
LinkGrade grade(const MwLink& link, const MwProject& project) {
  const MwLinkData& d = link.linkData;
  LinkGrade g;
  g.calculated = HasResults(link);
  g.outageHigh = std::max(d.outageHighBer, d.outageHighBerReturn);
  g.outageLow = std::max(d.outageLowBer, d.outageLowBerReturn);
  g.equipment = d.unavailability;
  g.rain = std::max(d.rainUnavailability, d.rainUnavailabilityReturn);
  g.total = g.equipment + g.rain;
  // The share of the unavailability objective that the planning allows to this link.
  g.planned = d.objectives.unavailabilityObjective * project.projectData.unavailabilityAllowance * 0.01;
  // Each test is "not above the objective", so a figure that lies exactly on its objective counts
  // as met.
  g.rberMet = d.residualBerSum <= d.objectives.rberObjective;
  g.highMet = g.outageHigh <= d.objectives.highBerObjective;
  g.lowMet = g.outageLow <= d.objectives.lowBerObjective;
  // Example: an objective of 0.01 % and an allowance of 50 give planned = 0.01 × 50 × 0.01 = 0.005
  // %, and a total of 0.004 % meets it.
  g.unavailabilityMet = g.total <= g.planned;
  return g;
}

// The colour gets an FF alpha, so every line is opaque. Example: kMet with width 4 gives
// PEN(c:#00B000FF,w:4px).
std::string penStyle(const char* colour, int width) {
  return std::string("PEN(c:") + colour + "FF,w:" + std::to_string(width) + "px)";
}

// The ground track of a path: site A to site B, through the repeater for a repeater path.
std::unique_ptr<OGRLineString> trackOf(const MwPath& path, const MwNameIndex& names) {
  // Sites are looked up by name. A repeater path has three sites and therefore two legs.
  std::vector<const MwSite*> sites{names.GetSite(path.siteAName)};
  if (const auto* repeater = dynamic_cast<const MwRepeaterPath*>(&path))
    sites.push_back(names.GetSite(repeater->repeaterSiteName));
  sites.push_back(names.GetSite(path.siteBName));
  // If any site name resolves to nothing, the path gets no track and its caller leaves it out of
  // the layer.
  if (std::find(sites.begin(), sites.end(), nullptr) != sites.end()) return nullptr;
  auto line = std::make_unique<OGRLineString>();
  for (std::size_t i = 0; i + 1 < sites.size(); ++i) {
    // Each leg is its own great circle, so a repeater path bends at the repeater instead of
    // following one arc from A to B.
    const auto points = GreatCircleLine(pointOf(*sites[i]), pointOf(*sites[i + 1]), kMapLineStepKm);
    // Each leg after the first starts where the one before ended.
    for (std::size_t k = i == 0 ? 0 : 1; k < points.size(); ++k)
      line->addPoint(points[k].longitude, points[k].latitude);
  }
  return line;
}

// Builds the three layers from one project. The constructor makes a single pass over the links,
// and only Paths reads its result through _memberships.
class LayerBuilder {
 public:
  // For each link, the member paths are found by name. Each path records the link's name and
  // whether that link was graded and met. A path named by two links gets both names, and it counts
  // as not met if either calculated link misses an objective.
  LayerBuilder(const MwProject& project) : _project(project), _names(project) {
    // GetLink is called with rising indices until it returns null, so the links are taken in
    // project order.
    for (unsigned i = 0; const MwLink* link = project.GetLink(i); ++i) {
      const LinkGrade g = grade(*link, project);
      for (const std::string& member : link->pathNames) {
        const MwPath* path = _names.GetPath(member);
        // A path name that the index cannot resolve is skipped and gets no membership.
        if (!path) continue;
        auto& membership = _memberships[path];
        membership.links.push_back(linkName(*link));
        // Example: a path in one uncalculated link and one calculated link that meets everything
        // ends graded and met. If the calculated link failed, met would turn false and stay false.
        membership.graded = membership.graded || g.calculated;
        if (g.calculated && !g.Met()) membership.met = false;
      }
    }
  }

  // Makes two passes over the objects. The first collects each path's antenna heights under the
  // names of the sites they stand at; the second emits one point per site with those heights
  // attached.
  Layer Sites() const {
    Layer layer{"sites", wkbPoint, kSiteFields, {}};
    // The antenna heights of every path at each site.
    std::map<std::string, std::string> heights;
    auto add = [&](const std::string& site, const std::string& text) {
      std::string& entry = heights[site];
      // Entries from several paths at one site are joined with "; ".
      entry += (entry.empty() ? "" : "; ") + text;
    };
    for (unsigned i = 0; const MwMwo* mwo = _project.GetMwo(i); ++i) {
      const auto* path = dynamic_cast<const MwPath*>(mwo);
      if (!path) continue;
      const std::string name = pathName(*path);
      // Any of the three diversity configurations adds the second antenna's height to the text.
      const bool diversity = path->system.configSpaceDiversity || path->system.configCombined2Rx ||
                             path->system.configCombined4Rx;
      auto text = [&](const MwAntenna& main, const MwAntenna& second) {
        // Example: a path "A - B" with a 30 m antenna and diversity at 20 m adds "A - B: 30.0 m,
        // diversity 20.0 m" to site A.
        return name + ": " + fixed(main.height, 1) + " m" +
               (diversity ? ", diversity " + fixed(second.height, 1) + " m" : "");
      };
      add(path->siteAName, text(path->antennaA, path->diversityAntennaA));
      add(path->siteBName, text(path->antennaB, path->diversityAntennaB));
      // A back-to-back repeater lists its two antenna heights; a plane reflector lists a single
      // height.
      if (const auto* b2b = dynamic_cast<const MwBackToBackPath*>(path))
        add(b2b->repeaterSiteName, name + ": " + fixed(b2b->repeaterAntennaA.height, 1) + " m, " +
                                       fixed(b2b->repeaterAntennaB.height, 1) + " m");
      else if (const auto* reflector = dynamic_cast<const MwPlaneReflectorPath*>(path))
        add(reflector->repeaterSiteName, name + ": " + fixed(reflector->reflector.height, 1) + " m");
    }
    for (unsigned i = 0; const MwMwo* mwo = _project.GetMwo(i); ++i) {
      const auto* site = dynamic_cast<const MwSite*>(mwo);
      if (!site) continue;
      Feature f;
      const std::string& name = site->storedName();
      // Heights are matched by stored name, so a site with no path gets an empty antenna_heights
      // value and no heights row in its description.
      const auto found = heights.find(name);
      f.values = {{"name", name},
                  {"kind", std::string(siteKind(*site))},
                  {"altitude_m", site->altitude},
                  {"antenna_heights", found == heights.end() ? std::string() : found->second}};
      // The point takes longitude as x and latitude as y, the traditional GIS axis order that
      // writeLayer declares.
      f.geometry = std::make_unique<OGRPoint>(site->position.longitude, site->position.latitude);
      // The symbols of the network layout: circle, square, triangle.
      const char* icon = dynamic_cast<const MwBackToBackSite*>(site)       ? "square"
                         : dynamic_cast<const MwPlaneReflectorSite*>(site) ? "triangle"
                                                                           : "placemark_circle";
      // The icon depends on the kind of site; both the icon and the label are drawn white.
      f.style = std::string("SYMBOL(id:\"http://maps.google.com/mapfiles/kml/shapes/") + icon +
                ".png\",c:#FFFFFFFF);LABEL(c:#FFFFFFFF)";
      Description d;
      d.Row("Kind", siteKind(*site));
      d.Row("Altitude", fixed(site->altitude, 1) + " m");
      d.Row("Latitude", fixed(site->position.latitude, 6) + "\xC2\xB0");
      d.Row("Longitude", fixed(site->position.longitude, 6) + "\xC2\xB0");
      if (found != heights.end()) d.Row("Antenna heights", found->second);
      f.description = d.Html();
      layer.features.push_back(std::move(f));
    }
    return layer;
  }

  Layer Paths() const {
    Layer layer{"paths", wkbLineString, kPathFields, {}};
    // Any non-zero setting counts as generating the return path; without it, every return figure
    // is written as null.
    const bool returnPath = _project.projectData.generateReturnPath != 0;
    for (unsigned i = 0; const MwMwo* mwo = _project.GetMwo(i); ++i) {
      const auto* path = dynamic_cast<const MwPath*>(mwo);
      if (!path) continue;
      auto track = trackOf(*path, _names);
      if (!track) continue;  // a path without its sites is no path of the network
      // Without a positive length and band frequency, every result field is null and the
      // description says "not calculated".
      const bool ok = HasResults(*path);
      auto result = [&](double v) { return ok ? Value(v) : Value(); };
      auto resultReturn = [&](double v) { return ok && returnPath ? Value(v) : Value(); };
      const auto* repeater = dynamic_cast<const MwRepeaterPath*>(path);
      const auto membership = _memberships.find(path);
      std::string links;
      if (membership != _memberships.end())
        for (const std::string& l : membership->second.links) links += (links.empty() ? "" : "; ") + l;
      // met stays empty unless the path is calculated and some link of it was graded; an empty met
      // is written as null.
      Value met;
      if (ok && membership != _memberships.end() && membership->second.graded)
        met = membership->second.met ? 1 : 0;
      const MwSystem& s = path->system;
      Feature f;
      f.values = {{"name", pathName(*path)},
                  {"kind", std::string(pathKind(*path))},
                  {"site_a", path->siteAName},
                  {"site_b", path->siteBName},
                  {"repeater", repeater ? repeater->repeaterSiteName : std::string()},
                  {"links", links},
                  {"calculated", ok ? 1 : 0},
                  {"length_km", result(path->geo.beamPathLength)},
                  {"frequency_ghz", result(s.frequency.bandFrequency)},
                  {"rx_level_dbm", result(path->att.rxInputLevel)},
                  {"rx_level_return_dbm", resultReturn(path->att.rxInputLevelReturn)},
                  {"fade_margin_high_db", result(path->fade3.flatFadingMargin)},
                  {"fade_margin_low_db", result(path->fade6.flatFadingMargin)},
                  {"fade_margin_high_return_db", resultReturn(path->fade3b.flatFadingMargin)},
                  {"fade_margin_low_return_db", resultReturn(path->fade6b.flatFadingMargin)},
                  {"outage_high_pct", result(MwMultipathOutage(s, path->fade3.multipath))},
                  {"outage_low_pct", result(MwMultipathOutage(s, path->fade6.multipath))},
                  {"outage_high_return_pct", resultReturn(MwMultipathOutage(s, path->fade3b.multipath))},
                  {"outage_low_return_pct", resultReturn(MwMultipathOutage(s, path->fade6b.multipath))},
                  {"rain_unavailability_pct", result(path->unavail.rainRaw)},
                  {"rain_unavailability_return_pct", resultReturn(path->unavail2.rainRaw)},
                  {"objectives_met", met}};
      // Grey means no results, green or red follows the links' objectives, and blue marks a
      // calculated path that no graded link covers.
      const char* colour = !ok                                ? kNotCalculated
                           : std::holds_alternative<int>(met) ? (std::get<int>(met) ? kMet : kNotMet)
                                                              : kNoLink;
      f.style = penStyle(colour, 4);
      Description d;
      d.Row("Kind", pathKind(*path));
      if (repeater) d.Row("Repeater", repeater->repeaterSiteName);
      if (!links.empty()) d.Row("Links", links);
      if (!ok) {
        d.Row("Results", "not calculated");
      } else {
        d.Row("Length", fixed(path->geo.beamPathLength, 2) + " km");
        d.Row("Band frequency", fixed(s.frequency.bandFrequency, 2) + " GHz");
        d.Row("Received level", fixed(path->att.rxInputLevel, 1) + " dBm");
        d.Row("Flat fade margin high/low BER", fixed(path->fade3.flatFadingMargin, 1) + " / " +
                                                   fixed(path->fade6.flatFadingMargin, 1) + " dB");
        d.Row("Multipath outage high/low BER",
              scientific(MwMultipathOutage(s, path->fade3.multipath)) + " / " +
                  scientific(MwMultipathOutage(s, path->fade6.multipath)) + " %");
        d.Row("Rain unavailability", scientific(path->unavail.rainRaw) + " %");
        // Return rows appear only when the project generates the return path, the same rule the
        // return fields follow.
        if (returnPath) {
          d.Row("Received level, return", fixed(path->att.rxInputLevelReturn, 1) + " dBm");
          d.Row("Flat fade margin high/low BER, return", fixed(path->fade3b.flatFadingMargin, 1) + " / " +
                                                             fixed(path->fade6b.flatFadingMargin, 1) + " dB");
        }
        if (std::holds_alternative<int>(met))
          d.Row("Link objectives", std::get<int>(met) ? "met" : "not met");
      }
      f.description = d.Html();
      // The track is moved into the feature, which owns the geometry from here on.
      f.geometry = std::move(track);
      layer.features.push_back(std::move(f));
    }
    return layer;
  }

  Layer Links() const {
    // Each link is one feature, whose geometry gathers the tracks of all its paths that can be
    // resolved.
    Layer layer{"links", wkbMultiLineString, kLinkFields, {}};
    for (unsigned i = 0; const MwLink* link = _project.GetLink(i); ++i) {
      auto lines = std::make_unique<OGRMultiLineString>();
      for (const std::string& member : link->pathNames)
        if (const MwPath* path = _names.GetPath(member))
          if (auto track = trackOf(*path, _names)) lines->addGeometryDirectly(track.release());
      const LinkGrade g = grade(*link, _project);
      const MwLinkData& d = link->linkData;
      // Without results, every figure and every met flag is null rather than zero or false.
      auto result = [&](double v) { return g.calculated ? Value(v) : Value(); };
      auto flag = [&](bool met) { return g.calculated ? Value(met ? 1 : 0) : Value(); };
      Feature f;
      f.values = {{"name", linkName(*link)},
                  {"terminal_a", link->terminalAName},
                  {"terminal_b", link->terminalBName},
                  {"path_count", int(link->pathNames.size())},
                  {"calculated", g.calculated ? 1 : 0},
                  {"length_km", result(d.totalLength)},
                  {"residual_ber", result(d.residualBerSum)},
                  {"residual_ber_objective", result(d.objectives.rberObjective)},
                  {"outage_high_pct", result(d.outageHighBer)},
                  {"outage_high_return_pct", result(d.outageHighBerReturn)},
                  {"outage_high_objective_pct", result(d.objectives.highBerObjective)},
                  {"outage_low_pct", result(d.outageLowBer)},
                  {"outage_low_return_pct", result(d.outageLowBerReturn)},
                  {"outage_low_objective_pct", result(d.objectives.lowBerObjective)},
                  {"equipment_unavailability_pct", result(g.equipment)},
                  {"rain_unavailability_pct", result(d.rainUnavailability)},
                  {"rain_unavailability_return_pct", result(d.rainUnavailabilityReturn)},
                  {"unavailability_pct", result(g.total)},
                  {"unavailability_objective_pct", result(g.planned)},
                  {"residual_ber_met", flag(g.rberMet)},
                  {"outage_high_met", flag(g.highMet)},
                  {"outage_low_met", flag(g.lowMet)},
                  {"unavailability_met", flag(g.unavailabilityMet)},
                  {"objectives_met", flag(g.Met())}};
      // Links are drawn at width 8, twice the width of paths, and only ever green, red or grey.
      f.style = penStyle(!g.calculated ? kNotCalculated : g.Met() ? kMet : kNotMet, 8);
      Description text;
      text.Row("Paths", std::to_string(link->pathNames.size()));
      if (!g.calculated) {
        text.Row("Results", "not calculated");
      } else {
        // Each objective row puts the figure, its objective and the met verdict into one cell.
        auto row = [&](const char* label, const std::string& value, const std::string& objective, bool met) {
          text.Row(label, value + " (objective " + objective + (met ? ", met)" : ", not met)"));
        };
        text.Row("Total length", fixed(d.totalLength, 1) + " km");
        row("Residual BER", scientific(d.residualBerSum), scientific(d.objectives.rberObjective), g.rberMet);
        // The description shows the outage of the worse direction, while the fields keep both
        // directions.
        row("Outage high BER", scientific(g.outageHigh) + " %",
            scientific(d.objectives.highBerObjective) + " %", g.highMet);
        row("Outage low BER", scientific(g.outageLow) + " %", scientific(d.objectives.lowBerObjective) + " %",
            g.lowMet);
        row("Unavailability", scientific(g.total) + " %", scientific(g.planned) + " %", g.unavailabilityMet);
        text.Row("Objectives", g.Met() ? "met" : "not met");
      }
      f.description = text.Html();
      f.geometry = std::move(lines);
      layer.features.push_back(std::move(f));
    }
    return layer;
  }

 private:
  // Filled per path by the constructor and read only by Paths.
  struct Membership {
    std::vector<std::string> links;
    bool graded = false;  // some link of the path carries results
    bool met = true;      // no calculated link of the path misses its objectives
  };
  const MwProject& _project;
  // Resolves site and path names to objects for every layer, and is built from the same project.
  MwNameIndex _names;
  std::map<const MwPath*, Membership> _memberships;
};

// --- writing through GDAL --------------------------------------------------------------------

std::string lowerExtension(const std::filesystem::path& file) {
  // The leading dot is dropped and ASCII letters are lowered, so "Net.KML" gives "kml" and a file
  // without an extension gives an empty string.
  std::string ext = file.extension().string();
  if (!ext.empty()) ext.erase(0, 1);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext;
}

// The layers written into one collection, for formats that hold one layer per file.
Layer combine(std::vector<Layer>& layers) {
  // The merged layer starts with a "layer" text field that names each feature's source. Its
  // geometry type is unknown because it mixes points and lines.
  Layer all{"network", wkbUnknown, {{"layer", Kind::kText}}, {}};
  for (Layer& layer : layers) {
    // Fields are merged by name in the order first seen; a name shared by two layers keeps the
    // kind it had in the first.
    for (const Field& field : layer.fields)
      if (std::none_of(all.fields.begin(), all.fields.end(),
                       [&](const Field& f) { return std::string(f.name) == field.name; }))
        all.fields.push_back(field);
    // Features are moved out, so the source layers are left without their features.
    for (Feature& f : layer.features) {
      f.values["layer"] = std::string(layer.name);
      all.features.push_back(std::move(f));
    }
  }
  return all;
}

// An in-memory GDAL directory that lives as long as the object and is removed, with everything in
// it, on destruction.
class MemoryFolder {
 public:
  MemoryFolder() {
    static std::atomic<unsigned> counter{0};
    // The process id together with the counter keeps two exports, in this process or another, from
    // sharing a folder.
    _path = "/vsimem/sendivo-export-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    VSIMkdir(_path.c_str(), 0755);
  }
  ~MemoryFolder() { VSIRmdirRecursive(_path.c_str()); }
  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

void createFields(OGRLayer& layer, const std::vector<Field>& fields, const std::string& file) {
  for (const Field& field : fields) {
    // Booleans and integers both become OFTInteger; the boolean subtype is added just after.
    OGRFieldDefn definition(field.name, field.kind == Kind::kText   ? OFTString
                                        : field.kind == Kind::kReal ? OFTReal
                                                                    : OFTInteger);
    if (field.kind == Kind::kBool) definition.SetSubType(OFSTBoolean);
    // A refused field stops the export with a GDAL error that names the field.
    if (layer.CreateField(&definition) != OGRERR_NONE)
      ThrowGdalError("Cannot write file " + file,
                     std::string("the field ") + field.name + " could not be created");
  }
}

void writeLayer(GDALDataset& dataset, Layer& layer, const std::string& driver, const std::string& file) {
  // Every layer is declared in WGS84 with longitude first, the order in which the geometries were
  // built.
  OGRSpatialReference wgs84;
  wgs84.SetWellKnownGeogCS("WGS84");
  wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  CPLStringList options;
  // CSV stores each point as X and Y columns.
  if (driver == "CSV") options.SetNameValue("GEOMETRY", "AS_XY");
  if (driver == "LIBKML") options.SetNameValue("FOLDER", "YES");  // one folder per layer, as KML has it
  OGRLayer* out = dataset.CreateLayer(layer.name, &wgs84, layer.type, options.List());
  if (!out)
    ThrowGdalError("Cannot write file " + file,
                   std::string("the layer ") + layer.name + " could not be created");
  // Only the KML drivers get the description column and the feature styles; other formats carry
  // the values alone.
  const bool kml = driver == "KML" || driver == "LIBKML";
  if (kml) layer.fields.push_back({"description", Kind::kText});
  createFields(*out, layer.fields, file);
  // A transaction is used only where the layer supports one; otherwise nothing is committed at the
  // end.
  const bool transaction = out->StartTransaction() == OGRERR_NONE;
  for (Feature& f : layer.features) {
    OGRFeature feature(out->GetLayerDefn());
    for (const auto& [name, value] : f.values) {
      const int index = feature.GetFieldIndex(name.c_str());
      // A value with no matching field in the layer is dropped silently.
      if (index < 0) continue;
      if (const auto* text = std::get_if<std::string>(&value))
        feature.SetField(index, text->c_str());
      else if (const auto* real = std::get_if<double>(&value))
        feature.SetField(index, *real);
      else if (const auto* integer = std::get_if<int>(&value))
        feature.SetField(index, *integer);
      else
        feature.SetFieldNull(index);
    }
    if (kml) {
      feature.SetField("description", f.description.c_str());
      feature.SetStyleString(f.style.c_str());
    }
    // Ownership of the geometry passes to the OGR feature, and the Feature's pointer is left
    // empty.
    feature.SetGeometryDirectly(f.geometry.release());
    if (out->CreateFeature(&feature) != OGRERR_NONE)
      ThrowGdalError("Cannot write file " + file,
                     std::string("a feature of the layer ") + layer.name + " was refused");
  }
  if (transaction && out->CommitTransaction() != OGRERR_NONE)
    ThrowGdalError("Cannot write file " + file,
                   std::string("the layer ") + layer.name + " could not be stored");
}

}  // namespace

// A positive beam path length and a positive band frequency are taken as a completed calculation;
// zero in either means no results.
bool HasResults(const MwPath& path) {
  return path.geo.beamPathLength > 0 && path.system.frequency.bandFrequency > 0;
}
// A link counts as calculated when its total length is positive.
bool HasResults(const MwLink& link) { return link.linkData.totalLength > 0; }

// Splits a comma-separated list of layer names. Empty entries are ignored and an unknown name
// throws. Example: "sites,,links" sets sites and links, while "" or "," sets nothing and throws.
MapLayers ParseMapLayers(const std::string& list) {
  MapLayers layers{false, false, false};
  std::size_t start = 0;
  // Using <= and clamping npos to the size lets the name after the last comma be read. Example:
  // for "paths", comma becomes 5, start becomes 6 and the loop ends.
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string name = list.substr(start, comma - start);
    if (name == "sites")
      layers.sites = true;
    else if (name == "paths")
      layers.paths = true;
    else if (name == "links")
      layers.links = true;
    else if (!name.empty())
      throw XMsg("Unknown map layer " + name + " (the layers are sites, paths and links)");
    start = comma + 1;
  }
  if (!layers.sites && !layers.paths && !layers.links)
    throw XMsg("No map layer given (the layers are sites, paths and links)");
  return layers;
}

MapLayers AllMapLayersFor(const std::filesystem::path& file) {
  // A CSV file gets the sites alone; any other extension gets a default-constructed MapLayers.
  if (lowerExtension(file) == "csv") return {true, false, false};
  return {};
}

std::string MapDriverFor(const std::filesystem::path& file) {
  // Drivers are registered first, so the lookups below can find every driver.
  EnsureGdalRegistered();
  const std::string ext = lowerExtension(file);
  if (ext.empty())
    throw XMsg("Cannot write file " + file.string() +
               ": give it an extension that names the format (.kml, .geojson, .gpkg, .csv, ...)");
  // GDAL's libkml driver draws every feature style (site icons and labels too), the plain KML
  // driver the line colours; GeoJSON also under its short extension.
  static const std::multimap<std::string, std::string> kPreferred{
      {"kml", "LIBKML"},   {"kml", "KML"},   {"kmz", "LIBKML"}, {"geojson", "GeoJSON"},
      {"json", "GeoJSON"}, {"gpkg", "GPKG"}, {"csv", "CSV"}};
  // equal_range keeps the listed order, so for .kml the libkml driver is tried before the plain
  // KML driver, and a driver this GDAL lacks is passed over.
  for (auto [at, end] = kPreferred.equal_range(ext); at != end; ++at)
    if (GDALGetDriverByName(at->second.c_str())) return at->second;
  GDALDriverManager* manager = GetGDALDriverManager();
  // Failing that, the first vector driver that can create files and lists the extension wins.
  for (int i = 0; i < manager->GetDriverCount(); ++i) {
    GDALDriver* driver = manager->GetDriver(i);
    const char* extensions = driver->GetMetadataItem(GDAL_DMD_EXTENSIONS);
    if (!driver->GetMetadataItem(GDAL_DCAP_VECTOR) || !driver->GetMetadataItem(GDAL_DCAP_CREATE) ||
        !extensions)
      continue;
    const CPLStringList list(CSLTokenizeString(extensions));
    if (list.FindString(ext.c_str()) >= 0) return driver->GetDescription();
  }
  throw XMsg("Cannot write file " + file.string() + ": no map format is known by the extension ." + ext);
}

void ExportMapLayers(const MwProject& project, const std::filesystem::path& file, const MapLayers& chosen) {
  const std::string name = file.string();
  const std::string driverName = MapDriverFor(file);
  // The CSV check comes before any layer is built, so an impossible request fails at once.
  if (driverName == "CSV" && (chosen.paths || chosen.links))
    throw XMsg("Cannot write file " + name + ": a CSV file holds the sites alone (--layers sites)");
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driverName.c_str());

  LayerBuilder builder(project);
  std::vector<Layer> layers;
  if (chosen.sites) layers.push_back(builder.Sites());
  if (chosen.paths) layers.push_back(builder.Paths());
  if (chosen.links) layers.push_back(builder.Links());
  const char* multiple = driver->GetMetadataItem(GDAL_DCAP_MULTIPLE_VECTOR_LAYERS);
  // When the driver cannot hold several layers, they are merged into one. The plain KML driver is
  // the exception and keeps them as separate layers.
  if (layers.size() > 1 && !(multiple && EQUAL(multiple, "YES")) && driverName != "KML") {
    Layer all = combine(layers);
    layers.clear();
    layers.push_back(std::move(all));
  }

  MemoryFolder folder;
  // The file is first made under its own name inside the memory folder, so a failed write never
  // touches the destination.
  const std::string target = folder.Path() + "/" + file.filename().string();
  CPLStringList options;
  if (driverName == "KML") {
    options.SetNameValue("NameField", "name");
    options.SetNameValue("DescriptionField", "description");
  }
  // Clearing the error state first means the check after closing sees only errors from this write.
  CPLErrorReset();
  {
    // Width, height and band count are zero because only vector data is written.
    GDALDatasetUniquePtr dataset(driver->Create(target.c_str(), 0, 0, 0, GDT_Unknown, options.List()));
    if (!dataset) ThrowGdalError("Cannot write file " + name, "the format refused to create it");
    for (Layer& layer : layers) writeLayer(*dataset, layer, driverName, name);
  }  // closing the dataset writes what GDAL still holds
  // Some errors surface only while the dataset closes. In that case nothing is copied out.
  if (CPLGetLastErrorType() == CE_Failure)
    ThrowGdalError("Cannot write file " + name, "GDAL failed to finish it");

  // Every file the format made (a shapefile makes several), the named one last: beside it, its
  // companions keep the names GDAL gave them.
  const CPLStringList made(VSIReadDir(folder.Path().c_str()));
  std::vector<std::string> files;
  for (int i = 0; i < made.size(); ++i)
    if (std::string(made[i]) != file.filename().string()) files.push_back(made[i]);
  files.push_back(file.filename().string());
  // The buffer is read without taking it from GDAL (FALSE), so the folder's destructor still frees
  // it.
  for (const std::string& member : files) {
    const std::string memoryFile = folder.Path() + "/" + member;
    vsi_l_offset length = 0;
    GByte* bytes = VSIGetMemFileBuffer(memoryFile.c_str(), &length, FALSE);
    // If a listed file is missing from the folder, the export fails instead of skipping it.
    if (!bytes) throw XMsg("Cannot write file " + name + ": the format wrote no file of that name");
    WriteFileAtomically(file.parent_path() / member,
                        std::string_view(reinterpret_cast<const char*>(bytes), std::size_t(length)));
  }
}

}  // namespace sdgis
