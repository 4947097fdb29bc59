#pragma once

#include <cmath>
#include <optional>

namespace zendaro {

inline constexpr double kCentimetresPerInch = 2.54;
inline constexpr double kMillimetresPerCentimetre = 10;
inline constexpr double kMillimetresPerInch = kCentimetresPerInch * kMillimetresPerCentimetre;
inline constexpr double kPercent = 100;
// The fixed aspect of the second mode, width to height.
inline constexpr int kWidescreenWidth = 16;
inline constexpr int kWidescreenHeight = 9;
inline constexpr double kWidescreenRatio =
    static_cast<double>(kWidescreenWidth) / kWidescreenHeight;

// What a length, a count or a density must be to mean anything: the entries let through
// negative numbers, and far ends overflow.
inline bool IsPositiveNumber(double value) {
  return value > 0 && std::isfinite(value);
}

// The pixel counts of a computation from a resolution, with the size of one pixel.
struct PixelFigures {
  double countH;
  double countV;
  double widthMm;
  double heightMm;
};

// Everything one successful compute click worked out, from the entries it read.
struct Figures {
  double diagonalInches;
  double diagonalCm;
  double ratio;                        // b/a
  double sideA;                        // cm
  double sideB;                        // cm
  std::optional<PixelFigures> pixels;  // none at 16:9
};

}  // namespace zendaro
