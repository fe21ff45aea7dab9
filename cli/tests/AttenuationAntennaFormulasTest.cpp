#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/FormulaTable.h"

namespace {

// The printed results, by name, of one calculator run that must succeed.
std::map<std::string, double> Results(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  EXPECT_EQ(RunFormula(args, out, err), 0) << err.str();
  std::map<std::string, double> results;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    const auto eq = line.find(" = ");
    results[line.substr(0, eq)] = std::stod(line.substr(eq + 3));
  }
  return results;
}

// Each key reaches its own constructor input: inputs whose exchange would change the results
// (the values are worked out in the formulas' own tests).
TEST(AttenuationAntennaFormulas, KeysReachTheirInputsAndEveryResultIsPrinted) {
  const struct {
    std::vector<std::string> args;
    std::map<std::string, double> expected;
  } cases[] = {
      {{"FSpaceAttenuation", "distance=10", "frequency=100"}, {{"Free space attenuation", 152.4}}},
      {{"FGas", "distance=10", "frequency=10", "vapourDensity=7.5", "temperature=15", "airPressure=1013"},
       {{"Gas attenuation", 0.129726}, {"Air attenuation", 0.0075837}, {"Vapour attenuation", 0.0053889}}},
      {{"FRainAttenuation", "distance=20", "frequency=15", "rainRate=42", "polarization=0"},
       {{"Rain attenuation", 26.4450},
        {"Effective length", 9.64822},
        {"Alpha", 1.154},
        {"k", 0.0367},
        {"Specific attenuation", 2.74092}}},
      {{"FRainAttenuationWithCoefficients", "distance=20", "k=0.0367", "alpha=1.154", "rainRate=42"},
       {{"Rain attenuation", 26.4450},
        {"Effective length", 9.64822},
        {"Alpha", 1.154},
        {"k", 0.0367},
        {"Specific attenuation", 2.74092}}},
      {{"FFeederAttenuation", "attenuationPer100m=4.5", "length=50"}, {{"Feeder attenuation", 2.25}}},
      {{"FAntennaGain", "frequency=10", "diameter=3"}, {{"Antenna gain", 47.3624}}},
      {{"FReflectorBeamwidth", "frequency=10", "largestSide=3", "angleInSpace=90"},
       {{"Reflector beam width", 0.721249}}},
      {{"FReflectorDeflectionAngle", "frequency=10", "largestSide=3", "angleInSpace=90"},
       {{"Reflector deflection angle", 0.622254}}},
      {{"FFarNearFieldCheck", "distance=2", "frequency=10", "reflectorArea=20", "angleInSpace=60"},
       {{"Far/near field check", 2.72070}}},
      {{"FRepeaterGainInFarField", "frequency=10", "reflectorArea=20", "angleInSpace=60"},
       {{"Gain in far field", 107.6627}}},
      // Nz 0.638831, piece (0.53, -1)-(1.23, 5): -1 + 6 · log10(1 / 0.53) / log10(1.23 / 0.53)
      // = -1 + 6 · 0.275724 / 0.365629 = 3.52465 dB
      {{"FRepeaterLossInNearField", "reflectorArea=20", "angleInSpace=60", "diameter=3", "parameterSz=1"},
       {{"Repeater loss in near field", 3.52465}, {"Parameter Nz", 0.638831}}},
      {{"FRepeaterGainOrLoss", "distanceA=3", "distanceB=1", "frequency=10", "reflectorArea=20",
        "angleInPlaneProjection=90", "diameter=1.2", "heightA=0", "heightB=300", "heightR=100"},
       {{"Repeater gain", -7.40822},
        {"Far/near field", 1.67155},
        {"Parameter Nz", 0.283257},
        {"Angle in space", 90.37435}}},
  };
  for (const auto& c : cases) {
    const auto results = Results(c.args);
    EXPECT_EQ(results.size(), c.expected.size()) << c.args[0];
    for (const auto& [name, value] : c.expected) {
      ASSERT_EQ(results.count(name), 1u) << c.args[0] << ": " << name;
      EXPECT_NEAR(results.at(name), value, 1e-5 + 1e-6 * std::abs(value)) << c.args[0] << ": " << name;
    }
  }
}

TEST(AttenuationAntennaFormulas, CoefficientFormLogsOnlyItsSteps) {
  std::ostringstream out, err;
  EXPECT_EQ(RunFormula({"FRainAttenuationWithCoefficients", "distance=20", "k=0.0367", "alpha=1.154",
                        "rainRate=42", "--log"},
                       out, err),
            0);
  EXPECT_EQ(out.str(),
            "    Effective length         = 9.64822 km\n"
            "    Attenuation coefficient  = 2.74092\n");
}

}  // namespace
