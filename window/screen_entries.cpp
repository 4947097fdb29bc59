#include "screen_entries.h"

#include <cmath>

#include "figures.h"
#include "number_text.h"

namespace zendaro {

namespace {

constexpr double kMillimetresPerInch = kCentimetresPerInch * kMillimetresPerCentimetre;
constexpr int kDiagonalDecimals = 1;
// From a small tablet to a large television; outside it the window system is guessing.
constexpr double kSmallestDiagonalInches = 5;
constexpr double kLargestDiagonalInches = 150;
// Pixels are square enough that the physical shape follows the resolution's.
constexpr double kShapeTolerance = 0.1;

bool Plausible(double widthMm, double heightMm, int pixelsH, int pixelsV, double inches) {
  if (!(widthMm > 0 && heightMm > 0 && pixelsH > 0 && pixelsV > 0)) {
    return false;
  }
  const double shape = (widthMm / heightMm) / (static_cast<double>(pixelsH) / pixelsV);
  return inches >= kSmallestDiagonalInches && inches <= kLargestDiagonalInches &&
         std::fabs(shape - 1) <= kShapeTolerance;
}

}  // namespace

ScreenEntries ThisScreen(double widthMm, double heightMm, int pixelsH, int pixelsV) {
  ScreenEntries entries{std::nullopt, WholeNumber(pixelsH), WholeNumber(pixelsV)};
  const double inches = std::hypot(widthMm, heightMm) / kMillimetresPerInch;
  if (Plausible(widthMm, heightMm, pixelsH, pixelsV, inches)) {
    entries.diagonal = FormatFixed(inches, kDiagonalDecimals, u".");
  }
  return entries;
}

}  // namespace zendaro
