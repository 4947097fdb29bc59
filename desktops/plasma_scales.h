#pragma once

#include <cstdint>

#include "desktop_scales.h"
#include "screen_size.h"

namespace zendaro {

// Plasma's choices (KScreen, then KWin): a density over the one it takes as 100 %, rounded to its
// steps. Its settings offer every 5 % from 100 % to 300 %.
inline constexpr OfferedSteps kPlasmaSteps = {1, 3, 20};
// KWin 6.7 keeps no scale below 120 %.
inline constexpr double kPlasma67LeastKeptPercent = 120;

// KScreen 5.27: from the height alone, in the whole centimetres of the EDID's basic block; in
// quarters.
DesktopScale Plasma527Scale(const ScreenSize& screen);

// KWin 6.3: from the side that asks the least, in whole millimetres, at most one step of 100 % for
// every 800 pixels of it; in steps of 5 %.
DesktopScale Plasma63Scale(const ScreenSize& screen);

// KWin 6.7: as 6.3, with an external screen taller than 500 mm taken for a television, and the
// scale then adjusted by Plasma67Adjusted.
DesktopScale Plasma67Scale(const ScreenSize& screen);

// KWin 6.7's last steps on a scale rounded to 5 %: below 120 % it becomes 100 %; from 120 % on,
// within 6 % of a whole number, that number.
double Plasma67Adjusted(double stepped);

}  // namespace zendaro
