#pragma once

#include <optional>

#include "figures.h"

namespace zendaro {

// The distance beyond which an eye of normal (20/20) sight no longer tells two neighbouring
// pixels apart: where one pixel spans one minute of arc, 1 / (PPI · tan 1′) inches.
std::optional<double> PixelBlendDistanceCm(double pixelsPerInch);

// That distance for the screen of a computation from a resolution; nothing at 16:9, or when the
// density or the distance means nothing.
std::optional<double> ViewingDistanceCm(const Figures& figures);

}  // namespace zendaro
