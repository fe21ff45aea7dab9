#include "platform/Date.h"

#include <cstdio>
#include <ctime>

#include "platform/XMsg.h"

namespace {

// Howard Hinnant's days-from-civil and civil-from-days algorithms.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + std::int64_t(doe) - 719468;
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

unsigned daysInMonth(int y, unsigned m) {
  static const unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

constexpr int kMinYear = 1;
constexpr int kMaxYear = 9999;

}  // namespace

Date::Date() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  _year = local.tm_year + 1900;
  _month = unsigned(local.tm_mon + 1);
  _day = unsigned(local.tm_mday);
}

Date::Date(int year, unsigned month, unsigned day) : _year(year), _month(month), _day(day) {
  if (year < kMinYear || year > kMaxYear || month < 1 || month > 12 || day < 1 ||
      day > daysInMonth(year, month)) {
    char text[80];
    std::snprintf(text, sizeof text, "Invalid date %04d-%02u-%02u", year, month, day);
    throw XMsg(text);
  }
}

std::int32_t Date::DayNumber() const { return std::int32_t(daysFromCivil(_year, _month, _day)); }

Date Date::FromDayNumber(std::int32_t days) {
  static const std::int64_t first = daysFromCivil(kMinYear, 1, 1);
  static const std::int64_t last = daysFromCivil(kMaxYear, 12, 31);
  if (days < first || days > last) throw XMsg("Invalid date: day number " + std::to_string(days));
  const std::int64_t z = std::int64_t(days) + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t y = std::int64_t(yoe) + era * 400 + (m <= 2);
  return Date(int(y), m, d);
}

std::string Date::AsString() const {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", _year, _month, _day);
  return text;
}
