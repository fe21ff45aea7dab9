#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <type_traits>

#include "formulas/FFormula.h"

namespace {

using FXBase = FFormula::FXBase;
using FXError = FFormula::FXError;
using FXWarning = FFormula::FXWarning;

// A formula that counts its deletions and always fails.
class FCounted : public FFormula {
 public:
  explicit FCounted(int* deletions) : _deletions(deletions) {}
  ~FCounted() override { ++*_deletions; }
  const double& Calculate() override { throw FXError(this, 2001); }

 private:
  int* _deletions;
};

// Sends std::cerr to a string for the lifetime of the object.
class CerrCapture {
 public:
  CerrCapture() : _saved(std::cerr.rdbuf(_text.rdbuf())) {}
  ~CerrCapture() { std::cerr.rdbuf(_saved); }
  std::string Text() const { return _text.str(); }

 private:
  std::ostringstream _text;
  std::streambuf* _saved;
};

void ExpectCarries(const FXBase& e, unsigned id, const FFormula* formula) {
  EXPECT_EQ(e.id(), id);
  EXPECT_EQ(e.why(), FFormula::Msg(id));
  EXPECT_EQ(std::string(e.what()), FFormula::Msg(id));
  EXPECT_EQ(e.GetFormula(), formula);
}

template <class X>
class FormulaException : public testing::Test {};
using Kinds = testing::Types<FXError, FXWarning>;
TYPED_TEST_SUITE(FormulaException, Kinds);

TYPED_TEST(FormulaException, CarriesIdTextAndFormulaAndIsCaughtAsPlatformMessage) {
  FFormula formula;
  bool caught = false;
  try {
    throw TypeParam(&formula, 2511);
  } catch (const XMsg& e) {
    caught = true;
    ASSERT_NE(dynamic_cast<const TypeParam*>(&e), nullptr);
    ExpectCarries(dynamic_cast<const TypeParam&>(e), 2511, &formula);
    EXPECT_EQ(e.why(), "Frequency is less or equal than 0 GHz");
  }
  EXPECT_TRUE(caught);
}

TYPED_TEST(FormulaException, CopyCloneAndThrowKeepClassIdTextAndFormula) {
  FFormula formula;
  const TypeParam original(&formula, 2142);
  ExpectCarries(TypeParam(original), 2142, &formula);

  const auto clone = original.Clone();
  ASSERT_NE(dynamic_cast<TypeParam*>(clone.get()), nullptr);
  ExpectCarries(*clone, 2142, &formula);

  const FXBase& base = original;
  try {
    base.Throw();
  } catch (const TypeParam& e) {
    ExpectCarries(e, 2142, &formula);
  } catch (...) {
    ADD_FAILURE() << "Throw() raised another class";
  }
}

TYPED_TEST(FormulaException, UnhandledDeletesTheFormulaOnceAndReportsTheMessage) {
  int deletions = 0;
  TypeParam e(new FCounted(&deletions), 2512);
  CerrCapture cerr;
  e.Unhandled();
  e.Unhandled();
  EXPECT_EQ(deletions, 1);
  EXPECT_EQ(e.GetFormula(), nullptr);
  EXPECT_NE(cerr.Text().find("Frequency not in any band"), std::string::npos) << cerr.Text();
}

// A handler for one kind never catches the other.
static_assert(!std::is_base_of_v<FXError, FXWarning> && !std::is_base_of_v<FXWarning, FXError>);

TEST(FormulaException, CatchingLeavesTheFormulaToTheCaller) {
  int deletions = 0;
  FFormula* formula = new FCounted(&deletions);
  for (int evaluation = 0; evaluation < 2; ++evaluation) {
    try {
      formula->Calculate();
      ADD_FAILURE() << "no exception";
    } catch (FXError& e) {
      EXPECT_EQ(e.GetFormula(), formula);
    }
  }
  EXPECT_EQ(deletions, 0);
  delete formula;
  EXPECT_EQ(deletions, 1);
}

}  // namespace
