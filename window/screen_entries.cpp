#include "screen_entries.h"

#include <cmath>

#include "aspect_as_size.h"
#include "figures.h"
#include "number_text.h"

namespace zendaro {

namespace {

constexpr int kDiagonalDecimals = 1;
// From a small tablet to a large television; outside it the window system is guessing.
constexpr double kSmallestDiagonalInches = 5;
constexpr double kLargestDiagonalInches = 150;
// Pixels are square enough that the physical shape follows the resolution's.
constexpr double kShapeTolerance = 0.1;
// One millimetre to the pixel, or to the pixel of a whole scale factor, is what servers with no
// display behind them make up.
constexpr int kLargestWholeScale = 4;

bool IsPixelCount(double widthMm, double heightMm, int pixelsH, int pixelsV) {
  for (int scale = 1; scale <= kLargestWholeScale; ++scale) {
    if (widthMm * scale == pixelsH && heightMm * scale == pixelsV) {
      return true;
    }
  }
  return false;
}

bool Plausible(double widthMm, double heightMm, int pixelsH, int pixelsV, double inches) {
  if (!(widthMm > 0 && heightMm > 0 && pixelsH > 0 && pixelsV > 0)) {
    return false;
  }
  // Either way up: a turned screen reports its size turned too.
  if (IsAspectWrittenAsSize(widthMm, heightMm) || IsAspectWrittenAsSize(heightMm, widthMm) ||
      IsPixelCount(widthMm, heightMm, pixelsH, pixelsV)) {
    return false;
  }
  const double shape = (widthMm / heightMm) / (static_cast<double>(pixelsH) / pixelsV);
  return inches >= kSmallestDiagonalInches && inches <= kLargestDiagonalInches &&
         std::fabs(shape - 1) <= kShapeTolerance;
}

}  // namespace

int NativePixelCount(int logical, double devicePixelRatio) {
  // Qt rounds the native count over the ratio to the nearest logical pixel; of the native counts
  // that give it back, the nearest to the product wins, and a tie goes to the smaller (a panel's
  // counts are even far more often than odd).
  return static_cast<int>(std::ceil(logical * devicePixelRatio - 0.5));
}

ScreenEntries ThisScreen(double widthMm, double heightMm, int pixelsH, int pixelsV) {
  ScreenEntries entries{std::nullopt, WholeNumber(pixelsH), WholeNumber(pixelsV)};
  const double inches = std::hypot(widthMm, heightMm) / kMillimetresPerInch;
  if (Plausible(widthMm, heightMm, pixelsH, pixelsV, inches)) {
    entries.diagonal = FormatFixed(inches, kDiagonalDecimals, u".");
  }
  return entries;
}

}  // namespace zendaro
