#pragma once

#include <optional>

namespace zendaro {

// What one screen is compared by.
struct ComparedScreen {
  double widthCm;   // b
  double heightCm;  // a
  std::optional<double> pixelsPerInch;
};

// One figure of this screen against the same figure of the previous one: now − before, so
// positive when this screen's figure is the larger.
struct Difference {
  double amount;
  // The amount as a percentage of the previous figure; none when it leaves a double's range.
  std::optional<double> percent;
};

struct ScreenComparison {
  std::optional<Difference> width;    // b, cm
  std::optional<Difference> height;   // a, cm
  std::optional<Difference> area;     // b·a, cm²
  std::optional<Difference> density;  // PPI, when both come from a resolution
};

// A figure is compared only when both are positive numbers: the sides of a negative diagonal,
// say, compare to nothing.
ScreenComparison CompareScreens(const ComparedScreen& now, const ComparedScreen& before);

}  // namespace zendaro
