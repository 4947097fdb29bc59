#pragma once

#include <optional>
#include <vector>

#include "desktop_scales.h"
#include "known_desktops.h"

namespace zendaro {

// The diagonals looked at, in inches: from a small tablet to a large television.
inline constexpr double kLeastRangeDiagonal = 7;
inline constexpr double kMostRangeDiagonal = 100;
// How close a border is found, in inches: finer than the tenth it is shown to, and a whole
// fraction of a binary one so that halving comes to it exactly.
inline constexpr double kBorderPrecision = 1.0 / 128;

// Diagonals over which a desktop's default is one scale.
struct DiagonalRange {
  // Borders in inches: `from` the first diagonal found inside, `to` the last; each within
  // kBorderPrecision of where the default changes, or an end of the diagonals looked at.
  double from;
  double to;
  ScaleChoice choice;  // the default there, with the workspace it leaves
  // The first and last tenth of an inch inside, each of which gives this default forwards; none
  // where the range holds no tenth.
  std::optional<double> shownFrom = std::nullopt;
  std::optional<double> shownTo = std::nullopt;
};

struct DesktopRanges {
  const KnownDesktop* desktop;
  std::vector<DiagonalRange> ranges;  // from the least diagonal on, each where the one before ends
};

// For a resolution of `width` by `height` pixels, the ranges of diagonals in which `desktop`'s
// own rule, run forwards, gives each of its defaults. Counts no display mode holds have none.
std::vector<DiagonalRange> DiagonalRanges(const KnownDesktop& desktop, int width, int height);

// The same for every desktop, in the order of KnownDesktops.
std::vector<DesktopRanges> DiagonalRanges(int width, int height);

}  // namespace zendaro
