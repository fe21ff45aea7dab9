#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "formulas/FFormula.h"
#include "formulas/FLog.h"

namespace {

// Free-space attenuation (ITU-R P.525 with d in km, f in GHz), logged the way the library's
// formulas log.
class FTestSpaceAttenuation : public FFormula {
 public:
  FTestSpaceAttenuation(const double& distance, const double& frequency, std::ostream* log)
      : FFormula(log), _distance(distance), _frequency(frequency) {}

  const double& Calculate() override {
    const FLog log(_log, 23);
    log.Title("Calculating Free Space Attenuation", 34);
    log.Line("Distance", _distance, "km");
    log.Line("Frequency", _frequency, "GHz");
    log.Empty();
    if (_frequency <= 0) throw FXError(this, 2511);
    if (_distance <= 0) throw FXError(this, 2522);
    _result = 92.4 + 20 * std::log10(_distance) + 20 * std::log10(_frequency);
    log.Line("Free space attenuation", _result, "dB");
    log.Empty();
    return _result;
  }

 private:
  double _distance;
  double _frequency;
};

const std::string kHead =
    "  Calculating Free Space Attenuation\n"
    "  ==================================\n"
    "\n"
    "    Distance               = 25.5 km\n"
    "    Frequency              = 7.5 GHz\n"
    "\n";

// 92.4 + 20 log10(25.5) + 20 log10(7.5) = 92.4 + 28.1308 + 17.5012 dB
constexpr double kAttenuation = 138.032;

TEST(CalculationLog, FormulaWritesTitleUnderlineInputsAndResult) {
  std::ostringstream out;
  FTestSpaceAttenuation formula(25.5, 7.5, &out);
  EXPECT_NEAR(formula.Calculate(), kAttenuation, 1e-3);
  EXPECT_EQ(out.str(), kHead + "    Free space attenuation = 138.032 dB\n\n");
}

TEST(CalculationLog, FormulaWithoutUsableLogComputesTheSameAndWritesNothing) {
  std::ostringstream failed;
  failed.setstate(std::ios::failbit);
  for (std::ostream* log : {static_cast<std::ostream*>(nullptr), static_cast<std::ostream*>(&failed)}) {
    FTestSpaceAttenuation formula(25.5, 7.5, log);
    EXPECT_NEAR(formula.Calculate(), kAttenuation, 1e-3) << (log ? "failed stream" : "null log");
  }
  EXPECT_EQ(failed.str(), "");
}

TEST(CalculationLog, FailingInputCheckLeavesTheInputsButNoResult) {
  std::ostringstream out;
  FTestSpaceAttenuation formula(25.5, 0, &out);
  try {
    formula.Calculate();
    ADD_FAILURE() << "no exception";
  } catch (const FFormula::FXError& e) {
    EXPECT_EQ(e.id(), 2511u);
  }
  EXPECT_EQ(out.str(),
            "  Calculating Free Space Attenuation\n"
            "  ==================================\n"
            "\n"
            "    Distance               = 25.5 km\n"
            "    Frequency              = 0 GHz\n"
            "\n");
}

// Each block the helper writes, as the formulas' logs need them.
struct BlockCase {
  const char* what;
  std::function<void(std::ostream*)> write;
  const char* text;
};

TEST(CalculationLog, HelperWritesEachBlockInItsShape) {
  const BlockCase cases[] = {
      {"underline longer than the title", [](std::ostream* s) { FLog(s).Title("Calculating k Factor", 34); },
       "  Calculating k Factor\n  ==================================\n\n"},
      {"label padded to the width", [](std::ostream* s) { FLog(s, 47).Line("p0", 0.25); },
       "    p0                                             = 0.25\n"},
      {"value without unit", [](std::ostream* s) { FLog(s, 9).Line("k factor", 1.33); },
       "    k factor = 1.33\n"},
      {"label longer than the width",
       [](std::ostream* s) { FLog(s, 10).Line("Far/near field check", 1, "sqm"); },
       "    Far/near field check = 1 sqm\n"},
      {"six significant digits", [](std::ostream* s) { FLog(s, 3).Line("pi", std::acos(-1.0), "rad"); },
       "    pi = 3.14159 rad\n"},
      {"text line", [](std::ostream* s) { FLog(s).Text("Polarization is horizontal"); },
       "    Polarization is horizontal\n"},
      {"empty line", [](std::ostream* s) { FLog(s).Empty(); }, "\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    c.write(&out);
    EXPECT_EQ(out.str(), c.text) << c.what;
    c.write(nullptr);
  }
}

TEST(CalculationLog, HelperFollowsAndKeepsTheStreamFormat) {
  std::ostringstream out;
  out << std::scientific;
  out.precision(2);
  const auto flags = out.flags();
  FLog(&out, 10).Line("Rain fall", 42, "mm/h");
  EXPECT_EQ(out.str(), "    Rain fall = 4.20e+01 mm/h\n");
  EXPECT_EQ(out.flags(), flags);
  EXPECT_EQ(out.precision(), 2);
}

}  // namespace
