/*
 * Turns a density over a target for the kind of panel into a scale, in three variants. Each starts
 * from Unsized, a complete answer at 100 %, and returns it unchanged when the size is missing or
 * too small. Plasma527Scale reads the height alone, while the other two share FromBothSides, which
 * takes the side asking for less. Plasma67Scale then adjusts that result, so it depends on the
 * rule and the stepped value left in the reason.
 */
#include "plasma_scales.h"

#include <algorithm>
#include <cmath>

#include "units.h"

namespace zendaro {

namespace {

constexpr double kLaptopDpi = 125;
constexpr double kExternalDpi = 96;
constexpr double kTelevisionDpi = 30.5;
constexpr double kTelevisionFromMm = 500;  // taller than this, an external screen
constexpr std::int64_t kQuarters = 4;
constexpr double kPixelsPerStepOfOne = 800;
constexpr double kSmallestMm = 3;
// KWin 6.7, in percent: how near a whole number a scale is taken for one.
constexpr double kSnapPercent = 6;

double TargetOf(Panel panel) {
  switch (panel) {
    case Panel::Laptop:
      return kLaptopDpi;
    case Panel::Television:
      return kTelevisionDpi;
    case Panel::External:
      break;
  }
  return kExternalDpi;
}

// `value` in steps of 1 / `steps`, as a scale.
Scale Stepped(const ScreenSize& screen, double value, std::int64_t steps) {
  // The count is kept as an integer for the exact remainder test: 1.2585 in twentieths is 25.17,
  // so 25, and the scale is 1.25.
  const double count = std::round(value * static_cast<double>(steps));
  return {count / static_cast<double>(steps),
          LeavesWholePixels(screen, static_cast<std::int64_t>(count), steps)};
}

// The side of `pixels` over `mm` against `target`, at most one step of 100 % for every 800
// pixels of it, and no less than 1.
struct SideAsk {
  double density;
  double ratio;
  std::optional<double> largest;  // where it held the ratio back
  double asked;
};

SideAsk SideAskOf(int pixels, double mm, double target) {
  // The lower bound of 1 also keeps the clamp below valid, which needs its low end no higher than
  // its high end: 600 pixels would give 0.75. 2160 pixels give 2.7, and 3840 would give 4.8 but
  // stop at 3.
  const double largest = std::clamp(pixels / kPixelsPerStepOfOne, 1.0, kPlasmaSteps.most);
  const double density = SideDensity(pixels, mm);
  const double ratio = density / target;
  const double asked = std::clamp(ratio, 1.0, largest);
  return {density, ratio, ratio > largest ? std::optional(largest) : std::nullopt, asked};
}

// At 100 %, with every step of 5 % offered.
DesktopScale Unsized(const ScreenSize& screen) {
  DesktopScale scale = AtOne(screen, Rule::NoSize);
  scale.offered = StepsOf(screen, kPlasmaSteps);
  scale.steps = kPlasmaSteps;
  return scale;
}

// What the screen is taken for, where it is not a laptop's panel.
enum class Outside { Monitor, Television };

DesktopScale FromBothSides(const ScreenSize& screen, Outside outside) {
  DesktopScale scale = Unsized(screen);
  const SizeMm size = WholeMillimetres(screen);
  // Also keeps a zero length out of the divisions in SideDensity.
  if (size.width < kSmallestMm || size.height < kSmallestMm) {
    return scale;
  }
  // A laptop's panel wins over what the caller says of the outside.
  const Panel panel = screen.laptop                    ? Panel::Laptop
                      : outside == Outside::Television ? Panel::Television
                                                       : Panel::External;
  const double target = TargetOf(panel);
  const SideAsk across = SideAskOf(screen.width, size.width, target);
  const SideAsk down = SideAskOf(screen.height, size.height, target);
  // A tie goes to the width. The asked values are compared after their caps, so the side with the
  // higher ratio can still win: 3840 by 2160 on a 43" television has ratios near 3.36 both ways,
  // capped at 3 across and 2.7 down, and the height decides.
  const bool byWidth = across.asked <= down.asked;
  const SideAsk& side = byWidth ? across : down;
  Reason& reason = scale.reason;
  reason.rule = Rule::SideRatio;
  reason.density = side.density;
  reason.across = byWidth;
  reason.target = target;
  reason.panel = panel;
  reason.ratio = side.ratio;
  reason.largest = side.largest;
  reason.sidePixels = byWidth ? screen.width : screen.height;
  reason.stepsPerScale = kPlasmaSteps.stepsPerScale;
  const Scale stepped = Stepped(screen, side.asked, reason.stepsPerScale);
  reason.stepped = stepped.value;
  scale.choice = ChoiceAt(screen, stepped);
  return scale;
}

}  // namespace

DesktopScale Plasma527Scale(const ScreenSize& screen) {
  DesktopScale scale = Unsized(screen);
  const double heightMm = WholeCentimetres(screen).height;
  if (heightMm <= 0) {
    return scale;
  }
  Reason& reason = scale.reason;
  reason.rule = Rule::SideRatio;
  reason.density = SideDensity(screen.height, heightMm);
  reason.across = false;
  reason.panel = screen.laptop ? Panel::Laptop : Panel::External;
  reason.target = TargetOf(reason.panel);
  reason.ratio = reason.density / reason.target;
  reason.stepsPerScale = kQuarters;
  // Kept in the reason before the clamp, so it can be below 1: a ratio of 0.8 steps to 0.75, while
  // the choice becomes 1.
  reason.stepped = std::round(kQuarters * reason.ratio) / kQuarters;
  scale.choice = ChoiceAt(
      screen, Stepped(screen, std::clamp(reason.stepped, 1.0, kPlasmaSteps.most), kQuarters));
  return scale;
}

DesktopScale Plasma63Scale(const ScreenSize& screen) {
  return FromBothSides(screen, Outside::Monitor);
}

DesktopScale Plasma67Scale(const ScreenSize& screen) {
  // Strictly taller than 500 whole millimetres: a 43" 16:9 screen, 535 mm high, is a television,
  // and one of exactly 500 is not.
  const bool television = !screen.laptop && WholeMillimetres(screen).height > kTelevisionFromMm;
  DesktopScale scale = FromBothSides(screen, television ? Outside::Television : Outside::Monitor);
  // Without a usable size the rule is still NoSize and there is no stepped value to adjust.
  // Otherwise the reason keeps the value from before the adjustment, and only the choice changes.
  if (scale.reason.rule == Rule::SideRatio) {
    scale.reason.snaps = true;
    scale.choice = ChoiceAt(screen, Stepped(screen, Plasma67Adjusted(scale.reason.stepped),
                                            kPlasmaSteps.stepsPerScale));
  }
  return scale;
}

double Plasma67Adjusted(double stepped) {
  // Rounded to whole percent first, so that a stray last bit cannot push 1.2 below the limit of
  // 120.
  const double percent = std::round(stepped * kPercent);
  if (percent < kPlasma67LeastKeptPercent) {
    return 1;
  }
  // 195 is 5 from 200 and becomes 2; 190 is 10 away and stays 1.9. 115 has already returned 1.
  const double whole = std::round(percent / kPercent) * kPercent;
  return (std::fabs(percent - whole) <= kSnapPercent ? whole : percent) / kPercent;
}

}  // namespace zendaro
