#pragma once

#include <cmath>

namespace zendaro {

inline constexpr double kCentimetresPerInch = 2.54;
inline constexpr double kMillimetresPerCentimetre = 10;
inline constexpr double kMillimetresPerInch = kCentimetresPerInch * kMillimetresPerCentimetre;
inline constexpr double kPercent = 100;

// What a length, a count or a density must be to mean anything: the entries let through
// negative numbers, and far ends overflow.
inline bool IsPositiveNumber(double value) {
  return value > 0 && std::isfinite(value);
}

}  // namespace zendaro
