#include "screen_entries.h"

#include <cmath>

#include "figures.h"
#include "number_text.h"
#include "ratio_as_size.h"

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

bool InWholeCentimetres(double mm) {
  return std::fmod(mm, kMillimetresPerCentimetre) == 0;
}

}  // namespace

SizeTrust TrustOf(double widthMm, double heightMm, int pixelsH, int pixelsV) {
  if (!(widthMm > 0 && heightMm > 0 && pixelsH > 0 && pixelsV > 0)) {
    return SizeTrust::None;
  }
  // Either way up: a turned screen reports its size turned too.
  if (IsAspectWrittenAsSize(widthMm, heightMm) || IsAspectWrittenAsSize(heightMm, widthMm)) {
    return SizeTrust::AspectAsSize;
  }
  if (IsPixelCount(widthMm, heightMm, pixelsH, pixelsV)) {
    return SizeTrust::PixelsAsSize;
  }
  const double shape = (widthMm / heightMm) / (static_cast<double>(pixelsH) / pixelsV);
  if (std::fabs(shape - 1) > kShapeTolerance) {
    return SizeTrust::WrongShape;
  }
  const double inches = std::hypot(widthMm, heightMm) / kMillimetresPerInch;
  if (inches < kSmallestDiagonalInches || inches > kLargestDiagonalInches) {
    return SizeTrust::OutOfRange;
  }
  if (InWholeCentimetres(widthMm) && InWholeCentimetres(heightMm)) {
    return SizeTrust::WholeCentimetres;
  }
  return SizeTrust::Believable;
}

bool TellsTheDiagonal(SizeTrust trust) {
  return trust == SizeTrust::Believable || trust == SizeTrust::WholeCentimetres;
}

std::u16string_view TrustNote(SizeTrust trust) {
  switch (trust) {
    case SizeTrust::Believable:
      return u"";
    case SizeTrust::WholeCentimetres:
      return u"arrotondata al centimetro";
    case SizeTrust::None:
      return u"nessuna dimensione dichiarata";
    case SizeTrust::AspectAsSize:
      return u"dichiara il formato invece della dimensione";
    case SizeTrust::PixelsAsSize:
      return u"un millimetro per pixel, nessuno schermo vero dietro";
    case SizeTrust::WrongShape:
      return u"la dimensione non ha la forma dei pixel";
    case SizeTrust::OutOfRange:
      return u"dimensione di nessuno schermo";
  }
  return u"";
}

int NativePixelCount(int logical, double devicePixelRatio) {
  // Qt rounds the native count over the ratio to the nearest logical pixel; of the native counts
  // that give it back, the nearest to the product wins, and a tie goes to the smaller (a panel's
  // counts are even far more often than odd).
  return static_cast<int>(std::ceil(logical * devicePixelRatio - 0.5));
}

ScreenEntries ThisScreen(double widthMm, double heightMm, int pixelsH, int pixelsV) {
  ScreenEntries entries{std::nullopt, WholeNumber(pixelsH), WholeNumber(pixelsV)};
  if (TellsTheDiagonal(TrustOf(widthMm, heightMm, pixelsH, pixelsV))) {
    const double inches = std::hypot(widthMm, heightMm) / kMillimetresPerInch;
    entries.diagonal = FormatFixed(inches, kDiagonalDecimals, u".");
  }
  return entries;
}

}  // namespace zendaro
