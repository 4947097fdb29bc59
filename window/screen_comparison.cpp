#include "screen_comparison.h"

#include <cmath>

#include "pixel_density.h"

namespace zendaro {

namespace {

constexpr double kPercent = 100;

bool IsPositive(double value) {
  return value > 0 && std::isfinite(value);
}

std::optional<double> Percentage(double amount, double before) {
  const double percent = kPercent * amount / before;
  if (!std::isfinite(percent)) {
    return std::nullopt;
  }
  return percent;
}

// The product of two negative sides is no area.
std::optional<double> AreaOf(const Figures& figures) {
  if (!IsPositive(figures.sideA) || !IsPositive(figures.sideB)) {
    return std::nullopt;
  }
  return figures.sideB * figures.sideA;
}

std::optional<double> DensityOf(const Figures& figures) {
  if (!figures.pixels) {
    return std::nullopt;
  }
  return PixelsPerInch(figures.diagonalInches, figures.pixels->countH, figures.pixels->countV);
}

std::optional<Difference> DifferenceOf(double now, double before) {
  if (!IsPositive(now) || !IsPositive(before)) {
    return std::nullopt;
  }
  const double amount = now - before;
  return Difference{amount, Percentage(amount, before)};
}

std::optional<Difference> DifferenceOfBoth(const std::optional<double>& now,
                                           const std::optional<double>& before) {
  if (!now || !before) {
    return std::nullopt;
  }
  return DifferenceOf(*now, *before);
}

}  // namespace

ScreenComparison CompareScreens(const Figures& now, const Figures& before) {
  ScreenComparison comparison;
  comparison.width = DifferenceOf(now.sideB, before.sideB);
  comparison.height = DifferenceOf(now.sideA, before.sideA);
  comparison.area = DifferenceOfBoth(AreaOf(now), AreaOf(before));
  comparison.density = DifferenceOfBoth(DensityOf(now), DensityOf(before));
  return comparison;
}

}  // namespace zendaro
