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

// Records of every case the reflection pages know, on a normal path of 42.5 km: areas without
// line of sight by flag (0.5), no areas in a clear beam (0.6) and in a blocked one (0.7), an
// area and a point over water (1.0), a shielded area (1.33), an area without a reflection point
// (2.0), the infinite k, and after it the nominal k of 1.4 outside the fixed list.
inline void AddReflectionRecords(FReflectionAnalysisDataList& list) {
  FReflectionAnalysisData& blind = AddRecord(list, 0.5, 21.3, 18.4, -6.2);
  blind.lineOfSight = false;
  AddArea(blind, {.start = 8.0, .end = 9.0, .reflection = 8.5, .w = 2.0});
  // Without areas the analysis clears the flag: the first clear of the terrain, the second with
  // the terrain standing 1.6 m into the beam.
  AddRecord(list, 0.6, 21.3, 18.4, -2.0).lineOfSight = false;
  AddRecord(list, 0.7, 21.3, 18.4, -20.0).lineOfSight = false;
  FReflectionAnalysisData& unity = AddRecord(list, 1.0, 18.7, 18.2, 6.4);
  AddArea(unity, {.start = 11.2,
                  .end = 13.85,
                  .reflection = 12.4,
                  .w = 3.46,
                  .w2 = 3.52,
                  .startA = 0.4,
                  .endA = 0.6,
                  .startB = 0.3,
                  .endB = 0.5,
                  .pointA = 0.5,
                  .pointB = 0.4,
                  .optimumA = 9.85,
                  .optimumB = 11.2,
                  .effectivenessA = 0.46,
                  .effectivenessB = 0.31});
  // A single point over water.
  AddArea(unity, {.start = 27.3,
                  .end = 27.3,
                  .reflection = 27.3,
                  .w = 5.04,
                  .w2 = 5.13,
                  .startA = 0.2,
                  .startB = 0.7,
                  .pointA = 0.2,
                  .pointB = 0.7,
                  .optimumA = 6.1,
                  .optimumB = 7.05,
                  .effectivenessA = 0.12,
                  .effectivenessB = 0.48});
  AddArea(AddRecord(list, 1.33, 18.7, 18.2, 9.7),
          {.start = 30.1, .end = 31.6, .reflection = 30.9, .w = 6.0, .shielded = true});
  // The geometric reflection point lies off the reflective ground of the area.
  AddArea(AddRecord(list, 2.0, 18.7, 18.2, 13.4), {.start = 14.0,
                                                   .end = 15.5,
                                                   .w = 4.3,
                                                   .w2 = 4.41,
                                                   .startA = 1.1,
                                                   .endA = 1.2,
                                                   .startB = 0.9,
                                                   .endB = 1.0});
  AddArea(AddRecord(list, 5.0, 18.7, 18.2, 19.2), {.start = 11.5,
                                                   .end = 12.6,
                                                   .reflection = 12.05,
                                                   .w = 2.84,
                                                   .w2 = 2.9,
                                                   .startA = 0.5,
                                                   .endA = 0.6,
                                                   .startB = 0.4,
                                                   .endB = 0.5,
                                                   .pointA = 0.6,
                                                   .pointB = 0.5,
                                                   .optimumA = 8.4,
                                                   .optimumB = 10.15,
                                                   .effectivenessA = 0.5,
                                                   .effectivenessB = 0.25});
  // The nominal k outside the fixed list: after the infinite k, not shown.
  AddArea(AddRecord(list, 1.4, 18.7, 18.2, 10.2), {.start = 20.0, .end = 21.0, .reflection = 20.5, .w = 1.0});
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
