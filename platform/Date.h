#pragma once
// A calendar date (proleptic Gregorian). Files store it as its day number: days since
// 1970-01-01, so that a date survives any change of text form.
#include <cstdint>
#include <string>

class Date {
 public:
  Date();  // today, local time
  Date(int year, unsigned month, unsigned day);  // throws XMsg for a day that does not exist

  static Date Today() { return Date(); }
  static Date FromDayNumber(std::int32_t days);  // throws XMsg outside years 1..9999

  int Year() const { return _year; }
  unsigned Month() const { return _month; }
  unsigned Day() const { return _day; }
  std::int32_t DayNumber() const;

  // "2026-12-12"
  std::string AsString() const;

  friend bool operator==(const Date&, const Date&) = default;

 private:
  int _year;
  unsigned _month;
  unsigned _day;
};
