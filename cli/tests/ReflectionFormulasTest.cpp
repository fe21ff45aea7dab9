#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/FormulaTable.h"
#include "formulas/FReflectionDistance.h"

namespace {

struct Outcome {
  int code;
  std::string out, err;
};

Outcome run(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = RunFormula(args, out, err);
  return {code, out.str(), err.str()};
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(ReflectionFormulas, ThePointAndTheAnglesFromTheirKeys) {
  // Distinct values per key, so that a key handed to the wrong parameter shows.
  FReflectionDistance point(9.5, 20, 100, 10, 1.25, nullptr);
  point.Calculate();
  std::ostringstream expected;
  expected.precision(10);
  expected << "Reflection distance = " << point._reflectionDistance
           << " km\nWave difference = " << point._waveDifference
           << " wavelengths\nOptimum spacing A = " << point._optimumSpaceA
           << " m\nOptimum spacing B = " << point._optimumSpaceB << " m\n";
  EXPECT_EQ(run({"FReflectionDistance", "frequency=9.5", "distance=20", "heightA=100", "heightB=10",
                 "kFactor=1.25"})
                .out,
            expected.str());

  FAntennaDescrimination angles(20, 4, 50, 20, 1.25, nullptr);
  angles.Calculate();
  expected.str("");
  expected << "Result = 0\nAngle A = " << angles._angleA << " deg\nAngle B = " << angles._angleB << " deg\n";
  EXPECT_EQ(run({"FAntennaDescrimination", "distance=20", "obstacleDistance=4", "heightA=50", "heightB=20",
                 "kFactor=1.25"})
                .out,
            expected.str());
}

TEST(ReflectionFormulas, TheAnalysisPrintsItsRecordsPerKFactor) {
  // Level sea 10 km wide between antennas 30 m high: the point in the middle at every k; the
  // critical point where the first Fresnel zone is widest among the samples every 2 km, at 4 km
  // (8.475 m, as at 6 km; the first found stays).
  const std::string file = ::testing::TempDir() + "sea.txt";
  std::ofstream(file) << "0 0 0\n10 0 0\n";
  const std::vector<std::string> args = {"FReflectionAnalysis", "profile=" + file, "heightA=30",
                                         "heightB=30",          "kNominal=1.33",   "kMinimum=0.5",
                                         "frequency=10",        "diameterA=1.2",   "diameterB=1.2"};
  Outcome r = run(args);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with("Last reflection distance = 5 km\nk factor = 0.5\n  Critical point = 4 km, "))
      << r.out;
  EXPECT_TRUE(contains(r.out, "\nk factor = 1.33\n")) << r.out;
  EXPECT_TRUE(contains(r.out, "\nk factor = 5\n")) << r.out;
  EXPECT_TRUE(contains(r.out, "  Area 1 = 5 .. 5 km\n    Reflection point = 5 km, ")) << r.out;
  EXPECT_TRUE(contains(r.out, "    Optimum spacing = ")) << r.out;
  EXPECT_FALSE(contains(r.out, "Area 2")) << r.out;

  // A hill above the sight line: the warning, and no records.
  std::ofstream(file) << "0 0 0\n5 40 2\n10 0 0\n";
  r = run(args);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(
      r.err,
      "WARNING 2197: No line-of-sight between the antennas, no profile analysis or clearance calculation is "
      "performed\n");
  std::remove(file.c_str());
}

}  // namespace
