#pragma once

#include "desktop_scales.h"
#include "screen_size.h"

namespace zendaro {

// The mean of the densities across and down, from the size in whole millimetres, over 120 PPI
// (144 on a laptop's panel), in whole percent raised to the next 50 % between 100 % and 200 %,
// bounded by the shorter side: up to 1200 pixels at most 100 %, up to 1600 at most 150 %, from
// 2000 at least 200 %. A screen at least 483 mm tall that is no laptop's is a television: 100 %
// up to 1200 pixels, else 200 %. No size: 100 %; one side without: 100 % up to 1600 pixels, else
// 200 %. Its settings take every 5 % from 50 % to 320 %.
DesktopScale MeanDensityScale(const ScreenSize& screen);

inline constexpr double kTelevisionFromMm = 483;
inline constexpr int kAtMostOneUpTo = 1200;
inline constexpr int kAtMostOneAndAHalfUpTo = 1600;
inline constexpr int kAtLeastTwoFrom = 2000;

// `percent` rounded to a whole one, half away from zero, then raised to the next multiple of 50,
// from 100 to 200.
double RaisedPercent(double percent);

}  // namespace zendaro
