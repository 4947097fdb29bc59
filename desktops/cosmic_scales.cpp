/*
 * Turns a screen's pixels and reported size into a default scale. Rated tries its cases in order:
 * missing sizes first, then a television, and only a screen past those has its density measured,
 * raised to a step of 50 % and bounded by its shorter side. MeanDensityScale then adds the same
 * range of steps whichever case decided, so a screen without a size still gets its offers.
 */
#include "cosmic_scales.h"

#include <algorithm>
#include <cmath>

#include "units.h"

namespace zendaro {

namespace {

constexpr double kExternalDpi = 120;
constexpr double kLaptopDpi = 144;
constexpr double kHalf = 50;
constexpr double kMostPercent = 200;
// Twentieths from 10 to 64, so 55 scales.
constexpr OfferedSteps kSteps = {0.5, 3.2, 20};

// 100 % up to `oneUpTo` pixels on the shorter side, else 200 %.
DesktopScale ByTheShorterSide(const ScreenSize& screen, Rule rule, int oneUpTo) {
  DesktopScale scale = AtOne(screen, rule);
  Reason& reason = scale.reason;
  reason.sidePixels = std::min(screen.width, screen.height);
  reason.stepped = reason.sidePixels <= oneUpTo ? 1 : 2;
  scale.choice = ChoiceAt(
      screen, {reason.stepped, LeavesWholePixels(screen, std::llround(reason.stepped), 1)});
  return scale;
}

double Bounded(double percent, int shorter) {
  if (shorter <= kAtMostOneUpTo) {
    return std::min(percent, kPercent);
  }
  if (shorter <= kAtMostOneAndAHalfUpTo) {
    return std::min(percent, kPercent + kHalf);
  }
  return shorter >= kAtLeastTwoFrom ? kMostPercent : percent;
}

DesktopScale Rated(const ScreenSize& screen) {
  const SizeMm size = WholeMillimetres(screen);
  // Asked before the test for one side, which would also take a screen with neither.
  if (size.width == 0 && size.height == 0) {
    return AtOne(screen, Rule::NoSize);
  }
  if (size.width == 0 || size.height == 0) {
    return ByTheShorterSide(screen, Rule::OneSideUnsized, kAtMostOneAndAHalfUpTo);
  }
  if (!screen.laptop && size.height >= kTelevisionFromMm) {
    return ByTheShorterSide(screen, Rule::Television, kAtMostOneUpTo);
  }
  DesktopScale scale = AtOne(screen, Rule::MeanDensity);
  Reason& reason = scale.reason;
  reason.density =
      (SideDensity(screen.width, size.width) + SideDensity(screen.height, size.height)) / 2;
  reason.panel = screen.laptop ? Panel::Laptop : Panel::External;
  reason.target = screen.laptop ? kLaptopDpi : kExternalDpi;
  reason.ratio = std::round(kPercent * reason.density / reason.target) / kPercent;
  reason.stepped = RaisedPercent(reason.ratio * kPercent) / kPercent;
  reason.sidePixels = std::min(screen.width, screen.height);
  // The reason keeps the step from before the bound: 150 % on a 1080-pixel side stays 1.5 there,
  // while the choice drops to 100 %.
  const double percent = Bounded(reason.stepped * kPercent, reason.sidePixels);
  // Counted in halves, so that 150 % is asked about as 3/2.
  const auto steps = std::llround(percent / kHalf);
  scale.choice = ChoiceAt(screen, {percent / kPercent, LeavesWholePixels(screen, steps, 2)});
  return scale;
}

}  // namespace

double RaisedPercent(double percent) {
  // Rounding first keeps a sliver over a step from costing a whole one: 100.4 stays at 100, while
  // 100.5 becomes 101 and rises to 150.
  const double raised = std::ceil(std::round(percent) / kHalf) * kHalf;
  return std::clamp(raised, kPercent, kMostPercent);
}

DesktopScale MeanDensityScale(const ScreenSize& screen) {
  DesktopScale scale = Rated(screen);
  scale.offered = StepsOf(screen, kSteps);
  scale.steps = kSteps;
  return scale;
}

}  // namespace zendaro
