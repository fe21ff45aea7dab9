#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "formulas/FFlatFadingPrediction.h"
#include "formulas/tests/FormulaTesting.h"

namespace {

// The inputs of most cases. With C0 = 1.7 dB, C_Lon = 3 dB, C_Lat = 0 dB and a latitude of 45
// degrees:
//   K_i  = 5e-7 * 10^(-0.1 (1.7 - 0 - 3)) * p_L^1.5 = 6.745e-7 * p_L^1.5
//        = 2.132898e-5 for p_L = 10 (31.62278),  6.032745e-5 for p_L = 20 (89.44272)
//   K_cl = 2.3e-4 * 10^(-0.17 - 0.495) = 2.3e-4 * 0.2162719 = 4.974253e-5
// so p_L = 10 takes the coastal interpolations (K_cl >= K_i) and p_L = 20 does not.
struct Inputs {
  double distance = 30;
  double frequency = 8;
  double refractivity = 20;
  double fadingMargin = 30;
  double inclination = 5;
  double waterAltitude = 0;
  int pathType = 0;
  double coastalLength = 0;

  FFlatFadingPrediction Make(std::ostream* log = nullptr) const {
    return FFlatFadingPrediction(distance, frequency, refractivity, fadingMargin, inclination, waterAltitude,
                                 1.7, 3, 0, 45, pathType, coastalLength, log);
  }
  FFlatFadingPrediction Make(const FSampleList* profile, std::ostream* log = nullptr) const {
    return FFlatFadingPrediction(distance, frequency, refractivity, fadingMargin, inclination, waterAltitude,
                                 1.7, 3, 0, 45, pathType, profile, log);
  }
};

constexpr double kKi10 = 2.132898e-5;
constexpr double kKi20 = 6.032745e-5;
constexpr double kKcl = 4.974253e-5;

void ExpectClose(double actual, double expected, const std::string& what) {
  EXPECT_NEAR(actual, expected, 2e-6 * std::fabs(expected)) << what;
}

FSampleList Profile(const std::vector<std::pair<double, double>>& points) {
  FSampleList profile;
  for (const auto& [distance, height] : points) profile.Add(std::make_unique<FSample>(distance, height));
  return profile;
}

TEST(FlatFadingPrediction, DeepFadeMethodAboveFifteenDecibelsAndAtMostPointOnePercent) {
  // p_w = K_i d^3.6 f^0.89 (1 + 5)^-1.4 10^(-30/10)
  //     = 6.032745e-5 * 207795.68 * 6.364292 * 0.08139322 * 1e-3 = 0.006493665 %
  FFlatFadingPrediction formula = Inputs{}.Make();
  ExpectClose(formula.Calculate(), 0.006493665, "result");
  ExpectClose(formula._kFactor, kKi20, "K");
  ExpectClose(formula._probability, 0.006493665, "deep-fade probability");
  EXPECT_EQ(formula._assumedFadingMargin, 0) << "the shallow-fade method did not run";
  EXPECT_EQ(formula._correctedProbability, 0);
}

TEST(FlatFadingPrediction, GeoclimaticFactorOfEachPathType) {
  // A coastal length of 12 km on 30 km gives r_c = 0.4. K_cm = sqrt(K_i K_cl) = 3.257234e-5.
  const struct {
    int pathType;
    double refractivity, k, coastalFraction;
    const char* what;
  } cases[] = {
      {0, 10, kKi10, 0, "inland"},
      // K_i^0.6 K_cl^0.4
      {1, 10, 2.992769e-5, 0.4, "large water"},
      // K_i^0.6 K_cm^0.4
      {2, 10, 2.526513e-5, 0.4, "medium water"},
      // 10^(0.6 log K_i + 0.2 (log K_cl + log K_cm)) = K_i^0.6 (K_cl K_cm)^0.2
      {3, 10, 2.749776e-5, 0.4, "uncertain water"},
      // 10^(0.5 (1.6 log K_i + 0.4 log K_cm)) = K_i^0.8 K_cm^0.2
      {4, 10, 2.321378e-5, 0.4, "many lakes"},
      {1, 20, kKi20, 0, "large water, K_cl < K_i"},
      {2, 20, kKi20, 0, "medium water, K_cm < K_i"},
      {4, 20, kKi20, 0, "many lakes, K_cm < K_i"},
  };
  for (const auto& c : cases) {
    FFlatFadingPrediction formula =
        Inputs{.refractivity = c.refractivity, .pathType = c.pathType, .coastalLength = 12}.Make();
    formula.Calculate_K();
    ExpectClose(formula._kFactor, c.k, c.what);
    EXPECT_EQ(formula._coastalFraction, c.coastalFraction) << c.what;
  }
  for (const int invalid : {-1, 5, 99}) {
    FFlatFadingPrediction formula = Inputs{.pathType = invalid}.Make();
    EXPECT_EQ(Raised(formula), "error 2105") << "path type " << invalid;
  }
}

TEST(FlatFadingPrediction, NoRefractivityGivesNoFadingOnEveryPathType) {
  // K_i = 0. The coastal interpolation stays defined at both ends of r_c: K_i^1 K_cl^0 = 0 and
  // K_i^0 K_cl^1 = K_cl.
  for (const int pathType : {0, 1, 2, 3, 4}) {
    FFlatFadingPrediction formula = Inputs{.refractivity = 0, .pathType = pathType}.Make();
    EXPECT_EQ(formula.Calculate(), 0) << "path type " << pathType;
    EXPECT_EQ(formula._kFactor, 0) << "path type " << pathType;
  }
  FFlatFadingPrediction wholeCoast = Inputs{.refractivity = 0, .pathType = 1, .coastalLength = 30}.Make();
  wholeCoast.Calculate_K();
  ExpectClose(wholeCoast._kFactor, kKcl, "r_c = 1");
}

TEST(FlatFadingPrediction, CoastalFractionOverAProfile) {
  // Coastal level 20 + 100 = 120 m; path 10 km. Length below 120 m per stretch:
  //   (0,150)-(2,50)   falls through 120 at 0.6 km (50 m/km): 2 - 0.6   = 1.4
  //   (2,50)-(3,40)    wholly below                              = 1
  //   (3,40)-(4,120)   rises to exactly 120, not below: 1 - 0/80 = 1
  //   (4,120)-(5,200)  not below                                 = 0
  //   (5,200)-(6,100)  crosses 0.8 km after 5 (100 m/km): 1 - 0.8 = 0.2
  //   (6,100)-(6,130)  a wall: no length                         = 0
  //   (6,130)-(8,90)   crosses 0.5 km after 6 (20 m/km): 2 - 0.5  = 1.5
  //   (8,90)-(10,170)  crosses 1.25 km before 10 (40 m/km): 2 - 1.25 = 0.75
  // sum 5.85 km, r_c = 0.585.
  const FSampleList profile =
      Profile({{0, 150}, {2, 50}, {3, 40}, {4, 120}, {5, 200}, {6, 100}, {6, 130}, {8, 90}, {10, 170}});
  const Inputs coastal{.distance = 10, .refractivity = 10, .waterAltitude = 20, .pathType = 1};
  FFlatFadingPrediction formula = coastal.Make(&profile);
  formula.Calculate_r_c();
  ExpectClose(formula._coastalFraction, 0.585, "r_c");

  // The coastal length of the other constructor plays no part with a profile.
  const FSampleList single = Profile({{0, 50}});
  FFlatFadingPrediction oneSample = coastal.Make(&single);
  oneSample._coastalLength = 5;
  oneSample.Calculate_r_c();
  EXPECT_EQ(oneSample._coastalFraction, 0) << "one sample has no stretch";
}

TEST(FlatFadingPrediction, ProfileWithoutSamplesFailsOnlyWhereTheCoastalFractionIsNeeded) {
  const FSampleList empty;
  const struct {
    Inputs inputs;
    const FSampleList* profile;
    const char* expected;
    const char* what;
  } cases[] = {
      {{.refractivity = 10, .pathType = 0}, &empty, "none", "inland path never reads the profile"},
      {{.refractivity = 20, .pathType = 1}, &empty, "none", "K_cl < K_i: no coastal fraction"},
      {{.refractivity = 10, .pathType = 1}, &empty, "error 2106", "coastal branch"},
      {{.refractivity = 10, .pathType = 3}, &empty, "error 2106", "coastal branch, type 3"},
      {{.refractivity = 10, .pathType = 2}, nullptr, "error 2106", "no profile given counts as empty"},
  };
  for (const auto& c : cases) {
    FFlatFadingPrediction formula = c.inputs.Make(c.profile);
    EXPECT_EQ(Raised(formula), c.expected) << c.what;
  }
}

TEST(FlatFadingPrediction, InclinationAbove24MilliradiansCountsAs24) {
  FFlatFadingPrediction steep = Inputs{.inclination = 30}.Make();
  FFlatFadingPrediction limit = Inputs{.inclination = 24}.Make();
  // 6.032745e-5 * 207795.68 * 6.364292 * 25^-1.4 (0.01103784) * 1e-3
  ExpectClose(steep.Calculate(), 0.0008806140, "30 mrad");
  EXPECT_EQ(steep.Calculate(), limit.Calculate());
  EXPECT_EQ(steep._inclination, 24);
}

TEST(FlatFadingPrediction, ShallowFadeMethodAtOrBelowFifteenDecibelsOrAbovePointOnePercent) {
  // p_w at 0 dB for f = 8 GHz, 5 mrad, K = 6.032745e-5: 1.508556 (20 km), 78.74044 (60 km),
  // 221.8080 (80 km).
  const struct {
    double distance, fadingMargin;
    bool lowMargin, highProbability;
    double expected;
  } cases[] = {
      // p_w = 1.508556 * 10^-1.5 = 0.04770472 % <= 0.1 %, but the margin is not above 15 dB
      {20, 15, true, false, 0.04470135},
      // just above 15 dB: the deep-fade value 1.508556 * 10^-1.50001 stands
      {20, 15.0001, false, false, 0.04770362},
      // p_w = 78.74044 * 10^-2 = 0.7874044 % > 0.1 %
      {60, 20, false, true, 0.5736641},
      // both reasons: 221.8080 * 10^-1 = 22.18080 %
      {80, 10, true, true, 6.616293},
  };
  for (const auto& c : cases) {
    const std::string what = std::to_string(c.distance) + " km, " + std::to_string(c.fadingMargin) + " dB";
    std::ostringstream log;
    FFlatFadingPrediction formula = Inputs{.distance = c.distance, .fadingMargin = c.fadingMargin}.Make(&log);
    ExpectClose(formula.Calculate(), c.expected, what);
    const bool shallow = c.lowMargin || c.highProbability;
    EXPECT_EQ(formula._assumedFadingMargin != 0, shallow) << what;
    EXPECT_EQ(log.str().find("    Fading margin <= 15 dB\n") != std::string::npos, c.lowMargin) << what;
    EXPECT_EQ(log.str().find("    Probability > 0.1 %\n") != std::string::npos, c.highProbability) << what;
  }
}

TEST(FlatFadingPrediction, ShallowFadeMethodRepeatsAt25DecibelsWhenQtIsPositive) {
  // 20 km, A = 15 dB: p_w = 0.04770472 %.
  //   A' = 35: p_a = 1.508556e-3.5 = 4.770472e-4 %; -ln(1 - 4.770472e-6) = 4.770483e-6;
  //            Qa = -20/35 log10(4.770483e-6) = 3.040822;
  //            Qt = (3.040822 - 2) / ((1 + 0.3 * 0.01778279) * 0.2754229) - 4.3 (0.01778279 + 0.04375)
  //               = 3.494350 > 0, so again with
  //   A' = 25: p_a = 4.770472e-3 %; Qa = -20/25 log10(4.770586e-5) = 3.457143;
  //            Qt = (1.457143) / ((1 + 0.3 * 0.05623413) * 0.3981072) - 4.3 (0.05623413 + 0.03125)
  //               = 3.223271
  //   Q = 2 + (1 + 0.3 * 0.1778279) * 0.5754399 * (3.223271 + 4.3 (0.1778279 + 0.01875)) = 4.466110
  //   S = 10^(-4.466110 * 15/20) = 4.471134e-4; p = (1 - e^-S) 100 = 0.04470135 %
  FFlatFadingPrediction repeated = Inputs{.distance = 20, .fadingMargin = 15}.Make();
  repeated.Calculate();
  EXPECT_EQ(repeated._assumedFadingMargin, 25);
  ExpectClose(repeated._qa, 3.457143, "Qa at 25 dB");
  ExpectClose(repeated._qt, 3.223271, "Qt at 25 dB");
  ExpectClose(repeated._q, 4.466110, "Q");
  ExpectClose(repeated._s, 4.471134e-4, "S");
  ExpectClose(repeated._correctedProbability, 0.04470135, "corrected");

  // 60 km, A = 20 dB: p_a = 78.74044e-3.5 = 0.02489991 %, Qa = 2.059285,
  // Qt = 0.0592846 / 0.2768922 - 0.2645910 = -0.05048379 <= 0: A' stays 35.
  FFlatFadingPrediction kept = Inputs{.distance = 60, .fadingMargin = 20}.Make();
  kept.Calculate();
  EXPECT_EQ(kept._assumedFadingMargin, 35);
  ExpectClose(kept._qt, -0.05048379, "Qt at 35 dB");
}

TEST(FlatFadingPrediction, ErrorsInCheckOrder) {
  const struct {
    Inputs inputs;
    const char* expected;
    const char* what;
  } cases[] = {
      {{.distance = 0, .frequency = 0, .fadingMargin = 0}, "error 2531", "margin first"},
      {{.distance = 0, .frequency = 0, .fadingMargin = -3}, "error 2531", "negative margin"},
      {{.distance = 0, .frequency = 0}, "error 2511", "frequency before distance"},
      {{.distance = -1}, "error 2522", "distance"},
      {{.refractivity = -1, .pathType = 7}, "error 2000", "negative refractivity, before the path type"},
      {{.pathType = 7}, "error 2105", "path type"},
      // K = 0: p_a = 0 at 35 dB, -ln(1) = 0 has no logarithm
      {{.refractivity = 0, .fadingMargin = 10}, "error 2102", "no deep fades to interpolate from"},
      // p_w(0 dB) = K_i(90) 200^3.6 40^0.89 = 5.759e-4 * 1.92e8 * 26.66 = 2.95e6 %, so p_a(35 dB)
      // = 933 % and 1 - p_a/100 < 0
      {{.distance = 200, .frequency = 40, .refractivity = 90, .fadingMargin = 10, .inclination = 0},
       "error 2101",
       "deep-fade probability above 100 %"},
  };
  for (const auto& c : cases) {
    FFlatFadingPrediction formula = c.inputs.Make();
    EXPECT_EQ(Raised(formula), c.expected) << c.what;
  }
}

TEST(FlatFadingPrediction, ShallowFadeStepGuards) {
  // With d = 1 km, f = 1 GHz and no inclination p_a equals K at A' = 0 dB.
  auto step = [](double probability, double k, double assumedMargin) {
    FFlatFadingPrediction formula = Inputs{.distance = 1, .frequency = 1, .inclination = 0}.Make();
    formula._probability = probability;
    formula._kFactor = k;
    formula._assumedFadingMargin = assumedMargin;
    return Raised([&] { formula.ParameterQa(); });
  };
  EXPECT_EQ(step(100, 50, 35), "error 2100") << "p_w exactly 100 %";
  // -ln((100 - 63.212055882855765) 0.01) is exactly 1, whose log10 is 0; checked before A'.
  EXPECT_EQ(step(1, 63.212055882855765, 0), "error 2104") << "log10 of 1";
  EXPECT_EQ(step(1, 50, 0), "error 2103") << "A' = 0";
  EXPECT_EQ(step(1, 50, 35), "none");
}

TEST(FlatFadingPrediction, LogOfACoastalPathWithTheShallowFadeRepetition) {
  // The profile of CoastalFractionOverAProfile: r_c = 0.585, K = K_i^0.415 K_cl^0.585 = 3.500325e-5.
  // 30 mrad counts as 24: p_w = 3.500325e-5 * 10^3.6 * 8^0.89 * 25^-1.4 * 10^-1 = 9.789092e-4 %.
  //   A' = 35: p_a = 3.095583e-6 %, Qa = 4.291004, Qt = 8.009403 > 0
  //   A' = 25: p_a = 3.095583e-5 %, Qa = 5.207406, Qt = 7.546795
  //   Q = 8.787122, S = 10^-4.393561 = 4.040537e-5, p = 0.004040455 %
  const FSampleList profile =
      Profile({{0, 150}, {2, 50}, {3, 40}, {4, 120}, {5, 200}, {6, 100}, {6, 130}, {8, 90}, {10, 170}});
  std::ostringstream log;
  FFlatFadingPrediction formula = Inputs{.distance = 10,
                                         .refractivity = 10,
                                         .fadingMargin = 10,
                                         .inclination = 30,
                                         .waterAltitude = 20,
                                         .pathType = 1}
                                      .Make(&profile, &log);
  formula.Calculate();
  EXPECT_EQ(log.str(),
            "  Calculating Flat Fading Margin Probability\n"
            "  ==========================================\n"
            "\n"
            "    Distance                         = 10 km\n"
            "    Frequency                        = 8 GHz\n"
            "    Refractivity                     = 10 %\n"
            "    Fading margin                    = 10 dB\n"
            "    Inclination                      = 30 mrad\n"
            "    Mean altitude of water level     = 20 m\n"
            "    C 0                              = 1.7\n"
            "    C long                           = 3\n"
            "    C lat                            = 0\n"
            "    Latitude                         = 45 deg\n"
            "    Path type                        = 1\n"
            "\n"
            "    K i                              = 2.1329e-05\n"
            "    K cl                             = 4.97425e-05\n"
            "    K cm                             = 3.25723e-05\n"
            "     K cl >= K i\n"
            "    Sum distances                      = 5.85\n"
            "    rC                                 = 0.585\n"
            "    K                                = 3.50032e-05\n"
            "    Probability                      = 0.000978909 %\n"
            "    Fading margin <= 15 dB\n"
            "    Assumed fading margin = 35 dB\n"
            "    Probability within Qa    3.09558e-06\n"
            "    Parameter Qa           = 4.291\n"
            "    Parameter Qt           = 8.0094\n"
            "    Parameter Qt > 0\n"
            "    Assumed fading margin = 25 dB\n"
            "    Probability within Qa    3.09558e-05\n"
            "    Parameter Qa           = 5.20741\n"
            "    Parameter Qt           = 7.5468\n"
            "    Parameter Q            = 8.78712\n"
            "    Parameter S            = 4.04054e-05\n"
            "    Corrected probability  = 0.00404046\n"
            "    Flat fading margin probability   = 0.00404046 %\n"
            "\n");
}

TEST(FlatFadingPrediction, LogOfTheDeepFadeMethodOnAnInlandBranchOfAWaterPath) {
  std::ostringstream log;
  FFlatFadingPrediction formula = Inputs{.pathType = 2}.Make(&log);
  formula.Calculate();
  // K_cm = sqrt(6.032745e-5 * 4.974253e-5) = 5.477992e-5 < K_i
  EXPECT_EQ(log.str().substr(log.str().find("    K i")),
            "    K i                              = 6.03275e-05\n"
            "    K cl                             = 4.97425e-05\n"
            "    K cm                             = 5.47799e-05\n"
            "     K cm < K i\n"
            "    K                                = 6.03275e-05\n"
            "    Probability                      = 0.00649366 %\n"
            "    Flat fading margin probability   = 0.00649366 %\n"
            "\n");
}

}  // namespace
