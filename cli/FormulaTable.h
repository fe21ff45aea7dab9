#pragma once
// The table behind `sendivo-calc formula`: for every formula class its input keys, how to build
// it from key=value arguments, and which results it exposes. Each group of formulas registers its
// rows from a file of its own under cli/formulas/:
//
//   static const bool registered = RegisterFormulas({
//       {"FSpaceAttenuation", "free-space attenuation",
//        {{"distance", "km"}, {"frequency", "GHz"}},
//        [](const FormulaArgs& a, std::ostream* log) {
//          return std::make_unique<FSpaceAttenuation>(a.Number("distance"), a.Number("frequency"), log);
//        },
//        {"Free space attenuation", "dB"},
//        {}},
//   });
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "formulas/FFormula.h"
#include "objects/FSampleList.h"
#include "objects/MwPosition.h"

// A wrong, missing or unknown argument; the command prints it with the keys the formula takes.
struct FormulaUsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class FormulaArgs {
 public:
  explicit FormulaArgs(std::map<std::string, std::string> values) : _values(std::move(values)) {}

  double Number(const std::string& key) const;
  int Int(const std::string& key) const;
  bool Bool(const std::string& key) const;  // 0/1, true/false, yes/no
  // Decimal degrees from lat<suffix> and lon<suffix> (north and east positive).
  MwPosition Position(const std::string& suffix) const;
  // A profile: a profile text file (objects/FProfileText.h: "distance height [terrain]" lines and
  // obstacle lines), or an inline list "0:120,2.5:80,5:95" of distance:height pairs.
  FSampleList Profile(const std::string& key) const;

  bool Has(const std::string& key) const { return _values.count(key) != 0; }

 private:
  const std::string& raw(const std::string& key) const;

  std::map<std::string, std::string> _values;
};

struct FormulaKey {
  std::string name;
  std::string unit;  // "" for pure numbers; "position" and "profile" for those kinds
};

struct FormulaResult {
  std::string name;
  std::string unit;
  std::function<double(const FFormula&)> value;  // reads the result after Calculate()
};

struct FormulaEntry {
  std::string name;     // the class name
  std::string summary;  // one line for --list
  std::vector<FormulaKey> keys;
  std::function<std::unique_ptr<FFormula>(const FormulaArgs&, std::ostream* log)> make;
  FormulaKey result;                   // name and unit of the value Calculate() returns
  std::vector<FormulaResult> further;  // further results, in the order they are printed
  // Prints, after the results, what single numbers cannot show (the records of an analysis).
  std::function<void(const FFormula&, std::ostream&)> print = {};
};

// The formula a further result reads, as its own class (some classes share a virtual base, so
// the cast is a dynamic one).
template <class Formula>
const Formula& FormulaAs(const FFormula& formula) {
  return dynamic_cast<const Formula&>(formula);
}

bool RegisterFormulas(std::vector<FormulaEntry> entries);
// Every registered formula, sorted by class name.
const std::vector<FormulaEntry>& FormulaTable();
const FormulaEntry* FindFormula(const std::string& name);

// Runs one formula as the command does; returns the exit code. Output goes to `out`, messages
// to `err`.
int RunFormula(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
