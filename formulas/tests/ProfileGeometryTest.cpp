#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "formulas/FBeamPath.h"
#include "formulas/FCrossOverDistance.h"
#include "formulas/FEarthBulge.h"
#include "formulas/FFresnelZone.h"
#include "formulas/FPathClearance.h"

namespace {

constexpr double kStandardK = 4.0 / 3;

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

TEST(KFactor, StraightPiecesOverThePathLength) {
  const struct {
    double distance;  // km
    double k;
  } cases[] = {
      {0.5, 0.58},  {20, 0.58}, {26, 0.64},  // 0.01 * 26 + 0.38
      {32, 0.70},                            // 0.01 * 32 + 0.38
      {40, 0.749},                           // 0.0061 * 40 + 0.505
      {50, 0.81},                            // 0.0061 * 50 + 0.505
      {100, 0.947},                          // 0.00275 * 100 + 0.672
  };
  for (const auto& c : cases)
    EXPECT_NEAR(FKFactor(c.distance, nullptr).Calculate(), c.k, 1e-12) << c.distance;
  // The pieces join within 0.0005 at 20, 32 and 50 km.
  for (double join : {20.0, 32.0, 50.0}) {
    EXPECT_NEAR(FKFactor(join, nullptr).Calculate(), FKFactor(join + 1e-9, nullptr).Calculate(), 0.0005)
        << join;
  }
}

TEST(EarthBulge, IsD1TimesD2Over12Point74K) {
  // 25 * 25 / (12.74 * 4/3) = 625 / 16.98667 = 36.7936 m.
  FEarthBulge middle(25, 25, kStandardK, nullptr);
  EXPECT_NEAR(middle.Calculate(), 36.7936, 1e-4);
  EXPECT_EQ(FEarthBulge(0, 50, kStandardK, nullptr).Calculate(), 0) << "at an end of the path";
  EXPECT_NEAR(FEarthBulge(10, 40, 1, nullptr).Calculate(), 400 / 12.74, 1e-9);
}

TEST(FresnelZone, FirstZoneRadius) {
  // ITU-R P.530: F1 = 17.3 sqrt(d1 d2 / (f d)); 17.3 sqrt(10 * 10 / (10 * 20)) = 12.2329 m.
  FFresnelZone formula(10, 20, 10, nullptr);
  EXPECT_NEAR(formula.Calculate(), 12.2329, 1e-4);
  EXPECT_EQ(formula._fresnelZone, formula.FFormula::Calculate());
  // 17.3 sqrt(2 * 48 / (38 * 50)) = 17.3 * 0.224781 = 3.88870 m.
  EXPECT_NEAR(FFresnelZone(38, 50, 2, nullptr).Calculate(), 3.88870, 1e-5);
  EXPECT_EQ(FFresnelZone(10, 20, 0, nullptr).Calculate(), 0) << "at site A";
  EXPECT_EQ(FFresnelZone(10, 20, 20, nullptr).Calculate(), 0) << "at site B";
}

TEST(BeamPath, IsTheStraightLineBetweenTheAntennaTops) {
  // 4 km along the ground and 3000 m up: 5 km.
  EXPECT_NEAR(FBeamPath(4, 10, 10, 0, 3000, nullptr).Calculate(), 5, 1e-12);
  EXPECT_EQ(FBeamPath(12.5, 30, 20, 110, 120, nullptr).Calculate(), 12.5) << "antenna tops at one height";
}

TEST(PathClearance, IsTheSightLineAboveTheBulgedObstacle) {
  // Antenna tops at 130 m, obstacle top 100 m halfway on 20 km; bulge 10 * 10 / (12.74 * 4/3) =
  // 5.88697 m; clearance 130 - 100 - 5.88697 = 24.11303 m.
  EXPECT_NEAR(FPathClearance(10, 20, 10, 100, 100, 30, 30, 100, kStandardK, nullptr).Calculate(), 24.11303,
              1e-5);
  // A sloping sight line: tops at 130 and 330 m, a quarter of the way 180 m; bulge
  // 5 * 15 / 12.74 = 5.88697 m with k = 1; 180 - 150 - 5.88697 = 24.11303 m.
  EXPECT_NEAR(FPathClearance(10, 20, 5, 100, 300, 30, 30, 150, 1, nullptr).Calculate(), 24.11303, 1e-5);
}

TEST(AntennaHeight, ClearsTheObstacleByTheShareOfTheFresnelZone) {
  // F1 = 12.23295 m (see FresnelZone); bulge 5.88697 m; the sight line must pass 100 + 5.88697 +
  // 12.23295 = 118.11992 m at 10 km, so the top at B is 2 * 118.11992 - 130 = 106.23983 m and the
  // antenna 6.23983 m above the ground of 100 m.
  FAntennaHeight formula(10, 20, 10, 100, 100, 30, 100, kStandardK, 100, nullptr);
  EXPECT_NEAR(formula.Calculate(), 6.23983, 1e-5);
  EXPECT_EQ(formula._heightB, formula.FFormula::Calculate());
  EXPECT_NEAR(formula._fresnelZone, 12.23295, 1e-5);
  EXPECT_NEAR(formula._requiredClearance, 12.23295, 1e-5);
  EXPECT_NEAR(
      FPathClearance(10, 20, 10, 100, 100, 30, formula._heightB, 100, kStandardK, nullptr).Calculate(),
      formula._requiredClearance, 1e-9)
      << "the path clearance with that antenna is the required clearance";

  // With 0 % the sight line touches the bulged obstacle top.
  FAntennaHeight touching(7.5, 32, 12, 250, 180, 25, 260, 0.8, 0, nullptr);
  const double heightB = touching.Calculate();
  EXPECT_EQ(touching._requiredClearance, 0);
  EXPECT_NEAR(FPathClearance(7.5, 32, 12, 250, 180, 25, heightB, 260, 0.8, nullptr).Calculate(), 0, 1e-9);

  // Steps one by one; each leaves its value in the result.
  FAntennaHeight steps(10, 20, 10, 100, 100, 30, 100, kStandardK, 60, nullptr);
  EXPECT_NEAR(steps.FresnelZone(), 12.23295, 1e-5);
  EXPECT_NEAR(steps.RequiredClearance(), 0.6 * 12.23295, 1e-5);
  EXPECT_NEAR(steps.FAntennaHeightB(), 2 * (100 + 5.88697 + 0.6 * 12.23295) - 130 - 100, 1e-4);
}

TEST(CrossOverDistance, IsDiameterSquaredOverWavelength) {
  // 3 m at 10 GHz (lambda 0.03 m): 9 / 0.03 = 300 m = 0.3 km.
  EXPECT_NEAR(FCrossOverDistance(10, 3, nullptr).Calculate(), 0.3, 1e-12);
}

TEST(ProfileGeometry, ErrorsInCheckOrder) {
  const struct {
    const char* name;
    std::shared_ptr<FFormula> formula;
    unsigned id;
  } cases[] = {
      {"k factor: distance 0", std::make_shared<FKFactor>(0, nullptr), 2522},
      {"bulge: distance 1 before distance 2", std::make_shared<FEarthBulge>(-1, -1, 0, nullptr), 2070},
      {"bulge: distance 2 before k", std::make_shared<FEarthBulge>(1, -1, 0, nullptr), 2071},
      {"bulge: k", std::make_shared<FEarthBulge>(1, 1, 0, nullptr), 2518},
      {"Fresnel: frequency before distance", std::make_shared<FFresnelZone>(0, 0, 5, nullptr), 2511},
      {"Fresnel: distance", std::make_shared<FFresnelZone>(10, -3, 5, nullptr), 2522},
      {"Fresnel: obstacle beyond B", std::make_shared<FFresnelZone>(10, 20, 20.5, nullptr), 2120},
      {"Fresnel: obstacle before A", std::make_shared<FFresnelZone>(10, 20, -0.5, nullptr), 2120},
      {"beam: distance before heights", std::make_shared<FBeamPath>(0, -1, -1, 0, 0, nullptr), 2522},
      {"beam: height A before height B", std::make_shared<FBeamPath>(5, -1, -1, 0, 0, nullptr), 2501},
      {"beam: height B", std::make_shared<FBeamPath>(5, 0, -1, 0, 0, nullptr), 2502},
      {"clearance: distance before obstacle",
       std::make_shared<FPathClearance>(10, 0, 0, 0, 0, 0, 0, 0, 0, nullptr), 2522},
      {"clearance: obstacle before k", std::make_shared<FPathClearance>(10, 20, 0, 0, 0, 0, 0, 0, 0, nullptr),
       2521},
      {"clearance: k", std::make_shared<FPathClearance>(10, 20, 5, 0, 0, 0, 0, 0, 0, nullptr), 2518},
      {"antenna height: Fresnel frequency first",
       std::make_shared<FAntennaHeight>(0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr), 2511},
      {"antenna height: Fresnel distance",
       std::make_shared<FAntennaHeight>(10, 0, 0, 0, 0, 0, 0, 0, 0, nullptr), 2522},
      {"antenna height: Fresnel obstacle",
       std::make_shared<FAntennaHeight>(10, 20, 25, 0, 0, 0, 0, 0, 0, nullptr), 2120},
      {"antenna height: obstacle at A before k",
       std::make_shared<FAntennaHeight>(10, 20, 0, 0, 0, 0, 0, 0, 0, nullptr), 2521},
      {"antenna height: k", std::make_shared<FAntennaHeight>(10, 20, 5, 0, 0, 0, 0, 0, 0, nullptr), 2518},
      {"cross-over: diameter before frequency", std::make_shared<FCrossOverDistance>(0, 0, nullptr), 2500},
      {"cross-over: frequency", std::make_shared<FCrossOverDistance>(0, 1.2, nullptr), 2511},
      {"cross-over: negative frequency", std::make_shared<FCrossOverDistance>(-10, 1.2, nullptr), 2511},
  };
  for (const auto& c : cases) EXPECT_EQ(errorOf(*c.formula), c.id) << c.name;
}

TEST(ProfileGeometryLog, AntennaHeightHoldsTheFresnelZoneBlock) {
  std::ostringstream log;
  FAntennaHeight(10, 20, 10, 100, 100, 30, 100, kStandardK, 100, &log).Calculate();
  EXPECT_EQ(log.str(), "  Calculating Antenna Height, Formula 54 page 118 vol 3\n" + underline(53) +
                           "    Distance              = 20 km\n"
                           "    Frequency             = 10 GHz\n"
                           "    Distance to obstacle  = 10 km\n"
                           "    Altitude A            = 100 m\n"
                           "    Altitude B            = 100 m\n"
                           "    Height A              = 30 m\n"
                           "    Height of obstacle    = 100 m\n"
                           "    k factor              = 1.33333\n"
                           "    Clearance             = 100 %\n"
                           "\n"
                           "  Calculating Fresnel Zone, Formula 27 page 76 vol 3\n" +
                           underline(34) +
                           "    Frequency         = 10 GHz\n"
                           "    Distance          = 20 km\n"
                           "    Distance obstacle = 10 km\n"
                           "\n"
                           "    Fresnel zone      = 12.2329 m\n"
                           "\n"
                           "    Required clearance    = 12.2329\n"
                           "    Antenna height B      = 6.23983 m\n"
                           "\n");
}

TEST(ProfileGeometryLog, InnerErrorStopsTheLogAndNamesTheOuterFormula) {
  std::ostringstream log;
  FAntennaHeight formula(10, 20, 25, 100, 100, 30, 100, kStandardK, 100, &log);
  EXPECT_EQ(errorOf(formula), 2120u);
  EXPECT_EQ(log.str().find("Required clearance"), std::string::npos) << log.str();
  EXPECT_NE(log.str().find("    Distance obstacle = 25 km\n\n"), std::string::npos) << log.str();
}

TEST(ProfileGeometryLog, OtherBlocks) {
  std::ostringstream log;
  FKFactor(40, &log).Calculate();
  FEarthBulge(25, 25, 1, &log).Calculate();
  FBeamPath(4, 10, 10, 0, 3000, &log).Calculate();
  FPathClearance(10, 20, 10, 100, 100, 30, 30, 100, 1, &log).Calculate();
  FCrossOverDistance(10, 3, &log).Calculate();
  EXPECT_EQ(log.str(), "  Calculating k Factor\n" + underline(34) +
                           "    Distance = 40 km\n"
                           "\n"
                           "    k factor = 0.749\n"
                           "\n"
                           "  Calculating the Bulge\n" +
                           underline(21) +
                           "    Distance 1  = 25 km\n"
                           "    Distance 2  = 25 km\n"
                           "    k factor    = 1\n"
                           "\n"
                           "    Bulge       = 49.0581 m\n"
                           "\n"
                           "  Calculating Beam Path\n" +
                           underline(21) +
                           "    Distance           = 4 km\n"
                           "    Height A           = 10 m\n"
                           "    Height B           = 10 m\n"
                           "    Altitude A         = 0 m\n"
                           "    Altitude B         = 3000 m\n"
                           "\n"
                           "    Beam path distance = 5 km\n"
                           "\n"
                           "  Calculating Path Clearance, Formula 6 page 1 technical paper BNE 5202/1\n" +
                           underline(34) +
                           "    Distance           = 20 km\n"
                           "    Frequency          = 10 GHz\n"
                           "    Distance obstacle  = 10 km\n"
                           "    Altitude A         = 100 m\n"
                           "    Altitude B         = 100 m\n"
                           "    Height A           = 30 m\n"
                           "    Height B           = 30 m\n"
                           "    Height obstacle    = 100 m\n"
                           "    k factor           = 1\n"
                           "\n"
                           "    Path clearance     = 22.1507 m\n"
                           "\n"
                           "  Calculating Cross Over Distance, Formula 20 page 48 vol 3\n" +
                           underline(34) +
                           "    Diameter            = 3 m\n"
                           "    Frequency           = 10 GHz\n"
                           "\n"
                           "    Cross over distance = 0.3 km\n"
                           "\n");
}

}  // namespace
