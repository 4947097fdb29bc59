#include "viewing_distance.h"

#include <cmath>
#include <numbers>

#include "figures.h"

namespace zendaro {

namespace {

constexpr double kArcminute = std::numbers::pi / (180 * 60);

}  // namespace

std::optional<double> PixelBlendDistanceCm(double pixelsPerInch) {
  const double inches = 1 / (pixelsPerInch * std::tan(kArcminute));
  const double centimetres = inches * kCentimetresPerInch;
  // A density of 0 or past a double's range gives no positive distance either.
  if (!IsPositiveNumber(centimetres)) {
    return std::nullopt;
  }
  return centimetres;
}

}  // namespace zendaro
