/*
 * Subtracts the previous screen's sides, area and density from this one's. Each figure is judged
 * by itself: without a density, say, the sides still compare.
 */
#include "screen_comparison.h"

#include <cmath>

#include "figures.h"

namespace zendaro {

namespace {

std::optional<double> Percentage(double amount, double before) {
  // A side going from 50 to 60 cm gives 100 * 10 / 50, so 20; a shrinking one gives a negative
  // percentage.
  const double percent = kPercent * amount / before;
  // A tiny previous figure can push this to infinity; the amount is then still given, without a
  // percentage.
  if (!std::isfinite(percent)) {
    return std::nullopt;
  }
  return percent;
}

// The product of two negative sides is no area.
std::optional<double> AreaOf(const ComparedScreen& screen) {
  if (!IsPositiveNumber(screen.widthCm) || !IsPositiveNumber(screen.heightCm)) {
    return std::nullopt;
  }
  return screen.widthCm * screen.heightCm;
}

std::optional<Difference> DifferenceOf(const std::optional<double>& now,
                                       const std::optional<double>& before) {
  if (!now || !before || !IsPositiveNumber(*now) || !IsPositiveNumber(*before)) {
    return std::nullopt;
  }
  const double amount = *now - *before;
  return Difference{amount, Percentage(amount, *before)};
}

}  // namespace

ScreenComparison CompareScreens(const ComparedScreen& now, const ComparedScreen& before) {
  return {DifferenceOf(now.widthCm, before.widthCm), DifferenceOf(now.heightCm, before.heightCm),
          DifferenceOf(AreaOf(now), AreaOf(before)),
          DifferenceOf(now.pixelsPerInch, before.pixelsPerInch)};
}

}  // namespace zendaro
