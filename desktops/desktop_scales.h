#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "screen_size.h"

namespace zendaro {

// The desktops whose rules are known, in the order they are told.
enum class Desktop { Gnome43, Gnome48, Gnome49, Gnome50, Plasma527, Plasma63, Plasma67, Sway };
inline constexpr std::array kDesktops = {
    Desktop::Gnome43,   Desktop::Gnome48,  Desktop::Gnome49,  Desktop::Gnome50,
    Desktop::Plasma527, Desktop::Plasma63, Desktop::Plasma67, Desktop::Sway,
};
inline constexpr std::size_t kDesktopCount = kDesktops.size();

// As the user knows it ("GNOME 49", "Plasma 6.7", "sway").
std::u16string_view DesktopName(Desktop desktop);

// A scale as a desktop takes it.
struct Scale {
  double value;  // 1 = 100 %
  bool whole;    // every logical pixel covers whole screen pixels: no resampling
};

// The logical size the desktop lays windows out in.
struct Workspace {
  int width;
  int height;
};

struct ScaleChoice {
  Scale scale;
  Workspace workspace;
  // Where the scale leaves parts of pixels, the sharp one offered nearest it; 100 % leaves whole
  // pixels on any screen.
  double nearestSharp = 1;
};

// Which of its rules made a desktop's choice.
enum class Rule {
  NoSize,          // no size, or an aspect for one: 100 %
  FewRows,         // fewer than 1200 pixels down: 100 % (GNOME 43, sway)
  BothPast,        // twice 96 DPI is passed across and down, or not (GNOME 43, sway)
  NothingOffered,  // too small a screen for any scale but 100 % (GNOME 48)
  NearestDensity,  // the offered scale whose logical density comes nearest the target (GNOME 48)
  Ratio,           // density over the target, rounded as the desktop rounds (GNOME 49 on, Plasma)
};

// What Plasma takes the screen for, which sets the density it takes as 100 %.
enum class Panel { External, Laptop, Television };

// The figures of this screen that a desktop's rule weighed, to tell why it chose what it did.
struct Reason {
  Rule rule;
  // PPI: across (BothPast), along the diagonal (GNOME), of the side that asks the least (Plasma).
  double density = 0;
  bool across = true;      // Plasma: that side is the width
  double densityDown = 0;  // BothPast
  double target = 0;       // PPI: what it must pass (BothPast), or what it aims at
  double ratio = 0;        // Ratio: density over target, as it comes
  // Plasma: the most it allows for that side's pixels, where that held the ratio back.
  std::optional<double> largest = std::nullopt;
  int sidePixels = 0;
  Panel panel = Panel::External;  // Plasma
  double stepped = 0;             // Plasma: the ratio rounded to its steps
  double logicalDensity = 0;      // NearestDensity: at the scale nearest the target
};

struct DesktopScale {
  Desktop desktop;
  ScaleChoice choice;                     // by default
  std::optional<ScaleChoice> fractional;  // GNOME 48 and 49 with fractional scaling turned on
  Reason reason;
  // The scales its settings offer for this resolution, smallest first; none where it keeps no
  // list (sway takes any).
  std::vector<Scale> offered;
  std::vector<Scale> offeredFractional;  // GNOME 48 and 49 with fractional scaling turned on
};

// `scale` on `screen`, with the workspace it leaves, each side rounded to the nearest pixel.
ScaleChoice ChoiceAt(const ScreenSize& screen, Scale scale);

// What each desktop would pick for `screen`, in the order of kDesktops.
std::array<DesktopScale, kDesktopCount> DesktopScales(const ScreenSize& screen);

// The same for a compute's entries; none where ScreenOfDiagonal has no screen.
std::optional<std::array<DesktopScale, kDesktopCount>> DesktopScales(double diagonalInches,
                                                                     double pixelsH,
                                                                     double pixelsV);

}  // namespace zendaro
