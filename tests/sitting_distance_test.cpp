/*
 * Checks the two conversions between a screen's width, the distance it is seen from and the angle
 * it fills: DistanceForViewCm gives width / (2 · tan(angle / 2)), and ViewDegreesAt goes back with
 * 2 · arctan(width / (2 · distance)). Each test walks a table in which an expected nullopt marks
 * input that must give no result.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "sitting_distance.h"

namespace zendaro {
namespace {

// Comparisons such as `kNan <= 0` are false, so a plain range check lets a NaN through; hence rows
// of its own.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Only angles strictly between 0 and 180 degrees have a distance. The last row has valid input but
// no result: about 5.7e601 cm, past the largest double, near 1.8e308.
TEST(DistanceForViewTest, WhereTheWidthFillsTheAngle) {
  const struct {
    const char* screen;
    double widthCm, degrees;
    std::optional<double> expectedCm;
  } cases[] = {
      // 27" 16:9: 59,77 / (2 · tan 15°) = 59,77 / (2 · 0,267949) = 59,77 / 0,535898 = 111,53 cm.
      {"27\" at 30 degrees", 59.77, 30, 111.5323},
      // 59,77 / (2 · tan 20°) = 59,77 / (2 · 0,363970) = 59,77 / 0,727940 = 82,11 cm.
      {"27\" at 40 degrees", 59.77, 40, 82.1084},
      // tan 45° = 1: half the width.
      {"a right angle", 100, 90, 50},
      {"no angle", 59.77, 0, std::nullopt},
      {"the least angle", 59.77, 1e-9, 3.4246e12},
      {"the widest angle", 59.77, 179.999, 2.6080e-4},
      {"a flat angle", 59.77, 180, std::nullopt},
      {"a negative angle", 59.77, -30, std::nullopt},
      {"a NaN angle", 59.77, kNan, std::nullopt},
      {"no width", 0, 30, std::nullopt},
      {"a negative width", -59.77, 30, std::nullopt},
      {"a NaN width", kNan, 30, std::nullopt},
      {"an infinite width", kInf, 30, std::nullopt},
      {"past a double", 1e300, 1e-300, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<double> distance = DistanceForViewCm(c.widthCm, c.degrees);
    ASSERT_EQ(distance.has_value(), c.expectedCm.has_value()) << c.screen;
    if (distance) {
      // Compared as a ratio, because the expected distances run from 2.6e-4 to 3.4e12 cm: an
      // absolute 1e-4 would be over a third of the smallest and finer than a double can tell at
      // the largest.
      EXPECT_NEAR(*distance / *c.expectedCm, 1, 1e-4) << c.screen;
    }
  }
}

// The last row underflows: 1e-300 / 1e300 is zero as a double, and an angle of zero counts as no
// result.
TEST(ViewDegreesAtTest, TheAngleTheWidthFillsFromADistance) {
  const struct {
    const char* screen;
    double widthCm, distanceCm;
    std::optional<double> expectedDegrees;
  } cases[] = {
      // 27" 2560×1440 from where its pixels blend: 2 · arctan(59,77 / 160,53) = 40,84°.
      {"27\" from 80 cm", 59.77, 80.2669, 40.8426},
      // Back from the distance for 30°, the same 30°.
      {"27\" from 111,53 cm", 59.77, 111.532338, 30},
      {"as far as it is wide", 1, 0.5, 90},
      {"from nowhere", 59.77, 0, std::nullopt},
      {"from behind", 59.77, -80, std::nullopt},
      {"from infinitely far", 59.77, kInf, std::nullopt},
      {"from a NaN distance", 59.77, kNan, std::nullopt},
      {"no width", 0, 80, std::nullopt},
      {"a negative width", -59.77, 80, std::nullopt},
      {"too narrow for a double", 1e-300, 1e300, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<double> degrees = ViewDegreesAt(c.widthCm, c.distanceCm);
    ASSERT_EQ(degrees.has_value(), c.expectedDegrees.has_value()) << c.screen;
    if (degrees) {
      EXPECT_NEAR(*degrees, *c.expectedDegrees, 1e-4) << c.screen;
    }
  }
}

}  // namespace
}  // namespace zendaro
