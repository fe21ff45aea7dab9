#include "formulas/FLog.h"

#include <algorithm>
#include <string>

void FLog::writeTitle(std::string_view title, std::size_t underline) const {
  if (!Active()) return;
  *_stream << "  " << title << "\n  " << std::string(underline, '=') << "\n\n";
}

void FLog::writeLine(std::string_view label, double value, std::string_view unit) const {
  if (!Active()) return;
  const std::size_t padding = std::max(_width, label.size() + 1) - label.size();
  *_stream << "    " << label << std::string(padding, ' ') << "= " << value;
  if (!unit.empty()) *_stream << ' ' << unit;
  *_stream << '\n';
}

void FLog::writeText(std::string_view text) const {
  if (!Active()) return;
  *_stream << "    " << text << '\n';
}

void FLog::writeEmpty() const {
  if (!Active()) return;
  *_stream << '\n';
}
