// The flat fading prediction from the command line: a profile given inline, in a file or empty
// reaches the coastal branch as the formula's own coastal length would.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/FormulaTable.h"

namespace {

struct Outcome {
  int code;
  std::string out, err;
};

Outcome run(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int code = RunFormula(args, out, err);
  return {code, out.str(), err.str()};
}

// A 30 km path where p_L = 10 % makes the coastal factor exceed the inland one, so that a coastal
// path type reads its profile.
Outcome flatFading(const std::string& pathType, const std::string& coastal) {
  return run({"FFlatFadingPrediction", "distance=30", "frequency=8", "refractivity=10", "fadingMargin=30",
              "inclination=5", "waterAltitude=0", "c0=1.7", "cLon=3", "cLat=0", "latitude=45",
              "pathType=" + pathType, coastal});
}

TEST(FadingFormulas, TheProfileOfTheFlatFadingPrediction) {
  const Outcome inland = flatFading("0", "coastalLength=0");
  ASSERT_EQ(inland.code, 0) << inland.err;

  struct Case {
    const char* what;
    const char* pathType;
    const char* profile;
    const char* sameAs;  // the coastal length that gives the same output; null: an error
  } cases[] = {
      {"an inland path needs no samples", "0", "profile=", "coastalLength=0"},
      {"an inline profile below the coastal level", "1", "profile=0:50,30:50", "coastalLength=30"},
      {"an inline profile half above it", "1", "profile=0:50,15:50,15:300,30:300", "coastalLength=15"},
      {"an empty profile on a coastal path", "1", "profile=", nullptr},
  };
  for (const Case& c : cases) {
    const Outcome got = flatFading(c.pathType, c.profile);
    if (!c.sameAs) {
      EXPECT_EQ(got.code, 1) << c.what;
      EXPECT_NE(got.err.find("ERROR 2106"), std::string::npos) << c.what << ": " << got.err;
      continue;
    }
    const Outcome expected = flatFading(c.pathType, c.sameAs);
    EXPECT_EQ(got.code, 0) << c.what << ": " << got.err;
    EXPECT_EQ(got.out, expected.out) << c.what;
  }
}

}  // namespace
