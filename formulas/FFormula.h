#pragma once
// The base of every formula class, and the two exceptions that formulas raise.
//
// A caller constructs a formula with its inputs and an optional calculation log, calls
// Calculate(), reads the result and destroys the object. Units throughout the formulas: distances
// in km, heights and altitudes in m, frequencies in GHz, angles in degrees (path inclination in
// mrad), attenuations and gains in dB, probabilities and percentages of time in %.
//
// A formula that cannot go on raises FXError(this, id); one whose result is doubtful or missing
// raises FXWarning(this, id). Callers catch FFormula::FXError& and FFormula::FXWarning& by
// reference; the caller keeps ownership of the formula and destroys it itself.
#include <memory>
#include <ostream>
#include <string>

#include "platform/XMsg.h"

class FFormula {
 public:
  class FXBase;
  class FXError;
  class FXWarning;

  FFormula();                            // result 0, no log
  explicit FFormula(std::ostream* log);  // result 0; `log` may be null and is not owned
  FFormula(const FFormula& other);       // copies result and log pointer
  FFormula& operator=(const FFormula& other) = default;
  virtual ~FFormula();

  // Derived classes check their inputs, compute, store the main result in _result and return it.
  // The base computes nothing.
  virtual const double& Calculate();

  // The message text of `id` (2000 to 2535). An id that has no text yields
  // "Unknown message id <id>".
  static std::string Msg(unsigned id);

 protected:
  double _result;
  std::ostream* _log;  // the calculation log, or null; see FLog.h
};

// What FXError and FXWarning share: the platform message (text Msg(id) and id) and the formula
// that raised it.
class FFormula::FXBase : public XMsg {
 public:
  FFormula* GetFormula() const noexcept { return _formula; }

  virtual std::unique_ptr<FXBase> Clone() const = 0;
  [[noreturn]] virtual void Throw() const = 0;  // throws a copy of the exception's own class

  // Last-resort handling of an exception that no caller caught: deletes the formula (when there
  // is one), clears the pointer and writes the message to std::cerr.
  virtual void Unhandled();

 protected:
  FXBase(FFormula* formula, unsigned id);

 private:
  FFormula* _formula;
};

// Aborts a calculation that cannot go on.
class FFormula::FXError : public FFormula::FXBase {
 public:
  FXError(FFormula* formula, unsigned id) : FXBase(formula, id) {}

  std::unique_ptr<FXBase> Clone() const override;
  [[noreturn]] void Throw() const override;
};

// Reports that a result is doubtful or missing; ends Calculate() just like an error.
class FFormula::FXWarning : public FFormula::FXBase {
 public:
  FXWarning(FFormula* formula, unsigned id) : FXBase(formula, id) {}

  std::unique_ptr<FXBase> Clone() const override;
  [[noreturn]] void Throw() const override;
};
