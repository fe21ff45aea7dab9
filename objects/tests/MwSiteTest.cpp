#include <gtest/gtest.h>

#include "objects/MwPosition.h"
#include "objects/MwSite.h"

namespace {

struct GmsCase {
  double value;
  unsigned deg, min;
  double sec;
};

TEST(MwPosition, Decimal2GMSCarriesSecondsCloseToAFullMinute) {
  const GmsCase cases[] = {
      {10.0 + 30.0 / 60 + 59.999995 / 3600, 10, 31, 0.0},
      {10.0 + 59.0 / 60 + 59.999995 / 3600, 11, 0, 0.0},
      {-12.5, 12, 30, 0.0},
      {10.51, 10, 30, 36.0},
      {0.0, 0, 0, 0.0},
  };
  for (const auto& c : cases) {
    MwPosition p(c.value, c.value, MwDatum());
    p.Decimal2GMS();
    EXPECT_EQ(p.latDeg, c.deg) << c.value;
    EXPECT_EQ(p.latMin, c.min) << c.value;
    EXPECT_NEAR(p.latSec, c.sec, 1e-6) << c.value;
    EXPECT_EQ(p.lonDeg, c.deg) << c.value;
    EXPECT_EQ(p.lonMin, c.min) << c.value;
  }
}

TEST(MwPosition, HemisphereIsTheSignOfTheDecimalValue) {
  MwPosition p(-0.5, -12.5, MwDatum());
  EXPECT_EQ(p.ns(), 'S');
  EXPECT_EQ(p.we(), 'W');
  MwPosition q(0.0, 0.0, MwDatum());
  EXPECT_EQ(q.ns(), 'N');
  EXPECT_EQ(q.we(), 'E');
}

TEST(MwPosition, GMS2DecimalGivesMagnitudes) {
  MwPosition p(10u, 30u, 36.0, 59u, 54u, 36.0, MwDatum().WGS_1980());
  EXPECT_NEAR(p.longitude, 10.51, 1e-12);
  EXPECT_NEAR(p.latitude, 59.91, 1e-12);
  EXPECT_EQ(p.datum.datumName, "WGS 1980");
}

TEST(MwPosition, LongitudeComesFirstAndTheDefaultDatumIsLogicalWindows) {
  MwPosition p(12.0, 55.0, MwDatum().ANS());
  EXPECT_EQ(p.longitude, 12.0);
  EXPECT_EQ(p.latitude, 55.0);
  EXPECT_EQ(MwPosition().datum, MwDatum().LogicalWindows());
  EXPECT_EQ(MwPosition().datum.datumName, "Logical Windows");
}

TEST(MwPosition, DamagedValuesDoNotOverflowTheDegreeFields) {
  MwPosition p(1e300, std::numeric_limits<double>::quiet_NaN(), MwDatum());
  p.Decimal2GMS();
  EXPECT_EQ(p.latDeg, 0u);
  EXPECT_GT(p.lonDeg, 0u);
}

TEST(MwDatum, NamedDatums) {
  struct Case {
    MwDatum datum;
    double a, inverseF;
    const char* name;
  } cases[] = {
      {MwDatum().Clark_1866(), 6378206.0, 294.98, "Clark 1866"},
      {MwDatum().Bessel_1841(), 6377397.155, 299.1528128, "Bessel 1866"},
      {MwDatum().GRS_1980(), 6378137.0, 298.257222101, "GRS 1980"},
      {MwDatum().WGS_1980(), 6378137.0, 298.257223563, "WGS 1980"},
      {MwDatum().ANS(), 6378160.0, 298.25, "ANS"},
      {MwDatum().ANS().LogicalWindows(), 0.0, 0.0, "Logical Windows"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.datum.semiMajorAxis, c.a) << c.name;
    EXPECT_EQ(c.datum.inverseFlattening, c.inverseF) << c.name;
    EXPECT_EQ(c.datum.datumName, c.name);
  }
  EXPECT_EQ(MwDatum(298.25, 6378160.0, "ANS"), MwDatum().ANS());
}

TEST(MwTransverseMercator, Presets) {
  EXPECT_EQ(MwTransverseMercator().UTM(), MwTransverseMercator(500000.0, 10000000.0, 0.9996, 6.0, -177.0, "UTM"));
  EXPECT_EQ(MwTransverseMercator().NSW_ISG(),
            MwTransverseMercator(300000.0, 5000000.0, 0.99994, 2.0, 141.0, "NSW Integrated Survey Grid"));
}

TEST(MwSite, CopyTakesNamePositionAndDatumButNotTerrainOrDegreeForm) {
  MwPosition position(12.25, 55.5, MwDatum().GRS_1980());
  position.Decimal2GMS();
  MwBackToBackSite original("Oslo", 120.0, position);
  original.terrainType.type = 0;

  const MwBackToBackSite copy(original);
  EXPECT_EQ(copy.storedName(), "Oslo");
  EXPECT_EQ(copy.altitude, 120.0);
  EXPECT_EQ(copy.position.longitude, 12.25);
  EXPECT_EQ(copy.position.latitude, 55.5);
  EXPECT_EQ(copy.position.datum.datumName, "GRS 1980");
  EXPECT_EQ(copy.terrainType.type, 9);
  EXPECT_EQ(copy.position.latDeg, 0u);

  MwNormalSite target("Bergen");
  target.position.latDeg = 7;
  target.terrainType.type = 3;
  target.assign(original);
  EXPECT_EQ(target.storedName(), "Oslo");
  EXPECT_EQ(target.position.latDeg, 7u);
  EXPECT_EQ(target.terrainType.type, 3);
}

}  // namespace
