#pragma once

#include <cstdint>

#include "desktop_scales.h"
#include "screen_size.h"

namespace zendaro {

// The diagonal's density over 110 PPI (135 below 20"), from the size in whole millimetres, to the
// nearest quarter from 100 % to 400 % that leaves 800 by 480 pixels, then to 1/120; the logical
// size stays fractional, listed cut to whole pixels. 100 % where a side has no size. Its settings
// take any step of 1/120, listed up to 400 %.
DesktopScale NearestQuarterScale(const ScreenSize& screen);

// The quarter nearest `ratio` (the first on a tie) among those whose workspace, each side rounded,
// covers 800 by 480 pixels; 100 % where none does.
double NearestKeptQuarter(const ScreenSize& screen, double ratio);

inline constexpr std::int64_t kNiriStepsPerScale = 120;

}  // namespace zendaro
