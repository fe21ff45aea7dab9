#include "cli/FormulaTable.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "objects/FProfileText.h"
#include "platform/XMsg.h"

namespace {

std::vector<FormulaEntry>& registry() {
  static std::vector<FormulaEntry> entries;
  return entries;
}

double parseNumber(const std::string& key, const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(begin, &end);
  if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(value))
    throw FormulaUsageError("'" + text + "' is not a number for " + key);
  return value;
}

std::string keyList(const FormulaEntry& entry) {
  std::string text;
  for (const FormulaKey& key : entry.keys) {
    if (!text.empty()) text += ' ';
    if (key.unit == "position")
      text += "lat" + key.name + "= lon" + key.name + "=";
    else
      text += key.name + "=" + (key.unit.empty() || key.unit == "profile" ? "" : "<" + key.unit + ">");
    if (key.unit == "profile") text += "<file|d:h,...>";
  }
  return text;
}

}  // namespace

const std::string& FormulaArgs::raw(const std::string& key) const {
  const auto it = _values.find(key);
  if (it == _values.end()) throw FormulaUsageError("missing " + key + "=");
  return it->second;
}

double FormulaArgs::Number(const std::string& key) const { return parseNumber(key, raw(key)); }

int FormulaArgs::Int(const std::string& key) const {
  const double value = Number(key);
  if (value != std::trunc(value) || std::fabs(value) > 1e9)
    throw FormulaUsageError("'" + raw(key) + "' is not a whole number for " + key);
  return int(value);
}

bool FormulaArgs::Bool(const std::string& key) const {
  const std::string& text = raw(key);
  if (text == "1" || text == "true" || text == "yes") return true;
  if (text == "0" || text == "false" || text == "no") return false;
  throw FormulaUsageError("'" + text + "' is not 0 or 1 for " + key);
}

MwPosition FormulaArgs::Position(const std::string& suffix) const {
  return MwPosition(Number("lon" + suffix), Number("lat" + suffix), MwDatum());
}

FSampleList FormulaArgs::Profile(const std::string& key) const {
  const std::string& text = raw(key);
  FSampleList profile;
  auto add = [&](const std::string& d, const std::string& h, int terrain) {
    profile.Add(std::make_unique<FSample>(parseNumber(key + " distance", d), parseNumber(key + " height", h),
                                          FTerrainType(terrain)));
  };
  // An empty value is an empty profile, not a file without a name.
  if (text.empty()) return profile;
  std::ifstream file(text);
  if (file) {
    try {
      return ReadProfileText(file, text);
    } catch (const XMsg& error) {
      throw FormulaUsageError(error.why());
    }
  }
  if (text.find(':') == std::string::npos) throw FormulaUsageError("cannot open profile file " + text);
  std::stringstream pairs(text);
  for (std::string pair; std::getline(pairs, pair, ',');) {
    const auto colon = pair.find(':');
    if (colon == std::string::npos) throw FormulaUsageError("'" + pair + "' is not distance:height");
    add(pair.substr(0, colon), pair.substr(colon + 1), FTerrainType::kOtherReflective);
  }
  return profile;
}

bool RegisterFormulas(std::vector<FormulaEntry> entries) {
  auto& table = registry();
  for (auto& entry : entries) table.push_back(std::move(entry));
  std::sort(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return true;
}

const std::vector<FormulaEntry>& FormulaTable() { return registry(); }

const FormulaEntry* FindFormula(const std::string& name) {
  for (const auto& entry : registry())
    if (entry.name == name) return &entry;
  return nullptr;
}

int RunFormula(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty() || args[0] == "--help") {
    err << "Usage: sendivo-calc formula NAME key=value ... [--log]\n"
           "       sendivo-calc formula --list\n";
    return 2;
  }
  if (args[0] == "--list") {
    for (const auto& entry : FormulaTable()) {
      out << entry.name << "  " << keyList(entry) << "\n";
      if (!entry.summary.empty()) out << "    " << entry.summary << "\n";
    }
    return 0;
  }
  const FormulaEntry* entry = FindFormula(args[0]);
  if (!entry) {
    err << "Unknown formula " << args[0] << "; sendivo-calc formula --list names them\n";
    return 2;
  }

  bool withLog = false;
  std::map<std::string, std::string> values;
  try {
    for (std::size_t i = 1; i < args.size(); ++i) {
      if (args[i] == "--log") {
        withLog = true;
        continue;
      }
      const auto eq = args[i].find('=');
      if (eq == std::string::npos || eq == 0) throw FormulaUsageError("'" + args[i] + "' is not key=value");
      const std::string key = args[i].substr(0, eq);
      const bool known = std::any_of(entry->keys.begin(), entry->keys.end(), [&](const FormulaKey& k) {
        return k.unit == "position" ? key == "lat" + k.name || key == "lon" + k.name : key == k.name;
      });
      if (!known) throw FormulaUsageError("unknown key " + key);
      if (!values.emplace(key, args[i].substr(eq + 1)).second) throw FormulaUsageError("key " + key + " given twice");
    }
    const FormulaArgs formulaArgs(values);
    std::ostringstream log;
    std::unique_ptr<FFormula> formula = entry->make(formulaArgs, withLog ? &log : nullptr);
    try {
      const double result = formula->Calculate();
      if (withLog) {
        out << log.str();
        return 0;
      }
      out.precision(10);
      out << entry->result.name << " = " << result << (entry->result.unit.empty() ? "" : " ") << entry->result.unit
          << "\n";
      for (const auto& further : entry->further)
        out << further.name << " = " << further.value(*formula) << (further.unit.empty() ? "" : " ") << further.unit
            << "\n";
      if (entry->print) entry->print(*formula, out);
      return 0;
    } catch (const FFormula::FXBase& raised) {
      if (withLog) out << log.str();
      const bool warning = dynamic_cast<const FFormula::FXWarning*>(&raised) != nullptr;
      err << (warning ? "WARNING " : "ERROR ") << raised.id() << ": " << raised.why() << "\n";
      return 1;
    }
  } catch (const FormulaUsageError& usage) {
    err << "sendivo-calc formula " << entry->name << ": " << usage.what() << "\n"
        << "keys: " << keyList(*entry) << "\n";
    return 2;
  }
}
