#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "formulas/FCombinedDiversity.h"
#include "formulas/FDiversity.h"
#include "formulas/FSelectiveFading.h"
#include "formulas/tests/FormulaTesting.h"

namespace {

void ExpectClose(double actual, double expected, const std::string& what) {
  EXPECT_NEAR(actual, expected, 2e-6 * std::fabs(expected)) << what;
}

// The path of most cases: 40 km at 8 GHz, flat fading margin 35 dB, P_ns = 0.05 %, P_s = 0.02 %.
// p0 = 10^3.5 * 0.01 * 0.05 = 1.581139; eta = 1 - exp(-0.2 * 1.581139^0.75) = 0.2457304.
constexpr double kEta = 0.2457304;

// Frequency diversity with a spacing of 0.2 GHz (2.5 %):
//   I = 80 * 0.2 * 10^3.5 / 8^2 / 40 = 19.76424;  P_d = 0.05 / 19.76424 = 0.002529822 %
//   k = 1 - 19.76424 * 0.05 * 0.01 / 0.2457304 = 1 - 0.04021528 = 0.9597847
//   r_w = 1 - 0.6921 * 0.04021528^1.034 = 0.975048  (k > 0.26)
//   k_s^2 = 1 - 0.3957 * 0.024952^0.5136 = 0.940554  (r_w > 0.9628)
//   P_ds = 0.02^2 / 0.2457304 / 0.059446 * 0.01 = 2.738292e-4 %
// Space diversity with 5 m:
//   I = (1 - exp(-0.000334 * 5^0.87 * 8^-0.12 * 40^0.48 * 1.581139^-1.04)) 10^3.5
//     = (1 - exp(-0.000334 * 4.055056 * 0.7791646 * 5.874742 * 0.6209708)) 3162.278
//     = 0.003843294 * 3162.278 = 12.15356;  P_d = 0.004114019 %
//   k = 0.9752705, r_w = 0.984908, k_s^2 = 0.954083, P_ds = 3.545092e-4 %

TEST(FrequencyDiversity, ImprovementAndImprovedProbabilities) {
  FFrequencyDiversity formula(40, 8, 0.2, 35, 0.05, 0.02, nullptr);
  ExpectClose(formula.Calculate(), 19.76424, "result");
  ExpectClose(formula._improvement, 19.76424, "improvement");
  ExpectClose(formula._flatImproved, 0.002529822, "flat");
  ExpectClose(formula._selectiveImproved, 2.738292e-4, "selective");
  ExpectClose(formula._p0, 1.581139, "p0");
  ExpectClose(formula._n, kEta, "eta");
  ExpectClose(formula._k, 0.9597847, "k");
  EXPECT_TRUE(formula._frequencyMode);
}

TEST(FrequencyDiversity, SpacingAboveFivePercentCountsAsFivePercent) {
  // 0.8 GHz is 10 % of 8 GHz; 0.4 GHz is 5 %: I = 80 * 0.4 * 10^3.5 / 64 / 40 = 39.52847
  FFrequencyDiversity wide(40, 8, 0.8, 35, 0.05, 0.02, nullptr);
  FFrequencyDiversity limit(40, 8, 0.4, 35, 0.05, 0.02, nullptr);
  ExpectClose(wide.Calculate(), 39.52847, "10 %");
  EXPECT_EQ(wide._improvement, limit.Calculate());
  EXPECT_EQ(wide._selectiveImproved, limit._selectiveImproved);
  EXPECT_EQ(wide._frequencySeparation, 0.8) << "the input keeps its value";
}

TEST(FrequencyDiversity, ImprovementBelowOneImprovesNothing) {
  // 1 MHz: I = 80 * 0.001 * 10^3.5 / 64 / 40 = 0.09882118. The flat probability stays, and k
  // takes I = 1: 1 - 0.05 * 0.01 / 0.2457304 = 0.9979652, r_w = 0.998859, k_s^2 = 0.987812.
  FFrequencyDiversity formula(40, 8, 0.001, 35, 0.05, 0.02, nullptr);
  ExpectClose(formula.Calculate(), 0.09882118, "the result is the improvement itself");
  EXPECT_EQ(formula._flatImproved, 0.05);
  ExpectClose(formula._k, 0.9979652, "k");
  // 0.02^2 / 0.2457304 / 0.012188 * 0.01
  ExpectClose(formula._selectiveImproved, 0.001335589, "selective");
}

TEST(SpaceDiversity, ImprovementAndImprovedProbabilities) {
  FSpaceDiversity formula(40, 8, 5, 35, 0.05, 0.02, nullptr);
  ExpectClose(formula.Calculate(), 12.15356, "result");
  ExpectClose(formula._flatImproved, 0.004114019, "flat");
  ExpectClose(formula._k, 0.9752705, "k");
  ExpectClose(formula._selectiveImproved, 3.545092e-4, "selective");
  EXPECT_FALSE(formula._frequencyMode);
}

TEST(SpaceDiversity, SpacingAbove80OverFCountsAs80OverF) {
  // 80 / 8 = 10 m: I = (1 - exp(-0.000334 * 10^0.87 * ...)) 10^3.5 = 22.17728
  FSpaceDiversity wide(40, 8, 12, 35, 0.05, 0.02, nullptr);
  FSpaceDiversity limit(40, 8, 10, 35, 0.05, 0.02, nullptr);
  ExpectClose(wide.Calculate(), 22.17728, "12 m");
  EXPECT_EQ(wide._improvement, limit.Calculate());
  EXPECT_EQ(wide._antennaSeparation, 10) << "the stored spacing is limited too";
}

TEST(SpaceDiversity, SmallImprovementsAndTheirCorrelationBranches) {
  const struct {
    double fadingMargin, improvement, flat, k, selective;
    const char* what;
  } cases[] = {
      // F = 1 dB: p0 = 6.294627e-4, eta = 7.944836e-4; I = 1.258923 (the exponential term is 0);
      // k = 1 - 1.258923 * 0.0005 / 7.944836e-4 = 0.2077098 <= 0.26: r_w = 1 - 0.9746 * 0.7922902^2.17
      // = 0.411962 <= 0.5: k_s^2 = 0.8238; P_ds = 0.0004 / 7.944836e-4 / 0.1762 * 0.01
      {1, 1.258923, 0.03971648, 0.2077098, 0.02857388, "1 dB"},
      // F = -3 dB: I = 10^-0.3 = 0.5011872 < 1 is reset to 1; eta = 3.982640e-4;
      // k = 1 - 0.0005 / 3.982640e-4 = -0.2554488, r_w = -0.596689, k_s^2 = 0.8238
      {-3, 1, 0.05, -0.2554488, 0.05700108, "-3 dB, reset"},
  };
  for (const auto& c : cases) {
    FSpaceDiversity formula(40, 8, 5, c.fadingMargin, 0.05, 0.02, nullptr);
    ExpectClose(formula.Calculate(), c.improvement, c.what);
    ExpectClose(formula._flatImproved, c.flat, c.what);
    ExpectClose(formula._k, c.k, c.what);
    ExpectClose(formula._selectiveImproved, c.selective, c.what);
  }
}

TEST(Diversity, CorrelationThresholds) {
  // At k = 0.26 the 2.17 fit: 1 - 0.9746 * 0.74^2.17 = 0.4929401; just above, the 1.034 fit:
  // 1 - 0.6921 * 0.74^1.034 = 0.4930625.
  EXPECT_NEAR(FDiversity::RelativeAmplitudeCorrelation(0.26), 0.4929401, 1e-7);
  EXPECT_NEAR(FDiversity::RelativeAmplitudeCorrelation(std::nextafter(0.26, 1.0)), 0.4930625, 1e-7);
  const struct {
    double rw, ks2;
    const char* what;
  } cases[] = {
      {-0.5, 0.8238, "negative r_w"},
      {0.5, 0.8238, "r_w = 0.5: the constant"},
      // 1 - 0.195 * 0.5^(0.109 + 0.13 * 0.30103)
      {std::nextafter(0.5, 1.0), 0.8240287, "just above 0.5"},
      // 1 - 0.195 * 0.0372^(0.109 - 0.13 log10 0.0372)
      {0.9628, 0.9261095, "r_w = 0.9628: the middle fit"},
      // 1 - 0.3957 * 0.0372^0.5136
      {std::nextafter(0.9628, 1.0), 0.9270212, "just above 0.9628"},
  };
  for (const auto& c : cases) EXPECT_NEAR(FDiversity::SelectiveCorrelation(c.rw), c.ks2, 1e-7) << c.what;
}

TEST(Diversity, SharedComputationForAGivenImprovement) {
  FDiversity formula(40, 8, 35, 0.05, 0.02, nullptr);
  EXPECT_EQ(Raised(formula), "error 2050") << "no improvement set";
  formula._improvement = 10;
  ExpectClose(formula.Calculate(), 10, "result");
  EXPECT_EQ(formula._flatImproved, 0.005);
  // 1 - 10 * 0.0005 / 0.2457304
  ExpectClose(formula._k, 0.9796525, "k");
  formula._improvement = 0.5;
  formula._frequencyMode = true;
  formula.Calculate();
  EXPECT_EQ(formula._flatImproved, 0.05) << "below 1 in frequency mode: none";
  ExpectClose(formula._k, 0.9979652, "k with I = 1");
}

TEST(CombinedDiversity, TwoReceivers) {
  // Frequency, then space evaluation; k = 0.9597847 * 0.9752705 = 0.9360498, r_w = 1 - 0.6921
  // * 0.0639502^1.034 = 0.95969, k_s^2 = 0.92323 (middle fit);
  // P_ds = 0.02^2 / 0.2457304 / 0.07677 * 0.01 = 2.120369e-4 %. Improvement and flat
  // probability are those of the space evaluation.
  FCombined2RxDiversity formula(40, 8, 0.2, 5, 35, 0.05, 0.02, nullptr);
  ExpectClose(formula.Calculate(), 12.15356, "result");
  ExpectClose(formula._improvement, 12.15356, "improvement");
  ExpectClose(formula._flatImproved, 0.004114019, "flat");
  ExpectClose(formula._k, 0.9360498, "k");
  ExpectClose(formula._selectiveImproved, 2.120369e-4, "selective");
  EXPECT_FALSE(formula._frequencyMode);
}

TEST(CombinedDiversity, FourReceivers) {
  // Space, then frequency evaluation; m_D = 0.2457304^3 * 0.04021528 * 0.02472947 = 1.475647e-5;
  // P_d = 0.05^4 / 1.475647e-5 * 1e-6 = 4.235429e-7 %;
  // k = 1 - sqrt(0.2457304) * 0.04021528 * 0.02472947 = 0.9995070, r_w = 0.999737,
  // k_s^2 = 0.994259; P_ds = 0.02^4 * 1e-6 / (0.005741 * 0.2457304)^2 = 8.040263e-8 %.
  // Improvement and k are those of the frequency evaluation.
  FCombined4RxDiversity formula(40, 8, 0.2, 5, 35, 0.05, 0.02, nullptr);
  ExpectClose(formula.Calculate(), 19.76424, "result");
  ExpectClose(formula._flatImproved, 4.235429e-7, "flat");
  ExpectClose(formula._selectiveImproved, 8.040263e-8, "selective");
  ExpectClose(formula._k, 0.9597847, "k");
  EXPECT_TRUE(formula._frequencyMode);
}

// One object run again with changed inputs, as the calculation run uses it for the records of a
// path, answers as a new object would, bit for bit: the factor of spacing, frequency and distance
// that it keeps follows each of the three, also after a run that raised an error.
template <class Formula>
void ExpectRunAgainAsNew(const std::string& name) {
  struct Case {
    double distance, frequency, spacing, margin, flat, selective;
  };
  const Case cases[] = {
      {40, 8, 5, 35, 0.05, 0.02},   {40, 8, 5, 31, 0.08, 0.03},   // margin and probabilities only
      {40, 8, 7, 35, 0.05, 0.02},   {40, 8, 5, 35, 0.05, 0.02},   // another spacing, and back
      {25, 8, 5, 35, 0.05, 0.02},   {25, 13, 5, 35, 0.05, 0.02},  // another distance, frequency
      {25, 13, 40, 35, 0.05, 0.02},                               // spacing above 80/f
      {25, 13, 0, 35, 0.05, 0.02},  {25, 13, 5, 35, 0.05, 0.02},  // error 2506, then as before
  };
  const auto set = [](Formula& formula, const Case& c) {
    formula._distance = c.distance;
    formula._frequency = c.frequency;
    formula._antennaSeparation = c.spacing;
    formula._fadingMargin = c.margin;
    formula._flatProbability = c.flat;
    formula._selectiveProbability = c.selective;
    if constexpr (std::is_base_of_v<FFrequencyDiversity, Formula>) formula._frequencySeparation = 0.2;
  };
  Formula reused;
  for (const Case& c : cases) {
    set(reused, c);
    Formula fresh;
    set(fresh, c);
    const std::string what = name + ": d " + std::to_string(c.distance) + ", f " +
                             std::to_string(c.frequency) + ", S " + std::to_string(c.spacing) + ", F " +
                             std::to_string(c.margin);
    const std::string raised = Raised(fresh);
    EXPECT_EQ(Raised(reused), raised) << what;
    if (raised != "none") continue;
    EXPECT_EQ(reused._improvement, fresh._improvement) << what;
    EXPECT_EQ(reused._flatImproved, fresh._flatImproved) << what;
    EXPECT_EQ(reused._selectiveImproved, fresh._selectiveImproved) << what;
  }
}

TEST(Diversity, RunAgainWithOtherInputs) {
  ExpectRunAgainAsNew<FSpaceDiversity>("space");
  ExpectRunAgainAsNew<FCombined2RxDiversity>("combined 2 Rx");
  ExpectRunAgainAsNew<FCombined4RxDiversity>("combined 4 Rx");
}

// The multipath factors shared by the records of a path give each formula the numbers it computes
// without them, bit for bit: margins and occurrence factors met again, more of them than are kept,
// and margins of both signs of zero.
TEST(MultipathFactors, SharedFactorsGiveTheNumbersOfEachFormula) {
  struct Record {
    double margin, flat, selective;
  };
  std::vector<Record> records = {{35, 0.05, 0.02},  {31, 0.08, 0.03},   {35, 0.05, 0.02},
                                 {0.0, 0.05, 0.02}, {-0.0, 0.05, 0.02}, {35, 0.07, 0.02}};
  for (int i = 0; i < 20; ++i) records.push_back({20.0 + i, 0.01 * (1 + i % 7), 0.02});
  records.push_back({35, 0.05, 0.02});
  FMultipathFactors factors;
  FSelectiveFadingProbability shared;
  shared._factors = &factors;
  FSpaceDiversity sharedSpace;
  sharedSpace._factors = &factors;
  for (const Record& r : records) {
    const std::string what = "F " + std::to_string(r.margin) + ", p " + std::to_string(r.flat);
    shared._flatProbability = r.flat;
    shared._signatureWidth = 30;
    shared._notchDepth = 15;
    shared._referenceDelay = 6.3;
    shared._distance = 40;
    shared._fadingMargin = r.margin;
    EXPECT_EQ(shared.Calculate(),
              FSelectiveFadingProbability(r.flat, 30, 15, 6.3, 40, r.margin, nullptr).Calculate())
        << what;
    sharedSpace._distance = 40;
    sharedSpace._frequency = 8;
    sharedSpace._antennaSeparation = 5;
    sharedSpace._fadingMargin = r.margin;
    sharedSpace._flatProbability = r.flat;
    sharedSpace._selectiveProbability = r.selective;
    FSpaceDiversity alone(40, 8, 5, r.margin, r.flat, r.selective, nullptr);
    const std::string raised = Raised(alone);
    EXPECT_EQ(Raised(sharedSpace), raised) << what;
    if (raised != "none") continue;
    EXPECT_EQ(sharedSpace._improvement, alone._improvement) << what;
    EXPECT_EQ(sharedSpace._n, alone._n) << what;
    EXPECT_EQ(sharedSpace._flatImproved, alone._flatImproved) << what;
    EXPECT_EQ(sharedSpace._selectiveImproved, alone._selectiveImproved) << what;
  }
}

TEST(CombinedDiversity, BaseComputesNothing) {
  FCombinedDiversity formula(40, 8, 0.2, 5, 35, 0.05, 0.02, nullptr);
  EXPECT_EQ(formula.Calculate(), 0);
  EXPECT_EQ(formula._improvement, 0);
}

TEST(EffectivnessSpaceDiversity, PathDifferenceOverTheReflectionPoint) {
  // (50 - 12^2 / (12.74 * 1.33)) * (0.002 * 8 * 10 * 3.3333333) / 30
  //   = (50 - 8.498483) * 0.5333333 / 30 = 0.7378047
  FEffectivnessSpaceDiversity formula(30, 12, 8, 10, 1.33, 50, nullptr);
  ExpectClose(formula.Calculate(), 0.7378047, "result");
  EXPECT_EQ(formula._improvement, 0) << "no improvement is computed";
  FEffectivnessSpaceDiversity wide(30, 12, 8, 20, 1.33, 50, nullptr);
  ExpectClose(wide.Calculate(), 2 * 0.7378047, "no 80/f limit here");
}

// What a new Formula(inputs..., no log) raises.
template <class Formula, class... Inputs>
std::string RaisedBy(Inputs... inputs) {
  Formula formula(inputs..., nullptr);
  return Raised(formula);
}

TEST(Diversity, ErrorsInCheckOrder) {
  using Frequency = FFrequencyDiversity;
  using Space = FSpaceDiversity;
  using Effectivness = FEffectivnessSpaceDiversity;
  const struct {
    std::string raised;
    const char* expected;
    const char* what;
  } cases[] = {
      // (distance, frequency, separation, margin, P_ns, P_s)
      {RaisedBy<Frequency>(0, 0, 0.2, 35, 0, 0.02), "error 2511", "frequency: f"},
      {RaisedBy<Frequency>(0, 8, 0.2, 35, 0, 0.02), "error 2522", "frequency: d"},
      {RaisedBy<Frequency>(40, 8, 0.2, 35, 0, 0.02), "error 2110", "frequency: P_ns"},
      // p0 = 5e-44 leaves 1 - exp(-0.2 p0^0.75) at exactly 0
      {RaisedBy<Frequency>(40, 8, 0.2, -400, 0.05, 0.02), "error 2051", "frequency: eta"},
      // F = 300 dB, P_ns = 1e-40 %: 1 - k = 1e-42 / 2e-10 vanishes beside 1, so r_w = 1, k_s^2 = 1
      {RaisedBy<Frequency>(40, 8, 0, 300, 1e-40, 0.02), "error 2052", "frequency: k_s^2 = 1"},
      {RaisedBy<Space>(0, 0, 0, 35, 0, 0.02), "error 2511", "space: f"},
      {RaisedBy<Space>(0, 8, 0, 35, 0, 0.02), "error 2522", "space: d"},
      {RaisedBy<Space>(40, 8, 0, 35, 0, 0.02), "error 2220", "space: P_ns"},
      {RaisedBy<Space>(40, 8, 0, 35, 0.05, 0.02), "error 2506", "space: S"},
      {RaisedBy<Space>(40, 8, 5, -400, 0.05, 0.02), "error 2051", "space: eta"},
      // (distance, reflection distance, frequency, separation, k, height)
      {RaisedBy<Effectivness>(0, 12, 0, 0, 0, 50), "error 2506", "effectiveness: S"},
      {RaisedBy<Effectivness>(0, 12, 0, 10, 0, 50), "error 2511", "effectiveness: f"},
      {RaisedBy<Effectivness>(0, 12, 8, 10, 0, 50), "error 2522", "effectiveness: d"},
      {RaisedBy<Effectivness>(30, 12, 8, 10, 0, 50), "error 2518", "effectiveness: k"},
      // (distance, frequency, frequency separation, antenna separation, margin, P_ns, P_s)
      {RaisedBy<FCombined2RxDiversity>(40, 8, 0.2, 5, 35, 0, 0.02), "error 2110", "2 Rx: frequency first"},
      {RaisedBy<FCombined4RxDiversity>(40, 8, 0.2, 5, 35, 0, 0.02), "error 2220", "4 Rx: space first"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.raised, c.expected) << c.what;
}

TEST(CombinedDiversity, AFailingSecondEvaluationKeepsWhatTheFirstStored) {
  FCombined2RxDiversity formula(40, 8, 0.2, 0, 35, 0.05, 0.02, nullptr);
  EXPECT_EQ(Raised(formula), "error 2506");
  ExpectClose(formula._flatImproved, 0.002529822, "the frequency evaluation's");
  ExpectClose(formula._improvement, 19.76424, "the frequency evaluation's");
}

TEST(Diversity, LogOfSpaceDiversityWithTheReset) {
  std::ostringstream log;
  FSpaceDiversity(40, 8, 5, -3, 0.05, 0.02, &log).Calculate();
  EXPECT_EQ(log.str(),
            "  Calculating Space Diversity\n"
            "  ===========================\n"
            "\n"
            "    Distance                                       = 40 km\n"
            "    Frequency                                      = 8 GHz\n"
            "    Antenna separation                             = 5 m\n"
            "    Flat fading margin                             = -3 dB\n"
            "    Flat fading margin probability                 = 0.05 %\n"
            "    Selective fading margin probability            = 0.02 %\n"
            "\n"
            "    p0                                             = 0.000250594\n"
            "    improvment                                     = 0.501187\n"
            "    improvment < 1, reset to 1\n"
            "    p0                                             = 0.000250594\n"
            "    _n                                             = 0.000398264\n"
            "    _k                                             = -0.255449\n"
            "    r_w                                            = -0.596689\n"
            "    _k_2_ss                                        = 0.8238\n"
            "    Flat fading margin probability improvment      = 0.05 %\n"
            "    Selective fading margin probability improvment = 0.0570011 %\n"
            "\n");
}

TEST(Diversity, LogOfCombinedDiversityWithTwoReceivers) {
  std::ostringstream log;
  FCombined2RxDiversity(40, 8, 0.2, 5, 35, 0.05, 0.02, &log).Calculate();
  EXPECT_EQ(log.str(),
            "  Calculating Combined Space & Frequency Diversity 2 Rx\n"
            "  =====================================================\n"
            "\n"
            "    Distance                                       = 40 km\n"
            "    Frequency                                      = 8 GHz\n"
            "    Frequency separation                           = 0.2 GHz\n"
            "    Antenna separation                             = 5 m\n"
            "    Flat fading margin                             = 35 dB\n"
            "    Flat fading margin probability                 = 0.05 %\n"
            "    Selective fading margin probability            = 0.02 %\n"
            "\n"
            "  Calculating Frequency Diversity\n"
            "  ===============================\n"
            "\n"
            "    Distance                                       = 40 km\n"
            "    Frequency                                      = 8 GHz\n"
            "    Flat fading margin                             = 35 dB\n"
            "    Flat fading margin probability                 = 0.05 %\n"
            "    Selective fading margin probability            = 0.02 %\n"
            "\n"
            "    improvment                                     = 19.7642\n"
            "    p0                                             = 1.58114\n"
            "    _n                                             = 0.24573\n"
            "    _k                                             = 0.959785\n"
            "    r_w                                            = 0.975048\n"
            "    _k_2_ss                                        = 0.940554\n"
            "    Flat fading margin probability improvment      = 0.00252982 %\n"
            "    Selective fading margin probability improvment = 0.000273829 %\n"
            "\n"
            "  Calculating Space Diversity\n"
            "  ===========================\n"
            "\n"
            "    Distance                                       = 40 km\n"
            "    Frequency                                      = 8 GHz\n"
            "    Antenna separation                             = 5 m\n"
            "    Flat fading margin                             = 35 dB\n"
            "    Flat fading margin probability                 = 0.05 %\n"
            "    Selective fading margin probability            = 0.02 %\n"
            "\n"
            "    p0                                             = 1.58114\n"
            "    improvment                                     = 12.1536\n"
            "    p0                                             = 1.58114\n"
            "    _n                                             = 0.24573\n"
            "    _k                                             = 0.975271\n"
            "    r_w                                            = 0.984908\n"
            "    _k_2_ss                                        = 0.954083\n"
            "    Flat fading margin probability improvment      = 0.00411402 %\n"
            "    Selective fading margin probability improvment = 0.000354509 %\n"
            "\n"
            "    _k                                             = 0.93605\n"
            "    r_w                                            = 0.95969\n"
            "    _k_2_ss                                        = 0.92323\n"
            "    Flat fading margin probability improvment      = 0.00411402 %\n"
            "    Selective fading margin probability improvment = 0.000212037 %\n"
            "\n");
}

TEST(Diversity, LogOfCombinedDiversityWithFourReceivers) {
  // The space block comes before the frequency block here.
  std::ostringstream log;
  FCombined4RxDiversity(40, 8, 0.2, 5, 35, 0.05, 0.02, &log).Calculate();
  EXPECT_EQ(log.str(),
            "  Calculating Combined Space & Frequency Diversity 4 Rx\n"
            "  =====================================================\n"
            "\n"
            "    Distance                                       = 40 km\n"
            "    Frequency                                      = 8 GHz\n"
            "    Frequency separation                           = 0.2 GHz\n"
            "    Antenna separation                             = 5 m\n"
            "    Flat fading margin                             = 35 dB\n"
            "    Flat fading margin probability                 = 0.05 %\n"
            "    Selective fading margin probability            = 0.02 %\n"
            "\n"
            "  Calculating Space Diversity\n"
            "  ===========================\n"
            "\n"
            "    Distance                                       = 40 km\n"
            "    Frequency                                      = 8 GHz\n"
            "    Antenna separation                             = 5 m\n"
            "    Flat fading margin                             = 35 dB\n"
            "    Flat fading margin probability                 = 0.05 %\n"
            "    Selective fading margin probability            = 0.02 %\n"
            "\n"
            "    p0                                             = 1.58114\n"
            "    improvment                                     = 12.1536\n"
            "    p0                                             = 1.58114\n"
            "    _n                                             = 0.24573\n"
            "    _k                                             = 0.975271\n"
            "    r_w                                            = 0.984908\n"
            "    _k_2_ss                                        = 0.954083\n"
            "    Flat fading margin probability improvment      = 0.00411402 %\n"
            "    Selective fading margin probability improvment = 0.000354509 %\n"
            "\n"
            "  Calculating Frequency Diversity\n"
            "  ===============================\n"
            "\n"
            "    Distance                                       = 40 km\n"
            "    Frequency                                      = 8 GHz\n"
            "    Flat fading margin                             = 35 dB\n"
            "    Flat fading margin probability                 = 0.05 %\n"
            "    Selective fading margin probability            = 0.02 %\n"
            "\n"
            "    improvment                                     = 19.7642\n"
            "    p0                                             = 1.58114\n"
            "    _n                                             = 0.24573\n"
            "    _k                                             = 0.959785\n"
            "    r_w                                            = 0.975048\n"
            "    _k_2_ss                                        = 0.940554\n"
            "    Flat fading margin probability improvment      = 0.00252982 %\n"
            "    Selective fading margin probability improvment = 0.000273829 %\n"
            "\n"
            "    md                                             = 1.47565e-05\n"
            "    r_w                                            = 0.999737\n"
            "    _k_2_ss                                        = 0.994259\n"
            "    Flat fading margin probability improvment      = 4.23543e-07 %\n"
            "    Selective fading margin probability improvment = 8.04026e-08 %\n"
            "\n");
}

TEST(EffectivnessSpaceDiversity, Log) {
  std::ostringstream log;
  FEffectivnessSpaceDiversity(30, 12, 8, 10, 1.33, 50, &log).Calculate();
  EXPECT_EQ(log.str(),
            "  Calculating Effectivness Of Space Diversity\n"
            "  ===========================================\n"
            "\n"
            "    Distance                       = 30 km\n"
            "    Reflection distance            = 12 km\n"
            "    Frequency                      = 8 GHz\n"
            "    Antenna separation             = 10 m\n"
            "    k factor                       = 1.33\n"
            "    Height                         = 50 m\n"
            "\n"
            "    Effectivness of space diversity = 0.737805\n"
            "\n");
}

}  // namespace
