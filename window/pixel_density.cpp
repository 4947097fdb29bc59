/*
 * Takes the diagonal in pixels from the two counts by Pythagoras and divides it by the inches:
 * 1920 by 1080 on 24 inches gives about 91.8.
 */
#include "pixel_density.h"

#include <cmath>

#include "figures.h"

namespace zendaro {

std::optional<double> PixelsPerInch(double diagonalInches, double countH, double countV) {
  if (!IsPositiveNumber(diagonalInches) || !IsPositiveNumber(countH) || !IsPositiveNumber(countV)) {
    return std::nullopt;
  }
  const double density = std::hypot(countH, countV) / diagonalInches;
  if (!IsPositiveNumber(density)) {
    return std::nullopt;
  }
  return density;
}

}  // namespace zendaro
