// The reflection point over a smooth curved surface and the antenna discrimination angles.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "formulas/FReflectionDistance.h"
#include "formulas/tests/FormulaTesting.h"

namespace {

constexpr double kStandardK = 4.0 / 3;

TEST(ReflectionDistance, EqualHeightsReflectInTheMiddle) {
  // q = 0, V = 0, Z = 0: d1 = d / 2 = 5 km. Tangent heights h' = 30 - 25 / (12.74 * 4/3) =
  // 30 - 1.471743 = 28.528257 m. Path difference h'^2 * 2 * 10 / (0.3 * 10000) = 813.86 / 150 =
  // 5.425743 wavelengths; optimum spacing lambda d / 4 h' = 0.03 * 10000 / (4 * 28.528257) =
  // 2.628972 m at both ends.
  FReflectionDistance formula(10, 10, 30, 30, kStandardK, nullptr);
  EXPECT_EQ(formula.Calculate(), 5.0);
  EXPECT_EQ(formula._reflectionDistance, 5.0);
  EXPECT_NEAR(formula._waveDifference, 5.425743, 1e-6);
  EXPECT_NEAR(formula._optimumSpaceA, 2.628972, 1e-6);
  EXPECT_NEAR(formula._optimumSpaceB, 2.628972, 1e-6);
  EXPECT_EQ(StoredResult(formula), 5.0) << "the result is the reflection distance, not the last step's";
}

TEST(ReflectionDistance, AgreesWithTheExactSolutionOnTheSphere) {
  // References: the real root in (0, d) of the classical cubic for the reflection point,
  // 2 d1^3 - 3 d d1^2 + (d^2 - 2 a (h1 + h2)) d1 + 2 a h1 d = 0 with a = 6370 k km and the
  // heights in km, solved by bisection. The series of the formula stays within a few metres of it
  // for paths with a clear geometric reflection point.
  const struct {
    double distance, heightA, heightB, k;
    double exact;  // km
  } cases[] = {
      {20, 100, 10, kStandardK, 17.86030},  // the higher antenna A moves the point towards B
      {30, 60, 20, kStandardK, 20.85633},
      {30, 20, 60, kStandardK, 30 - 20.85633},  // mirrored
  };
  for (const auto& c : cases) {
    FReflectionDistance formula(10, c.distance, c.heightA, c.heightB, c.k, nullptr);
    EXPECT_NEAR(formula.Calculate(), c.exact, 0.005)
        << c.distance << " km, " << c.heightA << " / " << c.heightB;
  }
}

TEST(ReflectionDistance, AFlatEarthReflectsWhereTheHeightsDivideThePath) {
  // k = 10^6: Q is huge, Z tends to q and d1 to d h1 / (h1 + h2) = 20 * 100 / 110 = 18.181818 km.
  EXPECT_NEAR(FReflectionDistance(10, 20, 100, 10, 1e6, nullptr).Calculate(), 18.181818, 1e-5);
}

TEST(ReflectionDistance, StepsReturnTheirValues) {
  // h1 = 100, h2 = 10, d = 20, k = 4/3: q = 90 / 110 = 0.818182; Q = 4/3 * 25.5 * 110 / 400 =
  // 9.35; V = q / (1 / Q + 1) = 0.818182 / 1.106952 = 0.739130.
  FReflectionDistance formula(10, 20, 100, 10, kStandardK, nullptr);
  EXPECT_NEAR(formula.parameterLittleQ(), 0.818182, 1e-6);
  EXPECT_NEAR(formula.parameterBigQ(), 9.35, 1e-12);
  EXPECT_NEAR(formula.parameterV(), 0.739130, 1e-6);
  EXPECT_EQ(StoredResult(formula), formula.parameterV()) << "each step overwrites the result";
}

TEST(ReflectionDistance, ErrorsInCheckOrder) {
  const struct {
    double frequency, distance, heightA, heightB, k;
    const char* raised;
  } cases[] = {
      {10, 0, 10, -10, 1, "error 2201"},       // h1 + h2 = 0 comes first
      {10, 0, 10, 10, 1, "error 2522"},        // no path
      {10, 10, 10, 10, 0, "error 2202"},       // Q = 0
      {10, 1, 1, 1, -1.0 / 51, "error 2203"},  // Q = -1/51 * 51 * 2 * 0.5 / 1 = -1
      {10, 10, 10, 10, -1, "error 2518"},      // a negative k passes Q, not the path difference
      {0, 10, 10, 10, 1, "error 2511"},        // the frequency matters for the spacing only
      {10, 10, 10, 10, 1, "none"},
  };
  for (const auto& c : cases) {
    FReflectionDistance formula(c.frequency, c.distance, c.heightA, c.heightB, c.k, nullptr);
    EXPECT_EQ(Raised(formula), c.raised) << c.distance << " km, k " << c.k;
  }
}

TEST(ReflectionDistance, NoSpacingForAnAntennaInTheTangentPlane) {
  // k = 1/12.74 makes the fall of the surface over x km x^2 m: 16 m over the 4 km from the
  // point to either antenna. Antenna B at 16 m lies in the tangent plane; A at 272 m is 256 m
  // above it. Spacing at B, lambda d / 4 h1' with lambda = 0.3 / 9.375 = 0.032 m:
  // 0.032 * 8000 / (4 * 256) = 0.25 m.
  FReflectionDistance formula(9.375, 8, 272, 16, kBulgePerKm2, nullptr);
  formula._reflectionDistance = 4;
  EXPECT_EQ(formula.optimumSpaceA(), 0.0);
  EXPECT_EQ(formula.optimumSpaceB(), 0.25);
  EXPECT_EQ(formula.waveDifferenceFactor(), 0.0);
}

TEST(ReflectionDistance, WritesNoLog) {
  std::ostringstream log;
  FReflectionDistance(10, 10, 30, 30, kStandardK, &log).Calculate();
  EXPECT_EQ(log.str(), "");
}

TEST(AntennaDescrimination, AnglesBetweenDirectAndReflectedRay) {
  const struct {
    double distance, point, heightA, heightB, k;
    double angleA, angleB;  // deg
  } cases[] = {
      // (30/5 - 0 - 5 / (12.74 * 4/3)) mrad = 5.705652 mrad = 0.326910 deg at both ends.
      {10, 5, 30, 30, kStandardK, 0.326910, 0.326910},
      // A: 50/4 - 30/20 - 16/12.74 = 9.744113 mrad = 0.558297 deg;
      // B: 20/16 + 30/20 - 4/12.74 = 2.436028 mrad = 0.139574 deg.
      {20, 4, 50, 20, 1, 0.558297, 0.139574},
  };
  for (const auto& c : cases) {
    FAntennaDescrimination formula(c.distance, c.point, c.heightA, c.heightB, c.k, nullptr);
    EXPECT_EQ(formula.Calculate(), 0.0);
    EXPECT_NEAR(formula._angleA, c.angleA, 1e-6) << c.point;
    EXPECT_NEAR(formula._angleB, c.angleB, 1e-6) << c.point;
  }
}

TEST(AntennaDescrimination, ErrorsInCheckOrder) {
  const struct {
    double distance, point, k;
    const char* raised;
  } cases[] = {
      {0, 0, 0, "error 2522"},   {10, 0, 0, "error 2521"},
      {10, 10, 1, "error 2521"},  // at site B the angle there has no value
      {10, 5, 0, "error 2518"},  {10, 9.999, 1, "none"},
  };
  for (const auto& c : cases) {
    FAntennaDescrimination formula(c.distance, c.point, 30, 30, c.k, nullptr);
    EXPECT_EQ(Raised(formula), c.raised) << c.distance << " km, point " << c.point << ", k " << c.k;
  }
}

TEST(AntennaDescrimination, Log) {
  std::ostringstream log;
  FAntennaDescrimination(10, 5, 30, 30, 0.5, &log).Calculate();
  // (6 - 5 / 6.37) mrad = 5.215071 mrad = 0.298802 deg.
  EXPECT_EQ(log.str(),
            "  Calculating Antenna Discimination\n"
            "  =================================\n\n"
            "    Distance          = 10 km\n"
            "    Distance obstacle = 5 km\n"
            "    Height A          = 30 m\n"
            "    Height B          = 30 m\n"
            "    k factor          = 0.5\n\n"
            "    Angle A           = 0.298802 deg\n"
            "    Angle B           = 0.298802 deg\n\n");
}

}  // namespace
