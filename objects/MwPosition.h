#pragma once
// Geographical positions: decimal degrees (positive north and east) with a datum, and the
// degree/minute/second working form that dialogs and reports show.
#include <cstdint>
#include <string>

// A reference ellipsoid.
class MwDatum {
 public:
  MwDatum() = default;
  MwDatum(const double& inverseFlattening, const double& semiMajorAxis, const std::string& name)
      : semiMajorAxis(semiMajorAxis), inverseFlattening(inverseFlattening), datumName(name) {}

  // Named datums; each overwrites all three fields and returns the datum.
  MwDatum& LogicalWindows() { return set(0.0, 0.0, "Logical Windows"); }
  MwDatum& Clark_1866() { return set(6378206.0, 294.98, "Clark 1866"); }
  MwDatum& Bessel_1841() { return set(6377397.155, 299.1528128, "Bessel 1866"); }
  MwDatum& GRS_1980() { return set(6378137.0, 298.257222101, "GRS 1980"); }
  MwDatum& WGS_1980() { return set(6378137.0, 298.257223563, "WGS 1980"); }
  MwDatum& ANS() { return set(6378160.0, 298.25, "ANS"); }

  friend bool operator==(const MwDatum&, const MwDatum&) = default;

  double semiMajorAxis = 0.0;      // m
  double inverseFlattening = 0.0;  // 1/f
  std::string datumName;

 private:
  MwDatum& set(double a, double inverseF, const char* name) {
    semiMajorAxis = a;
    inverseFlattening = inverseF;
    datumName = name;
    return *this;
  }
};

class MwPosition {
 public:
  MwPosition() { datum.LogicalWindows(); }
  // Longitude first.
  MwPosition(const double& longitude, const double& latitude, const MwDatum& datum)
      : latitude(latitude), longitude(longitude), datum(datum) {}
  // Stores the magnitudes and derives the (non-negative) decimal values from them.
  MwPosition(const unsigned& lonDeg, const unsigned& lonMin, const double& lonSec, const unsigned& latDeg,
             const unsigned& latMin, const double& latSec, const MwDatum& datum);

  // Decimal values from the degree/minute/second magnitudes; the caller applies the hemisphere.
  void GMS2Decimal();
  // Degree/minute/second magnitudes from the decimal values; seconds within 0.00001 of 60 carry
  // into the minute (and the minute into the degree).
  void Decimal2GMS();
  char we() const { return longitude >= 0 ? 'E' : 'W'; }
  char ns() const { return latitude >= 0 ? 'N' : 'S'; }
  void Initialize() {}

  double latitude = 0.0;   // decimal degrees, positive north
  double longitude = 0.0;  // decimal degrees, positive east
  MwDatum datum;
  std::uint32_t latDeg = 0;
  std::uint32_t latMin = 0;
  double latSec = 0.0;
  std::uint32_t lonDeg = 0;
  std::uint32_t lonMin = 0;
  double lonSec = 0.0;
};

// A coordinate value of old project files.
struct MwCoordinate {
  MwCoordinate() = default;
  MwCoordinate(const double& value, unsigned kind) : value(value), kind(kind) {}

  double value = 0.0;
  std::uint32_t kind = 0;
};

// A transverse Mercator grid.
class MwTransverseMercator {
 public:
  MwTransverseMercator() = default;
  MwTransverseMercator(const double& falseEasting, const double& falseNorthing, const double& scaleFactor,
                       const double& zoneWidth, const double& firstCentralMeridian, const std::string& name)
      : falseEasting(falseEasting),
        falseNorthing(falseNorthing),
        scaleFactor(scaleFactor),
        zoneWidth(zoneWidth),
        firstCentralMeridian(firstCentralMeridian),
        gridName(name) {}

  MwTransverseMercator& UTM() { return set(500000.0, 10000000.0, 0.9996, 6.0, -177.0, "UTM"); }
  MwTransverseMercator& NSW_ISG() {
    return set(300000.0, 5000000.0, 0.99994, 2.0, 141.0, "NSW Integrated Survey Grid");
  }

  friend bool operator==(const MwTransverseMercator&, const MwTransverseMercator&) = default;

  double falseEasting = 0.0;          // m
  double falseNorthing = 0.0;         // m
  double scaleFactor = 0.0;           // on the central meridian
  double zoneWidth = 0.0;             // degrees
  double firstCentralMeridian = 0.0;  // degrees, of zone 1
  std::string gridName;

 private:
  MwTransverseMercator& set(double e, double n, double k, double width, double meridian, const char* name) {
    *this = MwTransverseMercator(e, n, k, width, meridian, name);
    return *this;
  }
};
