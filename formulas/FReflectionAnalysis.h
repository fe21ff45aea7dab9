#pragma once
// Ground reflections and the critical point of a path's terrain profile.
//
// For every straight segment of the profile and every k factor of a fixed list, the analysis
// finds where the ground could reflect the beam from antenna A towards antenna B (a single point
// over water, an area over land), keeps what both antennas see and what lies on reflective
// ground, and evaluates it: heights, the path difference of direct and reflected ray at one or
// both frequencies, the effectiveness and optimum spacing of space-diversity antennas, and the
// antenna discrimination angles. Then it finds, per k, the profile sample with the smallest
// clearance relative to the first Fresnel zone. One record per k goes to the results list.
//
// Units: distances along the path in km from site A; heights in m above sea level (the heights
// of FReflectionDistance, _heightA and _heightB, are the antennas over the current segment's
// plane); frequencies in GHz; angles in degrees; antenna diameters and spacings in m.
//
// Three phrases of the comments below: the earth bulge at x is FEarthBulge(x, d - x, k) with the
// current k; the segment line at x is the straight line through the current segment's end
// samples; the sight line at x is the straight line between the antenna tops (altitude plus
// antenna height) at 0 and at d.
#include <cstdint>
#include <ostream>
#include <vector>

#include "formulas/FReflectionDistance.h"
#include "objects/FReflectionAnalysisDataList.h"
#include "objects/FSampleList.h"
#include "objects/MwSystem.h"

class FReflectionAnalysis : public FReflectionDistance {
 public:
  FReflectionAnalysis() = default;
  // The profile is copied (null counts as empty); results and frequencies are not owned and
  // must outlive the analysis; frequencies must not be null.
  FReflectionAnalysis(FSampleList* profile, FReflectionAnalysisDataList* results,
                      const double& antennaHeightA, const double& antennaHeightB, const double& distance,
                      const double& nominalKFactor, const double& minimumKFactor, MwFrequency* frequencies,
                      const double& diameterA, const double& diameterB, const double& spacingA,
                      const double& spacingB, const bool frequencyDiversity, const bool spaceDiversity,
                      std::ostream* log);

  // Adds one record per k factor to the results; the records added before an error stay.
  // Returns the last reflection distance (0 after the warnings 2196 and 2197).
  // Errors and warnings, in check order: error 2511 band frequency <= 0; warnings 2532, 2533
  // antenna diameter A, B <= 0; warning 2196 distance < 0.2 km; errors 2190, 2191 no first, last
  // sample; warning 2197 no line of sight between the antennas; then the errors of the steps,
  // except 2534 and 2535, which drop only the areas of one segment and k.
  const double& Calculate() override;

  // The steps, public for the tests; Calculate() runs them in this order.
  // The antennas see each other over the profile (practically without earth bulge).
  bool HasPathLOS();
  // The current segment (_x1 .. _y2) at every k factor: reflection point or area, shielding,
  // reflective ground, evaluation; adds a record per k. A plane (the segment's own, or one tilted
  // to bound its area) with the antennas on either side of it, as far above one as below the
  // other, reflects nothing between them: the segment adds no area at that k.
  void calculateSegment();
  // Tilt of the segment's plane into _tiltAngle. Error 2192: a segment of no length.
  void formel_II();
  // Middle of the segment into _xm, _ym.
  void formel_III();
  void formel_IV();
  // Antenna A, B over the plane of tilt _tiltAngle through the segment's middle, into _heightA,
  // _heightB.
  void formel_V();
  void formel_VI();
  // The tilt that leaves antenna A, B 5 m above that plane, into _angleA, _angleB. Errors 2193,
  // 2194: the segment's middle at A, at B.
  void formel_VII();
  void formel_VIII();
  // _heightA and _heightB over the plane of tilt _tiltAngle; an antenna below it tilts the plane
  // towards the angle that leaves it 5 m above (testAngle). `tilted`: the plane is already
  // tilted away from the segment (GetReflectionArea). Logs the heights.
  void calculateAntennaHeights(bool tilted);
  // Moves _tiltAngle towards `angle`, by at most 1 degree.
  void testAngle(double angle, bool tilted);
  // The tilt (deg) that changes the height by 10 m over segmentDistance km. Error 2195: 0 km.
  double tiltAngle(const double& segmentDistance);
  // The reflection points of the segment's plane tilted by +-tiltAngle bound the reflection area
  // (_areaStart, _areaEnd), cut to the segment; both 0 when it lies outside.
  void GetReflectionArea();
  // area false: the reflection point is hidden from an antenna. area true: scans the area in
  // 0.1 km steps for the first stretch that both antennas see below the sight line, adds it to
  // _currentData, and tells whether _currentData has no area.
  bool shielded(bool area);
  // The segment line plus the bulge at x is at or below the sight line.
  bool IsBelowSightLine(const double& x);
  // No inner sample, raised by its bulge, rises above the line from the point at x (segment
  // line plus bulge) to antenna A, B. Uses a table per k factor of the profile as it is when the
  // k factor is first used; Calculate() starts new tables.
  bool LOSFromPointToLeftAntenna(const double& x);
  bool LOSFromPointToRightAntenna(const double& x);
  // Replaces the areas of _currentData by their reflective parts: shielded areas go, points
  // stay on reflective ground, an area over water becomes its reflection point, and an area over
  // land splits into runs of reflective ground.
  void reflectiveTerrain();
  // Drops the points near the path ends and the areas reaching them or beyond, and evaluates the
  // rest. Errors 2534, 2535: no positive optimum spacing at A, B; the areas concerned are
  // dropped, the others evaluated, and the error raised at the end.
  void reflectionAnalysis();
  // The critical point of every record of the results.
  void calculateCritical();

  double _x1 = 0;  // km, current segment: first sample
  double _y1 = 0;  // m
  double _x2 = 0;  // km, last sample
  double _y2 = 0;  // m
  double _xm = 0;  // km, middle of the segment
  double _ym = 0;  // m
  double _nominalKFactor = 0;
  double _minimumKFactor = 0;
  double _tiltAngle = 0;                // deg, of the reflecting plane
  double _angleA = 0;                   // deg, plane tilt leaving antenna A 5 m above it
  double _angleB = 0;                   // deg, for antenna B
  double _antennaHeightB = 0;           // m above ground
  double _antennaHeightA = 0;           // m above ground
  double _altitudeB = 0;                // m, terrain at the last profile sample
  double _altitudeA = 0;                // m, terrain at the first profile sample
  double _areaStart = 0;                // km, reflection area being built
  double _areaEnd = 0;                  // km
  double _diameterA = 0;                // m
  double _diameterB = 0;                // m
  double _spacingA = 0;                 // m, space-diversity spacing at A (0: none)
  double _spacingB = 0;                 // m
  MwFrequency* _frequencies = nullptr;  // not owned
  bool _frequencyDiversity = false;
  bool _spaceDiversity = false;
  bool _segmentDone = false;  // the segment has passed its first steps
  FReflectionArea _currentArea;
  FReflectionAnalysisData _currentData;
  std::vector<double> _kFactors;  // unique, in insertion order
  FSampleList _profile;
  FReflectionAnalysisDataList* _results = nullptr;  // not owned

 private:
  // Per sample index, what the inner samples up to it (towardsA) or from it (towardsB) demand of
  // a ray to a point: the steepest elevation (h + bulge - top A) / s seen from antenna A, and the
  // smallest (top B - h - bulge) / (d - s) seen from antenna B, in m/km. A sight test is then one
  // comparison instead of a walk over the profile.
  struct SightTable {
    double kFactor = 0;
    std::vector<double> towardsA;
    std::vector<double> towardsB;
  };
  // A plane of the current segment: its tilt and the antennas' heights over it, once known.
  struct Plane {
    bool known = false;
    double tilt = 0, heightA = 0, heightB = 0;
    double asymmetry = 0;  // (heightA - heightB) / (heightA + heightB), when their sum is not 0
  };
  // The segment's own plane and the planes tilted by +- the area's tilt (GetReflectionArea).
  struct SegmentPlanes {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the segment
    Plane untilted;
    double baseTilt = 0;  // the tilt that raised and lowered are tilted from
    Plane raised, lowered;
    bool deltaKnown = false;
    double delta = 0;
    bool boundKnown = false;  // whether the tilted planes reflect outside, once both are known
    // Both tilted planes reflect beyond the same end of the segment at every positive k of the
    // list (or one bounds no area), and neither reflection point can fail there.
    bool reflectOutside = false;
    bool untiltedPointSafe = false;  // and the segment's own reflection point cannot fail there
    bool of(double ax1, double ay1, double ax2, double ay2) const {
      return x1 == ax1 && y1 == ay1 && x2 == ax2 && y2 == ay2;
    }
    void start(double ax1, double ay1, double ax2, double ay2) {
      *this = SegmentPlanes();
      x1 = ax1;
      y1 = ay1;
      x2 = ax2;
      y2 = ay2;
    }
  };
  static constexpr std::size_t kNoTable = std::size_t(-1);
  // The straight line through (x1, y1) and (x2, y2) at x, as FInterpolate gives it, with its
  // slope kept for as long as the two points stay the same to the bit.
  class StraightLine {
   public:
    double at(double x, double x1, double x2, double y1, double y2);

   private:
    std::uint64_t _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
    bool _known = false;
    double _slope = 0;
  };

  // Decides _planes.reflectOutside and untiltedPointSafe from the known planes of the segment.
  void boundTiltedPoints();
  // The range that the reflection point of a plane keeps to at every k of _kLow .. _kHigh,
  // widened for rounding; false where the point could fail at one of them or lose its accuracy
  // (Q at or near 0 or -1, or not finite; Z at -1).
  bool pointRange(const Plane& plane, double& low, double& high) const;
  // Sets the tilt and heights of the segment's own plane (steps II to V/VI), and logs them.
  void segmentPlane();
  // Stores a plane just worked out: tilt, heights and their asymmetry.
  static Plane knownPlane(double tilt, double heightA, double heightB);
  // The reflection point of `plane` (the current _heightA and _heightB) at the current k, as
  // ReflectionPoint() finds it: the same operations in the same order, with the plane's
  // asymmetry worked out once. Inputs that ReflectionPoint() refuses go through it for its error.
  const double& reflectionPointOf(const Plane& plane);
  // The reflection points of two known planes at the current k, as reflectionPointOf gives them
  // one after the other; false, with nothing done, where a step would fail or a log is written.
  bool reflectionPointsOf(const Plane& first, const Plane& second, double& r1, double& r2);
  void computeAntennaHeights(bool tilted);
  void logAntennaHeights() const;
  // Adds _currentData to the results record of the k at kIndex of _kFactors.
  void addRecord(std::size_t kIndex);
  // The number of samples before x (atToo: at or before x).
  std::size_t samplesBefore(double x, bool atToo) const;
  std::size_t searchSamplesBefore(double x, bool atToo) const;
  // The terrain class at x, as FSampleList::GetTerrain gives it.
  std::int32_t terrainAt(double x) const;
  const SightTable& sightTable();
  const SightTable& findSightTable();
  // The sight tests at x with the ground there (groundAt(x)) already known.
  bool seesLeftAntenna(double x, double point);
  bool seesRightAntenna(double x, double point);
  double topA() const { return _altitudeA + _antennaHeightA; }
  double topB() const { return _altitudeB + _antennaHeightB; }
  // The antenna heights over the current plane sum to 0, where the reflection point has no value.
  bool degeneratePlane() const { return _heightA + _heightB == 0; }
  double segmentLine(double x) const;
  double sightLine(double x) const;
  double bulge(double x, double kFactor);
  // The segment line plus the bulge at x.
  double groundAt(double x);
  // Stores the heights, path differences, spacings and angles of an area; false when an
  // optimum spacing is not positive (error id in `failure`).
  bool evaluate(FReflectionArea& area, unsigned& failure);
  void logArea(const FReflectionArea& area) const;

  std::vector<SightTable> _sightTables;
  std::vector<double> _unitBulges;         // m, per sample, the bulge at k 1, for the sight tables
  bool _unitBulgesUsable = false;          // every inner sample lies within the path
  bool _sortedProfile = false;             // the samples' distances never fall
  std::size_t _sightTable = kNoTable;      // the table of _kFactor, when known
  std::vector<std::size_t> _sightTableAt;  // per k position, its table once made
  std::size_t _kIndex = kNoTable;          // the k position of the segment loop
  bool _currentAreaSet = true;             // _currentArea may differ from a new area
  bool _kFactorsListed = false;
  double _kLow = 0, _kHigh = 0;  // the smallest and largest positive k of the list (0: none)
  SegmentPlanes _planes;
  mutable StraightLine _segmentLine;
  mutable StraightLine _sightLine;
  std::vector<std::size_t> _recordAt;  // per k position, the index of its record in the results
  std::size_t _segmentIndex = 0;       // the index of the current segment's last sample
  std::size_t _lastSegment = 0;        // that of the last segment that is analysed
};
