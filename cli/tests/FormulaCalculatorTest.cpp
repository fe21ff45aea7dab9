#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "cli/FormulaTable.h"
#include "formulas/FLog.h"

namespace {

// A formula of the test's own: half the distance, with a check and a further result.
class FHalf : public FFormula {
 public:
  FHalf(double distance, int parts, std::ostream* log) : FFormula(log), _distance(distance), _parts(parts) {}
  const double& Calculate() override {
    const FLog log(_log, 10);
    log.Title("Halving", 7);
    log.Line("Distance", _distance, "km");
    log.Empty();
    if (_distance <= 0) throw FXError(this, 2522);
    if (_parts == 0) throw FXWarning(this, 2512);
    _result = _distance / 2;
    _perPart = _distance / _parts;
    log.Line("Half", _result, "km");
    log.Empty();
    return _result;
  }
  double _distance;
  int _parts;
  double _perPart = 0;
};

const bool registered = RegisterFormulas({
    {"FHalf",
     "half a distance",
     {{"distance", "km"}, {"parts", ""}},
     [](const FormulaArgs& a, std::ostream* log) {
       return std::make_unique<FHalf>(a.Number("distance"), a.Int("parts"), log);
     },
     {"Half", "km"},
     {{"Per part", "km", [](const FFormula& f) { return static_cast<const FHalf&>(f)._perPart; }}}},
    {"FProfileLength",
     "distance of the last sample",
     {{"profile", "profile"}, {"A", "position"}},
     [](const FormulaArgs& a, std::ostream*) {
       struct F : FFormula {
         FSampleList p;
         MwPosition a;
         const double& Calculate() override {
           _result = p.samples.empty() ? -1 : p.samples.back().distance + p.samples.back().height / 1000;
           return _result;
         }
       };
       auto f = std::make_unique<F>();
       f->p = a.Profile("profile");
       f->a = a.Position("A");
       return f;
     },
     {"Length", "km"},
     {}},
});

struct Outcome {
  int code;
  std::string out, err;
};

Outcome run(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = RunFormula(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(FormulaCalculator, PrintsTheResultsOrTheLog) {
  ASSERT_TRUE(registered);
  Outcome r = run({"FHalf", "distance=10", "parts=4"});
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.out, "Half = 5 km\nPer part = 2.5 km\n");

  r = run({"FHalf", "distance=10", "parts=4", "--log"});
  EXPECT_EQ(r.out, "  Halving\n  =======\n\n    Distance  = 10 km\n\n    Half      = 5 km\n\n");
}

TEST(FormulaCalculator, ReportsRaisedErrorsAndWarnings) {
  Outcome r = run({"FHalf", "distance=-1", "parts=4"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "ERROR 2522: Path distance is less or equal than 0 km\n");
  r = run({"FHalf", "distance=1", "parts=0", "--log"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "WARNING 2512: Frequency not in any band\n");
  EXPECT_EQ(r.out, "  Halving\n  =======\n\n    Distance  = 1 km\n\n") << "the log up to the raise";
}

TEST(FormulaCalculator, UsageErrorsListTheKeys) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"FHalf", "distance=1"}, "missing parts="},
      {{"FHalf", "distance=1", "parts=2", "height=3"}, "unknown key height"},
      {{"FHalf", "distance=x1", "parts=2"}, "'x1' is not a number for distance"},
      {{"FHalf", "distance=1", "parts=2.5"}, "'2.5' is not a whole number for parts"},
      {{"FHalf", "distance=1", "distance=2", "parts=2"}, "key distance given twice"},
      {{"FHalf", "distance"}, "'distance' is not key=value"},
  };
  for (const auto& [args, message] : cases) {
    const Outcome r = run(args);
    EXPECT_EQ(r.code, 2) << message;
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("keys: distance=<km> parts="), std::string::npos) << r.err;
  }
  EXPECT_EQ(run({"FNoSuchFormula"}).code, 2);
}

TEST(FormulaCalculator, ListsFormulasWithTheirKeys) {
  const Outcome r = run({"--list"});
  EXPECT_NE(r.out.find("FHalf  distance=<km> parts=\n    half a distance\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("FProfileLength  profile=<file|d:h,...> latA= lonA="), std::string::npos) << r.out;
}

TEST(FormulaCalculator, ReadsProfilesInlineOrFromAFile) {
  EXPECT_EQ(run({"FProfileLength", "profile=0:100,2.5:80", "latA=1", "lonA=2"}).out, "Length = 2.58 km\n");
  const std::string file = ::testing::TempDir() + "profile.txt";
  std::ofstream(file) << "# distance height terrain\n0 100\n\n4.0 120 0\n";
  EXPECT_EQ(run({"FProfileLength", "profile=" + file, "latA=1", "lonA=2"}).out, "Length = 4.12 km\n");
  std::ofstream(file) << "0 100\n4.0 120 12\n";
  EXPECT_NE(run({"FProfileLength", "profile=" + file, "latA=1", "lonA=2"}).err.find("line 2: terrain class"),
            std::string::npos);
  EXPECT_EQ(run({"FProfileLength", "profile=0:100,x", "latA=1", "lonA=2"}).code, 2);
  std::remove(file.c_str());
}

}  // namespace
