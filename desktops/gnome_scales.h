#pragma once

#include "desktop_scales.h"
#include "screen_size.h"

namespace zendaro {

// GNOME's choices (mutter's rules), from the size in whole millimetres its detailed timing gives.

// The least workspace a scale must leave, as an area, but on GNOME 50.
inline constexpr int kGnomeLeastWidth = 800;
inline constexpr int kGnomeLeastHeight = 480;
// GNOME 48's whole default: its best fractional scale plus this, truncated.
inline constexpr double kGnome48WholeRoundingUp = 0.25 + 0.2;
// GNOME 49's whole default: the nearest whole scale to the ratio less this.
inline constexpr double kGnome49WholeChoiceLowering = 0.125;

// Whole scales by default, 200 % past 192 PPI either way on a screen 1200 pixels tall.
DesktopScale Gnome43Scale(const ScreenSize& screen);

// The offered scale whose logical density comes nearest 110 PPI (135 below 20"), rounded to a
// whole scale by default.
DesktopScale Gnome48Scale(const ScreenSize& screen);

// The density over 110 PPI (135 below 20"), to the nearest scale that leaves whole pixels:
// GNOME 49 whole by default, GNOME 50 and later fractional, with a least workspace of their own.
DesktopScale Gnome49Scale(const ScreenSize& screen);
DesktopScale Gnome50Scale(const ScreenSize& screen);

}  // namespace zendaro
