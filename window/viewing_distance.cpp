#include "viewing_distance.h"

#include <cmath>
#include <numbers>

#include "pixel_density.h"

namespace zendaro {

namespace {

constexpr double kArcminute = std::numbers::pi / (180 * 60);

}  // namespace

std::optional<double> PixelBlendDistanceCm(double pixelsPerInch) {
  const double inches = 1 / (pixelsPerInch * std::tan(kArcminute));
  const double centimetres = inches * kCentimetresPerInch;
  if (!(pixelsPerInch > 0) || !(centimetres > 0) || !std::isfinite(centimetres)) {
    return std::nullopt;
  }
  return centimetres;
}

std::optional<double> ViewingDistanceCm(const Figures& figures) {
  if (!figures.pixels) {
    return std::nullopt;
  }
  const std::optional<double> density =
      PixelsPerInch(figures.diagonalInches, figures.pixels->countH, figures.pixels->countV);
  if (!density) {
    return std::nullopt;
  }
  return PixelBlendDistanceCm(*density);
}

}  // namespace zendaro
