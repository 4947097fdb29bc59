/*
 * Builds a screen from a diagonal and pixel counts, and gives the readings of it that the scale
 * rules share: its size rounded to millimetres or centimetres, density along a side, and whether a
 * scale divides it evenly.
 */
#include "screen_size.h"

#include <cmath>

#include "ratio_as_size.h"
#include "units.h"

namespace zendaro {

namespace {

constexpr double kLaptopDiagonalInches = 20;  // below it, taken as a laptop's panel with a lid

bool IsModeCount(double count) {
  // NaN fails the first comparison, and the upper limit keeps the later casts to int in range.
  return count >= 1 && count <= kLargestModeCount && std::floor(count) == count;
}

}  // namespace

std::optional<ScreenSize> ScreenOfDiagonal(double diagonalInches, double pixelsH, double pixelsV) {
  const double diagonalMm = diagonalInches * kMillimetresPerInch;
  if (!IsModeCount(pixelsH) || !IsModeCount(pixelsV) || !IsPositiveNumber(diagonalMm)) {
    return std::nullopt;
  }
  const double diagonalPixels = std::hypot(pixelsH, pixelsV);
  return ScreenSize{
      static_cast<int>(pixelsH), static_cast<int>(pixelsV), diagonalMm * (pixelsH / diagonalPixels),
      diagonalMm * (pixelsV / diagonalPixels), diagonalInches < kLaptopDiagonalInches};
}

SizeMm WholeMillimetres(const ScreenSize& screen) {
  return {std::round(screen.widthMm), std::round(screen.heightMm)};
}

SizeMm WholeCentimetres(const ScreenSize& screen) {
  const auto whole = [](double mm) {
    // 174.3 mm becomes 17 cm, given back as 170.
    return kMillimetresPerCentimetre * std::round(mm / kMillimetresPerCentimetre);
  };
  return {whole(screen.widthMm), whole(screen.heightMm)};
}

bool TellsNoSize(const SizeMm& size) {
  return size.width <= 0 || size.height <= 0 || IsAspectWrittenAsSize(size.width, size.height);
}

double SideDensity(int pixels, double mm) {
  return pixels / (mm / kMillimetresPerInch);
}

bool LeavesWholePixels(const ScreenSize& screen, std::int64_t numerator, std::int64_t denominator) {
  // Exact in 64-bit integers; the numerator must not be zero. At 180/120, 1366 × 120 leaves 120
  // over, so 1.5 does not fit.
  return (screen.width * denominator) % numerator == 0 &&
         (screen.height * denominator) % numerator == 0;
}

}  // namespace zendaro
