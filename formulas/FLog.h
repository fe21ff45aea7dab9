#pragma once
// Writes a formula's block of the calculation log.
//
// A block has this shape (value = the stream's own double insertion, so it follows the stream's
// current precision and flags, which the log never changes):
//
//     "  Calculating Free Space Attenuation\n"          Title(title, 34)
//     "  ==================================\n\n"
//     "    Distance               = 10 km\n"             Line("Distance", d, "km") with width 23
//     "    Frequency              = 10 GHz\n"
//     "\n"                                              Empty()
//     "    Free space attenuation = 132.4 dB\n"
//     "\n"
//
// Every call first tests that the stream exists and is good(), so a formula without a log
// writes nothing and a stream that fails half-way stops receiving text; the formula computes
// the same either way. An FLog is only a pointer and a width: build one per block width, e.g.
//
//     FLog log(_log, 23);
//     log.Title("Calculating Free Space Attenuation", 34);
//     log.Line("Distance", _distance, "km");
//     FLog(_log, 35).Line("Sum distances", sum);   // a line of another width
//
// The rare line that fits none of these writes to the stream itself, behind `if (log.Active())`.
#include <cstddef>
#include <ostream>
#include <string_view>

class FLog {
 public:
  // `stream` may be null and is not owned. `width` is the column of the "=" in Line(): labels are
  // padded with blanks to `width` characters (labels are ASCII), and always followed by at least one
  // blank.
  explicit FLog(std::ostream* stream, std::size_t width = 0) : _stream(stream), _width(width) {}

  // True while there is a stream and it is good.
  bool Active() const { return _stream && _stream->good(); }

  // Each call without a stream returns at once, without a call into the library: a formula
  // without a log pays nothing for its lines.

  // "  " title "\n", then "  " and `underline` "=" characters, "\n\n".
  void Title(std::string_view title, std::size_t underline) const {
    if (_stream) writeTitle(title, underline);
  }

  // "    " padded label "= " value " " unit "\n"; without the blank when `unit` is empty.
  void Line(std::string_view label, double value, std::string_view unit = {}) const {
    if (_stream) writeLine(label, value, unit);
  }

  // "    " text "\n", for the lines that state a case instead of a value.
  void Text(std::string_view text) const {
    if (_stream) writeText(text);
  }

  // "\n": closes the inputs and the results of a block.
  void Empty() const {
    if (_stream) writeEmpty();
  }

 private:
  void writeTitle(std::string_view title, std::size_t underline) const;
  void writeLine(std::string_view label, double value, std::string_view unit) const;
  void writeText(std::string_view text) const;
  void writeEmpty() const;

  std::ostream* _stream;
  std::size_t _width;
};
