#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "formulas/FAntennaFormulas.h"
#include "formulas/FReflectorFormulas.h"
#include "formulas/FRepeaterGainOrLoss.h"
#include "formulas/FRepeaterLossInNearField.h"
#include "formulas/tests/FormulaTesting.h"

namespace {

// An effective reflector area of π/4 m² (angle in space 0) makes Nz equal to the antenna diameter.
constexpr double kQuarterPi = 0.7853981633974483;

struct RaiseCase {
  const char* what;
  std::function<std::string()> raised;
  std::string expected;
};

void ExpectRaised(const std::vector<RaiseCase>& cases) {
  for (const RaiseCase& c : cases) EXPECT_EQ(c.raised(), c.expected) << c.what;
}

// Evaluates a new Formula(inputs..., no log) and tells what it raised.
template <class Formula, class... Inputs>
std::function<std::string()> Evaluating(Inputs... inputs) {
  return [=] {
    Formula formula(inputs..., nullptr);
    return Raised(formula);
  };
}

template <class Formula, class... Inputs>
std::string LogOf(Inputs... inputs) {
  std::ostringstream log;
  Formula formula(inputs..., &log);
  formula.Calculate();
  return log.str();
}

double NearFieldLoss(double nz, double sz) {
  FRepeaterLossInNearField formula(kQuarterPi, 0, nz, sz, nullptr);
  return formula.Calculate();
}

// ---- antennas ----

TEST(Antenna, GainBeamWidthAndDeflectionAngle) {
  const struct {
    double frequency, diameter, gain, beamwidth, deflection;
  } cases[] = {
      // 17.82 + 20 log10 3 + 20 log10 10 = 17.82 + 9.5424 + 20; 21 / 30; 18 / 30
      {10, 3, 47.3624, 0.7, 0.6},
      // 17.82 + 1.5836 + 31.5957; 21 / 45.6; 18 / 45.6
      {38, 1.2, 50.9993, 0.460526, 0.394737},
  };
  for (const auto& c : cases) {
    FAntennaGain gain(c.frequency, c.diameter, nullptr);
    FAntennaBeamwidth beamwidth(c.frequency, c.diameter, nullptr);
    FAntennaDeflectionAngle deflection(c.frequency, c.diameter, nullptr);
    EXPECT_NEAR(gain.Calculate(), c.gain, 1e-4) << c.diameter << " m";
    EXPECT_NEAR(beamwidth.Calculate(), c.beamwidth, 1e-6) << c.diameter << " m";
    EXPECT_NEAR(deflection.Calculate(), c.deflection, 1e-6) << c.diameter << " m";
  }
}

template <class Formula>
std::vector<RaiseCase> AntennaChecks() {
  return {
      {"frequency 0", Evaluating<Formula>(0.0, 3.0), "error 2511"},
      {"both 0", Evaluating<Formula>(0.0, 0.0), "error 2511"},
      {"diameter 0", Evaluating<Formula>(10.0, 0.0), "error 2500"},
      {"negative diameter", Evaluating<Formula>(10.0, -3.0), "error 2500"},
  };
}

TEST(Antenna, ChecksFrequencyBeforeDiameter) {
  ExpectRaised(AntennaChecks<FAntennaGain>());
  ExpectRaised(AntennaChecks<FAntennaBeamwidth>());
  ExpectRaised(AntennaChecks<FAntennaDeflectionAngle>());
}

TEST(Antenna, LogsTheirBlocks) {
  EXPECT_EQ(LogOf<FAntennaGain>(10.0, 3.0),
            "  Calculating Antenna Gain, Formula 19 page 48 vol 3\n"
            "  ==================================================\n\n"
            "    Diameter     = 3 m\n"
            "    Frequency    = 10 GHz\n\n"
            "    Antenna gain = 47.3624 dB\n\n");
  EXPECT_EQ(LogOf<FAntennaBeamwidth>(10.0, 3.0),
            "  Calculating Antenna Beam Width, Formula 21 page 51 vol 3\n"
            "  ========================================================\n\n"
            "    Diameter           = 3 m\n"
            "    Frequency          = 10 GHz\n\n"
            "    Antenna beam width = 0.7 deg\n\n");
  EXPECT_EQ(LogOf<FAntennaDeflectionAngle>(10.0, 3.0),
            "  Calculating Antenna Deflection Angle, Formula 22 page 51 vol 3\n"
            "  ==============================================================\n\n"
            "    Diameter                 = 3 m\n"
            "    Frequency                = 10 GHz\n\n"
            "    Antenna deflection angle = 0.6 deg\n\n");
}

// ---- reflector beam width, deflection angle, far/near field, far-field gain ----

TEST(Reflector, AnglesShrinkWithTheEffectiveSide) {
  // 10 GHz, 3 m: 15.3 / 30 = 0.51 and 13.2 / 30 = 0.44 deg face on; at 90 deg in space the
  // effective side is 3 cos 45° = 2.12132 m: 0.721249 and 0.622254 deg
  const struct {
    double angleInSpace, beamwidth, deflection;
  } cases[] = {{0, 0.51, 0.44}, {90, 0.721249, 0.622254}};
  for (const auto& c : cases) {
    FReflectorBeamwidth beamwidth(10, 3, c.angleInSpace, nullptr);
    FReflectorDeflectionAngle deflection(10, 3, c.angleInSpace, nullptr);
    EXPECT_NEAR(beamwidth.Calculate(), c.beamwidth, 1e-6) << c.angleInSpace << " deg";
    EXPECT_NEAR(deflection.Calculate(), c.deflection, 1e-6) << c.angleInSpace << " deg";
  }
}

TEST(Reflector, FarNearFieldParameterAndFarFieldGain) {
  // 2 km, 10 GHz, 20 m², 60 deg in space (cos 30° = 0.866025):
  // Sz = 75π · 2 / 10 / 20 / 0.866025 = 2.72070
  FFarNearFieldCheck check(2, 10, 20, 60, nullptr);
  EXPECT_NEAR(check.Calculate(), 2.72070, 1e-5);
  // 20 log10(139.5 · 10² · 20 · 0.866025) = 20 log10 241621.1 = 107.6627 dB
  FRepeaterGainInFarField gain(10, 20, 60, nullptr);
  EXPECT_NEAR(gain.Calculate(), 107.6627, 1e-4);
}

TEST(Reflector, ChecksInTheirOrder) {
  ExpectRaised({
      {"beam width, frequency 0", Evaluating<FReflectorBeamwidth>(0.0, 0.0, 180.0), "error 2511"},
      {"beam width, side 0", Evaluating<FReflectorBeamwidth>(10.0, 0.0, 180.0), "error 2503"},
      {"beam width, 180 deg", Evaluating<FReflectorBeamwidth>(10.0, 3.0, 180.0), "error 2180"},
      {"beam width, 179.999 deg", Evaluating<FReflectorBeamwidth>(10.0, 3.0, 179.999), "none"},
      {"deflection, frequency 0", Evaluating<FReflectorDeflectionAngle>(0.0, 0.0, 180.0), "error 2511"},
      {"deflection, side 0", Evaluating<FReflectorDeflectionAngle>(10.0, -1.0, 180.0), "error 2503"},
      {"deflection, 180 deg", Evaluating<FReflectorDeflectionAngle>(10.0, 3.0, 180.0), "error 2181"},
      {"deflection, 179.999 deg", Evaluating<FReflectorDeflectionAngle>(10.0, 3.0, 179.999), "none"},
      {"field check, frequency 0", Evaluating<FFarNearFieldCheck>(2.0, 0.0, 0.0, 180.0), "error 2511"},
      {"field check, area 0", Evaluating<FFarNearFieldCheck>(2.0, 10.0, 0.0, 180.0), "error 2505"},
      {"field check, 180 deg", Evaluating<FFarNearFieldCheck>(2.0, 10.0, 20.0, 180.0), "error 2090"},
      {"field check, 179.999 deg", Evaluating<FFarNearFieldCheck>(2.0, 10.0, 20.0, 179.999), "none"},
      {"field check, distance 0 unchecked", Evaluating<FFarNearFieldCheck>(0.0, 10.0, 20.0, 60.0), "none"},
      {"far-field gain, frequency 0", Evaluating<FRepeaterGainInFarField>(0.0, 0.0, 180.0), "error 2511"},
      {"far-field gain, area 0", Evaluating<FRepeaterGainInFarField>(10.0, 0.0, 180.0), "error 2505"},
      {"far-field gain, 180 deg", Evaluating<FRepeaterGainInFarField>(10.0, 20.0, 180.0), "error 2170"},
      {"far-field gain, 200 deg", Evaluating<FRepeaterGainInFarField>(10.0, 20.0, 200.0), "error 2171"},
      {"far-field gain, 179.999 deg", Evaluating<FRepeaterGainInFarField>(10.0, 20.0, 179.999), "none"},
  });
}

TEST(Reflector, LogsTheirBlocks) {
  const std::string inputs =
      "    Frequency                  = 10 GHz\n"
      "    Largest side               = 3 m\n"
      "    Angle in space             = 90 deg\n\n";
  EXPECT_EQ(LogOf<FReflectorBeamwidth>(10.0, 3.0, 90.0),
            "  Calculating Reflector Beam Width\n"
            "  ================================\n\n" +
                inputs + "    Free Reflector beam width  = 0.721249 deg\n\n");
  EXPECT_EQ(LogOf<FReflectorDeflectionAngle>(10.0, 3.0, 90.0),
            "  Calculating Reflector Deflection Angle\n"
            "  ======================================\n\n" +
                inputs + "    Reflector deflection angle = 0.622254 deg\n\n");
  EXPECT_EQ(LogOf<FFarNearFieldCheck>(2.0, 10.0, 20.0, 60.0),
            "  Calculating Far Near Field Check\n"
            "  ================================\n\n"
            "    Distance               = 2 km\n"
            "    Frequency              = 10 GHz\n"
            "    Reflector area         = 20 sqm\n"
            "    Angle in space         = 60 deg\n\n"
            "    Far/near field check = 2.7207\n\n");
  EXPECT_EQ(LogOf<FRepeaterGainInFarField>(10.0, 20.0, 60.0),
            "  Calculating Repeater Gain In Far Field\n"
            "  ======================================\n\n"
            "    Frequency              = 10 GHz\n"
            "    Reflector area         = 20 sqm\n"
            "    Angle in space         = 60 deg\n\n"
            "    Gain in far field      = 107.663 dB\n\n");
}

// ---- near-field loss ----

TEST(NearField, NzIsTheRootOfApertureOverEffectiveArea) {
  // 20 m² at 60 deg in space: π/4 / 20 / 0.866025 = 0.0453450; √ = 0.212944; · 3 m = 0.638831
  FRepeaterLossInNearField formula(20, 60, 3, 1, nullptr);
  formula.Calculate();
  EXPECT_NEAR(formula._parameterNz, 0.638831, 1e-6);
  FRepeaterLossInNearField faceOn(kQuarterPi, 0, 1.7, 1, nullptr);
  faceOn.Calculate();
  EXPECT_DOUBLE_EQ(faceOn._parameterNz, 1.7);
}

TEST(NearField, ReadsTheCurveOfTheNzBand) {
  const struct {
    double nz, sz, loss;
    const char* why;
  } cases[] = {
      // at Sz = 0.1 every curve but the lowest starts at its first point
      {1.3, 0.1, 3.8, "Nz 1.3 belongs to the top band"},
      {1.2999, 0.1, 2, "just below 1.3"},
      {1.1, 0.1, 2, "band from 1.1"},
      {0.9, 0.1, 0.6, "band from 0.9"},
      {0.7, 0.1, -0.5, "band from 0.7"},
      {0.5, 0.1, -0.7, "band from 0.5"},
      {0.3, 0.1, 0.8, "band from 0.3"},
      {0.2, 0.1, 0, "below 0.3 the family has no curve up to Sz 0.18"},
      {0.2, 0.18, 0, "Sz 0.18 included"},
      {0.2, 0.19, -3.026328, "-2 - 2 · log10(0.19/0.18) / log10(0.2/0.18) = -2 - 2 · 0.0234811 / 0.0457575"},
      {1.0, 0.7, 2, "Sz 0.7 ends the first piece (0.1, 0.6)-(0.7, 2)"},
      {1.0, 0.71, 2.077907, "(0.7, 2)-(1.3, 5.4): 2 + 3.4 · log10(0.71/0.7) / log10(1.3/0.7)"},
      {1.5, 2, 9.416508, "(1, 5)-(3, 12): 5 + 7 · log10 2 / log10 3 = 5 + 7 · 0.630930"},
      {1.5, 4, 13.833017, "beyond Sz 3 the last piece goes on: 5 + 7 · log10 4 / log10 3"},
  };
  for (const auto& c : cases) EXPECT_NEAR(NearFieldLoss(c.nz, c.sz), c.loss, 1e-6) << c.why;
}

TEST(NearField, CurveOfTheBandFrom0Point3IsContinuousAtSz0Point6) {
  // (0.4, -3.2)-(0.6, -1.2) up to 0.6, then (0.6, -1.2)-(1.23, 5)
  EXPECT_NEAR(NearFieldLoss(0.4, 0.5), -2.099321, 1e-6);   // -3.2 + 2 · log10 1.25 / log10 1.5
  EXPECT_NEAR(NearFieldLoss(0.4, 0.59), -1.282903, 1e-6);  // -3.2 + 2 · log10 1.475 / log10 1.5
  EXPECT_NEAR(NearFieldLoss(0.4, 0.6), -1.2, 1e-12);
  EXPECT_NEAR(NearFieldLoss(0.4, std::nextafter(0.6, 1.0)), -1.2, 1e-12);
  EXPECT_NEAR(NearFieldLoss(0.4, 0.61), -1.057236, 1e-6);  // -1.2 + 6.2 · log10(0.61/0.6) / log10 2.05
}

TEST(NearField, KeepsTheLossWhereTheFamilyHasNoCurve) {
  FRepeaterLossInNearField formula(kQuarterPi, 0, 1.0, 0.7, nullptr);
  EXPECT_NEAR(formula.Calculate(), 2, 1e-12);
  formula._diameter = 0.2;
  formula._parameterSz = 0.1;
  EXPECT_NEAR(formula.Calculate(), 2, 1e-12);
  EXPECT_EQ(formula._curveX2, 0.7) << "the curve points of the last piece read";
}

TEST(NearField, ChecksInTheirOrder) {
  ExpectRaised({
      {"area 0", Evaluating<FRepeaterLossInNearField>(0.0, 180.0, 1.0, 0.0), "error 2505"},
      {"180 deg", Evaluating<FRepeaterLossInNearField>(20.0, 180.0, 1.0, 0.0), "error 2172"},
      {"200 deg", Evaluating<FRepeaterLossInNearField>(20.0, 200.0, 1.0, 0.0), "error 2173"},
      {"179.999 deg", Evaluating<FRepeaterLossInNearField>(20.0, 179.999, 1.0, 0.5), "none"},
      {"Sz 0", Evaluating<FRepeaterLossInNearField>(kQuarterPi, 0.0, 1.0, 0.0), "error 2174"},
      {"Sz negative", Evaluating<FRepeaterLossInNearField>(kQuarterPi, 0.0, 1.0, -1.0), "error 2174"},
  });
}

TEST(NearField, LogsItsBlock) {
  EXPECT_EQ(LogOf<FRepeaterLossInNearField>(kQuarterPi, 0.0, 1.0, 0.71),
            "  Calculating Repeater Loss In Near Field\n"
            "  =======================================\n\n"
            "    Reflector area               = 0.785398 sqm\n"
            "    Angle in space               = 0 deg\n\n"
            "    Diameter                     = 1 m\n"
            "    Parameter Sz                 = 0.71\n\n"
            "    Parameter Nz                 = 1 \n"
            "    Repeater loss in near field  = 2.07791 dB\n\n");
}

// ---- repeater gain or loss ----

TEST(RepeaterGainOrLoss, FarFieldGain) {
  // Equal heights: the angle in space is the angle in plane projection, 60 deg. The nearer
  // antenna at 5 km: Sz = 75π · 5 / 10 / 20 / 0.866025 = 6.80175, far field, 107.6627 dB.
  FRepeaterGainOrLoss formula(20, 5, 10, 20, 60, 3, 100, 100, 100, nullptr);
  EXPECT_NEAR(formula.Calculate(), 107.6627, 1e-4);
  EXPECT_NEAR(formula._angleInSpace, 60, 1e-9);
  EXPECT_NEAR(formula._farNearField, 6.80175, 1e-5);
  EXPECT_EQ(formula._parameterNz, 0) << "not evaluated in the far field";
}

TEST(RepeaterGainOrLoss, NearFieldLossIsANegativeGain) {
  const struct {
    double distanceA, distanceB, diameter, heightA, heightB, heightR, angleInPlane;
    double angleInSpace, farNearField, parameterNz, result;
    const char* why;
  } cases[] = {
      // Sz = 75π · 1 / 200 / 0.866025 = 1.36035; Nz = 0.638831 (band from 0.5), piece (1.23, 5)-(3, 12):
      // 5 + 7 · log10(1.36035 / 1.23) / log10(3 / 1.23) = 5 + 7 · 0.0437454 / 0.387216 = 5.79082
      {20, 1, 3, 100, 100, 100, 60, 60, 1.36035, 0.638831, -5.79082, "level path, B near"},
      // R→A = (3000, 0, -100) m, R→B = (0, 1000, 200) m: cos γ = -20000 / (3001.666 · 1019.804),
      // γ = 90.37435 deg; Sz = 75π / 200 / cos 45.187° = 1.67155; Nz = 1.2 · √(π/4 / 20 / 0.704793)
      // = 0.283257 (band below 0.3): 5 + 7 · log10(1.67155 / 1.23) / log10(3 / 1.23) = 7.40822
      {3, 1, 1.2, 0, 300, 100, 90, 90.37435, 1.67155, 0.283257, -7.40822, "heights differ"},
  };
  for (const auto& c : cases) {
    FRepeaterGainOrLoss formula(c.distanceA, c.distanceB, 10, 20, c.angleInPlane, c.diameter, c.heightA,
                                c.heightB, c.heightR, nullptr);
    EXPECT_NEAR(formula.Calculate(), c.result, 1e-5) << c.why;
    EXPECT_NEAR(formula._angleInSpace, c.angleInSpace, 1e-5) << c.why;
    EXPECT_NEAR(formula._farNearField, c.farNearField, 1e-5) << c.why;
    EXPECT_NEAR(formula._parameterNz, c.parameterNz, 1e-6) << c.why;
  }
}

TEST(RepeaterGainOrLoss, FarFieldFromSz2Point5) {
  // Both antennas 1 km away in the same direction: angle in space 0. 1 GHz and 75π / 2.5 m²
  // give Sz = 2.5 exactly: far field, 20 log10(139.5 · 94.24778) = 82.3769 dB.
  const double area = 235.61944901923448 / 2.5;
  FRepeaterGainOrLoss atLimit(1, 1, 1, area, 0, 1, 0, 0, 0, nullptr);
  EXPECT_NEAR(atLimit.Calculate(), 82.3769, 1e-4);
  EXPECT_EQ(atLimit._farNearField, 2.5);
  FRepeaterGainOrLoss below(1, 1, 1, area * 1.001, 0, 1, 0, 0, 0, nullptr);
  EXPECT_LT(below.Calculate(), 0) << "a near-field loss";
  EXPECT_LT(below._farNearField, 2.5);
}

TEST(RepeaterGainOrLoss, RaisesTheFirstInnerFaultAsItsOwn) {
  ExpectRaised({
      // both directions of zero length: the angle in space fails first, whatever else is wrong
      {"reflector at both sites",
       Evaluating<FRepeaterGainOrLoss>(0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0), "error 2011"},
      {"frequency 0", Evaluating<FRepeaterGainOrLoss>(20.0, 5.0, 0.0, 0.0, 60.0, 3.0, 0.0, 0.0, 0.0),
       "error 2511"},
      {"area 0", Evaluating<FRepeaterGainOrLoss>(20.0, 5.0, 10.0, 0.0, 60.0, 3.0, 0.0, 0.0, 0.0),
       "error 2505"},
      // the reflector mast above site B: distance 0 gives Sz 0, which no curve can be read at
      {"near field, Sz 0", Evaluating<FRepeaterGainOrLoss>(20.0, 0.0, 10.0, 20.0, 60.0, 3.0, 0.0, 0.0, 100.0),
       "error 2174"},
  });

  // The inner formula is gone when the exception arrives: it carries the formula the caller owns.
  auto formula = std::make_unique<FRepeaterGainOrLoss>(20, 5, 10, 0, 60, 3, 0, 0, 0, nullptr);
  try {
    formula->Calculate();
    ADD_FAILURE() << "no exception";
  } catch (const FFormula::FXError& e) {
    EXPECT_EQ(e.GetFormula(), formula.get());
    EXPECT_EQ(e.why(), FFormula::Msg(2505));
  }
}

TEST(RepeaterGainOrLoss, LogsOnlyItsOwnBlock) {
  const std::string head =
      "  Calculating Repeater Gain Or Loss\n"
      "  =================================\n\n"
      "    Distance A                 = 20 km\n";
  const std::string inputs =
      "    Frequency                  = 10 GHz\n"
      "    Reflector area             = 20 sqm\n"
      "    Angle in plane projection  = 60 deg\n\n"
      "    Diameter                   = 3 m\n"
      "    Height A                   = 100 m\n"
      "    Height B                   = 100 m\n"
      "    Height R                   = 100 m\n\n";
  EXPECT_EQ(LogOf<FRepeaterGainOrLoss>(20.0, 1.0, 10.0, 20.0, 60.0, 3.0, 100.0, 100.0, 100.0),
            head + "    Distance B                 = 1 km\n" + inputs +
                "    Loss                       = -5.79082 dB\n\n");
  EXPECT_EQ(LogOf<FRepeaterGainOrLoss>(20.0, 5.0, 10.0, 20.0, 60.0, 3.0, 100.0, 100.0, 100.0),
            head + "    Distance B                 = 5 km\n" + inputs +
                "    Gain                       = 107.663 dB\n\n");
}

}  // namespace
