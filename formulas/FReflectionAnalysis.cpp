#include "formulas/FReflectionAnalysis.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>

#include "formulas/FAngleUnits.h"
#include "formulas/FDiversity.h"
#include "formulas/FEarthBulge.h"
#include "formulas/FFresnelZone.h"
#include "formulas/FLog.h"

namespace {

constexpr double kStep = 0.1;             // km between the positions that the scans of an area test
constexpr double kNoBulgeK = 1e6;         // a k factor that makes the earth practically flat
constexpr double kNearEnd = 0.1;          // km: points closer to a path end are no reflection points
constexpr double kFirstZoneUnset = 9999;  // start of the search for the smallest clearance ratio
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The k factors that every path is analysed at, before its nominal and minimum k.
constexpr double kListedKFactors[] = {0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.33, 1.5, 1.75, 2.0, 2.5, 5.0};

// Sea, glacier, marsh, meadows, sand and other reflective ground reflect the beam; forest, bush,
// rocks and built-up areas scatter it. Positions beyond the profile (class 10) are neither.
bool reflective(std::int32_t terrain) {
  return terrain == 0 || terrain == 1 || terrain == 4 || terrain == 5 || terrain == 6 || terrain == 9;
}
bool scattering(std::int32_t terrain) { return terrain == 2 || terrain == 3 || terrain == 7 || terrain == 8; }

double degrees(double radians) { return radians * 180 * kOneOverPi; }

// The lines that FLog's number lines do not fit (counts and flags as the stream prints them, two
// values on a line), written only while the log is usable.
template <class... Parts>
void write(std::ostream* log, const Parts&... parts) {
  if (log && log->good()) (*log << ... << parts);
}

}  // namespace

FReflectionAnalysis::FReflectionAnalysis(FSampleList* profile, FReflectionAnalysisDataList* results,
                                         const double& antennaHeightA, const double& antennaHeightB,
                                         const double& distance, const double& nominalKFactor,
                                         const double& minimumKFactor, MwFrequency* frequencies,
                                         const double& diameterA, const double& diameterB,
                                         const double& spacingA, const double& spacingB,
                                         const bool frequencyDiversity, const bool spaceDiversity,
                                         std::ostream* log)
    : FReflectionDistance(frequencies->bandFrequency, distance, log),
      _nominalKFactor(nominalKFactor),
      _minimumKFactor(minimumKFactor),
      _antennaHeightB(antennaHeightB),
      _antennaHeightA(antennaHeightA),
      _diameterA(diameterA),
      _diameterB(diameterB),
      _spacingA(spacingA),
      _spacingB(spacingB),
      _frequencies(frequencies),
      _frequencyDiversity(frequencyDiversity),
      _spaceDiversity(spaceDiversity),
      _profile(profile ? *profile : FSampleList()),
      _results(results) {}

// --- the run -------------------------------------------------------------------------------------

const double& FReflectionAnalysis::Calculate() {
  const FLog log(_log, 21);
  log.Title("Calculating Reflection Analysis", 31);
  log.Line("Distance", _distance, "km");
  log.Line("Band frequency", _frequency, "GHz");
  log.Line("Frequency 1", _frequencies->frequency, "GHz");
  log.Line("Frequency 2", _frequencies->frequency2, "GHz");
  log.Line("Height A", _antennaHeightA, "m");
  log.Line("Height B", _antennaHeightB, "m");
  log.Line("Antenna diameter A", _diameterA, "m");
  log.Line("Antenna diameter B", _diameterB, "m");
  log.Line("Antenna spacing A", _spacingA, "m");
  log.Line("Antenna spacing B", _spacingB, "m");
  log.Line("nom k factor", _nominalKFactor);
  log.Line("min k factor", _minimumKFactor);
  log.Empty();
  write(_log, "    Space diversity      = ", _spaceDiversity, "\n");
  write(_log, "    Freq diversity       = ", _frequencyDiversity, "\n");
  write(_log, "    Number of samples    = ", _profile.samples.size(), "\n\n");

  if (_frequency <= 0) throw FXError(this, 2511);
  if (_diameterA <= 0) throw FXWarning(this, 2532);
  if (_diameterB <= 0) throw FXWarning(this, 2533);
  if (_distance < 0.2) {
    _result = 0;
    throw FXWarning(this, 2196);
  }
  const FSample* first = _profile.GetSample(0);
  if (!first) throw FXError(this, 2190);
  _altitudeA = first->height;
  const FSample* last = _profile.GetSample(unsigned(_profile.samples.size()) - 1);
  if (!last) throw FXError(this, 2191);
  _altitudeB = last->height;

  _sightTables.clear();
  _unitBulges.clear();
  _sortedProfile = std::is_sorted(_profile.samples.begin(), _profile.samples.end(),
                                  [](const FSample& a, const FSample& b) { return a.distance < b.distance; });
  _sightTable = kNoTable;
  _sightTableAt.clear();
  _kIndex = kNoTable;
  _currentAreaSet = true;
  _kFactorsListed = false;
  _recordAt.clear();
  _segmentIndex = 0;
  if (!HasPathLOS()) {
    _result = 0;
    throw FXWarning(this, 2197);
  }

  _lastSegment = 0;
  for (std::size_t i = 1; i < _profile.samples.size(); ++i)
    if (_profile.samples[i - 1].distance != _profile.samples[i].distance) _lastSegment = i;
  for (std::size_t i = 1; i < _profile.samples.size(); ++i) {
    const FSample& p = _profile.samples[i - 1];
    const FSample& c = _profile.samples[i];
    _x1 = p.distance;
    _y1 = p.height;
    _x2 = c.distance;
    _y2 = c.height;
    // A vertical step (the wall of an obstacle) has no plane to reflect from.
    if (_x1 == _x2) continue;
    _segmentIndex = i;
    write(_log, "    Calculating segment  = ", i, "\n");
    write(_log, "    x1 -> x2             = ", _x1, " -> ", _x2, "\n");
    write(_log, "    y1 -> y2             = ", _y1, " -> ", _y2, "\n\n");
    calculateSegment();
  }
  calculateCritical();

  _result = _reflectionDistance;
  write(_log, "\n\n");
  return _result;
}

bool FReflectionAnalysis::HasPathLOS() {
  _kFactor = kNoBulgeK;
  _x1 = 0;
  _y1 = topA();
  _x2 = _distance;
  _y2 = topB();
  return LOSFromPointToRightAntenna(0);
}

void FReflectionAnalysis::calculateSegment() {
  _segmentDone = false;
  if (!_kFactorsListed) {
    const auto addKFactor = [this](double k) {
      if (std::find(_kFactors.begin(), _kFactors.end(), k) == _kFactors.end()) _kFactors.push_back(k);
    };
    for (const double k : kListedKFactors) addKFactor(k);
    addKFactor(_nominalKFactor);
    addKFactor(_minimumKFactor);
    _kFactorsListed = true;
    _kLow = _kHigh = 0;
    for (const double k : _kFactors) {
      if (!(k > 0 && k < kInfinity)) continue;
      _kLow = _kLow == 0 ? k : std::min(_kLow, k);
      _kHigh = std::max(_kHigh, k);
    }
  }
  // The planes of the segment do not depend on k: each is worked out at the first k and taken
  // from there at the others.
  _planes.start(_x1, _y1, _x2, _y2);
  if (_sightTableAt.size() < _kFactors.size()) _sightTableAt.resize(_kFactors.size(), kNoTable);
  const bool waterAtEnd = terrainAt(_x2) == FTerrainType::kSeaLakeRiver;

  const FLog log(_log, 21);
  for (std::size_t kIndex = 0; kIndex < _kFactors.size(); ++kIndex) {
    const double k = _kFactors[kIndex];
    _kFactor = k;
    _kIndex = kIndex;
    _sightTable = _sightTableAt[kIndex];
    write(_log, "\n    k factor             = ", k, "\n    =====================================\n");
    if (_currentAreaSet) _currentArea = FReflectionArea();
    _currentAreaSet = false;
    // A fresh record of this k, made in place: the area list and the text keep their storage.
    _currentData.areas.clear();
    _currentData.text.clear();
    _currentData.kFactor = k;
    _currentData.criticalDistance = _currentData.fresnelRadius = _currentData.fresnelMargin = 0;
    _currentData.lineOfSight = true;
    _reflectionDistance = _areaStart = _areaEnd = 0;

    segmentPlane();
    if (degeneratePlane()) {
      // The plane lies as far above one antenna as below the other: no ray between them is
      // reflected by it, and the segment has no reflection at this k.
      write(_log, "    No reflection: the antennas lie on either side of the plane\n");
      addRecord(kIndex);
      continue;
    }
    // Only the reflection point: the path difference and the spacings are worked out per area
    // (evaluate). A k factor of 0 or less goes the whole way, for the errors of its steps.
    // Both tilted planes may reflect beyond the same end of the segment at this k (see
    // boundTiltedPoints): then the area lies outside it, and the segment's own reflection point
    // is needed only as the analysis' last result, where it cannot fail.
    const bool areaOutside = !waterAtEnd && _planes.reflectOutside && !_log && _kLow <= k && k <= _kHigh;
    if (!(areaOutside && _planes.untiltedPointSafe && _segmentIndex != _lastSegment)) {
      if (k > 0)
        reflectionPointOf(_planes.untilted);
      else
        FReflectionDistance::Calculate();
    }
    _segmentDone = true;
    log.Line("Relflection distance", _reflectionDistance, "km");

    try {
      if (areaOutside) {
        // The area lies outside the segment (bounds 0 and 0), found without the tilted planes'
        // reflection points.
        if (_sightTable == kNoTable) shielded(true);
      } else if (!waterAtEnd) {
        GetReflectionArea();
        if (!_planes.boundKnown && _planes.raised.known && _planes.lowered.known) boundTiltedPoints();
        // An area outside the segment (bounds 0 and 0) leaves only position 0 to scan, where a
        // visible stretch would start and end at 0: no area. The scan is needed there only for
        // its log, or to make the sight table of this k, whose errors it raises.
        if (_log || _areaStart != 0 || _areaEnd != 0 || _sightTable == kNoTable) shielded(true);
        if (_log || !_currentData.areas.empty()) reflectiveTerrain();
      } else if (_x1 <= _reflectionDistance && _reflectionDistance <= _x2) {
        // Water reflects at the one geometric point only.
        _areaStart = _areaEnd = _reflectionDistance;
        _currentAreaSet = true;
        _currentArea.reflectionPoint.distance = _reflectionDistance;
        _currentArea.areaStart.distance = _reflectionDistance;
        _currentArea.areaEnd.distance = _reflectionDistance;
        shielded(true);
        if (_log || !_currentData.areas.empty()) reflectiveTerrain();
      }
      // With no area, both steps would only write to the log.
      if (_log || !_currentData.areas.empty()) reflectionAnalysis();
    } catch (const FXError& error) {
      // No optimum spacing at this k: the areas concerned are already dropped.
      if (error.id() != 2534 && error.id() != 2535) throw;
    }
    addRecord(kIndex);
  }
}

inline void FReflectionAnalysis::segmentPlane() {
  if (!_planes.of(_x1, _y1, _x2, _y2)) _planes.start(_x1, _y1, _x2, _y2);
  if (!_planes.untilted.known) {
    formel_II();
    formel_III();
    formel_IV();
    computeAntennaHeights(false);
    _planes.untilted = knownPlane(_tiltAngle, _heightA, _heightB);
  } else {
    _tiltAngle = _planes.untilted.tilt;
    _heightA = _planes.untilted.heightA;
    _heightB = _planes.untilted.heightB;
  }
  logAntennaHeights();
}

inline void FReflectionAnalysis::addRecord(std::size_t kIndex) {
  // The record of this k, found by its position in the k list once the first segment made it.
  if (_recordAt.size() < _kFactors.size()) _recordAt.resize(_kFactors.size(), kNoTable);
  auto& entries = _results->entries;
  const std::size_t at = _recordAt[kIndex];
  if (at < entries.size() && entries[at]->kFactor == _currentData.kFactor) {
    if (!_currentData.areas.empty()) entries[at]->append(_currentData);
    return;
  }
  const FReflectionAnalysisData* record = _results->Add(_currentData);
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].get() == record) _recordAt[kIndex] = i;
}

FReflectionAnalysis::Plane FReflectionAnalysis::knownPlane(double tilt, double heightA, double heightB) {
  const double sum = heightA + heightB;
  return {true, tilt, heightA, heightB, sum == 0 ? 0 : (heightA - heightB) / sum};
}

const double& FReflectionAnalysis::reflectionPointOf(const Plane& plane) {
  // The steps of ReflectionPoint() written out, expression for expression, so that the point is
  // the same to the last bit.
  const double sum = _heightA + _heightB;
  if (!(_kFactor > 0) || !(_distance > 0) || sum == 0) return ReflectionPoint();
  const double bigQ = _kFactor * 51 * (_heightA + _heightB) * 0.5 / (_distance * _distance);
  const double onePlusQ = 1 + bigQ;
  if (bigQ == 0 || onePlusQ == 0) return ReflectionPoint();
  const double v = plane.asymmetry / (1 / bigQ + 1);
  const double v2 = v * v;
  const double z = v * (1 + v2 / onePlusQ + 3 * v2 * v2 / (onePlusQ * onePlusQ) +
                        12 * v2 * v2 * v2 / (onePlusQ * onePlusQ * onePlusQ) +
                        48 * v2 * v2 * v2 * v2 / (onePlusQ * onePlusQ * onePlusQ * onePlusQ));
  if (z == -1) return ReflectionPoint();
  _reflectionDistance = _distance * 0.5 * (1 + z);  // km
  _result = _reflectionDistance;
  return _result;
}

bool FReflectionAnalysis::reflectionPointsOf(const Plane& first, const Plane& second, double& r1,
                                             double& r2) {
  // Both at once, two lanes of the same operations as reflectionPointOf (each lane rounds as the
  // single operation does): the two planes' divisions overlap. Only where no step can fail and
  // nothing is logged; otherwise one plane after the other.
  if (_log || !first.known || !second.known || !(_kFactor > 0) || !(_distance > 0)) return false;
  using Pair = double __attribute__((vector_size(16)));
  const auto splat = [](double x) { return Pair{x, x}; };
  const Pair heightA = {first.heightA, second.heightA};
  const Pair heightB = {first.heightB, second.heightB};
  const Pair sum = heightA + heightB;
  if (sum[0] == 0 || sum[1] == 0) return false;
  const Pair bigQ = splat(_kFactor * 51) * (heightA + heightB) * splat(0.5) / splat(_distance * _distance);
  const Pair onePlusQ = splat(1) + bigQ;
  if (bigQ[0] == 0 || bigQ[1] == 0 || onePlusQ[0] == 0 || onePlusQ[1] == 0) return false;
  const Pair v = Pair{first.asymmetry, second.asymmetry} / (splat(1) / bigQ + splat(1));
  const Pair v2 = v * v;
  const Pair z = v * (splat(1) + v2 / onePlusQ + splat(3) * v2 * v2 / (onePlusQ * onePlusQ) +
                      splat(12) * v2 * v2 * v2 / (onePlusQ * onePlusQ * onePlusQ) +
                      splat(48) * v2 * v2 * v2 * v2 / (onePlusQ * onePlusQ * onePlusQ * onePlusQ));
  if (z[0] == -1 || z[1] == -1) return false;
  const Pair point = splat(_distance * 0.5) * (splat(1) + z);  // km
  r1 = point[0];
  r2 = point[1];
  _heightA = second.heightA;
  _heightB = second.heightB;
  _reflectionDistance = _result = r2;
  return true;
}

// --- the reflecting plane --------------------------------------------------------------------------

void FReflectionAnalysis::formel_II() {
  const double run = (_x2 - _x1) * 1000;  // m
  if (run == 0) throw FXError(this, 2192);
  _tiltAngle = degrees(std::atan((_y2 - _y1) / run));
}

void FReflectionAnalysis::formel_III() { _xm = _x1 + (_x2 - _x1) * 0.5; }

void FReflectionAnalysis::formel_IV() { _ym = _y1 + (_y2 - _y1) * 0.5; }

void FReflectionAnalysis::formel_V() {
  _heightA = std::tan(_tiltAngle * kPi * kOneOver180) * (_xm * 1000) + topA() - _ym;
}

void FReflectionAnalysis::formel_VI() {
  _heightB = topB() - _ym - std::tan(_tiltAngle * kPi * kOneOver180) * ((_distance - _xm) * 1000);
}

void FReflectionAnalysis::formel_VII() {
  const double run = _xm * 1000;  // m
  if (run == 0) throw FXError(this, 2193);
  _angleA = degrees(std::atan((_ym + 5 - _altitudeA - _antennaHeightA) / run));
}

void FReflectionAnalysis::formel_VIII() {
  const double run = (_distance - _xm) * 1000;  // m
  if (run == 0) throw FXError(this, 2194);
  _angleB = degrees(std::atan((_altitudeB + _antennaHeightB - 5 - _ym) / run));
}

void FReflectionAnalysis::calculateAntennaHeights(bool tilted) {
  computeAntennaHeights(tilted);
  logAntennaHeights();
}

void FReflectionAnalysis::computeAntennaHeights(bool tilted) {
  if (_tiltAngle == 0) {
    _heightA = topA() - _y1;
    _heightB = topB() - _y1;
  } else {
    const double tilt = _tiltAngle;
    formel_V();
    if (_heightA < 0) {
      formel_VII();
      testAngle(_angleA, tilted);
      formel_V();
    }
    _tiltAngle = tilt;
    formel_VI();
    if (_heightB < 0) {
      formel_VIII();
      testAngle(_angleB, tilted);
      formel_VI();
    }
  }
}

inline void FReflectionAnalysis::logAntennaHeights() const {
  if (!_log) return;
  const FLog log(_log, 21);
  write(_log, "\n    Calculating antenna heights...\n");
  log.Line("Height A", _heightA, "m");
  log.Line("Height B", _heightB, "m");
}

void FReflectionAnalysis::testAngle(double angle, bool tilted) {
  if (angle <= _tiltAngle) {
    _tiltAngle = _tiltAngle - angle > 1 ? _tiltAngle - 1 : angle;
  } else if (angle - _tiltAngle <= 1) {
    _tiltAngle = angle;
  } else if (tilted) {
    _tiltAngle -= 1;
  }
}

double FReflectionAnalysis::tiltAngle(const double& segmentDistance) {
  if (segmentDistance == 0) throw FXError(this, 2195);
  return degrees(std::atan(0.001 * 10 / std::fabs(segmentDistance)));
}

void FReflectionAnalysis::GetReflectionArea() {
  const double tilt = _tiltAngle;
  const double reflectionDistance = _reflectionDistance;
  const double heightA = _heightA;
  const double heightB = _heightB;
  if (!_planes.of(_x1, _y1, _x2, _y2)) _planes.start(_x1, _y1, _x2, _y2);
  if (_planes.baseTilt != tilt) {
    _planes.raised = _planes.lowered = Plane();
    _planes.baseTilt = tilt;
    _planes.boundKnown = _planes.reflectOutside = _planes.untiltedPointSafe = false;
  }
  if (!_planes.deltaKnown) {
    _planes.delta = tiltAngle(_x2 - _x1);
    _planes.deltaKnown = true;
  }
  const double delta = _planes.delta;
  // A tilted plane with the antennas on either side of it bounds no area. Only the reflection
  // point of a tilted plane is needed, not its path difference.
  bool degenerate = false;
  const auto reflectionAtTilt = [&](Plane& plane, double t) {
    if (!plane.known) {
      _tiltAngle = t;
      computeAntennaHeights(true);
      plane = knownPlane(_tiltAngle, _heightA, _heightB);
    } else {
      _heightA = plane.heightA;
      _heightB = plane.heightB;
    }
    logAntennaHeights();
    if (degeneratePlane()) {
      degenerate = true;
      return 0.0;
    }
    return reflectionPointOf(plane);
  };
  double r1 = 0, r2 = 0;
  if (!reflectionPointsOf(_planes.raised, _planes.lowered, r1, r2)) {
    r1 = reflectionAtTilt(_planes.raised, tilt + delta);
    r2 = reflectionAtTilt(_planes.lowered, tilt - delta);
  }
  const double low = std::min(r1, r2);
  const double high = std::max(r1, r2);
  if (degenerate || low > _x2 || high < _x1) {
    _areaStart = _areaEnd = 0;
  } else {
    _areaStart = std::max(low, _x1);
    _areaEnd = std::min(high, _x2);
  }
  _tiltAngle = tilt;
  _reflectionDistance = reflectionDistance;
  _heightA = heightA;
  _heightB = heightB;
}

bool FReflectionAnalysis::pointRange(const Plane& plane, double& low, double& high) const {
  // Q = 25.5 k (h1 + h2) / d^2 moves with k one way: at the ends of the k range it is worked out
  // as the reflection point works it out, and rounds to nothing outside them in between. Away
  // from 0 and -1, where the point fails or its arithmetic loses its accuracy.
  const double d2 = _distance * _distance;
  const double qAtLow = _kLow * 51 * (plane.heightA + plane.heightB) * 0.5 / d2;
  const double qAtHigh = _kHigh * 51 * (plane.heightA + plane.heightB) * 0.5 / d2;
  if (!std::isfinite(qAtLow) || !std::isfinite(qAtHigh)) return false;
  const double qFrom = std::min(qAtLow, qAtHigh), qTo = std::max(qAtLow, qAtHigh);
  if (!(qFrom > 0 || qTo < 0) || !(qFrom > -0.99 || qTo < -1.01)) return false;
  // With t = Q / (1 + Q), which grows with Q on either side of -1: V = q t, and the series'
  // argument V^2 / (1 + Q) = q^2 t^2 (1 - t); t^2 (1 - t) is largest at t = 2/3 and smallest at 0
  // between its ends.
  const double q = plane.asymmetry;
  const double tFrom = qFrom / (1 + qFrom), tTo = qTo / (1 + qTo);
  const auto cubic = [](double t) { return t * t * (1 - t); };
  double fFrom = std::min(cubic(tFrom), cubic(tTo)), fTo = std::max(cubic(tFrom), cubic(tTo));
  if (tFrom < 2.0 / 3 && 2.0 / 3 < tTo) fTo = std::max(fTo, 4.0 / 27);
  if (tFrom < 0 && 0 < tTo) fFrom = std::min(fFrom, 0.0);
  const double wFrom = q * q * fFrom, wTo = q * q * fTo;
  // The series 1 + w + 3 w^2 + 12 w^3 + 48 w^4 falls down to about 0.8976 at w = -0.1771 and
  // rises on either side.
  const auto series = [](double w) { return 1 + w + 3 * w * w + 12 * w * w * w + 48 * w * w * w * w; };
  const double largest = std::max(series(wFrom), series(wTo));
  const double smallest = wFrom >= -0.1 ? series(wFrom) : wTo <= -0.2 ? series(wTo) : 0.89;
  // Z = V times the series, the two bounded apart.
  const double vFrom = std::min(q * tFrom, q * tTo), vTo = std::max(q * tFrom, q * tTo);
  double zFrom = std::min({vFrom * smallest, vFrom * largest, vTo * smallest, vTo * largest});
  double zTo = std::max({vFrom * smallest, vFrom * largest, vTo * smallest, vTo * largest});
  // Room for the rounding of the point's own arithmetic, many times over: its terms are no larger
  // than these.
  const double w = std::max(std::fabs(wFrom), std::fabs(wTo));
  const double terms =
      std::max(std::fabs(vFrom), std::fabs(vTo)) * (1 + w + 3 * w * w + 12 * w * w * w + 48 * w * w * w * w);
  if (!(terms < 1e12)) return false;
  zFrom -= 1e-9 * (1 + terms);
  zTo += 1e-9 * (1 + terms);
  // The point fails where Z is -1.
  if (!(zTo < -1 || zFrom > -1)) return false;
  low = _distance * 0.5 * (1 + zFrom);
  high = _distance * 0.5 * (1 + zTo);
  return true;
}

void FReflectionAnalysis::boundTiltedPoints() {
  _planes.boundKnown = true;
  _planes.reflectOutside = false;
  // A plane with the antennas on either side of it bounds no area, whatever the other gives;
  // the other's reflection point is still worked out, and must not fail.
  double low = kInfinity, high = -kInfinity;
  bool degenerate = false;
  for (const Plane* plane : {&_planes.raised, &_planes.lowered}) {
    if (plane->heightA + plane->heightB == 0) {
      degenerate = true;
      continue;
    }
    double from = 0, to = 0;
    if (!pointRange(*plane, from, to)) return;
    low = std::min(low, from);
    high = std::max(high, to);
  }
  const double room = 1e-9 * _distance;  // for the rounding of d / 2 (1 + Z)
  _planes.reflectOutside = degenerate || high + room < _x1 || low - room > _x2;
  // The segment's own plane (its heights do not sum to 0 here) at the same k factors.
  double from = 0, to = 0;
  _planes.untiltedPointSafe = _planes.reflectOutside && _planes.untilted.known &&
                              _planes.untilted.heightA + _planes.untilted.heightB != 0 &&
                              pointRange(_planes.untilted, from, to);
}

// --- what the antennas see -------------------------------------------------------------------

inline double FReflectionAnalysis::StraightLine::at(double x, double x1, double x2, double y1, double y2) {
  if (x1 == x2) return y1;
  const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
  if (!_known || bits(x1) != _x1 || bits(x2) != _x2 || bits(y1) != _y1 || bits(y2) != _y2) {
    _slope = (y2 - y1) / (x2 - x1);
    _x1 = bits(x1);
    _x2 = bits(x2);
    _y1 = bits(y1);
    _y2 = bits(y2);
    _known = true;
  }
  return y1 + _slope * (x - x1);  // y1 + (y2 - y1) / (x2 - x1) * (x - x1), evaluated left to right
}

inline double FReflectionAnalysis::segmentLine(double x) const {
  return _segmentLine.at(x, _x1, _x2, _y1, _y2);
}

inline double FReflectionAnalysis::sightLine(double x) const {
  return _sightLine.at(x, 0, _distance, topA(), topB());
}

inline double FReflectionAnalysis::bulge(double x, double kFactor) {
  // Inputs that FEarthBulge refuses go through it for its error.
  if (x >= 0 && _distance - x >= 0 && kFactor > 0) return EarthBulge(x, _distance - x, kFactor);
  return FEarthBulge(x, _distance - x, kFactor, nullptr).Calculate();
}

inline double FReflectionAnalysis::groundAt(double x) { return segmentLine(x) + bulge(x, _kFactor); }

bool FReflectionAnalysis::IsBelowSightLine(const double& x) { return groundAt(x) <= sightLine(x); }

inline const FReflectionAnalysis::SightTable& FReflectionAnalysis::sightTable() {
  if (_sightTable < _sightTables.size() && _sightTables[_sightTable].kFactor == _kFactor)
    return _sightTables[_sightTable];
  return findSightTable();
}

const FReflectionAnalysis::SightTable& FReflectionAnalysis::findSightTable() {
  // Remembered for the k position of the segment loop, when the table is of its k factor.
  const auto remember = [this]() {
    if (_kIndex < _kFactors.size() && _kFactors[_kIndex] == _kFactor && _kIndex < _sightTableAt.size())
      _sightTableAt[_kIndex] = _sightTable;
  };
  for (std::size_t i = 0; i < _sightTables.size(); ++i)
    if (_sightTables[i].kFactor == _kFactor) {
      _sightTable = i;
      remember();
      return _sightTables[i];
    }
  _sightTable = _sightTables.size();
  remember();

  const auto& samples = _profile.samples;
  const std::size_t count = samples.size();
  SightTable table;
  table.kFactor = _kFactor;
  table.towardsA.assign(count, -kInfinity);
  table.towardsB.assign(count, kInfinity);
  const std::size_t inner = count > 2 ? count - 1 : 1;  // the inner samples are 1 .. inner - 1

  // The bulge at k is the bulge at k 1 divided by k, as FEarthBulge works it out: the samples'
  // bulges at k 1 serve every table. Inputs that FEarthBulge refuses go through it for its error.
  if (_unitBulges.size() != count) {
    _unitBulges.assign(count, 0);
    _unitBulgesUsable = true;
    for (std::size_t i = 1; i < inner; ++i) {
      const double s = samples[i].distance;
      _unitBulgesUsable = _unitBulgesUsable && s >= 0 && _distance - s >= 0;
      _unitBulges[i] = EarthBulge(s, _distance - s, 1);
    }
  }
  std::vector<double> at(count);    // km, the inner samples' distances
  std::vector<double> tops(count);  // m, the inner samples raised by their bulge
  const bool unitBulges = _unitBulgesUsable && _kFactor > 0;
  for (std::size_t i = 1; i < inner; ++i) {
    at[i] = samples[i].distance;
    tops[i] = samples[i].height + (unitBulges ? _unitBulges[i] / _kFactor : bulge(at[i], _kFactor));
  }
  const double topOfA = topA(), topOfB = topB(), distance = _distance;
  // A sample at the foot of an antenna blocks every ray when it rises above the antenna's top.
  double* towardsA = table.towardsA.data();
  double steepest = -kInfinity;
  for (std::size_t i = 1; i < inner; ++i) {
    const double s = at[i];
    const double elevation = s == 0 ? (topOfA < tops[i] ? kInfinity : -kInfinity) : (tops[i] - topOfA) / s;
    steepest = std::max(steepest, elevation);
    towardsA[i] = steepest;
  }
  double* towardsB = table.towardsB.data();
  double shallowest = kInfinity;
  for (std::size_t i = inner; i-- > 1;) {
    const double toB = distance - at[i];
    const double depression =
        toB == 0 ? (topOfB < tops[i] ? -kInfinity : kInfinity) : (topOfB - tops[i]) / toB;
    shallowest = std::min(shallowest, depression);
    towardsB[i] = shallowest;
  }
  return _sightTables.emplace_back(std::move(table));
}

std::int32_t FReflectionAnalysis::terrainAt(double x) const {
  // FSampleList::GetTerrain, with the samples before x counted from the current segment.
  const auto& samples = _profile.samples;
  if (!_sortedProfile) return _profile.GetTerrain(x);
  std::size_t i = samplesBefore(x, false);
  if (i == samples.size()) return FTerrainType::kNotKnown;
  if (samples[i].distance == x) {
    // The first sample's distance starts no stretch unless a second sample shares it.
    if (i == 0 && !(samples.size() > 1 && samples[1].distance == x)) return FTerrainType::kNotKnown;
    while (i + 1 < samples.size() && samples[i + 1].distance == x) ++i;
    return samples[i].terrainType.type;
  }
  return i == 0 ? FTerrainType::kNotKnown : samples[i].terrainType.type;
}

inline std::size_t FReflectionAnalysis::samplesBefore(double x, bool atToo) const {
  // Strictly inside the current segment: the samples up to its first, with x or without.
  const auto& samples = _profile.samples;
  const std::size_t i = _segmentIndex;
  if (i > 0 && i < samples.size() && samples[i - 1].distance < x && x < samples[i].distance) return i;
  // At either end of the current segment, with no other sample there and the path's first two
  // samples before it: the sample there counts with x only.
  if (i > 1 && i < samples.size() && samples[0].distance < x && samples[1].distance < x) {
    if (x == samples[i - 1].distance && samples[i - 2].distance < x && x < samples[i].distance)
      return atToo ? i : i - 1;
    if (x == samples[i].distance && samples[i - 1].distance < x &&
        (i + 1 == samples.size() || x < samples[i + 1].distance))
      return atToo ? i + 1 : i;
  }
  // Before the second sample (an area that lies outside its segment is tested at 0).
  if (samples.size() > 1 && (atToo ? x < samples[1].distance : x <= samples[1].distance))
    return (atToo ? samples[0].distance <= x : samples[0].distance < x) ? 1 : 0;
  return searchSamplesBefore(x, atToo);
}

std::size_t FReflectionAnalysis::searchSamplesBefore(double x, bool atToo) const {
  // Sorted samples: from the current segment's end, x usually lies a step or two away; further
  // away (an area outside the segment is scanned from 0) a binary search finds it.
  const auto& samples = _profile.samples;
  const auto isBefore = [&](const auto& sample) {
    return atToo ? sample.distance <= x : sample.distance < x;
  };
  // Positions at the path's start (an area that lies outside its segment is tested at 0).
  for (std::size_t j = 0; j < 2 && j < samples.size(); ++j)
    if (!isBefore(samples[j])) return j;
  std::size_t i = std::min(_segmentIndex, samples.size());
  for (int step = 0; step < 4; ++step) {
    if (i > 0 && !isBefore(samples[i - 1]))
      --i;
    else if (i < samples.size() && isBefore(samples[i]))
      ++i;
    else
      return i;
  }
  return std::size_t(std::partition_point(samples.begin(), samples.end(), isBefore) - samples.begin());
}

bool FReflectionAnalysis::LOSFromPointToLeftAntenna(const double& x) {
  return seesLeftAntenna(x, groundAt(x));
}

bool FReflectionAnalysis::LOSFromPointToRightAntenna(const double& x) {
  return seesRightAntenna(x, groundAt(x));
}

inline bool FReflectionAnalysis::seesLeftAntenna(double x, double point) {
  const auto& samples = _profile.samples;
  if (samples.size() < 3) return true;
  // The inner samples before x, indices 1 .. end - 1.
  const std::size_t end = std::min(samplesBefore(x, false), samples.size() - 1);
  if (end <= 1) return true;
  // The ray from A's top to the point clears every sample that rises less steeply.
  return sightTable().towardsA[end - 1] <= (point - topA()) / x;
}

inline bool FReflectionAnalysis::seesRightAntenna(double x, double point) {
  const auto& samples = _profile.samples;
  if (samples.size() < 3) return true;
  // The inner samples beyond x, indices begin .. count - 2.
  const std::size_t begin = std::max(samplesBefore(x, true), std::size_t(1));
  if (begin > samples.size() - 2) return true;
  return sightTable().towardsB[begin] >= (topB() - point) / (_distance - x);
}

bool FReflectionAnalysis::shielded(bool area) {
  if (!area)
    return !(LOSFromPointToLeftAntenna(_reflectionDistance) &&
             LOSFromPointToRightAntenna(_reflectionDistance));

  // Positions are counted from the start rather than added up, so that they do not drift.
  const double origin = _areaStart;
  const auto at = [origin](std::size_t n) { return origin + double(n) * kStep; };
  for (std::size_t n = 0; at(n) <= _areaEnd; ++n) {
    const double x = at(n);
    const double point = groundAt(x);
    const bool below = point <= sightLine(x);
    if (!(seesLeftAntenna(x, point) && below)) continue;
    if (seesRightAntenna(x, point) && below) {
      // The stretch seen from both antennas runs on while antenna B still sees it.
      _areaStart = x;
      std::size_t last = n;
      const auto seen = [this](double next) {
        const double ground = groundAt(next);
        return seesRightAntenna(next, ground) && ground <= sightLine(next);
      };
      while (at(last + 1) <= _areaEnd && seen(at(last + 1))) ++last;
      _areaEnd = at(last + 1);
      _currentAreaSet = true;
      _currentArea.areaStart.distance = _areaStart;
      _currentArea.areaEnd.distance = at(last);
      _currentArea.reflectionPoint.distance =
          _areaStart <= _reflectionDistance && _reflectionDistance <= _areaEnd ? _reflectionDistance : 0;
      _currentArea.shielded = false;
      _currentData.Add(std::make_unique<FReflectionArea>(_currentArea));
      write(_log, "\n    Non-shielded area\n");
      logArea(_currentArea);
    }
    break;
  }
  return _currentData.areas.empty();
}

// --- the areas -----------------------------------------------------------------------------------

void FReflectionAnalysis::reflectiveTerrain() {
  // The usual case, one single point seen from both antennas, is decided where it lies: it stays,
  // open, on reflective ground, and goes otherwise (a point at 0 is none). Only the log needs
  // the steps below for it.
  if (!_log && _currentData.areas.size() == 1) {
    FReflectionArea& point = *_currentData.areas.front();
    const double at = point.areaStart.distance;
    if (!point.shielded && at == point.areaEnd.distance) {
      point.areaOpen = true;
      if (at == 0 || !reflective(terrainAt(at))) _currentData.FlushReflectionArea();
      return;
    }
  }
  write(_log, "\n    Analyzing the reflection areas/points...\n",
        "    =========================================\n\n",
        "    Number of areas      = ", _currentData.areas.size(), "\n");
  const FLog log(_log, 21);
  FReflectionAnalysisData collected;
  const auto collectPoint = [&](const FReflectionArea& point) {
    collected.Add(std::make_unique<FReflectionArea>(point));
    log.Line("Reflective point", point.areaStart.distance, "km");
  };
  const auto collectArea = [&](const FReflectionArea& area) {
    collected.Add(std::make_unique<FReflectionArea>(area));
    write(_log, "\n    Reflective area\n");
    logArea(area);
  };

  std::size_t number = 0;
  for (const auto& stored : _currentData.areas) {
    FReflectionArea& area = *stored;
    const std::size_t n = number++;
    area.areaOpen = false;
    if (area.shielded) {
      write(_log, "    Area number ", n, " is shielded.\n");
      continue;
    }
    const double start = area.areaStart.distance;
    const double end = area.areaEnd.distance;
    if (start == end) {
      write(_log, "    Area number ", n, " is a single reflection point.\n");
      if (reflective(terrainAt(start))) {
        area.areaOpen = true;
        collectPoint(area);
      }
      continue;
    }

    // Water anywhere in the area reflects at the geometric point only.
    bool water = false;
    for (std::size_t i = 0; !water && start + 0.01 + double(i) * kStep < end; ++i)
      water = terrainAt(start + 0.01 + double(i) * kStep) == FTerrainType::kSeaLakeRiver;
    if (water) {
      FReflectionArea point = area;
      point.areaStart.distance = point.areaEnd.distance = area.reflectionPoint.distance;
      point.areaOpen = true;
      collectPoint(point);
      continue;
    }

    // Over land, each run of reflective ground is an area of its own. A run ends where scattering
    // ground begins, and is widened by one step into it. It holds the reflection point only when
    // the point lies on it, also when it is still open where the area ends.
    FReflectionArea run = area;
    const auto at = [start](std::size_t i) { return start + double(i) * kStep; };
    const auto close = [&](double x) {
      run.areaEnd.distance = x;
      run.reflectionPoint.distance =
          run.areaStart.distance <= _reflectionDistance && _reflectionDistance <= x ? _reflectionDistance : 0;
      collectArea(run);
    };
    std::size_t i = 0;
    for (; at(i) < end; ++i) {
      const double x = at(i);
      const std::int32_t terrain = terrainAt(x);
      if (!run.areaOpen) {
        if (reflective(terrain)) {
          run.areaStart.distance = x;
          run.areaOpen = true;
        }
      } else if (scattering(terrain)) {
        close(x);
        run.areaOpen = false;
        run.areaEnd.distance = at(++i);
        collectArea(run);  // replaces the narrower copy, which starts at the same place
        ++i;
      }
    }
    if (run.areaOpen) close(at(i));
  }

  _currentData.FlushReflectionArea();
  for (auto& area : collected.areas) _currentData.Add(std::move(area));
}

void FReflectionAnalysis::reflectionAnalysis() {
  auto& areas = _currentData.areas;
  // Points by a path end are the antenna sites themselves; an area reaching an end, or one with a
  // reflection point beyond it, has no discrimination angle there.
  const auto atPathEnd = [this](const FReflectionArea& area) {
    const double start = area.areaStart.distance;
    const double end = area.areaEnd.distance;
    const double point = area.reflectionPoint.distance;
    if (start == end) return point < kNearEnd || _distance - point < kNearEnd;
    return start <= 0 || end >= _distance || point < 0 || point >= _distance;
  };
  for (auto it = areas.begin(); it != areas.end();) {
    if (!atPathEnd(**it)) {
      ++it;
      continue;
    }
    write(_log, "\n    Deleting area\n");
    logArea(**it);
    it = areas.erase(it);
  }

  write(_log, "\n    Number of areas      = ", areas.size(), "\n");
  unsigned failure = 0;
  std::size_t number = 0;
  for (auto it = areas.begin(); it != areas.end(); ++number) {
    write(_log, "\n    Area number          = ", number, "\n");
    logArea(**it);
    if (evaluate(**it, failure))
      ++it;
    else
      it = areas.erase(it);
  }
  if (failure) throw FXError(this, failure);
}

bool FReflectionAnalysis::evaluate(FReflectionArea& area, unsigned& failure) {
  const double point = area.reflectionPoint.distance;
  if (point != 0) area.reflectionPoint.height = groundAt(point);
  area.areaStart.height = groundAt(area.areaStart.distance);
  area.areaEnd.height = groundAt(area.areaEnd.distance);
  // Reflective ground without the geometric reflection point: only where it lies.
  if (point == 0) return true;

  const FLog log(_log, 21);
  write(_log, "\n    Area\n");
  logArea(area);

  const double band = _frequency;
  _frequency = _frequencies->frequency;
  area.waveDifferenceFactor = waveDifferenceFactor();
  log.Line("tao", area.waveDifferenceFactor);
  if (_frequencyDiversity) {
    _frequency = _frequencies->frequency2;
    area.waveDifferenceFactor2 = waveDifferenceFactor();
    log.Line("Divesity tao", area.waveDifferenceFactor2);
  }
  _frequency = band;

  if (_spaceDiversity) {
    // Where in the interference cycle the diversity antenna sits: the fraction of a wavelength.
    double whole;
    if (_spacingA != 0) {
      area.effectivenessA = std::modf(FEffectivnessSpaceDiversity(_distance, _distance - point, band,
                                                                  _spacingA, _kFactor, _heightB, nullptr)
                                          .Calculate(),
                                      &whole);
      log.Line("Eff. of space div. A", area.effectivenessA);
    }
    if (_spacingB != 0) {
      area.effectivenessB = std::modf(
          FEffectivnessSpaceDiversity(_distance, point, band, _spacingB, _kFactor, _heightA, nullptr)
              .Calculate(),
          &whole);
      log.Line("Eff. of space div. B", area.effectivenessB);
    }
  }

  if (_diameterA > 0 && _diameterB > 0) {
    const double spaceA = optimumSpaceA();
    const double spaceB = spaceA > 0 ? optimumSpaceB() : 0;
    if (spaceA <= 0 || spaceB <= 0) {
      // An antenna at or below the plane tangent at the reflection point: no reflected ray
      // reaches it, and the area is no reflection of this k.
      _currentData.lineOfSight = false;
      if (!failure) failure = spaceA <= 0 ? 2534 : 2535;
      return false;
    }
    // Odd multiples of the optimum spacing work as well: the first that the antenna fits in.
    const auto fitted = [](double spacing, double diameter) {
      for (int n = 3; diameter > spacing; n += 2) spacing *= n;
      return spacing;
    };
    area.optimumSpaceA = fitted(spaceA, _diameterA);
    area.optimumSpaceB = fitted(spaceB, _diameterB);
    log.Line("Delta height A", area.optimumSpaceA);
    log.Line("Delta height B", area.optimumSpaceB);
  }

  FAntennaDescrimination angles(_distance, area.areaStart.distance, _heightA, _heightB, _kFactor, nullptr);
  const auto discriminate = [&angles](FReflectionPoint& at) {
    angles._obstacleDistance = at.distance;
    angles.Calculate();
    at.discriminationA.angle = angles._angleA;
    at.discriminationB.angle = angles._angleB;
  };
  discriminate(area.areaStart);
  discriminate(area.areaEnd);
  discriminate(area.reflectionPoint);
  write(_log, "    Ant. descri. A -> site A      =  ", area.areaStart.discriminationA.angle, " deg\n",
        "    Ant. descri. A -> site B      =  ", area.areaStart.discriminationB.angle, " deg\n",
        "    Ant. descri. middle -> site A =  ", area.reflectionPoint.discriminationA.angle, " deg\n",
        "    Ant. descri. middle -> site B =  ", area.reflectionPoint.discriminationB.angle, " deg\n",
        "    Ant. descri. B -> site A      =  ", area.areaEnd.discriminationA.angle, " deg\n",
        "    Ant. descri. B -> site B      =  ", area.areaEnd.discriminationB.angle, " deg\n\n");
  return true;
}

void FReflectionAnalysis::logArea(const FReflectionArea& area) const {
  const FLog log(_log, 21);
  log.Line("A", area.areaStart.distance, "km");
  log.Line("Middle", area.reflectionPoint.distance, "km");
  log.Line("B", area.areaEnd.distance, "km");
  log.Empty();
}

// --- the critical point ----------------------------------------------------------------------

void FReflectionAnalysis::calculateCritical() {
  // Samples at most 2 km apart, so that a long straight stretch is not passed over. A profile
  // sampled that densely already, in order, is taken as it is: a sorted copy would be the same.
  const auto& own = _profile.samples;
  bool dense = own.size() <= FSampleList::kMaxSegmentSamples;
  for (std::size_t i = 1; dense && i < own.size(); ++i)
    dense = own[i].distance - own[i - 1].distance <= 2.0 && !(own[i] < own[i - 1]);
  FSampleList resampled;
  if (!dense) {
    resampled = _profile;
    resampled.Segmetize(2.0);
  }
  const auto& samples = dense ? own : resampled.samples;
  const double f = _frequency;
  if (f <= 0) throw FXError(this, 2511);
  // The antennas' near fields (km), where the Fresnel zone is not yet formed.
  const double nearA = ((f * _diameterA + 2.6) / 300) / f;
  const double nearB = ((f * _diameterB + 2.6) / 300) / f;

  // What does not depend on k, worked out for the first record and taken from there for the
  // others: per sample outside the near fields, the first zone's radius (m), the sight line less
  // that radius less the terrain (m), and the bulge at k 1 (m; the bulge at k is it / k, where
  // FEarthBulge takes the distances). Neither can fail inside the near fields' bounds.
  struct Point {
    double s, zone, clearance, unitBulge;
  };
  std::vector<Point> points;
  bool pointsKnown = false, unitBulges = true;
  for (const auto& record : _results->entries) {
    record->lineOfSight = !record->areas.empty();
    if (!pointsKnown) {
      pointsKnown = true;
      for (const auto& sample : samples) {
        const double s = sample.distance;
        if (s < nearA || s > _distance - nearB) continue;
        const double zone = FFresnelZone(f, _distance, s, nullptr).Calculate();
        points.push_back({s, zone, sightLine(s) - zone - sample.height, EarthBulge(s, _distance - s, 1)});
        unitBulges = unitBulges && s >= 0 && _distance - s >= 0;
      }
    }
    const double k = record->kFactor;
    const bool divided = unitBulges && k > 0;
    double smallest = kFirstZoneUnset;
    double distance = 0, margin = 0, radius = 0;
    for (const Point& p : points) {
      // sight line - zone - terrain - bulge, in that order
      const double below = p.clearance - (divided ? p.unitBulge / k : bulge(p.s, k));
      if (p.zone == 0) continue;
      const double ratio = (p.zone + below) / p.zone;  // clearance in first zone radii
      if (ratio < smallest) {
        smallest = ratio;
        distance = p.s;
        margin = below;
        radius = p.zone;
      }
    }
    record->criticalDistance = distance;
    record->fresnelMargin = margin;
    record->fresnelRadius = radius;
  }
}
