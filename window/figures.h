#pragma once

#include <optional>

#include "units.h"

namespace zendaro {

// The fixed aspect of the second mode, width to height.
inline constexpr int kWidescreenWidth = 16;
inline constexpr int kWidescreenHeight = 9;
inline constexpr double kWidescreenRatio =
    static_cast<double>(kWidescreenWidth) / kWidescreenHeight;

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
