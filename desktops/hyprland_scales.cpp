/*
 * Picks a scale from the diagonal's density, then moves it to one that divides both sides evenly.
 * DensityStepScale measures the density, takes 2, 1.5 or 1 from it, and hands that to
 * WholeSidedStep, which searches the steps of 1/120 around it. The same evenness test filters the
 * list of offers, so the search and the list agree on which steps count as whole.
 */
#include "hyprland_scales.h"

#include <cmath>

#include "units.h"

namespace zendaro {

namespace {

constexpr std::int64_t kFarthestStep = 89;
constexpr double kLargestListed = 4;

// Exact equality, with no tolerance: a quotient off by its last bit counts as fractional.
bool WholeInDoubles(int pixels, double scale) {
  const double sides = pixels / scale;
  return sides == std::round(sides);
}

bool LeavesWholeSides(const ScreenSize& screen, double scale) {
  return WholeInDoubles(screen.width, scale) && WholeInDoubles(screen.height, scale);
}

double StepScale(std::int64_t step) {
  return static_cast<double>(step) / static_cast<double>(kWholeSidedStepsPerScale);
}

// Tries steps 120 to 480, both ends included, so 100 % is the first offer for a screen of whole
// pixels.
std::vector<Scale> WholeSidedSteps(const ScreenSize& screen) {
  std::vector<Scale> offers;
  const auto last = static_cast<std::int64_t>(kLargestListed) * kWholeSidedStepsPerScale;
  for (std::int64_t step = kWholeSidedStepsPerScale; step <= last; ++step) {
    if (LeavesWholeSides(screen, StepScale(step))) {
      offers.push_back({StepScale(step), true});
    }
  }
  return offers;
}

}  // namespace

Scale WholeSidedStep(const ScreenSize& screen, double scale) {
  if (LeavesWholeSides(screen, scale)) {
    return {scale, true};
  }
  // For 1366 by 768 at 1.5 the nearest step is 180. Both sides divide evenly only by steps that
  // divide 240, so 240 and 120 tie at 60 away; the one above is tried first and 2 wins.
  const std::int64_t nearest = std::llround(scale * static_cast<double>(kWholeSidedStepsPerScale));
  for (std::int64_t away = 1; away <= kFarthestStep; ++away) {
    for (const std::int64_t step : {nearest + away, nearest - away}) {
      if (LeavesWholeSides(screen, StepScale(step))) {
        return {StepScale(step), true};
      }
    }
  }
  // Reached from 2 on 1920 by 1081, where no step from 151 to 329 fits: 2 is returned, marked as
  // not whole.
  const double whole = std::round(scale);
  return {whole, LeavesWholeSides(screen, whole)};
}

DesktopScale DensityStepScale(const ScreenSize& screen) {
  const SizeMm size = WholeMillimetres(screen);
  Reason reason{Rule::DensitySteps};
  // No size gives an infinite density, past either.
  reason.density = std::hypot(screen.width, screen.height) /
                   (std::hypot(size.width, size.height) / kMillimetresPerInch);
  reason.target = reason.density > kDensityForTwo ? kDensityForTwo : kDensityForOneAndAHalf;
  // Both comparisons are strict: exactly 200 gives 1.5 and exactly 140 gives 1.
  reason.stepped = reason.density > kDensityForTwo           ? 2
                   : reason.density > kDensityForOneAndAHalf ? 1.5
                                                             : 1;
  reason.stepsPerScale = kWholeSidedStepsPerScale;
  return {.choice = ChoiceAt(screen, WholeSidedStep(screen, reason.stepped)),
          .reason = reason,
          .offered = WholeSidedSteps(screen)};
}

}  // namespace zendaro
