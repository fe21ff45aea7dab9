#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "formulas/FFeederAttenuation.h"
#include "formulas/FGas.h"
#include "formulas/FRainAttenuation.h"
#include "formulas/FSpaceAttenuation.h"
#include "formulas/tests/FormulaTesting.h"

namespace {

constexpr int H = FRainAttenuation::kHorizontal;
constexpr int V = FRainAttenuation::kVertical;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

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

// ---- free space ----

TEST(SpaceAttenuation, GrowsWithTwentyDecibelsPerDecadeOfDistanceAndFrequency) {
  // 92.4 + 20 log10 d + 20 log10 f
  const struct {
    double distance, frequency, expected;
  } cases[] = {
      {1, 1, 92.4},                        // both logarithms 0
      {10, 10, 132.4},                     // 92.4 + 20 + 20
      {0.5, 38, 92.4 - 6.0206 + 31.5957},  // 20 log10 0.5 = -6.0206, 20 log10 38 = 31.5957
  };
  for (const auto& c : cases) {
    FSpaceAttenuation formula(c.distance, c.frequency, nullptr);
    EXPECT_NEAR(formula.Calculate(), c.expected, 1e-4) << c.distance << " km, " << c.frequency << " GHz";
  }
}

TEST(SpaceAttenuation, ChecksFrequencyBeforeDistance) {
  ExpectRaised({
      {"frequency 0", Evaluating<FSpaceAttenuation>(10.0, 0.0), "error 2511"},
      {"both 0", Evaluating<FSpaceAttenuation>(0.0, 0.0), "error 2511"},
      {"distance 0", Evaluating<FSpaceAttenuation>(0.0, 10.0), "error 2522"},
      {"negative distance", Evaluating<FSpaceAttenuation>(-1.0, 10.0), "error 2522"},
  });
}

TEST(SpaceAttenuation, LogsItsBlock) {
  std::ostringstream log;
  FSpaceAttenuation(10, 10, &log).Calculate();
  EXPECT_EQ(log.str(),
            "  Calculating Free Space Attenuation\n"
            "  ==================================\n\n"
            "    Distance               = 10 km\n"
            "    Frequency              = 10 GHz\n\n"
            "    Free space attenuation = 132.4 dB\n\n");
}

// ---- atmospheric gases ----

TEST(Gas, SpecificAttenuationsOfTheStandardAtmosphere) {
  // 1013 hPa, 15 °C, 7.5 g/m³: rt = 288 / 288 = 1, rp = 1013 / 1013 = 1 (to 1e-16).
  // 10 GHz, oxygen: (7.27 / (100 + 0.351) + 7.5 / (47² + 2.44)) · 100 · 0.001
  //   = (0.0724457 + 0.0033915) · 0.1 = 0.0075837 dB/km
  // water vapour: (0.0327 + 0.00167 · 7.5 + 0.00077 · √10 + 3.79 / (12.235² + 9.81)
  //   + 11.73 / (173.31² + 11.85) + 4.01 / (315.153² + 10.44)) · 100 · 7.5 · 0.0001
  //   = (0.0327 + 0.012525 + 0.002435 + 0.023761 + 0.000390 + 0.000040) · 0.075 = 0.0053889 dB/km
  // 10 km: (0.0075837 + 0.0053889) · 10 = 0.129726 dB
  FGas gas(10, 10, 7.5, 15, 1013, nullptr);
  EXPECT_NEAR(gas.Calculate(), 0.129726, 1e-6);
  EXPECT_NEAR(gas._airAttenuation, 0.0075837, 1e-7);
  EXPECT_NEAR(gas._vapourAttenuation, 0.0053889, 1e-7);
  EXPECT_DOUBLE_EQ(gas._rt, 1);
  EXPECT_NEAR(gas._rp, 1, 1e-15);
}

TEST(Gas, WaterVapourLineAndOxygenLimit) {
  // at the 22.235 GHz vapour line the line term is 3.79 / 9.81 = 0.386340:
  // (0.0327 + 0.012525 + 0.00077 · 4.71540 + 0.386340 + 11.73 / (161.075² + 11.85)
  //  + 4.01 / (302.918² + 10.44)) · 494.395 · 7.5 · 0.0001 = 0.161553 dB/km
  FGas line(1, 22.235, 7.5, 15, 1013, nullptr);
  line.Calculate();
  EXPECT_NEAR(line._vapourAttenuation, 0.161553, 1e-6);

  // 57 GHz, the upper limit, is computed; its resonance term is 7.5 / 2.44:
  // (7.27 / (3249 + 0.351) + 3.07377) · 3249 · 0.001 = 9.99395 dB/km
  FGas limit(1, 57, 7.5, 15, 1013, nullptr);
  limit.Calculate();
  EXPECT_NEAR(limit._airAttenuation, 9.99395, 1e-5);
}

TEST(Gas, ChecksFrequencyRangeThenTemperature) {
  ExpectRaised({
      {"frequency 0", Evaluating<FGas>(10.0, 0.0, 7.5, 15.0, 1013.0), "error 2510"},
      {"frequency 57.0001", Evaluating<FGas>(10.0, 57.0001, 7.5, 15.0, 1013.0), "error 2510"},
      {"frequency 60 and -300 °C", Evaluating<FGas>(10.0, 60.0, 7.5, -300.0, 1013.0), "error 2510"},
      {"-273 °C", Evaluating<FGas>(10.0, 10.0, 7.5, -273.0, 1013.0), "error 2517"},
      {"-272.9 °C", Evaluating<FGas>(10.0, 10.0, 7.5, -272.9, 1013.0), "none"},
  });
}

TEST(Gas, LogsInputsWithoutUnitsAndTheSpecificAttenuationsInDecibels) {
  std::ostringstream log;
  FGas(10, 10, 7.5, 15, 1013, &log).Calculate();
  EXPECT_EQ(log.str(),
            "  Calculating Gas Attenuation\n"
            "  ===========================\n\n"
            "    Distance           = 10 km\n"
            "    Frequency          = 10 GHz\n"
            "    Vapour density     = 7.5\n"
            "    Temperature        = 15\n"
            "    Air pressure       = 1013\n\n"
            "    Air attenuation    = 0.00758372 dB\n"
            "    Vapour attenuation = 0.00538888 dB\n"
            "    Gas attenuation    = 0.129726 dB\n\n");
}

// ---- rain ----

// ITU-R P.838 (1992), Table 1, the rows from 7 to 50 GHz: f, kH, kV, αH, αV.
const struct {
  double frequency, kH, kV, alphaH, alphaV;
} kP838[] = {
    {7, 0.00301, 0.00265, 1.332, 1.312}, {8, 0.00454, 0.00395, 1.327, 1.310},
    {10, 0.0101, 0.00887, 1.276, 1.264}, {12, 0.0188, 0.0168, 1.217, 1.200},
    {15, 0.0367, 0.0335, 1.154, 1.128},  {20, 0.0751, 0.0691, 1.099, 1.065},
    {25, 0.124, 0.113, 1.061, 1.030},    {30, 0.187, 0.167, 1.021, 1.000},
    {35, 0.263, 0.233, 0.979, 0.963},    {40, 0.350, 0.310, 0.939, 0.929},
    {45, 0.442, 0.393, 0.903, 0.897},    {50, 0.536, 0.479, 0.873, 0.868},
};

TEST(RainAttenuation, UsesThePublishedCoefficientsAtTheTableFrequencies) {
  for (const auto& row : kP838) {
    FRainAttenuation horizontal(10, row.frequency, 30, H, nullptr);
    horizontal.Calculate();
    EXPECT_NEAR(horizontal._k, row.kH, 1e-12) << row.frequency << " GHz";
    EXPECT_NEAR(horizontal._alpha, row.alphaH, 1e-12) << row.frequency << " GHz";
    FRainAttenuation vertical(10, row.frequency, 30, V, nullptr);
    vertical.Calculate();
    EXPECT_NEAR(vertical._k, row.kV, 1e-12) << row.frequency << " GHz";
    EXPECT_NEAR(vertical._alpha, row.alphaV, 1e-12) << row.frequency << " GHz";
  }
}

TEST(RainAttenuation, InterpolatesCoefficientsLinearlyBetweenRows) {
  // 11 GHz lies halfway between 10 and 12; 47 GHz 2/5 of the way from 45 to 50
  FRainAttenuation horizontal(10, 11, 30, H, nullptr);
  horizontal.Calculate();
  EXPECT_NEAR(horizontal._k, (0.0101 + 0.0188) / 2, 1e-12);
  EXPECT_NEAR(horizontal._alpha, (1.276 + 1.217) / 2, 1e-12);
  FRainAttenuation vertical(10, 47, 30, V, nullptr);
  vertical.Calculate();
  EXPECT_NEAR(vertical._k, 0.393 + 0.4 * (0.479 - 0.393), 1e-12);
  EXPECT_NEAR(vertical._alpha, 0.897 + 0.4 * (0.868 - 0.897), 1e-12);
}

TEST(RainAttenuation, SpecificAttenuationOverTheEffectiveLength) {
  // 20 km at 15 GHz, horizontal, 42 mm/h:
  // d0 = 35 exp(-0.015 · 42) = 35 · 0.532592 = 18.6407 km; d_eff = 20 / (1 + 20 / 18.6407) = 9.64822 km
  // γ = 0.0367 · 42^1.154 = 0.0367 · 74.6844 = 2.74092 dB/km; A = 2.74092 · 9.64822 = 26.4450 dB
  FRainAttenuation rain(20, 15, 42, H, nullptr);
  EXPECT_NEAR(rain.Calculate(), 26.4450, 1e-4);
  EXPECT_NEAR(rain._effectiveLength, 9.64822, 1e-5);
  EXPECT_NEAR(rain._specificAttenuation, 2.74092, 1e-5);
}

TEST(RainAttenuation, RainRatesAbove100CountAs100InTheEffectiveLengthOnly) {
  // 150 mm/h, 10 km, 20 GHz horizontal: d0 = 35 exp(-1.5) = 7.80956 km (not 35 exp(-2.25));
  // d_eff = 10 / (1 + 10 / 7.80956) = 4.38504 km; γ = 0.0751 · 150^1.099 = 18.4997 dB/km
  FRainAttenuation rain(10, 20, 150, H, nullptr);
  EXPECT_NEAR(rain.Calculate(), 18.4997 * 4.38504, 1e-3);
  EXPECT_NEAR(rain._effectiveLength, 4.38504, 1e-5);
  EXPECT_NEAR(rain._specificAttenuation, 18.4997, 1e-4);
}

TEST(RainAttenuation, CoefficientFormSkipsTheTable) {
  // 20 km with k = 0.0367, α = 1.154 at 42 mm/h: the same 26.4450 dB as at 15 GHz horizontal
  FRainAttenuation rain(20.0, 0.0367, 1.154, 42.0, nullptr);
  EXPECT_EQ(rain._frequency, 0);
  EXPECT_NEAR(rain.CalculateWithCoefficients(), 26.4450, 1e-4);
  EXPECT_EQ(Raised(rain), "warning 2513") << "Calculate() rejects the frequency 0";
}

TEST(RainAttenuation, ChecksInTheirOrder) {
  ExpectRaised({
      {"6.99 GHz", Evaluating<FRainAttenuation>(20.0, 6.99, 42.0, H), "warning 2513"},
      {"6.99 GHz, other faults too", Evaluating<FRainAttenuation>(35.0, 6.99, 0.0, 7), "warning 2513"},
      {"7 GHz", Evaluating<FRainAttenuation>(20.0, 7.0, 42.0, V), "none"},
      {"50 GHz", Evaluating<FRainAttenuation>(20.0, 50.0, 42.0, H), "none"},
      {"50.01 GHz", Evaluating<FRainAttenuation>(20.0, 50.01, 42.0, H), "warning 2514"},
      // d0 = 35 km exactly at 0 mm/h
      {"path as long as the rain cell", Evaluating<FRainAttenuation>(35.0, 15.0, 0.0, 7), "error 2140"},
      {"polarization 2", Evaluating<FRainAttenuation>(20.0, 15.0, 0.0, 2), "warning 2142"},
      {"frequency not a number, horizontal", Evaluating<FRainAttenuation>(20.0, kNaN, 42.0, H),
       "warning 2529"},
      {"frequency not a number, vertical", Evaluating<FRainAttenuation>(20.0, kNaN, 42.0, V), "warning 2530"},
      {"no rain: passes d0 = 35 km, then", Evaluating<FRainAttenuation>(20.0, 15.0, 0.0, H), "error 2525"},
      {"coefficient form, no rain",
       [] {
         FRainAttenuation rain(20.0, 0.0367, 1.154, 0.0, nullptr);
         return Raised([&] { rain.CalculateWithCoefficients(); });
       },
       "error 2525"},
  });
}

TEST(RainAttenuation, WarningKeepsThePreviousResult) {
  FRainAttenuation rain(20, 15, 42, H, nullptr);
  EXPECT_EQ(Raised([&] {
              rain._frequency = 60;
              rain.Calculate();
            }),
            "warning 2514");
  EXPECT_EQ(StoredResult(rain), 0);
  rain._frequency = 15;
  const double first = rain.Calculate();
  rain._polarization = 5;
  EXPECT_EQ(Raised(rain), "warning 2142");
  EXPECT_EQ(StoredResult(rain), first);
}

TEST(RainAttenuation, TwoPointFormulaStoresTheLineValue) {
  FRainAttenuation rain;
  // the line through (10, 1) and (20, 3) at 12.5: 2/10 · 2.5 + 1 = 1.5
  const double& value = rain.TwoPointFormula(12.5, 1, 3, 10, 20);
  EXPECT_DOUBLE_EQ(value, 1.5);
  EXPECT_EQ(&value, &StoredResult(rain));
}

TEST(RainAttenuation, LogsTheStepsAndThePolarization) {
  const std::string head =
      "  Calculating Rain Attenuation\n"
      "  ============================\n\n"
      "    Distance                 = 20 km\n"
      "    Frequency                = 15 GHz\n"
      "    Rain fall                = 42 mm/h\n\n";
  std::ostringstream log;
  FRainAttenuation(20, 15, 42, H, &log).Calculate();
  EXPECT_EQ(log.str(), head +
                           "    Effective length         = 9.64822 km\n"
                           "    Polarization is horizontal\n"
                           "    Attenuation coefficient  = 2.74092\n"
                           "    Rain attenuation         = 26.445 dB\n\n");

  std::ostringstream vertical;
  FRainAttenuation(20, 15, 42, V, &vertical).Calculate();
  EXPECT_NE(vertical.str().find("    Polarization is vertical\n"), std::string::npos) << vertical.str();

  std::ostringstream coefficients;
  FRainAttenuation(20.0, 0.0367, 1.154, 42.0, &coefficients).CalculateWithCoefficients();
  EXPECT_EQ(coefficients.str(),
            "    Effective length         = 9.64822 km\n"
            "    Attenuation coefficient  = 2.74092\n");
}

// ---- feeder ----

TEST(FeederAttenuation, ScalesThePer100MetreValue) {
  const struct { double per100m, length, expected; } cases[] = {{4.5, 50, 2.25}, {4.5, 0, 0}, {0.8, 250, 2}};
  for (const auto& c : cases) {
    FFeederAttenuation feeder(c.per100m, c.length, nullptr);
    EXPECT_NEAR(feeder.Calculate(), c.expected, 1e-12) << c.length << " m";
  }
  ExpectRaised({{"negative length", Evaluating<FFeederAttenuation>(4.5, -0.1), "error 2504"}});
}

TEST(FeederAttenuation, LogsItsBlock) {
  std::ostringstream log;
  FFeederAttenuation(4.5, 50, &log).Calculate();
  EXPECT_EQ(log.str(),
            "  Calculating Feeder Attenuation\n"
            "  ==================================\n\n"
            "    Attenuation        = 4.5 dB/100 m\n"
            "    Length             = 50 m\n\n"
            "    Feeder attenuation = 2.25 dB\n\n");
}

}  // namespace
