/*
 * Turns matched bars into pixels per millimetre, then divides the screen's pixel counts by them
 * for its sides and diagonal. A bar without a usable ratio counts as not matched, and the other
 * direction's ratio stands in for it.
 */
#include "calibration.h"

#include <cmath>

#include "figures.h"

namespace zendaro {

namespace {

std::optional<double> PerMm(const std::optional<BarMatch>& match) {
  if (!match || !IsPositiveNumber(match->pixels) || !IsPositiveNumber(match->mm)) {
    return std::nullopt;
  }
  const double perMm = match->pixels / match->mm;
  // Checked again, as dividing two positive numbers can still overflow or come out as zero.
  return IsPositiveNumber(perMm) ? std::optional(perMm) : std::nullopt;
}

}  // namespace

std::optional<TrueSize> CalibratedSize(int pixelsH, int pixelsV, std::optional<BarMatch> across,
                                       std::optional<BarMatch> down) {
  const std::optional<double> perMmAcross = PerMm(across);
  const std::optional<double> perMmDown = PerMm(down);
  if (pixelsH <= 0 || pixelsV <= 0 || !(perMmAcross || perMmDown)) {
    return std::nullopt;
  }
  // 428 pixels over 85.60 mm across give 5 per mm; with no bar down, 5 is used there too, and 1920
  // pixels across make 384 mm. The zeros are never used, since one ratio is known to be set here.
  const PixelsPerMm perMm{perMmAcross.value_or(perMmDown.value_or(0)),
                          perMmDown.value_or(perMmAcross.value_or(0))};
  const double widthMm = pixelsH / perMm.across;
  const double heightMm = pixelsV / perMm.down;
  const double diagonalInches = std::hypot(widthMm, heightMm) / kMillimetresPerInch;
  if (!IsPositiveNumber(diagonalInches)) {
    return std::nullopt;
  }
  return TrueSize{perMm, widthMm, heightMm, diagonalInches, !perMmAcross || !perMmDown};
}

}  // namespace zendaro
