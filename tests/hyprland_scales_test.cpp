// The rule of 140 and 200 PPI along the diagonal and the step of 1/120 that leaves whole sides.
#include <gtest/gtest.h>

#include <string>

#include "desktop_texts.h"
#include "hyprland_scales.h"
#include "known_desktops.h"
#include "scale_expectations.h"

namespace zendaro {
namespace {

// Either side of each density, by the diagonal typed: the size in whole millimetres follows.
TEST(DensityStepScaleTest, EachSideOf140And200Ppi) {
  const struct {
    const char* limit;
    double diagonal, pixelsH, pixelsV;
    double scale;
  } cases[] = {
      {"15.7\" 1920x1080, 140.1 PPI", 15.7, 1920, 1080, 1.5},
      {"15.75\" 1920x1080, 139.8 PPI", 15.75, 1920, 1080, 1},
      {"10.95\" 1920x1080, 201.6 PPI", 10.95, 1920, 1080, 2},
      {"11\" 1920x1080, 199.96 PPI", 11, 1920, 1080, 1.5},
      {"31.45\" 3840x2160, 140.1 PPI", 31.45, 3840, 2160, 1.5},
      {"31.5\" 3840x2160, 139.9 PPI", 31.5, 3840, 2160, 1},
      {"22\" 3840x2160, 200.3 PPI", 22, 3840, 2160, 2},
      {"22.05\" 3840x2160, 199.8 PPI", 22.05, 3840, 2160, 1.5},
  };
  for (const auto& c : cases) {
    const auto scales = DesktopScales(c.diagonal, c.pixelsH, c.pixelsV);
    ASSERT_TRUE(scales) << c.limit;
    EXPECT_NEAR(Of(*scales, u"Hyprland").choice.scale.value, c.scale, kScaleTolerance) << c.limit;
  }
}

TEST(DensityStepScaleTest, NoSizeIsPastEither) {
  const DesktopScale scale = DensityStepScale({1920, 1080, 0, 0, false});
  EXPECT_EQ(scale.choice.scale.value, 2);
  EXPECT_EQ(scale.choice.workspace.width, 960);
}

// The step that leaves whole sides, searched outward from the scale's own, one above before one
// below, in doubles as the compositor tests it.
TEST(DensityStepScaleTest, TheNearestStepThatLeavesWholeSides) {
  const struct {
    int width, height;
    double scale;
    double expected;
    bool whole;
  } cases[] = {
      {1920, 1080, 1.5, 1.5, true},  // whole already
      {2560, 1600, 1.5, 1.6, true},  // 181 to 191 leave parts of pixels
      {2560, 1440, 1.5, 1.6, true},  //
      {2256, 1504, 1.5, 188.0 / 120, true},
      {1366, 768, 1.5, 2, true},          // 240 is met before 120, both 60 away
      {1011, 674, 1.5, 1, true},          // 60 below, nothing nearer
      {1000, 625, 2, 200.0 / 120, true},  // below, 40 away
      {1029, 686, 2, 1.75, true},
      // 184 leaves 1600 by 1000 exactly, but 2944 ÷ (184 / 120.0) is 1919.9999999999998.
      {2944, 1840, 1.5, 1.6, true},
      // Within 89 steps of 240 none leaves whole sides: 200 %, with parts of pixels.
      {1367, 769, 2, 2, false},
  };
  for (const auto& c : cases) {
    const Scale scale = WholeSidedStep({c.width, c.height, 300, 200, false}, c.scale);
    EXPECT_NEAR(scale.value, c.expected, 1e-12) << c.width << "x" << c.height << " at " << c.scale;
    EXPECT_EQ(scale.whole, c.whole) << c.width << "x" << c.height << " at " << c.scale;
  }
}

// Its settings take the steps of 1/120 that leave whole sides, from 100 % to 400 %.
TEST(DensityStepScaleTest, OffersTheStepsThatLeaveWholeSides) {
  const DesktopScale scale = DensityStepScale({2560, 1600, 345, 215, false});
  std::u16string percents;
  for (const Scale& offer : scale.offered) {
    EXPECT_TRUE(offer.whole);
    percents += (percents.empty() ? u"" : u" ") + ScaleText(Named(u"Hyprland"), offer.value, u",");
  }
  EXPECT_EQ(percents,
            u"100 % 106,67 % 125 % 133,33 % 160 % 166,67 % 200 % 213,33 % 250 % 266,67 % 320 % "
            u"333,33 % 400 %");
}

}  // namespace
}  // namespace zendaro
