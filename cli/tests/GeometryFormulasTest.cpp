#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/FormulaTable.h"
#include "formulas/FAngleInSpace.h"
#include "formulas/FBandFrequency.h"
#include "formulas/FGreatCircleDistance.h"
#include "formulas/FPathClearance.h"
#include "formulas/FPathInclination.h"

namespace {

// The value printed on the line "<name> = <value> ..." of the calculator's output.
double printed(const std::string& out, const std::string& name) {
  const auto at = out.find(name + " = ");
  if (at == std::string::npos) {
    ADD_FAILURE() << "no " << name << " in\n" << out;
    return 0;
  }
  return std::stod(out.substr(at + name.size() + 3));
}

std::string run(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  EXPECT_EQ(RunFormula(args, out, err), 0) << err.str();
  return out.str();
}

// Every input gets a value of its own, so a key handed to the wrong constructor parameter shows.
TEST(GeometryFormulas, KeysReachTheirConstructorInputs) {
  const struct {
    std::vector<std::string> args;
    std::string result;
    std::function<double()> direct;
  } cases[] = {
      {{"FPathClearance", "frequency=7.5", "distance=23", "obstacleDistance=9", "altitudeA=310",
        "altitudeB=140", "heightA=35", "heightB=52", "obstacleHeight=240", "kFactor=0.9"},
       "Path clearance",
       [] { return FPathClearance(7.5, 23, 9, 310, 140, 35, 52, 240, 0.9, nullptr).Calculate(); }},
      {{"FAntennaHeight", "frequency=7.5", "distance=23", "obstacleDistance=9", "altitudeA=310",
        "altitudeB=140", "heightA=35", "obstacleHeight=240", "kFactor=0.9", "clearance=60"},
       "Antenna height B",
       [] { return FAntennaHeight(7.5, 23, 9, 310, 140, 35, 240, 0.9, 60, nullptr).Calculate(); }},
      {{"FAngleInSpace", "distanceA=1.5", "distanceB=4", "heightA=120", "heightB=380", "heightR=260",
        "angleInPlaneProjection=70"},
       "Angle in space",
       [] { return FAngleInSpace(1.5, 4, 120, 380, 260, 70, nullptr).Calculate(); }},
      {{"FElevationAngle", "distance=12", "heightA=20", "heightB=45", "altitudeA=400", "altitudeB=150"},
       "Path inclination",
       [] { return FPathInclination(12, 20, 45, 400, 150, nullptr).Calculate(); }},
      {{"FAntennaBearing", "distance=60", "latA=46.5", "lonA=7.25", "latB=46.9", "lonB=7.9"},
       "Antenna bearing",
       [] {
         return FAntennaBearing(60, MwPosition(7.25, 46.5, MwDatum()), MwPosition(7.9, 46.9, MwDatum()),
                                nullptr)
             .Calculate();
       }},
      {{"FCoordinateDetermination", "distance=60", "bearing=130", "latA=46.5", "lonA=7.25"},
       "Position B latitude",
       [] {
         FCoordinateDetermination formula(60, 130, MwPosition(7.25, 46.5, MwDatum()), nullptr);
         formula.Calculate();
         return formula._positionB.latitude;
       }},
  };
  for (const auto& c : cases) EXPECT_NEAR(printed(run(c.args), c.result), c.direct(), 1e-8) << c.args[0];
}

TEST(GeometryFormulas, BandFrequencyTakesOneOrTwoFrequencies) {
  EXPECT_EQ(run({"FBandFrequency", "frequency1=2.3"}), "Band frequency = 2.1 GHz\n");
  EXPECT_EQ(run({"FBandFrequency", "frequency1=2.3", "frequency2=2.4"}), "Band frequency = 2.4 GHz\n");
}

}  // namespace
