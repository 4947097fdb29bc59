#pragma once

#include <optional>

namespace zendaro {

// The angles a screen is sat at by: the least for a view like a cinema's, and what is commonly
// recommended for a home theatre, both across the screen's width.
inline constexpr double kCinemaViewDegrees = 30;
inline constexpr double kTheatreViewDegrees = 40;

// How far from a screen `widthCm` wide its width fills `degrees` of the view, seen from the
// middle: width / (2 · tan(degrees / 2)). Nothing for a width that is not a positive number or
// an angle outside (0°, 180°).
std::optional<double> DistanceForViewCm(double widthCm, double degrees);

// The angle that width fills seen from `distanceCm`: 2 · arctan(width / (2 · distance)), in
// degrees. Nothing unless both are positive numbers.
std::optional<double> ViewDegreesAt(double widthCm, double distanceCm);

}  // namespace zendaro
