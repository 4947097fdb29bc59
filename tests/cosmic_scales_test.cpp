// The mean density over 120 PPI (144 on a laptop), raised to the next 50 %, bounded by the
// shorter side, and the television told by its height.
#include <gtest/gtest.h>

#include "cosmic_scales.h"
#include "scale_expectations.h"

namespace zendaro {
namespace {

TEST(MeanDensityScaleTest, EachSideOfItsLimits) {
  const struct {
    const char* limit;
    ScreenSize screen;
    double scale;
  } cases[] = {
      // 483 mm tall is a television's: 200 % past 1200 pixels; a millimetre less, a monitor's at
      // 76 PPI; a laptop's panel never.
      {"483 mm tall", {2560, 1440, 858, 483, false}, 2},
      {"482 mm tall", {2560, 1440, 858, 482, false}, 1},
      {"483 mm tall, a laptop", {2560, 1440, 858, 483, true}, 1},
      {"a television 1200 pixels tall", {1920, 1200, 900, 563, false}, 1},
      {"a television 1201 pixels tall", {1920, 1201, 900, 563, false}, 2},
      // 203 % by density, bounded by the shorter side.
      {"1200 pixels: at most 100 %", {1920, 1200, 200, 125, false}, 1},
      {"1201 pixels: at most 150 %", {1920, 1201, 200, 125, false}, 1.5},
      {"1600 pixels: at most 150 %", {2560, 1600, 250, 156, false}, 1.5},
      {"1601 pixels: at most 200 %", {2560, 1601, 250, 156, false}, 2},
      // 73 % by density, raised by the shorter side.
      {"1999 pixels: as the density asks", {3840, 1999, 1500, 460, false}, 1},
      {"2000 pixels: at least 200 %", {3840, 2000, 1500, 460, false}, 2},
      // No size, or a side without one.
      {"no size", {1920, 1080, 0.4, 0.4, false}, 1},
      {"no width, 1600 pixels", {1600, 1600, 0.4, 300, false}, 1},
      {"no width, 1601 pixels", {1601, 1601, 0.4, 300, false}, 2},
      {"no height, 1601 pixels", {1601, 1601, 300, 0.4, false}, 2},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(MeanDensityScale(c.screen).choice.scale.value, c.scale, kScaleTolerance) << c.limit;
  }
}

// Half a percent rounds away from zero, then up to the next 50 %, from 100 % to 200 %.
TEST(MeanDensityScaleTest, RaisedToTheNextHalf) {
  const struct {
    double percent, raised;
  } cases[] = {
      {30, 100},  {100, 100},    {100.49, 100}, {100.5, 150}, {101, 150},
      {150, 150}, {150.49, 150}, {150.5, 200},  {200, 200},   {263, 200},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RaisedPercent(c.percent), c.raised) << c.percent;
  }
}

TEST(MeanDensityScaleTest, OffersEvery5PercentFrom50To320) {
  const DesktopScale scale = MeanDensityScale({3840, 2160, 598, 336, false});
  ASSERT_FALSE(scale.offered.empty());
  EXPECT_EQ(scale.offered.front().value, 0.5);
  EXPECT_NEAR(scale.offered.back().value, 3.2, 1e-12);
  EXPECT_NEAR(scale.offered[1].value - scale.offered[0].value, 0.05, 1e-12);
}

}  // namespace
}  // namespace zendaro
