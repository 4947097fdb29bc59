#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "known_desktops.h"
#include "scale_expectations.h"

namespace zendaro {
namespace {

const ScaleChoice& Fractional(const Scales& scales, std::u16string_view desktop) {
  const std::optional<ScaleChoice>& fractional = Of(scales, desktop).fractional;
  EXPECT_TRUE(fractional) << Printed(desktop);
  return fractional ? *fractional : Of(scales, desktop).choice;
}

struct DesktopsCase {
  const char* screen;
  double diagonal, pixelsH, pixelsV;
  Expected gnome43, gnome48, gnome48Fractional, plasma527, plasma63;
};

void ExpectDesktops(const DesktopsCase& c) {
  SCOPED_TRACE(c.screen);
  const auto scales = DesktopScales(c.diagonal, c.pixelsH, c.pixelsV);
  ASSERT_TRUE(scales);
  ExpectChoice(Of(*scales, u"GNOME 43").choice, c.gnome43, "GNOME 43");
  ExpectChoice(Of(*scales, u"GNOME 48").choice, c.gnome48, "GNOME 48");
  ExpectChoice(Fractional(*scales, u"GNOME 48"), c.gnome48Fractional, "GNOME 48 fractional");
  ExpectChoice(Of(*scales, u"Plasma 5.27").choice, c.plasma527, "Plasma 5.27");
  ExpectChoice(Of(*scales, u"Plasma 6.3").choice, c.plasma63, "Plasma 6.3");
}

TEST(DesktopDefaultsTest, EdgeScreens) {
  const DesktopsCase cases[] = {
      // Dense, but not 1200 pixels tall: GNOME 43 stays at 1, GNOME 48 asks nothing of the
      // height. Plasma 6.3 allows one step per 800 pixels of the height.
      {"7 1920x1080",
       7,
       1920,
       1080,
       {1, {1920, 1080}},
       {2, {960, 540}},
       {1920.0 / 848, {848, 477}},
       {2.5, {768, 432}},
       {1.35, {1422, 800}}},
      // 160 by 90 mm, an aspect written as a size: GNOME takes it for none.
      {"7.23 3840x2160",
       7.23,
       3840,
       2160,
       {1, {3840, 2160}},
       {1, {3840, 2160}},
       {1, {3840, 2160}},
       {3, {1280, 720}},
       {2.70, {1422, 800}}},
      // Too small for GNOME 48 to offer any scale, however dense.
      {"3 800x479",
       3,
       800,
       479,
       {1, {800, 479}},
       {1, {800, 479}},
       {1, {800, 479}},
       {2.5, {320, 192}},
       {1, {800, 479}}},
      // The largest mode on a tiny screen: GNOME 48 reaches its largest scale.
      {"1 65535x65535",
       1,
       65535,
       65535,
       {2, {32768, 32768}},
       {4, {16384, 16384}},
       {65535.0 / 13796, {13796, 13796}},
       {3, {21845, 21845}},
       {3, {21845, 21845}}},
      // A size that rounds to nothing, and one far past any screen's.
      {"1e-300 3840x2160",
       1e-300,
       3840,
       2160,
       {1, {3840, 2160}},
       {1, {3840, 2160}},
       {1, {3840, 2160}},
       {1, {3840, 2160}},
       {1, {3840, 2160}}},
      {"1e300 3840x2160",
       1e300,
       3840,
       2160,
       {1, {3840, 2160}},
       {1, {3840, 2160}},
       {1, {3840, 2160}},
       {1, {3840, 2160}},
       {1, {3840, 2160}}},
  };
  for (const DesktopsCase& c : cases) {
    ExpectDesktops(c);
  }
}

// A row on each side of each rule's limits; only the desktop whose rule it is, by its scale.
TEST(DesktopDefaultsTest, EachSideOfEachLimit) {
  const struct {
    const char* limit;
    double diagonal, pixelsH, pixelsV;
    std::u16string_view desktop;
    bool fractional;
    double scale;
  } cases[] = {
      // 508 by 254 mm: exactly 192 pixels per inch either way, which is not more than 192.
      {"GNOME 43 at 192 PPI", 22.36, 3840, 1920, u"GNOME 43", false, 1},
      {"GNOME 43 past 192 PPI", 22.3, 3840, 1920, u"GNOME 43", false, 2},
      // One side at 192, the other past it: 508 by 263 mm, then 507 by 254 mm.
      {"GNOME 43 at 192 PPI across", 22.53, 3840, 1990, u"GNOME 43", false, 1},
      {"GNOME 43 at 192 PPI down", 22.33, 3834, 1920, u"GNOME 43", false, 1},
      {"GNOME 43 at 1200 pixels down", 10, 1920, 1200, u"GNOME 43", false, 2},
      {"GNOME 43 below 1200 pixels down", 10, 1920, 1199, u"GNOME 43", false, 1},
      // 442 by 249 mm make a diagonal just under 20", 443 by 249 just over.
      {"GNOME 48 below 20\"", 19.97, 2560, 1440, u"GNOME 48", true, 1},
      {"GNOME 48 at 20\"", 19.99, 2560, 1440, u"GNOME 48", true, 1.25},
      // 200 % leaves 800 by 480 pixels, and no more on a pixel fewer.
      {"GNOME 48 at its least workspace", 3, 1600, 960, u"GNOME 48", false, 2},
      {"GNOME 48 below its least workspace", 3, 1600, 959, u"GNOME 48", false, 1},
      // 200 % would leave 959 by 400, 400 pixels short of 800 by 480.
      {"GNOME 48 just below its least workspace", 3, 1918, 800, u"GNOME 48", false, 1},
      // The same size in millimetres either side of 20" typed: a laptop's panel below.
      {"Plasma 5.27 below 20\"", 19.99, 2560, 1440, u"Plasma 5.27", false, 1.25},
      {"Plasma 5.27 at 20\"", 20, 2560, 1440, u"Plasma 5.27", false, 1.5},
      {"Plasma 6.3 below 20\"", 19.99, 2560, 1440, u"Plasma 6.3", false, 1.15},
      {"Plasma 6.3 at 20\"", 20, 2560, 1440, u"Plasma 6.3", false, 1.55},
      // 2 mm tall is below the 3 mm a size must have.
      {"Plasma 6.3 below 3 mm", 0.2, 1920, 1080, u"Plasma 6.3", false, 1},
      {"Plasma 6.3 at 3 mm", 0.25, 1920, 1080, u"Plasma 6.3", false, 1.35},
  };
  for (const auto& c : cases) {
    const auto scales = DesktopScales(c.diagonal, c.pixelsH, c.pixelsV);
    ASSERT_TRUE(scales) << c.limit;
    const ScaleChoice& choice =
        c.fractional ? Fractional(*scales, c.desktop) : Of(*scales, c.desktop).choice;
    EXPECT_NEAR(choice.scale.value, c.scale, kScaleTolerance) << c.limit;
  }
}

TEST(DesktopDefaultsTest, NoneForWhatNoDisplayModeIs) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* screen;
    double diagonal, pixelsH, pixelsV;
  } cases[] = {
      {"count not whole", 15.6, 1366.5, 768},
      {"negative count", 15.6, -1920, 1080},
      {"zero count", 15.6, 1920, 0},
      {"NaN count", 15.6, nan, 1080},
      {"enormous count", 15.6, 1e300, 1e300},
      {"count past 16 bits", 15.6, 65536, 1080},
      {"negative diagonal", -15.6, 1920, 1080},
      {"zero diagonal", 0, 1920, 1080},
      {"NaN diagonal", nan, 1920, 1080},
      {"infinite diagonal", inf, 1920, 1080},
      {"diagonal past a double in millimetres", 1e308, 1920, 1080},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(DesktopScales(c.diagonal, c.pixelsH, c.pixelsV)) << c.screen;
  }
}

}  // namespace
}  // namespace zendaro
