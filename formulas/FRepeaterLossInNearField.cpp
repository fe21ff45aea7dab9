#include "formulas/FRepeaterLossInNearField.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <span>

#include "formulas/FLog.h"
#include "formulas/FReflectorFormulas.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A piece of a curve: the straight line in log Sz through (x1, y1) and (x2, y2), read for Sz above
// the previous piece's limit up to `szTo`. A piece without `curve` is a range the family does not
// cover.
struct Piece {
  double szTo;
  double x1, y1, x2, y2;
  bool curve = true;
};

// A band of Nz from `nzFrom` up to the previous band's limit, with its pieces in ascending Sz.
struct Band {
  double nzFrom;
  std::span<const Piece> pieces;
};

// The near-field loss curves of plane reflectors, one curve per Nz band. Each row: the piece's
// upper Sz limit, then its two points (Sz, loss in dB).
// clang-format off
constexpr Piece kNz13[] = {
    {1,         0.1,  3.8,  1,    5},
    {kInfinity, 1,    5,    3,    12}};
constexpr Piece kNz11[] = {
    {1,         0.1,  2,    1,    4},
    {kInfinity, 1,    4,    3,    12}};
constexpr Piece kNz09[] = {
    {0.7,       0.1,  0.6,  0.7,  2},
    {1.3,       0.7,  2,    1.3,  5.4},
    {kInfinity, 1.3,  5.4,  3,    12}};
constexpr Piece kNz07[] = {
    {0.5,       0.1,  -0.5, 0.5,  0},
    {0.7,       0.5,  0,    0.7,  1.2},
    {1.23,      0.7,  1.2,  1.23, 5},
    {kInfinity, 1.23, 5,    3,    12}};
constexpr Piece kNz05[] = {
    {0.35,      0.1,  -0.7, 0.35, -2},
    {0.53,      0.35, -2,   0.53, -1},
    {1.23,      0.53, -1,   1.23, 5},
    {kInfinity, 1.23, 5,    3,    12}};
// The piece up to Sz = 0.6 ends where the next one starts, at -1.2 dB, so that this curve is
// continuous like every other curve of the family.
constexpr Piece kNz03[] = {
    {0.3,       0.1,  0.8,  0.3,  -3.8},
    {0.4,       0.3,  -3.8, 0.4,  -3.2},
    {0.6,       0.4,  -3.2, 0.6,  -1.2},
    {1.23,      0.6,  -1.2, 1.23, 5},
    {kInfinity, 1.23, 5,    3,    12}};
constexpr Piece kNz00[] = {
    {0.18,      0,    0,    0,    0,  false},
    {0.2,       0.18, -2,   0.2,  -4},
    {0.3,       0.2,  -4,   0.3,  -6},
    {0.5,       0.3,  -6,   0.5,  -3.2},
    {0.68,      0.5,  -3.2, 0.68, -1},
    {1.23,      0.68, -1,   1.23, 5},
    {kInfinity, 1.23, 5,    3,    12}};

constexpr Band kBands[] = {
    {1.3, kNz13}, {1.1, kNz11}, {0.9, kNz09}, {0.7, kNz07}, {0.5, kNz05}, {0.3, kNz03}, {-kInfinity, kNz00}};
// clang-format on

}  // namespace

FRepeaterLossInNearField::FRepeaterLossInNearField(const double& reflectorArea, const double& angleInSpace,
                                                   const double& diameter, const double& parameterSz,
                                                   std::ostream* log)
    : FFormula(log),
      _reflectorArea(reflectorArea),
      _diameter(diameter),
      _parameterSz(parameterSz),
      _angleInSpace(angleInSpace) {}

const double& FRepeaterLossInNearField::Calculate() {
  const FLog log(_log, 29);
  log.Title("Calculating Repeater Loss In Near Field", 39);
  log.Line("Reflector area", _reflectorArea, "sqm");
  log.Line("Angle in space", _angleInSpace, "deg");
  log.Empty();
  log.Line("Diameter", _diameter, "m");
  log.Line("Parameter Sz", _parameterSz);
  log.Empty();
  ParameterNz();
  // this line of the block ends in a blank, which Line() does not write
  if (log.Active()) *_log << "    Parameter Nz                 = " << _parameterNz << " \n";
  loss();
  _result = _loss;
  log.Line("Repeater loss in near field", _result, "dB");
  log.Empty();
  return _result;
}

void FRepeaterLossInNearField::ParameterNz() {
  if (_reflectorArea <= 0) throw FXError(this, 2505);
  const double cosHalfAngle = ReflectorHalfAngleCosine(this, _angleInSpace, 2172);
  // the antenna aperture π D² / 4 over the effective reflector area A cos(γ/2), as its square root
  const double x = 0.7853981633974483 / _reflectorArea / cosHalfAngle;
  if (x < 0) throw FXError(this, 2173);
  _parameterNz = std::sqrt(x) * _diameter;
}

void FRepeaterLossInNearField::loss() {
  const auto band = std::ranges::find_if(kBands, [&](const Band& b) { return _parameterNz >= b.nzFrom; });
  if (band == std::end(kBands)) return;  // Nz is not a number
  const auto piece =
      std::ranges::find_if(band->pieces, [&](const Piece& p) { return _parameterSz <= p.szTo; });
  if (piece == band->pieces.end() || !piece->curve) return;
  _curveX1 = piece->x1;
  _curveY1 = piece->y1;
  _curveX2 = piece->x2;
  _curveY2 = piece->y2;
  Interpolation();
}

void FRepeaterLossInNearField::Interpolation() {
  if (_parameterSz / _curveX1 <= 0) throw FXError(this, 2174);
  if (_curveX2 / _curveX1 <= 0) throw FXError(this, 2174);
  const double decades = std::log10(_curveX2 / _curveX1);
  if (decades == 0) throw FXError(this, 2174);
  // the curves are straight between their points over a logarithmic Sz axis
  _loss = _curveY1 + (_curveY2 - _curveY1) * std::log10(_parameterSz / _curveX1) / decades;
}
