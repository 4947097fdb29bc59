#pragma once

#include <optional>

#include "known_desktops.h"

namespace zendaro {

// A screen as one of a pair side by side: its density and what a desktop would pick for it.
struct PairedScreen {
  double pixelsPerInch;
  const DesktopScale* scale;
};

// What the desktop of the screen whose scale would change can do for a window of the same size.
enum class Remedy {
  Rescale,         // take the suggested scale
  KeepsItsScale,   // none it offers comes nearer than the one it has
  OnlyOneHundred,  // it offers nothing but 100 %
};

// Two screens at the same size: a window keeps its size in logical pixels when it moves from one
// screen to the other, so on a screen it measures its logical size times the scale over the
// density.
struct SameSize {
  double largerBy;     // how much larger a window is on the one where it is larger (0.34)
  bool largerOnFirst;  // that one is the first screen
  bool changesFirst;   // the first screen's scale is the one to change, else the second's
  double ideal;        // the scale that makes a window the same size on both
  Scale suggested;     // the nearest its desktop offers, a sharp one where one is close
  double leftOver;     // how far the suggested scale still is from the same size (0.01)
  Remedy remedy;
};

// At each screen's default, how much larger a window is on one than on the other, and the scale
// for one of them that makes it the same size on both: the second's, or the first's where the
// second's would fall below 100 %, which no desktop goes below. By the fractional choice and offers
// where a desktop has them beside its default, which matching takes; a desktop that takes any
// scale takes the one that matches, the others only one they offer, 100 % where they list none.
SameSize SameSizeOnBoth(const PairedScreen& first, const PairedScreen& second);

}  // namespace zendaro
