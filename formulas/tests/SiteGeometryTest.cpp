#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "formulas/FAngleInSpace.h"
#include "formulas/FArrivalAngle.h"
#include "formulas/FBandFrequency.h"
#include "formulas/FGreatCircleDistance.h"
#include "formulas/FPathInclination.h"

namespace {

MwPosition at(double latitude, double longitude) { return MwPosition(longitude, latitude, MwDatum()); }

// The id of the error that Calculate() raises (0 for none); the error must name the formula.
unsigned errorOf(FFormula& formula) {
  try {
    formula.Calculate();
  } catch (const FFormula::FXError& error) {
    EXPECT_EQ(error.GetFormula(), &formula) << error.why();
    return error.id();
  }
  return 0;
}

std::string underline(std::size_t count) { return "  " + std::string(count, '=') + "\n\n"; }

TEST(GreatCircleDistance, IsTheArcAt111Point12KmPerDegree) {
  // One degree along the equator or a meridian is 111.12 km.
  EXPECT_NEAR(FGreatCircleDistance(at(0, 0), at(0, 1), nullptr).Calculate(), 111.12, 1e-9);
  EXPECT_NEAR(FGreatCircleDistance(at(0, 0), at(-1, 0), nullptr).Calculate(), 111.12, 1e-9);
  // At 45 degrees north, one degree of longitude: cos(arc) = 0.5 + 0.5 cos(1 deg) = 0.9999238476,
  // arc = 0.70710 deg (0.0123413 rad), 0.70710 * 111.12 = 78.5732 km.
  FGreatCircleDistance formula(at(45, 10), at(45, 11), nullptr);
  EXPECT_NEAR(formula.Calculate(), 78.5732, 1e-4);
  EXPECT_EQ(formula._distance, formula.Calculate());
}

TEST(GreatCircleDistance, OfTwoIdenticalPositionsIsZero) {
  // At 2.5 degrees sin^2 + cos^2 rounds to just above 1, which acos would refuse.
  for (double latitude : {0.0, 2.5, 47.3, -33.9}) {
    EXPECT_EQ(FGreatCircleDistance(at(latitude, 8), at(latitude, 8), nullptr).Calculate(), 0)
        << "latitude " << latitude;
  }
}

TEST(AntennaBearing, PointsClockwiseFromNorth) {
  const struct {
    const char* name;
    MwPosition b;
    double bearing;  // deg
  } cases[] = {
      {"due east", at(0, 1), 90},
      {"due west", at(0, -1), 270},
      {"due north", at(1, 0), 0},
      {"due south", at(-1, 0), 180},
      // Initial great-circle bearing atan2(sin 1 cos 1, sin 1) = atan(cos 1 deg) = 44.9956 deg;
      // the rounded 0.0089992 deg/km moves it by less than 0.001 deg.
      {"north-east", at(1, 1), 44.9956},
      {"south-west", at(-1, -1), 360 - 135.0044},
  };
  for (const auto& c : cases) {
    const double distance = FGreatCircleDistance(at(0, 0), c.b, nullptr).Calculate();
    FAntennaBearing formula(distance, at(0, 0), c.b, nullptr);
    EXPECT_NEAR(formula.Calculate(), c.bearing, 1e-3) << c.name;
    EXPECT_EQ(formula._bearing, formula.FFormula::Calculate()) << c.name;
  }
}

TEST(AntennaBearing, UsesTheGivenDistance) {
  // Due east on the equator the bearing is 90 whatever the distance; due north a distance far
  // shorter than the arc between the positions cannot be right.
  EXPECT_NEAR(FAntennaBearing(50, at(0, 0), at(0, 1), nullptr).Calculate(), 90, 1e-9);
  FAntennaBearing north(50, at(0, 0), at(1, 0), nullptr);
  EXPECT_EQ(errorOf(north), 2021u);
}

TEST(CoordinateDetermination, ReachesThePositionAlongTheBearing) {
  // East along the equator: 111.12 km is 111.12 * 0.0089992 = 0.999991 deg of longitude.
  FCoordinateDetermination east(111.12, 90, at(0, 0), nullptr);
  EXPECT_EQ(east.Calculate(), 0);
  EXPECT_NEAR(east._positionB.longitude, 0.999991104, 1e-9);
  EXPECT_NEAR(east._positionB.latitude, 0, 1e-12);
  // South along a meridian: 50 km is 0.44996 deg of latitude; at exactly 180 deg the longitude
  // difference is added, and it is 0.
  FCoordinateDetermination south(50, 180, at(10, 10), nullptr);
  south.Calculate();
  EXPECT_NEAR(south._positionB.latitude, 10 - 0.44996, 1e-9);
  EXPECT_NEAR(south._positionB.longitude, 10, 1e-6);
  FCoordinateDetermination north(50, 0, at(10, 10), nullptr);
  north.Calculate();
  EXPECT_NEAR(north._positionB.latitude, 10 + 0.44996, 1e-9);
}

TEST(CoordinateDetermination, IsTheInverseOfTheBearing) {
  // Bearings above 180 degrees lead west, the others east.
  for (double bearing : {0.0, 30.0, 90.0, 150.0, 180.0, 200.0, 270.0, 330.0}) {
    const MwPosition a = at(47, 8);
    FCoordinateDetermination formula(40, bearing, a, nullptr);
    formula.Calculate();
    const MwPosition b = formula._positionB;
    EXPECT_NEAR(FGreatCircleDistance(a, b, nullptr).Calculate(), 40, 1e-3) << bearing;
    const double back = FAntennaBearing(40, a, b, nullptr).Calculate();
    EXPECT_NEAR(std::remainder(back - bearing, 360), 0, 1e-3) << bearing;
  }
}

TEST(SiteGeometry, ErrorsInCheckOrder) {
  const struct {
    const char* name;
    std::shared_ptr<FFormula> formula;
    unsigned id;
  } cases[] = {
      {"bearing: distance 0 before latitude 90",
       std::make_shared<FAntennaBearing>(0, at(90, 0), at(0, 0), nullptr), 2522},
      {"bearing: negative distance", std::make_shared<FAntennaBearing>(-1, at(0, 0), at(0, 1), nullptr),
       2522},
      {"bearing: latitude A 90", std::make_shared<FAntennaBearing>(10, at(90, 0), at(0, 0), nullptr), 2020},
      {"bearing: latitude A 270", std::make_shared<FAntennaBearing>(10, at(270, 0), at(0, 0), nullptr), 2020},
      {"bearing: distance far from the arc",
       std::make_shared<FAntennaBearing>(50, at(0, 0), at(1, 0), nullptr), 2021},
      {"coordinates: distance 0 before latitude 90",
       std::make_shared<FCoordinateDetermination>(0, 0, at(90, 0), nullptr), 2522},
      {"coordinates: latitude A 90", std::make_shared<FCoordinateDetermination>(10, 0, at(90, 0), nullptr),
       2041},
      // A quarter of the earth's circumference (90 / 0.0089992 km) due north from the equator.
      {"coordinates: latitude B 90",
       std::make_shared<FCoordinateDetermination>(90 / 0.0089992, 0, at(0, 0), nullptr), 2042},
      {"inclination: distance 0", std::make_shared<FPathInclination>(0, 10, 10, 100, 100, nullptr), 2522},
      {"elevation: distance 0", std::make_shared<FElevationAngle>(-5, 10, 10, 100, 100, nullptr), 2522},
      {"arrival: distance before k", std::make_shared<FArrivalAngle>(0, 0, 0, nullptr), 2522},
      {"arrival: k refraction before k nominal", std::make_shared<FArrivalAngle>(10, 0, 0, nullptr), 2520},
      {"arrival: k nominal", std::make_shared<FArrivalAngle>(10, 1, -1, nullptr), 2519},
      {"angle in space: reflector on site A", std::make_shared<FAngleInSpace>(0, 2, 50, 80, 50, 90, nullptr),
       2011},
  };
  for (const auto& c : cases) EXPECT_EQ(errorOf(*c.formula), c.id) << c.name;
}

TEST(PathInclination, IsTheHeightDifferenceOfTheAntennaTopsPerKm) {
  // |(30 + 100) - (20 + 210)| / 10 = 10 mrad, the same seen from either end.
  EXPECT_DOUBLE_EQ(FPathInclination(10, 30, 20, 100, 210, nullptr).Calculate(), 10);
  EXPECT_DOUBLE_EQ(FPathInclination(10, 20, 30, 210, 100, nullptr).Calculate(), 10);
  EXPECT_EQ(FPathInclination(10, 25, 15, 100, 110, nullptr).Calculate(), 0);
}

TEST(ElevationAngle, IsTheAngleOfTheInclination) {
  // atan(0.010) = 0.0099996667 rad = 0.5729387 deg.
  FElevationAngle formula(10, 30, 20, 100, 210, nullptr);
  EXPECT_NEAR(formula.Calculate(), 0.5729387, 1e-7);
  EXPECT_DOUBLE_EQ(formula.FPathInclination::Calculate(), 10) << "the inclination from the same object";
  EXPECT_EQ(FElevationAngle(10, 25, 15, 100, 110, nullptr).Calculate(), 0) << "level path";
}

TEST(ArrivalAngle, ScalesWithDistanceAndTheCurvatureDifference) {
  // (1/0.5 - 1/(4/3)) * (-0.0045 * 50) = 1.25 * -0.225 = -0.28125 deg.
  EXPECT_NEAR(FArrivalAngle(50, 0.5, 4.0 / 3, nullptr).Calculate(), -0.28125, 1e-12);
  EXPECT_EQ(FArrivalAngle(50, 1.5, 1.5, nullptr).Calculate(), 0);
}

TEST(AngleInSpace, IsTheAngleBetweenTheDirectionsToTheSites) {
  const struct {
    const char* name;
    double distanceA, distanceB, heightA, heightB, heightR, plane;
    double angle;  // deg
  } cases[] = {
      {"level, right angle in the plane", 2, 3, 50, 50, 50, 90, 90},
      {"reflector in line between the sites", 2, 2, 50, 50, 50, 180, 180},
      {"in line, unequal distances", 0.3, 0.7, 50, 50, 50, 180, 180},
      {"both sites in one direction", 1.1, 2.9, 50, 50, 50, 0, 0},
      // R 1 km above A and B, each 1 km away at right angles: R->A = (1000, 0, -1000),
      // R->B = (0, 1000, -1000); cos = 1e6 / (sqrt(2e6) * sqrt(2e6)) = 0.5.
      {"reflector above both sites", 1, 1, 0, 0, 1000, 90, 60},
      // A level with R 3 km away, B 4 km away in the same direction and 100 m higher:
      // atan(100 / 4000) = 1.4320962 deg.
      {"B above the line to A", 3, 4, 100, 200, 100, 0, 1.4320962},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(FAngleInSpace(c.distanceA, c.distanceB, c.heightA, c.heightB, c.heightR, c.plane, nullptr)
                    .Calculate(),
                c.angle, 1e-6)
        << c.name;
  }
}

TEST(BandFrequency, FirstBandThatHoldsBothFrequencies) {
  const struct {
    double f1, f2;
    double band;  // GHz; 0 for no band
  } cases[] = {
      {0.14, 0.14, 0.16}, {0.18, 0.18, 0.16},   {0.139, 0.139, 0},   {0.2, 0.2, 0},
      {1.9, 1.9, 1.8},    {2.3, 2.3, 2.1},      {2.5, 2.5, 2.4},     {2.2, 2.4, 0},  // touching bands
      {6.43, 6.43, 6.2},  {6.432, 6.432, 0},    {6.435, 6.435, 6.7},                 // gaps
      {7.1, 7.1, 6.7},    {7.11, 7.11, 0},      {7.12, 7.12, 7.5},   {7.728, 7.728, 7.5},
      {7.729, 7.729, 0},  {7.73, 7.73, 8.0},    {8.148, 8.148, 8.0}, {8.149, 8.149, 0},
      {8.15, 8.15, 8.3},  {10.69, 10.69, 10.6}, {10.695, 10.695, 0}, {10.7, 10.7, 11.0},
      {7.5, 7.6, 7.5},    {7.5, 8.0, 0},        {39.5, 39.5, 38.2},  {39.6, 39.6, 0},
  };
  for (const auto& c : cases) {
    FBandFrequency formula(c.f1, c.f2, nullptr);
    if (c.band != 0) {
      EXPECT_EQ(formula.Calculate(), c.band) << c.f1 << " and " << c.f2 << " GHz";
      continue;
    }
    try {
      formula.Calculate();
      ADD_FAILURE() << c.f1 << " and " << c.f2 << " GHz: no warning";
    } catch (const FFormula::FXWarning& warning) {
      EXPECT_EQ(warning.id(), 2512u);
      EXPECT_EQ(formula.FFormula::Calculate(), c.f1) << "the first frequency stands in";
    }
  }
  FBandFrequency one(2.3, nullptr);
  EXPECT_EQ(one._frequency2, 2.3);
  EXPECT_EQ(one.Calculate(), 2.1);
}

TEST(SiteGeometryLog, GreatCircleDistance) {
  std::ostringstream log;
  FGreatCircleDistance(at(0, 0), at(0, 1), &log).Calculate();
  EXPECT_EQ(log.str(), "  Calculating Great Circle Distance, Formula 49 page 112 vol 3\n" + underline(60) +
                           "    Posistion A longitude = 0 deg\n"
                           "    Posistion A latitude  = 0 deg\n"
                           "    Posistion B longitude = 1 deg\n"
                           "    Posistion B latitude  = 0 deg\n"
                           "\n"
                           "    Great circle distance = 111.12 km\n"
                           "\n");
}

TEST(SiteGeometryLog, ElevationAngleHoldsTheInclinationBlock) {
  const std::string inputs =
      "    Distance         = 10 km\n"
      "    Antenna height A = 30 m\n"
      "    Antenna height B = 20 m\n"
      "    Altitude A       = 100 m\n"
      "    Altitude B       = 210 m\n"
      "\n";
  std::ostringstream log;
  FElevationAngle(10, 30, 20, 100, 210, &log).Calculate();
  EXPECT_EQ(log.str(), "  Calculating Elevation Angle\n" + underline(34) + inputs +
                           "  Calculating Path Inclination, Formula 27 page 8 technical paper BNE 5201/1\n" +
                           underline(74) + inputs +
                           "    Path inclination = 10 mrad\n"
                           "\n"
                           "    Elevation angle  = 0.572939 deg\n"
                           "\n");
}

TEST(SiteGeometryLog, BandFrequencyLogsTheFallbackBeforeTheWarning) {
  std::ostringstream log;
  FBandFrequency formula(6.432, &log);
  EXPECT_THROW(formula.Calculate(), FFormula::FXWarning);
  EXPECT_EQ(log.str(), "  Calculating Band Frequency\n" + underline(26) +
                           "    Frequency 1    = 6.432 GHz\n"
                           "    Frequency 2    = 6.432 GHz\n"
                           "\n"
                           "    Band frequency = 6.432 GHz\n"
                           "\n");
}

TEST(SiteGeometryLog, AngleInSpaceAndArrivalAngle) {
  std::ostringstream log;
  FAngleInSpace(1, 1, 0, 0, 1000, 90, &log).Calculate();
  FArrivalAngle(50, 0.5, 2, &log).Calculate();
  EXPECT_EQ(log.str(), "  Calculating Angle In Space, Formula 4 & 5 page 2 technical paper BNE 5201/1\n" +
                           underline(75) +
                           "    Height A                  = 0 m\n"
                           "    Height B                  = 0 m\n"
                           "    Height R                  = 1000 m\n"
                           "    Distance A                = 1 km\n"
                           "    Distance B                = 1 km\n"
                           "    Angle in plane projection = 90 deg\n"
                           "\n"
                           "    Angle in space            = 60 deg\n"
                           "\n"
                           "  Calculating Arrival Angle, Formula 19 page 48 vol 3\n" +
                           underline(34) +
                           "    Distance      = 50 km\n"
                           "    k refr        = 0.5\n"
                           "    k N           = 2\n"
                           "\n"
                           "    Arrival angle = -0.3375 deg\n"
                           "\n");
}

}  // namespace
