#include "formulas/FFormula.h"

#include <iostream>

FFormula::FFormula() : FFormula(nullptr) {}

FFormula::FFormula(std::ostream* log) : _result(0), _log(log) {}

FFormula::FFormula(const FFormula& other) = default;

FFormula::~FFormula() = default;

const double& FFormula::Calculate() { return _result; }

FFormula::FXBase::FXBase(FFormula* formula, unsigned id) : XMsg(Msg(id), id), _formula(formula) {}

void FFormula::FXBase::Unhandled() {
  delete _formula;
  _formula = nullptr;
  std::cerr << "Unhandled formula exception " << id() << ": " << why() << '\n';
}

std::unique_ptr<FFormula::FXBase> FFormula::FXError::Clone() const {
  return std::make_unique<FXError>(*this);
}

void FFormula::FXError::Throw() const { throw *this; }

std::unique_ptr<FFormula::FXBase> FFormula::FXWarning::Clone() const {
  return std::make_unique<FXWarning>(*this);
}

void FFormula::FXWarning::Throw() const { throw *this; }
