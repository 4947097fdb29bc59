#include "extra_figures.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>

#include "number_text.h"
#include "pixel_density.h"

namespace zendaro {

namespace {

constexpr int kInchDecimals = 2;
constexpr int kPitchDecimals = 4;
constexpr int kDensityDecimals = 1;
constexpr int kRatioToOneDecimals = 2;
constexpr std::int64_t kLargestTerm = 100;  // "64:27" is still a ratio people read
// Past it a double skips whole numbers.
constexpr double kLargestWholeCount = static_cast<double>(std::int64_t{1} << 53);
constexpr double kNameTolerance = 0.01;

// The aspects displays are sold under, with the ratios each name covers.
struct NamedAspect {
  int width;
  int height;
  double ratio;
};
constexpr std::array kNamedAspects = {
    NamedAspect{16, 9, 16.0 / 9},  NamedAspect{16, 10, 16.0 / 10}, NamedAspect{4, 3, 4.0 / 3},
    NamedAspect{5, 4, 5.0 / 4},    NamedAspect{3, 2, 3.0 / 2},     NamedAspect{21, 9, 64.0 / 27},
    NamedAspect{21, 9, 43.0 / 18}, NamedAspect{21, 9, 21.0 / 9},   NamedAspect{32, 9, 32.0 / 9},
};

// A ratio as width and height.
using Terms = std::pair<std::int64_t, std::int64_t>;

std::u16string RatioText(const Terms& terms) {
  return WholeNumber(terms.first) + u":" + WholeNumber(terms.second);
}

// The name sold nearest to `ratio`, within the tolerance, as width and height; an upright
// display takes the name of its side turned over, the other way round.
std::optional<Terms> MarketName(double ratio) {
  const bool upright = ratio < 1;
  const double landscape = upright ? 1 / ratio : ratio;
  const NamedAspect* nearest = nullptr;
  double nearestError = kNameTolerance;
  for (const NamedAspect& aspect : kNamedAspects) {
    const double error = std::fabs(landscape / aspect.ratio - 1);
    if (error <= nearestError) {
      nearest = &aspect;
      nearestError = error;
    }
  }
  if (nearest == nullptr) {
    return std::nullopt;
  }
  return upright ? Terms(nearest->height, nearest->width) : Terms(nearest->width, nearest->height);
}

bool IsWholeCount(double count) {
  return count > 0 && count <= kLargestWholeCount && std::floor(count) == count;
}

// The ratio of whole pixel counts in lowest terms, when those are small.
std::optional<Terms> ReducedRatio(double countH, double countV) {
  if (!IsWholeCount(countH) || !IsWholeCount(countV)) {
    return std::nullopt;
  }
  const auto width = static_cast<std::int64_t>(countH);
  const auto height = static_cast<std::int64_t>(countV);
  const std::int64_t divisor = std::gcd(width, height);
  if (width / divisor > kLargestTerm || height / divisor > kLargestTerm) {
    return std::nullopt;
  }
  return Terms(width / divisor, height / divisor);
}

std::optional<std::u16string> Finite(double value, int decimals, std::u16string_view separator) {
  if (!std::isfinite(value)) {
    return std::nullopt;
  }
  return FormatFixed(value, decimals, separator);
}

// The aspect of a resolution, as `ExtraFigures::aspect` tells it; empty when the ratio is not
// positive, or is past a double's range either way round.
std::u16string PixelAspect(double countH, double countV, std::u16string_view separator) {
  const double ratio = countH / countV;
  if (!(ratio > 0) || !std::isfinite(ratio) || !std::isfinite(1 / ratio)) {
    return u"";
  }
  const std::optional<Terms> name = MarketName(ratio);
  const std::optional<Terms> exact = ReducedRatio(countH, countV);
  if (exact && name) {
    // 8:5 is sold as 16:10: the same ratio takes its name alone.
    const bool sameRatio = exact->first * name->second == exact->second * name->first;
    return sameRatio ? RatioText(*name) : RatioText(*exact) + u" (" + RatioText(*name) + u")";
  }
  if (exact) {
    return RatioText(*exact);
  }
  if (name) {
    return u"≈ " + RatioText(*name);
  }
  // Upright, the short side takes the 1, as in the names ("9:16").
  if (ratio < 1) {
    return u"1:" + FormatFixed(1 / ratio, kRatioToOneDecimals, separator);
  }
  return FormatFixed(ratio, kRatioToOneDecimals, separator) + u":1";
}

}  // namespace

ExtraFigures ExtrasOf(const Figures& figures, std::u16string_view separator) {
  ExtraFigures extras;
  extras.sideBInches = FormatFixed(figures.sideB / kCentimetresPerInch, kInchDecimals, separator);
  extras.sideAInches = FormatFixed(figures.sideA / kCentimetresPerInch, kInchDecimals, separator);
  extras.aspect = figures.pixels
                      ? PixelAspect(figures.pixels->countH, figures.pixels->countV, separator)
                      : RatioText({kWidescreenWidth, kWidescreenHeight});
  if (figures.pixels) {
    const std::optional<double> density =
        PixelsPerInch(figures.diagonalInches, figures.pixels->countH, figures.pixels->countV);
    if (density) {
      extras.pixelsPerInch = FormatFixed(*density, kDensityDecimals, separator);
    }
    extras.pixelWidthMm = Finite(figures.pixels->widthMm, kPitchDecimals, separator);
    extras.pixelHeightMm = Finite(figures.pixels->heightMm, kPitchDecimals, separator);
  }
  return extras;
}

}  // namespace zendaro
