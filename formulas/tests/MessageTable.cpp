#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "formulas/FFormula.h"

namespace {

// The texts reach the user's message list verbatim: their spelling (and misspelling) is kept.
struct TextCase {
  unsigned id;
  const char* text;
};
const TextCase kTexts[] = {
    {2000, "Invalid formula"},
    {2011, "Can not perform divison with zero in FAngleInSpace::Calculate"},
    {2050, "Improvment factor in FDiversity::Calculate is zero (leads to division with zero)"},
    {2060,
     "singleEquipment / splittingDevices equals to -1 in FDuplicatedStructure::Calculate  (leads to "
     "division with zero)"},
    {2192, "divider equals to 0 in IDS_FReflectionAnalysis::formel_II (leads to division with zero)"},
    {2196, "Path distance is shorter than 200 m, no profile analysis or clearance calculation is performed"},
    {2510, "Frequency is less or equal than 0 GHz or bigger than 57 Ghz"},
    {2511, "Frequency is less or equal than 0 GHz"},
    {2535, "delta HB in FReflectionAnalysis::reflectionAnalysis is equal or less than 0"},
};

TEST(FFormulaMsg, GivesTheTableTextOfAnId) {
  for (const auto& [id, text] : kTexts) EXPECT_EQ(FFormula::Msg(id), text) << "id " << id;
}

TEST(FFormulaMsg, GivesTheFallbackTextForAnIdWithoutText) {
  for (unsigned id : {0u, 1999u, 2002u, 2080u, 2236u, 2499u, 2536u, 4294967295u}) {
    EXPECT_EQ(FFormula::Msg(id), "Unknown message id " + std::to_string(id));
  }
}

// Every id the formulas raise, and no other: a dropped or mistyped row shows here.
TEST(FFormulaMsg, HasATextForExactlyTheTableIds) {
  const unsigned ids[] = {2000, 2001, 2010, 2011, 2012, 2020, 2021, 2030, 2040, 2041, 2042, 2043, 2050, 2051,
                          2052, 2060, 2070, 2071, 2081, 2090, 2100, 2101, 2102, 2103, 2104, 2105, 2106, 2110,
                          2120, 2130, 2140, 2141, 2142, 2150, 2160, 2161, 2162, 2170, 2171, 2172, 2173, 2174,
                          2180, 2181, 2190, 2191, 2192, 2193, 2194, 2195, 2196, 2197, 2200, 2201, 2202, 2203,
                          2210, 2220, 2230, 2500, 2501, 2502, 2503, 2504, 2505, 2506, 2507, 2508, 2509, 2510,
                          2511, 2512, 2513, 2514, 2515, 2516, 2517, 2518, 2519, 2520, 2521, 2522, 2523, 2524,
                          2525, 2526, 2527, 2528, 2529, 2530, 2531, 2532, 2533, 2534, 2535};
  for (unsigned id = 1990; id <= 2545; ++id) {
    const bool inTable = std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
    EXPECT_EQ(!FFormula::Msg(id).starts_with("Unknown message id"), inTable) << "id " << id;
  }
}

}  // namespace
