#pragma once
// Numbers with a decimal point whatever the locale of the process. A desktop program takes its
// locale from the environment (LC_ALL=de_DE.UTF-8 gives "8,0" from printf and reads "8.0" as 8),
// but reports, files and every text the program writes or reads use the C library's own form.
// While a CNumbers lives, the C library's formatting and reading functions of this thread
// (snprintf, strtod, ...) use the "C" locale; the thread's locale is restored at its end.
//
//   CNumbers c;
//   std::snprintf(text, sizeof text, "%.1f", 8.0);  // "8.0" under any locale
#include <locale.h>

class CNumbers {
 public:
  CNumbers() : previous(uselocale(cLocale())) {}
  ~CNumbers() { uselocale(previous); }
  CNumbers(const CNumbers&) = delete;
  CNumbers& operator=(const CNumbers&) = delete;

  // The "C" locale itself, for the functions that take one (strtod_l, ...).
  static locale_t cLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
  }

 private:
  locale_t previous;
};
