// GNOME 49 and 50, Plasma 6.7 and sway, by the rules of their own sources and the rows their
// makers test.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "desktop_texts.h"
#include "gnome_scales.h"
#include "known_desktops.h"
#include "plasma_scales.h"
#include "scale_expectations.h"

namespace zendaro {
namespace {

std::u16string Percents(std::u16string_view desktop, const std::vector<Scale>& scales) {
  std::u16string text;
  for (const Scale& scale : scales) {
    text += (text.empty() ? u"" : u" ") + ScaleText(Named(desktop), scale.value, u",");
  }
  return text;
}

// A fixed 500 by 300 mm and no laptop, so that the cases differ in pixels only.
ScreenSize Screen(int width, int height) {
  return {width, height, 500, 300, false};
}

// What GNOME 50 offers (600 by 600 at least), and GNOME 49 (800 by 480) where it differs; with
// fractional scaling off GNOME 49 offers the whole ones that leave whole pixels. 100 % alone
// where nothing else does.
TEST(NewerDesktopsTest, WhatGnome49And50Offer) {
  const struct {
    int width, height;
    std::u16string gnome50, gnome49, gnome49Whole;
  } cases[] = {
      {1366, 768, u"100 %", u"100 %", u"100 %"},
      {1920, 1080, u"100 % 125 % 133 % 150 % 166 % 200 %", u"", u"100 % 200 %"},
      {1920, 1200, u"100 % 125 % 133 % 150 % 166 % 200 % 250 %",
       u"100 % 125 % 133 % 150 % 166 % 200 %", u"100 % 200 %"},
      {2256, 1504, u"100 % 133 % 200 % 266 %", u"", u"100 % 200 %"},
      {2560, 1440, u"100 % 125 % 133 % 166 % 200 % 250 % 266 %", u"", u"100 % 200 %"},
      {2560, 1600, u"100 % 125 % 133 % 166 % 200 % 250 % 266 % 333 %",
       u"100 % 125 % 133 % 166 % 200 % 250 % 266 %", u"100 % 200 %"},
      {2880, 1800, u"100 % 125 % 133 % 150 % 166 % 200 % 225 % 250 % 266 % 300 % 333 % 375 %",
       u"100 % 125 % 133 % 150 % 166 % 200 % 225 % 250 % 266 % 300 % 333 %", u"100 % 200 % 300 %"},
      {3440, 1440, u"100 % 125 % 133 % 166 % 200 % 250 % 266 % 333 %", u"", u"100 % 200 %"},
      {3840, 2160, u"100 % 125 % 133 % 150 % 166 % 200 % 250 % 266 % 300 % 333 % 375 % 400 %", u"",
       u"100 % 200 % 300 % 400 %"},
      // 200 % leaves 600 by 600 exactly, and a pixel fewer down leaves 600 by 599.
      {1200, 1200, u"100 % 125 % 133 % 150 % 166 % 200 %", u"100 % 125 % 133 % 150 % 166 %",
       u"100 %"},
      {1200, 1198, u"100 %", u"100 %", u"100 %"},
      // Nothing leaves enough: 100 % alone.
      {640, 480, u"100 %", u"100 %", u"100 %"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const ScreenSize screen = Screen(c.width, c.height);
    const DesktopScale gnome49 = Gnome49Scale(screen);
    EXPECT_EQ(Percents(u"GNOME 50", Gnome50Scale(screen).offered), c.gnome50);
    EXPECT_EQ(Percents(u"GNOME 49", gnome49.offeredFractional),
              c.gnome49.empty() ? c.gnome50 : c.gnome49);
    EXPECT_EQ(Percents(u"GNOME 49", gnome49.offered), c.gnome49Whole);
  }
}

// KWin's own test rows for its newest rule, with the size the screen reports.
TEST(NewerDesktopsTest, Plasma67AsKWinTestsIt) {
  // These cases go to the rule with a size in millimetres instead of a diagonal. That allows sizes
  // such as 1 by 1 mm, where 100 % is expected, and sets the laptop flag by hand: the same 891 by
  // 501 mm gives 270 % without it and 100 % with it.
  const struct {
    int width, height;
    double widthMm, heightMm;
    bool laptop;
    double scale;
  } cases[] = {
      {3840, 2160, 598, 336, false, 1.70},
      {2560, 1440, 598, 336, false, 1},
      {5120, 1440, 1190, 340, false, 1},
      {7680, 2160, 1400, 400, false, 1.45},
      {3840, 2160, 1600, 900, false, 2},  // a 77" television
      {1920, 1080, 527, 296, false, 1},
      {3840, 2160, 527, 296, false, 2},
      {2880, 1920, 285, 190, true, 2},
      {1920, 1080, 293, 162, true, 1.35},
      {3840, 2160, 294, 165, true, 2.65},
      {3840, 2400, 301, 188, true, 2.60},
      {1920, 1080, 1, 1, false, 1},
      // 500 mm tall is a monitor's; 501 mm a television's.
      {3840, 2160, 889, 500, false, 1},
      {3840, 2160, 891, 501, false, 2.70},
      // A laptop's panel is never a television.
      {3840, 2160, 891, 501, true, 1},
  };
  for (const auto& c : cases) {
    const ScreenSize screen{c.width, c.height, c.widthMm, c.heightMm, c.laptop};
    EXPECT_NEAR(Plasma67Scale(screen).choice.scale.value, c.scale, kScaleTolerance)
        << c.width << "x" << c.height << " at " << c.widthMm << "x" << c.heightMm
        << (c.laptop ? " laptop" : "");
  }
}

TEST(NewerDesktopsTest, Plasma67KeepsNothingBelow120AndTakesAWholeNumberWithin6Percent) {
  // The 6 percent are points of scale, not a share of the whole number: 2.06 is 0.06 from 2 and
  // becomes 2, while 2.07 stays, although it is only 3.5 % above. The lower limit is a rule apart:
  // 1.19 is far from 1 by that measure and still becomes 1, whereas 1.20 is kept.
  const struct {
    double stepped, expected;
  } cases[] = {
      {1, 1},       {1.15, 1},    {1.19, 1}, {1.20, 1.20}, {1.25, 1.25},
      {1.90, 1.90}, {1.93, 1.93}, {1.94, 2}, {1.95, 2},    {2.05, 2},
      {2.06, 2},    {2.07, 2.07}, {2.94, 3}, {2.95, 3},    {3, 3},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Plasma67Adjusted(c.stepped), c.expected, kScaleTolerance) << c.stepped;
  }
}

// sway's rule, on each side of its limits.
TEST(NewerDesktopsTest, SwayAtItsLimits) {
  const struct {
    const char* limit;
    double diagonal, pixelsH, pixelsV;
    double scale;
  } cases[] = {
      {"1200 pixels down", 10, 1920, 1200, 2},
      {"1199 pixels down", 10, 1920, 1199, 1},
      {"192 PPI either way", 22.36, 3840, 1920, 1},
      {"past 192 PPI either way", 22.3, 3840, 1920, 2},
      {"192 PPI across", 22.53, 3840, 1990, 1},
      {"192 PPI down", 22.33, 3834, 1920, 1},
      {"an aspect written as a size", 7.23, 3840, 2160, 1},
  };
  for (const auto& c : cases) {
    const auto scales = DesktopScales(c.diagonal, c.pixelsH, c.pixelsV);
    ASSERT_TRUE(scales) << c.limit;
    EXPECT_NEAR(Of(*scales, u"sway").choice.scale.value, c.scale, kScaleTolerance) << c.limit;
  }
}

// The 5 % steps Plasma offers that leave whole pixels, and GNOME 43's whole scales that do not.
TEST(NewerDesktopsTest, OffersTellTheSharpScales) {
  const auto scales = DesktopScales(27, 3840, 2160);
  ASSERT_TRUE(scales);
  std::vector<Scale> sharp;
  for (const Scale& scale : Of(*scales, u"Plasma 6.7").offered) {
    if (scale.whole) {
      sharp.push_back(scale);
    }
  }
  EXPECT_EQ(Percents(u"Plasma 6.7", sharp),
            u"100 % 120 % 125 % 150 % 160 % 200 % 240 % 250 % 300 %");
  EXPECT_EQ(Of(*scales, u"Plasma 6.7").offered.size(), 41u) << "100 % to 300 % in fives";
  EXPECT_FALSE(Of(*scales, u"Plasma 6.7").choice.scale.whole) << "170 % leaves parts";
  const auto laptop = DesktopScales(14, 2560, 1440);
  ASSERT_TRUE(laptop);
  const std::vector<Scale>& whole = Of(*laptop, u"GNOME 43").offered;
  ASSERT_EQ(whole.size(), 3u);
  EXPECT_TRUE(whole[1].whole) << "200 % leaves 1280×720";
  EXPECT_FALSE(whole[2].whole) << "300 % leaves 853⅓ by 480";
}

}  // namespace
}  // namespace zendaro
