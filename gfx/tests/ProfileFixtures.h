#pragma once
// Test support of the profile and reflection analysis pages: records of the reflection analysis
// set by hand, the way a calculation run would leave them, and the page of a given kind.
#include <memory>
#include <sstream>
#include <string>

#include "ReportFixtures.h"
#include "gfx/reports/MwGfxSpaceDiv.h"

namespace profile_fixtures {

// The title block of these pages (that of the path performance pages) for the fixtures' heading.
inline std::string Heading(const std::string& table) {
  return "       Fjordnett AS                                        2024-03-05\n"
         "                                                           Table " +
         table +
         "\n"
         "                                                           Sign  AB         \n"
         "       RADIO-RELAY PROJECT   Ringerike                     Rev   C     \n"
         "       ---------------------------------------------------------------------\n";
}

// A record for k with its critical point: km from the leg's first end, the radius of the first
// Fresnel zone and the margin of the zone to the terrain (m).
inline FReflectionAnalysisData& AddRecord(FReflectionAnalysisDataList& list, double k, double distance,
                                          double radius, double margin) {
  FReflectionAnalysisData record;
  record.kFactor = k;
  record.criticalDistance = distance;
  record.fresnelRadius = radius;
  record.fresnelMargin = margin;
  return *list.Add(record);
}

// The values of an area; a point when start and end coincide.
struct Area {
  double start = 0.0;
  double end = 0.0;
  double reflection = 0.0;  // km of the reflection point, 0 when it is not on reflective ground
  double w = 0.0;           // wave difference factors at the two frequencies
  double w2 = 0.0;
  double startA = 0.0, endA = 0.0, startB = 0.0, endB = 0.0;  // discrimination angles (deg)
  double pointA = 0.0, pointB = 0.0;                          // at the reflection point
  double optimumA = 0.0, optimumB = 0.0;                      // m
  double effectivenessA = 0.0, effectivenessB = 0.0;
  bool shielded = false;
};

inline void AddArea(FReflectionAnalysisData& record, const Area& v) {
  auto area = std::make_unique<FReflectionArea>();
  area->areaStart.distance = v.start;
  area->areaEnd.distance = v.end;
  area->reflectionPoint.distance = v.reflection;
  area->waveDifferenceFactor = v.w;
  area->waveDifferenceFactor2 = v.w2;
  area->areaStart.discriminationA.angle = v.startA;
  area->areaEnd.discriminationA.angle = v.endA;
  area->areaStart.discriminationB.angle = v.startB;
  area->areaEnd.discriminationB.angle = v.endB;
  area->reflectionPoint.discriminationA.angle = v.pointA;
  area->reflectionPoint.discriminationB.angle = v.pointB;
  area->optimumSpaceA = v.optimumA;
  area->optimumSpaceB = v.optimumB;
  area->effectivenessA = v.effectivenessA;
  area->effectivenessB = v.effectivenessB;
  area->shielded = v.shielded;
  record.Add(std::move(area));
}

enum class Kind { Profile, Tilted, NotTilted, SpaceDiv };

inline void Select(MwGfxProfileAnalysis& report, Kind kind) {
  switch (kind) {
    case Kind::Profile:
      report.SetProfileAnalysis();
      break;
    case Kind::Tilted:
      report.SetReflectionAnalysisTilted();
      break;
    case Kind::NotTilted:
      report.SetReflectionAnalysisNotTilted();
      break;
    case Kind::SpaceDiv:
      report.SetSpaceDiv();
      break;
  }
}

// The text of a page of that kind, written by the report object that shows all four.
inline std::string Page(MwProject& project, int page, Kind kind) {
  MwGfxSpaceDiv report(project);
  const MwPreferences preferences = fixtures::Preferences();
  report.SetPreferences(&preferences);
  Select(report, kind);
  return fixtures::Page(report, page);
}

}  // namespace profile_fixtures
