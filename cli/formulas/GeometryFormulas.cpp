// Calculator rows of the earth, site and profile geometry formulas.
#include "cli/FormulaTable.h"
#include "formulas/FAngleInSpace.h"
#include "formulas/FArrivalAngle.h"
#include "formulas/FBandFrequency.h"
#include "formulas/FBeamPath.h"
#include "formulas/FCrossOverDistance.h"
#include "formulas/FEarthBulge.h"
#include "formulas/FFresnelZone.h"
#include "formulas/FGreatCircleDistance.h"
#include "formulas/FPathClearance.h"
#include "formulas/FPathInclination.h"

namespace {

// The five inputs shared by the path inclination and the elevation angle.
const std::vector<FormulaKey> kAntennaTops = {
    {"distance", "km"}, {"heightA", "m"}, {"heightB", "m"}, {"altitudeA", "m"}, {"altitudeB", "m"}};

template <typename Formula>
std::unique_ptr<FFormula> makeFromAntennaTops(const FormulaArgs& a, std::ostream* log) {
  return std::make_unique<Formula>(a.Number("distance"), a.Number("heightA"), a.Number("heightB"),
                                   a.Number("altitudeA"), a.Number("altitudeB"), log);
}

const bool registered = RegisterFormulas({
    {"FGreatCircleDistance",
     "great-circle distance between two positions",
     {{"A", "position"}, {"B", "position"}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FGreatCircleDistance>(a.Position("A"), a.Position("B"), log);
     },
     {"Great circle distance", "km"},
     {}},
    {"FAntennaBearing",
     "bearing from A towards B, clockwise from north (the distance is used as given)",
     {{"distance", "km"}, {"A", "position"}, {"B", "position"}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FAntennaBearing>(a.Number("distance"), a.Position("A"), a.Position("B"), log);
     },
     {"Antenna bearing", "deg"},
     {}},
    {"FCoordinateDetermination",
     "position reached from A after a distance along a bearing",
     {{"distance", "km"}, {"bearing", "deg"}, {"A", "position"}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FCoordinateDetermination>(a.Number("distance"), a.Number("bearing"),
                                                         a.Position("A"), log);
     },
     {"Result", ""},
     {{"Position B longitude", "deg",
       [](const FFormula& f) { return FormulaAs<FCoordinateDetermination>(f)._positionB.longitude; }},
      {"Position B latitude", "deg",
       [](const FFormula& f) { return FormulaAs<FCoordinateDetermination>(f)._positionB.latitude; }}}},
    {"FPathInclination",
     "inclination of the line between the antenna tops",
     kAntennaTops,
     makeFromAntennaTops<FPathInclination>,
     {"Path inclination", "mrad"},
     {}},
    {"FElevationAngle",
     "elevation angle of the line between the antenna tops",
     kAntennaTops,
     makeFromAntennaTops<FElevationAngle>,
     {"Elevation angle", "deg"},
     {{"Path inclination", "mrad",
       [](const FFormula& f) {
         const auto& e = FormulaAs<FElevationAngle>(f);
         return FPathInclination(e._distance, e._heightA, e._heightB, e._altitudeA, e._altitudeB, nullptr)
             .Calculate();
       }}}},
    {"FArrivalAngle",
     "change of the arrival angle between two k factors",
     {{"distance", "km"}, {"kRefraction", ""}, {"kNominal", ""}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FArrivalAngle>(a.Number("distance"), a.Number("kRefraction"),
                                              a.Number("kNominal"), log);
     },
     {"Arrival angle", "deg"},
     {}},
    {"FAngleInSpace",
     "angle at a passive plane reflector between its directions to A and B",
     {{"distanceA", "km"},
      {"distanceB", "km"},
      {"heightA", "m"},
      {"heightB", "m"},
      {"heightR", "m"},
      {"angleInPlaneProjection", "deg"}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FAngleInSpace>(a.Number("distanceA"), a.Number("distanceB"),
                                              a.Number("heightA"), a.Number("heightB"), a.Number("heightR"),
                                              a.Number("angleInPlaneProjection"), log);
     },
     {"Angle in space", "deg"},
     {}},
    {"FBandFrequency",
     "band frequency of a channel pair (frequency2 defaults to frequency1)",
     {{"frequency1", "GHz"}, {"frequency2", "GHz"}},
     [](const FormulaArgs& a, std::ostream* log) {
       return a.Has("frequency2")
                  ? std::make_unique<FBandFrequency>(a.Number("frequency1"), a.Number("frequency2"), log)
                  : std::make_unique<FBandFrequency>(a.Number("frequency1"), log);
     },
     {"Band frequency", "GHz"},
     {}},
    {"FKFactor",
     "minimum effective earth-radius factor for a path length",
     {{"distance", "km"}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FKFactor>(a.Number("distance"), log);
     },
     {"k factor", ""},
     {}},
    {"FEarthBulge",
     "earth bulge at distances from the two path ends",
     {{"distance1", "km"}, {"distance2", "km"}, {"kFactor", ""}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FEarthBulge>(a.Number("distance1"), a.Number("distance2"), a.Number("kFactor"),
                                            log);
     },
     {"Bulge", "m"},
     {}},
    {"FFresnelZone",
     "first Fresnel zone radius at an obstacle",
     {{"frequency", "GHz"}, {"distance", "km"}, {"obstacleDistance", "km"}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FFresnelZone>(a.Number("frequency"), a.Number("distance"),
                                             a.Number("obstacleDistance"), log);
     },
     {"Fresnel zone", "m"},
     {}},
    {"FBeamPath",
     "straight-line length of the beam between the antenna tops",
     kAntennaTops,
     makeFromAntennaTops<FBeamPath>,
     {"Beam path distance", "km"},
     {}},
    {"FPathClearance",
     "clearance of the beam over an obstacle raised by the earth bulge",
     {{"frequency", "GHz"},
      {"distance", "km"},
      {"obstacleDistance", "km"},
      {"altitudeA", "m"},
      {"altitudeB", "m"},
      {"heightA", "m"},
      {"heightB", "m"},
      {"obstacleHeight", "m"},
      {"kFactor", ""}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FPathClearance>(
           a.Number("frequency"), a.Number("distance"), a.Number("obstacleDistance"), a.Number("altitudeA"),
           a.Number("altitudeB"), a.Number("heightA"), a.Number("heightB"), a.Number("obstacleHeight"),
           a.Number("kFactor"), log);
     },
     {"Path clearance", "m"},
     {}},
    {"FAntennaHeight",
     "height of antenna B that clears an obstacle by a share of the first Fresnel zone",
     {{"frequency", "GHz"},
      {"distance", "km"},
      {"obstacleDistance", "km"},
      {"altitudeA", "m"},
      {"altitudeB", "m"},
      {"heightA", "m"},
      {"obstacleHeight", "m"},
      {"kFactor", ""},
      {"clearance", "%"}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FAntennaHeight>(
           a.Number("frequency"), a.Number("distance"), a.Number("obstacleDistance"), a.Number("altitudeA"),
           a.Number("altitudeB"), a.Number("heightA"), a.Number("obstacleHeight"), a.Number("kFactor"),
           a.Number("clearance"), log);
     },
     {"Antenna height B", "m"},
     {{"Fresnel zone", "m", [](const FFormula& f) { return FormulaAs<FAntennaHeight>(f)._fresnelZone; }},
      {"Required clearance", "m",
       [](const FFormula& f) { return FormulaAs<FAntennaHeight>(f)._requiredClearance; }}}},
    {"FCrossOverDistance",
     "distance where an antenna's far field begins",
     {{"frequency", "GHz"}, {"diameter", "m"}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FCrossOverDistance>(a.Number("frequency"), a.Number("diameter"), log);
     },
     {"Cross over distance", "km"},
     {}},
});

}  // namespace
