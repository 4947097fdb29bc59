// The quarter nearest the density over 110 PPI (135 below 20"), as niri's own tests expect it.
#include <gtest/gtest.h>

#include "known_desktops.h"
#include "niri_scales.h"
#include "scale_expectations.h"

namespace zendaro {
namespace {

// niri's own test rows: the size as the screen reports it, the mode, the scale.
TEST(NearestQuarterScaleTest, AsNiriTestsIt) {
  const struct {
    double widthMm, heightMm;
    int width, height;
    double scale;
  } cases[] = {
      {286, 179, 2560, 1600, 1.75}, {303, 202, 2400, 1600, 1.5},  {290, 180, 3840, 2400, 2.5},
      {509, 286, 1920, 1080, 1},    {509, 286, 3840, 2160, 1.75}, {598, 336, 3840, 2160, 1.5},
      {708, 398, 3840, 2160, 1.25}, {554, 312, 3840, 2160, 1.5},  {522, 294, 3840, 2160, 1.75},
      {340, 210, 2560, 1600, 1.5},  {700, 390, 2560, 1440, 1},    {260, 170, 2736, 1824, 2},
      {0, 0, 1920, 1080, 1},
  };
  for (const auto& c : cases) {
    const ScreenSize screen{c.width, c.height, c.widthMm, c.heightMm, false};
    EXPECT_NEAR(NearestQuarterScale(screen).choice.scale.value, c.scale, kScaleTolerance)
        << c.width << "x" << c.height << " at " << c.widthMm << "x" << c.heightMm;
  }
}

TEST(NearestQuarterScaleTest, EachSideOfItsLimits) {
  const struct {
    const char* limit;
    ScreenSize screen;
    double scale;
  } cases[] = {
      // 442 by 249 mm make a diagonal just under 20", held against 135 PPI; 443 by 249 just
      // over, against 110.
      {"below 20\"", {2560, 1440, 442, 249, false}, 1},
      {"at 20\"", {2560, 1440, 443, 249, false}, 1.25},
      // One side without a size is no size.
      {"no width", {2560, 1440, 0.4, 249, false}, 1},
      {"no height", {2560, 1440, 443, 0.4, false}, 1},
      // However dense, no more than the largest quarter that leaves 800 by 480: 853 by 480.
      {"a millimetre each way", {2560, 1440, 1, 1, false}, 3},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(NearestQuarterScale(c.screen).choice.scale.value, c.scale, kScaleTolerance)
        << c.limit;
  }
}

// The first quarter on a tie, and only those that leave 800 by 480 pixels, each side rounded.
TEST(NearestQuarterScaleTest, TheNearestQuarterKept) {
  const struct {
    int width, height;
    double ratio, quarter;
  } cases[] = {
      {3840, 2160, 1.625, 1.5},
      {3840, 2160, 1.6251, 1.75},
      {3840, 2160, 1.6249, 1.5},
      {3840, 2160, 0.5, 1},
      {3840, 2160, 9, 4},
      // 959 ÷ 2 rounds to 480: 800 by 480 at 200 %; 958 ÷ 2 leaves 479.
      {1600, 959, 2, 2},
      {1600, 958, 2, 1.75},
      // Not even 100 % leaves enough: 100 %.
      {640, 480, 1.5, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NearestKeptQuarter({c.width, c.height, 300, 200, false}, c.ratio), c.quarter)
        << c.width << "x" << c.height << " for " << c.ratio;
  }
}

// The logical size stays fractional: cut to whole pixels, as niri lists it.
TEST(NearestQuarterScaleTest, TheWorkspaceCutToWholePixels) {
  const DesktopScale scale = NearestQuarterScale({2560, 1600, 286, 179, false});
  EXPECT_EQ(scale.choice.workspace.width, 1462);
  EXPECT_EQ(scale.choice.workspace.height, 914);
  EXPECT_FALSE(scale.choice.scale.whole);
}

}  // namespace
}  // namespace zendaro
