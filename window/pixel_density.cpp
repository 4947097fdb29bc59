#include "pixel_density.h"

#include <cmath>

namespace zendaro {

namespace {

bool IsPositive(double value) {
  return value > 0 && std::isfinite(value);
}

}  // namespace

std::optional<double> PixelsPerInch(double diagonalInches, double countH, double countV) {
  if (!IsPositive(diagonalInches) || !IsPositive(countH) || !IsPositive(countV)) {
    return std::nullopt;
  }
  const double density = std::hypot(countH, countV) / diagonalInches;
  if (!IsPositive(density)) {
    return std::nullopt;
  }
  return density;
}

}  // namespace zendaro
