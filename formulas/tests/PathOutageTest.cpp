#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "formulas/FRainFading.h"
#include "formulas/FSelectiveFading.h"
#include "formulas/FTotalPathPerformance.h"
#include "formulas/tests/FormulaTesting.h"

namespace {

void ExpectClose(double actual, double expected, const std::string& what) {
  EXPECT_NEAR(actual, expected, 2e-6 * std::fabs(expected)) << what;
}

// ---- selective fading ----

TEST(SelectiveFading, MarginFallsWithPathLengthFrequencyAndBandwidth) {
  // 10 log10(2e10 / (20^3 * 10 * 28)) + 5 = 10 log10(8928.571) + 5 = 39.50782 + 5 dB
  FSelectiveFading formula(20, 10, 28, 5, nullptr);
  ExpectClose(formula.Calculate(), 44.50782, "20 km, 10 GHz, 28, 5 dB");
  // Doubling the distance takes 10 log10(8) = 9.03090 dB off.
  FSelectiveFading longer(40, 10, 28, 5, nullptr);
  ExpectClose(longer.Calculate(), 44.50782 - 9.030900, "40 km");
}

TEST(SelectiveFading, ErrorsInCheckOrder) {
  const struct {
    double distance, frequency, bandwidth;
    const char* expected;
  } cases[] = {
      {0, 0, 0, "error 2511"},
      {0, 10, 0, "error 2522"},
      {20, 10, 0, "error 2507"},
      {20, 10, -28, "error 2507"},
      // d^3 overflows, so the term under the logarithm becomes 0
      {1e120, 10, 28, "error 2210"},
  };
  for (const auto& c : cases) {
    FSelectiveFading formula(c.distance, c.frequency, c.bandwidth, 5, nullptr);
    EXPECT_EQ(Raised(formula), c.expected) << c.distance << " km, " << c.frequency << " GHz, " << c.bandwidth;
  }
}

TEST(SelectiveFadingProbability, FromTheSignatureOfTheReceiver) {
  // tau_m = 0.7 (0.02 * 40)^1.3 = 0.5237391 ns; P0 = 10^3.5 * 0.01 * 0.05 = 1.581139;
  // eta = 1 - exp(-0.2 * 1.581139^0.75) = 0.2457304;
  // P_s = 0.5237391^2 * 10^(-15/20) * 0.43 * 0.2457304 * 30 / 6.3
  //     = 0.2743027 * 0.1778279 * 0.43 * 0.2457304 * 4.761905 = 0.02454359 %
  FSelectiveFadingProbability formula(0.05, 30, 15, 6.3, 40, 35, nullptr);
  ExpectClose(formula.Calculate(), 0.02454359, "6.3 ns");
  FSelectiveFadingProbability negativeDelay(0.05, 30, 15, -6.3, 40, 35, nullptr);
  ExpectClose(negativeDelay.Calculate(), 0.02454359, "the delay counts by its magnitude");
  FSelectiveFadingProbability noDelay(0.05, 30, 15, 0, 40, 35, nullptr);
  EXPECT_EQ(Raised(noDelay), "error 2000");
}

// One object run again with changed inputs answers as a new object would, bit for bit: the
// terms it keeps from the run before follow the distance and the notch depth.
TEST(SelectiveFadingProbability, RunAgainWithOtherInputs) {
  struct Case {
    double flat, width, notch, delay, distance, margin;
  };
  const Case cases[] = {
      {0.05, 30, 15, 6.3, 40, 35}, {0.08, 30, 15, 6.3, 40, 31},  // margin and flat probability only
      {0.05, 28, 13, 6.3, 40, 35},                               // another notch depth
      {0.05, 28, 15, 6.3, 40, 35},                               // back to the first depth
      {0.05, 28, 13, 6.3, 40, 31}, {0.05, 28, 15, 6.3, 40, 31},  // the two depths in turn
      {0.05, 28, 17, 6.3, 40, 35}, {0.05, 28, 13, 6.3, 40, 35},  // a third depth, and the oldest
      {0.05, 28, 17, 6.3, 40, 35}, {0.05, 28, 15, 6.3, 12, 35},
      {0.05, 28, 15, 6.3, -1, 35},  // another length, a negative one
      {0.05, 28, 15, 6.3, 0, 35},  {0.05, 28, 15, 6.3, 12, 35},
  };
  FSelectiveFadingProbability reused;
  for (const Case& c : cases) {
    reused._flatProbability = c.flat;
    reused._signatureWidth = c.width;
    reused._notchDepth = c.notch;
    reused._referenceDelay = c.delay;
    reused._distance = c.distance;
    reused._fadingMargin = c.margin;
    const double again = reused.Calculate();
    const double fresh =
        FSelectiveFadingProbability(c.flat, c.width, c.notch, c.delay, c.distance, c.margin, nullptr)
            .Calculate();
    const std::string what = "d " + std::to_string(c.distance) + ", B " + std::to_string(c.notch);
    if (std::isnan(fresh))
      EXPECT_TRUE(std::isnan(again)) << what;
    else
      EXPECT_EQ(again, fresh) << what;
  }
}

// ---- rain ----

TEST(RainFadingProbability, InvertsTheScalingOfTheRainAttenuation) {
  // r = A_0.01 / F; y = 0.172 log10(0.12 r) + 0.29812; p = 10^(11.628 (-0.546 + sqrt y))
  const struct {
    double fading, rainAttenuation, expected;
    const char* what;
  } cases[] = {
      // r = 1: y = 0.172 * -0.9208188 + 0.29812 = 0.1397392, sqrt 0.3738171
      {20, 20, 0.009950765, "attenuation equal to the margin: about 0.01 %"},
      // r = 0.5: y = 0.172 * -1.221849 + 0.29812 = 0.08796202
      {20, 10, 0.001258316, "half the margin"},
      // r = 0.1 < 0.154023 counts as 0.155: y = 0.172 * -1.730487 + 0.29812 = 4.762264e-4
      {20, 2, 8.032770e-7, "ratio below the limit"},
      {20, 3.1, 8.032770e-7, "ratio 0.155 itself"},
      {20, -5, 8.032770e-7, "negative attenuation, also below the limit"},
      // r = 0.154023 is kept: y = 3.893763e-6
      {1, 0.154023, 4.721251e-7, "ratio at the limit"},
  };
  for (const auto& c : cases) {
    FRainFadingProbability formula(c.fading, c.rainAttenuation, nullptr);
    ExpectClose(formula.Calculate(), c.expected, c.what);
  }
  for (const double fading : {0.0, -10.0}) {
    FRainFadingProbability formula(fading, 20, nullptr);
    EXPECT_EQ(Raised(formula), "error 2160") << fading << " dB";
  }
}

TEST(RainFading, FromTheRainUnavailability) {
  const struct {
    double unavailability, expected;
  } cases[] = {
      {0.01, 0.05182347},  // 0.0333^0.87
      {1, 2.847911},       // 3.33^0.87
      {0, 0},
  };
  for (const auto& c : cases) {
    FRainFading formula(c.unavailability, nullptr);
    ExpectClose(formula.Calculate(), c.expected, std::to_string(c.unavailability) + " %");
  }
  FRainFading negative(-0.01, nullptr);
  EXPECT_EQ(Raised(negative), "error 2150");
}

// ---- total path performance ----

TEST(TotalPathPerformance, UnprotectedAndProtectedTotals) {
  // high / low BER: flat 0.01 / 0.03, selective 0.002 / 0.005, rain 0.001 / 0.004 %
  FTotalPathPerformance unprotected(0.01, 0.03, 0.002, 0.005, 0.001, 0.004, true, nullptr);
  EXPECT_EQ(unprotected.Calculate(), 0);
  ExpectClose(unprotected._ses, 0.012, "unprotected ses: 0.01 + 0.002");
  ExpectClose(unprotected._dm, 0.026, "unprotected dm: 0.02 + 0.003 + 0.003");

  FTotalPathPerformance protectedPath(0.01, 0.03, 0.002, 0.005, 0.001, 0.004, false, nullptr);
  EXPECT_EQ(protectedPath.Calculate(), 0);
  // (0.01^0.75 + 0.002^0.75)^(4/3) = (0.03162278 + 0.009457416)^(4/3)
  ExpectClose(protectedPath._ses, 0.01417457, "protected ses");
  // (0.02^0.75 + 0.003^0.75)^(4/3) + 0.003 = (0.05318296 + 0.01281861)^(4/3) + 0.003
  ExpectClose(protectedPath._dm, 0.02967303, "protected dm");
}

TEST(TotalPathPerformance, LowBerBelowHighBerAddsNothingToTheDegradedMinutes) {
  // Every low-BER value below its high-BER one.
  FTotalPathPerformance unprotected(0.03, 0.01, 0.005, 0.002, 0.004, 0.001, true, nullptr);
  unprotected.Calculate();
  EXPECT_EQ(unprotected._dm, 0);
  // Only the rain difference negative: the protected total keeps the multipath part alone,
  // (0.02^0.75 + 0.003^0.75)^(4/3).
  FTotalPathPerformance protectedPath(0.01, 0.03, 0.002, 0.005, 0.004, 0.001, false, nullptr);
  protectedPath.Calculate();
  ExpectClose(protectedPath._dm, 0.02667303, "protected dm");
}

TEST(TotalPathPerformance, ErrorsInCheckOrder) {
  // Each case makes one more value negative, from the last input backwards, so the first
  // negative one in check order decides.
  const struct {
    double values[6];
    const char* expected;
  } cases[] = {
      {{-1, -1, -1, -1, -1, -1}, "error 2508"},
      {{0, -1, -1, -1, -1, -1}, "error 2509"},
      {{0, 0, -1, -1, -1, -1}, "error 2526"},
      {{0, 0, 0, -1, -1, -1}, "error 2527"},
      {{0, 0, 0, 0, -1, -1}, "error 2523"},
      {{0, 0, 0, 0, 0, -1}, "error 2524"},
      {{0, 0, 0, 0, 0, 0}, "none"},
  };
  for (const auto& c : cases) {
    const double* v = c.values;
    FTotalPathPerformance formula(v[0], v[1], v[2], v[3], v[4], v[5], false, nullptr);
    EXPECT_EQ(Raised(formula), c.expected) << c.expected;
  }
}

// ---- logs ----

TEST(PathOutage, Logs) {
  const struct {
    std::function<void(std::ostream*)> evaluate;
    std::string expected;
  } cases[] = {
      {[](std::ostream* log) { FSelectiveFading(20, 10, 28, 5, log).Calculate(); },
       "  Calculating Selective Fading Margin, Formula 24 page 8 technical paper BNE 5201/1\n"
       "  =================================================================================\n"
       "\n"
       "    Distance                 = 20 km\n"
       "    Frequency                = 10 GHz\n"
       "    Band width Rx            = 28 dBm\n"
       "    Equalizer improvment     = 5 dB\n"
       "\n"
       "    Selective fading margin  = 44.5078 dB\n"
       "\n"},
      {[](std::ostream* log) { FSelectiveFadingProbability(0.05, 30, 15, 6.3, 40, 35, log).Calculate(); },
       "  Calculating Selective Fading Probability, Formula 40 page 10 technical paper BNE 5201/1\n"
       "  ==================================================================================\n"
       "\n"
       "    Flat multupath fading         = 0.05 %\n"
       "    Signature width               = 30\n"
       "    Notch depth                   = 15\n"
       "    Reference delay               = 6.3 ns\n"
       "    Distance                      = 40 km\n"
       "    Flat fading margin            = 35 dB\n"
       "\n"
       "    Selective Fading Probability  = 0.0245436 %\n"
       "\n"},
      {[](std::ostream* log) { FRainFadingProbability(20, 20, log).Calculate(); },
       "  Calculating Rain Fading Probability, Formula 39 page 10 technical paper BNE 5201/1\n"
       "  ==================================================================================\n"
       "\n"
       "    Fading                    = 20 dB\n"
       "    Rain attenuation          = 20 dB\n"
       "\n"
       "    Rain Fading Probability   = 0.00995076 %\n"
       "\n"},
      {[](std::ostream* log) { FRainFading(0.01, log).Calculate(); },
       "  Calculating Rain Fading Probability, Formula 40 page 10 technical paper BNE 5201/1\n"
       "  ==================================================================================\n"
       "\n"
       "    Unavailability   = 0.01 %\n"
       "\n"
       "    Rain Fading      = 0.0518235 %\n"
       "\n"},
      {[](std::ostream* log) {
         FTotalPathPerformance(0.01, 0.03, 0.002, 0.005, 0.001, 0.004, true, log).Calculate();
       },
       "  Calculating Total Path Performance\n"
       "  ==================================================================================\n"
       "\n"
       "    Flat fading probability high BER       = 0.01 %\n"
       "    Flat fading probability low BER        = 0.03 %\n"
       "    Selective fading probability high BER  = 0.002 %\n"
       "    Selective fading probability low BER   = 0.005 %\n"
       "    RainFading probability high BER        = 0.001 %\n"
       "    RainFading probability low BER         = 0.004 %\n"
       "    Unprotection mode\n"
       "\n"
       "    ses                                    = 0.012\n"
       "    dm                                     = 0.026\n"
       "\n"},
      {[](std::ostream* log) { FTotalPathPerformance(0, 0, 0, 0, 0, 0, false, log).Calculate(); },
       "  Calculating Total Path Performance\n"
       "  ==================================================================================\n"
       "\n"
       "    Flat fading probability high BER       = 0 %\n"
       "    Flat fading probability low BER        = 0 %\n"
       "    Selective fading probability high BER  = 0 %\n"
       "    Selective fading probability low BER   = 0 %\n"
       "    RainFading probability high BER        = 0 %\n"
       "    RainFading probability low BER         = 0 %\n"
       "    Protected mode\n"
       "\n"
       "    ses                                    = 0\n"
       "    dm                                     = 0\n"
       "\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream log;
    c.evaluate(&log);
    EXPECT_EQ(log.str(), c.expected);
  }
}

}  // namespace
