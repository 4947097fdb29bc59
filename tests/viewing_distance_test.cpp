/*
 * Checks PixelsPerInch and PixelBlendDistanceCm against tables of worked values, with nullopt
 * expected where the input or the result is unusable. The loops assert that a value is present
 * exactly when one is expected before they dereference it, since reading an empty optional is
 * undefined. Two densities from the first table are the inputs of the second, which so follows the
 * same screens on to their distances.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "pixel_density.h"
#include "viewing_distance.h"

namespace zendaro {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The diagonal in pixels comes from Pythagoras: counts of 3 and 4 give 5, over 10 inches 0.5.
// Finite input can still give nothing: 1e300 over 1e-300 overflows, and the reverse underflows to
// zero.
TEST(PixelsPerInchTest, DiagonalPixelsOverDiagonalInches) {
  const struct {
    const char* screen;
    double diagonal, countH, countV;
    std::optional<double> expected;
  } cases[] = {
      {"27 2560x1440", 27, 2560, 1440, 108.785539},
      {"13.3 2560x1600", 13.3, 2560, 1600, 226.983005},
      {"not whole counts", 10, 3, 4, 0.5},
      {"zero diagonal", 0, 1920, 1080, std::nullopt},
      {"negative diagonal", -27, 2560, 1440, std::nullopt},
      {"NaN diagonal", kNan, 2560, 1440, std::nullopt},
      {"infinite diagonal", kInf, 2560, 1440, std::nullopt},
      {"negative count", 27, -2560, 1440, std::nullopt},
      {"zero count", 27, 2560, 0, std::nullopt},
      {"NaN count", 27, 2560, kNan, std::nullopt},
      {"infinite count", 27, kInf, 1440, std::nullopt},
      {"past a double", 1e-300, 1e300, 1e300, std::nullopt},
      {"too small for a double", 1e300, 1e-300, 1e-300, std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<double> density = PixelsPerInch(c.diagonal, c.countH, c.countV);
    ASSERT_EQ(density.has_value(), c.expected.has_value()) << c.screen;
    if (density) {
      EXPECT_NEAR(*density, *c.expected, 1e-6) << c.screen;
    }
  }
}

TEST(ViewingDistanceTest, WherePixelsSpanOneMinuteOfArc) {
  const struct {
    double pixelsPerInch;
    std::optional<double> expectedCm;
  } cases[] = {
      {108.785539, 80.2669},
      {226.983005, 38.4693},
      {100, 87.3188},
      {1e-306, std::nullopt},  // farther than a double
  };
  for (const auto& c : cases) {
    const std::optional<double> distance = PixelBlendDistanceCm(c.pixelsPerInch);
    ASSERT_EQ(distance.has_value(), c.expectedCm.has_value()) << c.pixelsPerInch;
    if (distance) {
      EXPECT_NEAR(*distance, *c.expectedCm, 1e-4) << c.pixelsPerInch;
    }
  }
}

TEST(ViewingDistanceTest, NoneWithoutAPositiveDensity) {
  for (const double density : {0.0, -100.0, kNan, kInf}) {
    EXPECT_EQ(PixelBlendDistanceCm(density), std::nullopt) << density;
  }
}

}  // namespace
}  // namespace zendaro
