#pragma once

#include "desktop_scales.h"
#include "screen_size.h"

namespace zendaro {

// The rule of the older GNOME and of wlroots' own, from the size in whole millimetres: 200 % where
// the screen is at least 1200 pixels tall and passes twice 96 DPI across and down, else 100 %;
// 100 % where its size tells nothing. Offers nothing; each desktop has its own.
DesktopScale TwiceDenseScale(const ScreenSize& screen);

inline constexpr int kTwiceDenseLeastHeight = 1200;

}  // namespace zendaro
