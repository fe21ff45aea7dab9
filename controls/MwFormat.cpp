#include "controls/MwFormat.h"

#include <locale.h>

#include <QString>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/CNumbers.h"

namespace {

// The position just after the conversion of a one-number format, or npos.
std::size_t conversionEnd(std::string_view format) {
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (i + 1 < format.size() && format[i + 1] == '%') {
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    while (j < format.size() &&
           std::string_view("-+ #0123456789.lh").find(format[j]) != std::string_view::npos)
      ++j;
    return j < format.size() ? j + 1 : std::string_view::npos;
  }
  return std::string_view::npos;
}

std::string printed(const char* format, auto value) {
  CNumbers numbers;
  char buffer[512];
  const int length = std::snprintf(buffer, sizeof buffer, format, value);
  if (length < 0) return {};
  return std::string(buffer, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof buffer - 1));
}

// The rest after a number may be blanks or the unit (any case).
bool restIsUnit(const char* rest, std::string_view unit) {
  const QString text = QString::fromUtf8(rest).trimmed();
  return text.isEmpty() || text.compare(QString::fromUtf8(unit.data(), qsizetype(unit.size())).trimmed(),
                                        Qt::CaseInsensitive) == 0;
}

bool blank(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size())).trimmed().isEmpty();
}

}  // namespace

std::string MwFormatDouble(const char* format, double value) { return printed(format, value); }

std::string MwFormatInteger(const char* format, long long value) {
  // The integer formats of the controls take an int (%d, %i) or an unsigned int (%u).
  const std::size_t end = conversionEnd(format);
  if (end != std::string_view::npos && format[end - 1] == 'u')
    return printed(format, static_cast<unsigned>(value));
  return printed(format, static_cast<int>(value));
}

std::string MwFormatUnit(const char* format) {
  const std::string_view text(format);
  const std::size_t end = conversionEnd(text);
  std::string unit;
  for (std::size_t i = end == std::string_view::npos ? text.size() : end; i < text.size(); ++i) {
    unit += text[i];
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') ++i;
  }
  return QString::fromStdString(unit).trimmed().toStdString();
}

std::optional<double> MwParseDouble(std::string_view text, std::string_view unit) {
  if (blank(text)) return 0.0;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double value = strtod_l(copy.c_str(), &end, CNumbers::cLocale());
  if (end == copy.c_str() || errno == ERANGE || !std::isfinite(value) || !restIsUnit(end, unit))
    return std::nullopt;
  return value;
}

std::optional<long long> MwParseInteger(std::string_view text, std::string_view unit) {
  if (blank(text)) return 0;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(copy.c_str(), &end, 10);
  if (end == copy.c_str() || errno == ERANGE || !restIsUnit(end, unit)) return std::nullopt;
  return value;
}

std::string MwFitText(const std::string& text, int width, bool leftAligned) {
  const QString cut = QString::fromStdString(text).left(width);
  return (leftAligned ? cut.leftJustified(width) : cut.rightJustified(width)).toStdString();
}
