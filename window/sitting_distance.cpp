#include "sitting_distance.h"

#include <cmath>
#include <numbers>

#include "figures.h"

namespace zendaro {

namespace {

constexpr double kHalfTurnDegrees = 180;

double Radians(double degrees) {
  return degrees * std::numbers::pi / kHalfTurnDegrees;
}

double Degrees(double radians) {
  return radians * kHalfTurnDegrees / std::numbers::pi;
}

}  // namespace

std::optional<double> DistanceForViewCm(double widthCm, double degrees) {
  if (!IsPositiveNumber(widthCm) || !(degrees > 0 && degrees < kHalfTurnDegrees)) {
    return std::nullopt;
  }
  const double distance = widthCm / (2 * std::tan(Radians(degrees / 2)));
  // A width near a double's end can still overflow.
  return IsPositiveNumber(distance) ? std::optional(distance) : std::nullopt;
}

std::optional<double> ViewDegreesAt(double widthCm, double distanceCm) {
  if (!IsPositiveNumber(widthCm) || !IsPositiveNumber(distanceCm)) {
    return std::nullopt;
  }
  const double degrees = Degrees(2 * std::atan(widthCm / (2 * distanceCm)));
  // Too narrow for a double at that distance: no angle to tell.
  return IsPositiveNumber(degrees) ? std::optional(degrees) : std::nullopt;
}

}  // namespace zendaro
