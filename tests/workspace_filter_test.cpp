// The filter over the common resolutions: a sharp default with at least the workspace typed.
#include "workspace_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "scale_expectations.h"

namespace zendaro {
namespace {

// Both counts must be present, whole and from 1 to 65535, with ×, x, X or * between them. Spaces
// may stand around a count but not inside it. The case of 9999999999 does not fit in 32 bits, so
// it also shows that a count too large is refused and not wrapped.
TEST(WorkspaceOfTextTest, TwoCountsAsAResolutionIsWritten) {
  const struct {
    const char16_t* text;
    std::optional<Workspace> workspace;
  } cases[] = {
      {u"2560×1440", Workspace{2560, 1440}},
      {u"2560x1440", Workspace{2560, 1440}},
      {u" 2560 X 1440 ", Workspace{2560, 1440}},
      {u"2560*1440", Workspace{2560, 1440}},
      {u"1×1", Workspace{1, 1}},
      {u"65535×65535", Workspace{65535, 65535}},
      {u"", std::nullopt},
      {u"2560", std::nullopt},
      {u"2560×", std::nullopt},
      {u"×1440", std::nullopt},
      {u"0×1440", std::nullopt},
      {u"2560×0", std::nullopt},
      {u"65536×1440", std::nullopt},
      {u"2560×65536", std::nullopt},
      {u"9999999999×1440", std::nullopt},
      {u"2560×1440×2", std::nullopt},
      {u"25a0×1440", std::nullopt},
      {u"-1×1440", std::nullopt},
      {u"2560,5×1440", std::nullopt},
      {u"25 60×1440", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<Workspace> workspace = WorkspaceOfText(c.text);
    // Stops the test on a mismatch, so that inside the if below both optionals are known to hold a
    // value.
    ASSERT_EQ(workspace.has_value(), c.workspace.has_value()) << Printed(c.text);
    if (workspace) {
      EXPECT_EQ(workspace->width, c.workspace->width) << Printed(c.text);
      EXPECT_EQ(workspace->height, c.workspace->height) << Printed(c.text);
    }
  }
}

// The resolution must match exactly, while the scale is a floating-point value and is compared
// within a tolerance.
bool Lists(const std::vector<SharpRanges>& found, int width, int height, double scale) {
  return std::any_of(found.begin(), found.end(), [&](const SharpRanges& sharp) {
    return sharp.resolution.pixelsH == width && sharp.resolution.pixelsV == height &&
           std::abs(sharp.choice.scale.value - scale) < kScaleTolerance;
  });
}

// 200 % on 3840×2160 leaves 1920×1080: as much as asked passes, a pixel more either way does not.
TEST(SharpWithWorkspaceTest, AtLeastTheWorkspaceEitherWay) {
  const struct {
    Workspace least;
    bool listed;
  } cases[] = {
      {{1920, 1080}, true},
      {{1921, 1080}, false},
      {{1920, 1081}, false},
      {{1, 1}, true},
  };
  for (const auto& c : cases) {
    const std::vector<SharpRanges> found = SharpWithWorkspace(c.least, &Named(u"GNOME 50"));
    EXPECT_EQ(Lists(found, 3840, 2160, 2), c.listed) << c.least.width << "×" << c.least.height;
  }
}

// Only defaults that leave whole pixels: Plasma 5.27's 175 % on 2880×1800 leaves parts of them,
// though 1646×1029 is room enough.
TEST(SharpWithWorkspaceTest, OnlySharpDefaults) {
  const std::vector<SharpRanges> found = SharpWithWorkspace({1600, 1000}, &Named(u"Plasma 5.27"));
  EXPECT_FALSE(Lists(found, 2880, 1800, 1.75));
  // 2880 / 1.5 = 1920 and 1800 / 1.5 = 1200 are both whole, while 2880 / 1.75 is about 1645.7.
  EXPECT_TRUE(Lists(found, 2880, 1800, 1.5));
}

// Every desktop at once: the common resolutions in their order, the desktops in the table's, and
// for each what the filter for that desktop alone finds.
TEST(SharpWithWorkspaceTest, EveryDesktopAsEachAlone) {
  const Workspace least{2560, 1440};
  // A null desktop asks for all of them at once.
  const std::vector<SharpRanges> all = SharpWithWorkspace(least, nullptr);
  for (const KnownDesktop& desktop : KnownDesktops()) {
    std::vector<SharpRanges> its;
    std::copy_if(all.begin(), all.end(), std::back_inserter(its),
                 [&](const SharpRanges& sharp) { return sharp.desktop == &desktop; });
    const std::vector<SharpRanges> alone = SharpWithWorkspace(least, &desktop);
    // The loop below indexes both lists by the same i, so unequal sizes must end the test here.
    ASSERT_EQ(its.size(), alone.size()) << Printed(desktop.name);
    for (std::size_t i = 0; i < its.size(); ++i) {
      EXPECT_EQ(its[i].resolution.pixelsH, alone[i].resolution.pixelsH);
      EXPECT_EQ(its[i].choice.scale.value, alone[i].choice.scale.value);
      EXPECT_EQ(its[i].ranges.size(), alone[i].ranges.size());
    }
  }
  // Gives an entry's position as a pair of its resolution's index and its desktop's index. Pairs
  // compare by the first member and then the second, so (2, 5) comes before (3, 0): the resolution
  // leads and the desktop orders within it.
  const auto place = [](const SharpRanges& sharp) {
    const auto resolution =
        std::find_if(kCommonResolutions.begin(), kCommonResolutions.end(), [&](const auto& r) {
          return r.pixelsH == sharp.resolution.pixelsH && r.pixelsV == sharp.resolution.pixelsV;
        });
    return std::pair(resolution - kCommonResolutions.begin(),
                     sharp.desktop - KnownDesktops().data());
  };
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_TRUE(all[i].choice.scale.whole);
    EXPECT_GE(all[i].choice.workspace.width, least.width);
    EXPECT_GE(all[i].choice.workspace.height, least.height);
    EXPECT_FALSE(all[i].ranges.empty());
    if (i > 0) {
      // Equal places are allowed; only a step backwards fails.
      EXPECT_LE(place(all[i - 1]), place(all[i])) << Printed(all[i].desktop->name);
    }
  }
}

}  // namespace
}  // namespace zendaro
