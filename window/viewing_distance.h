#pragma once

#include <optional>

namespace zendaro {

// The distance beyond which an eye of normal (20/20) sight no longer tells two neighbouring
// pixels apart: where one pixel spans one minute of arc, 1 / (PPI · tan 1′) inches. Nothing
// when the density or the distance is not a positive number.
std::optional<double> PixelBlendDistanceCm(double pixelsPerInch);

}  // namespace zendaro
