#pragma once

#include "desktop_scales.h"
#include "screen_size.h"

namespace zendaro {

// The rule GNOME 43 and sway share, from the size in whole millimetres: 200 % where the screen is
// at least 1200 pixels tall and passes twice 96 DPI across and down, else 100 %; 100 % where its
// size tells nothing. Offers nothing; each desktop has its own.
DesktopScale TwiceDenseScale(Desktop desktop, const ScreenSize& screen);

inline constexpr int kTwiceDenseLeastHeight = 1200;

}  // namespace zendaro
