#pragma once

#include "desktop_scales.h"
#include "screen_size.h"

namespace zendaro {

// GNOME's choices (mutter's rules), from the size in whole millimetres its detailed timing gives.

// The least workspace a scale must leave, as an area, but from mutter 50 on.
inline constexpr int kGnomeLeastWidth = 800;
inline constexpr int kGnomeLeastHeight = 480;
// mutter 48's whole default: its best fractional scale plus this, truncated.
inline constexpr double kGnome48WholeRoundingUp = 0.25 + 0.2;
// mutter 49's whole default: the nearest whole scale to the ratio less this.
inline constexpr double kGnome49WholeChoiceLowering = 0.125;

// mutter 43: whole scales by default, 200 % past 192 PPI either way on a screen 1200 pixels tall.
DesktopScale Gnome43Scale(const ScreenSize& screen);

// mutter 48: the offered scale whose logical density comes nearest 110 PPI (135 below 20"),
// rounded to a whole scale by default.
DesktopScale Gnome48Scale(const ScreenSize& screen);

// mutter 49 on: the density over 110 PPI (135 below 20"), to the nearest scale that leaves whole
// pixels: whole by default in 49, fractional from 50 on, with a least workspace of its own.
DesktopScale Gnome49Scale(const ScreenSize& screen);
DesktopScale Gnome50Scale(const ScreenSize& screen);

}  // namespace zendaro
