#pragma once

#include <cstdint>

#include "desktop_scales.h"
#include "screen_size.h"

namespace zendaro {

// Along the diagonal, from the size in whole millimetres: past 200 PPI 200 %, past 140 PPI 150 %,
// else 100 % (200 % where no size is told); then the nearest step of 1/120 that leaves whole
// sides. Its settings take the steps of 1/120 that do, listed up to 400 %.
DesktopScale DensityStepScale(const ScreenSize& screen);

inline constexpr double kDensityForOneAndAHalf = 140;
inline constexpr double kDensityForTwo = 200;
inline constexpr std::int64_t kWholeSidedStepsPerScale = 120;

// `scale` where it leaves whole sides, else the first step k / 120 that does, searched outward
// from the step nearest it (one above, one below, two above ...) up to 89 steps away, else
// `scale` rounded to a whole number. Whole as the compositor tells it, in doubles: the quotient
// by k / 120.0 equal to its own rounding.
Scale WholeSidedStep(const ScreenSize& screen, double scale);

}  // namespace zendaro
