// Backwards from each desktop's rule: the diagonals at which its default is each of its scales,
// every border as the rule run forwards puts it.
#include "diagonal_ranges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "scale_expectations.h"
#include "screen_entries.h"

namespace zendaro {
namespace {

constexpr double kHundredth = 0.01;
constexpr int kTenthsPerInch = 10;

// The default the compute gives for a diagonal, as the forward answer works it out.
double ForwardScale(const KnownDesktop& desktop, double diagonal, int width, int height) {
  return Of(*DesktopScales(diagonal, width, height), desktop.name).choice.scale.value;
}

std::string Where(const KnownDesktop& desktop, int width, int height) {
  return Printed(desktop.name) + " " + std::to_string(width) + "x" + std::to_string(height);
}

struct Span {
  double from;
  double to;
  bool operator==(const Span&) const = default;
};

void PrintTo(const Span& span, std::ostream* out) {
  *out << span.from << "-" << span.to;
}

// At least one resolution for each desktop, a scale of it and its spans as shown, to the tenth;
// where a target changes with the size, the same scale comes back.
TEST(DiagonalRangesTest, EachDesktopsSpansOfAScale) {
  const struct {
    const char16_t* desktop;
    int width, height;
    double scale;
    bool sharp;
    std::vector<Span> spans;
  } cases[] = {
      // Twice 96 DPI across and down: 4405.8 pixels along the diagonal over 192 make 22.95". Taken
      // for no size at 160 by 90 mm, from 7.21" to 7.25".
      {u"GNOME 43", 3840, 2160, 2, true, {{7.0, 7.2}, {7.3, 22.9}}},
      {u"GNOME 43", 1920, 1080, 2, true, {}},
      {u"GNOME 48", 1920, 1080, 2, true, {{7.0, 7.2}, {7.3, 10.1}}},
      {u"GNOME 49", 2880, 1800, 2, true, {{9.6, 15.4}}},
      // 135 PPI below 20", 110 from there on.
      {u"GNOME 50", 3840, 2160, 2, true, {{14.5, 17.7}, {20.0, 21.8}}},
      {u"Plasma 5.27", 1920, 1080, 1.25, true, {{12.5, 15.6}, {20.0, 20.4}}},
      {u"Plasma 5.27", 2880, 1800, 1.75, false, {{14.5, 16.7}, {20.0, 21.9}}},
      {u"Plasma 6.3", 1920, 1080, 1, true, {{17.2, 19.9}, {22.4, 100.0}}},
      // Taken for a television from 500 mm down.
      {u"Plasma 6.7", 1920, 1080, 1, true, {{15.0, 40.1}, {61.5, 100.0}}},
      // Likewise at 160 by 100 mm, past 7.4" and short of 7.5".
      {u"sway", 2880, 1800, 2, true, {{7.0, 7.4}, {7.5, 17.6}}},
      // 150 % past 140 PPI, 200 % past 200: 31.47" and 22.03".
      {u"Hyprland", 3840, 2160, 1.5, true, {{22.1, 31.4}}},
      {u"niri", 2880, 1800, 1.5, true, {{15.5, 18.3}, {20.0, 22.4}}},
      {u"COSMIC", 2880, 1800, 2, true, {{7.0, 15.6}, {35.9, 100.0}}},
      {u"Cinnamon", 2880, 1800, 1, true, {{17.7, 100.0}}},
      {u"labwc, wayfire, river", 1920, 1080, 1, true, {{7.0, 100.0}}},
  };
  for (const auto& c : cases) {
    const KnownDesktop& desktop = Named(c.desktop);
    std::vector<Span> spans;
    for (const DiagonalRange& range : DiagonalRanges(desktop, c.width, c.height)) {
      if (range.shownFrom && std::abs(range.choice.scale.value - c.scale) < kScaleTolerance) {
        EXPECT_EQ(range.choice.scale.whole, c.sharp) << Where(desktop, c.width, c.height);
        spans.push_back({*range.shownFrom, *range.shownTo});
      }
    }
    EXPECT_EQ(spans, c.spans) << Where(desktop, c.width, c.height) << " at " << c.scale;
  }
}

// The resolutions of the table above and every common one.
std::vector<Resolution> Resolutions() {
  std::vector<Resolution> all(kCommonResolutions.begin(), kCommonResolutions.end());
  all.push_back({1920, 1080});
  return all;
}

template <typename Forward>
void ExpectEveryTenthShownWhereItFalls(const std::vector<DiagonalRange>& ranges,
                                       const Forward& forward, const std::string& where) {
  const auto least = static_cast<int>(std::lround(kLeastRangeDiagonal * kTenthsPerInch));
  const auto most = static_cast<int>(std::lround(kMostRangeDiagonal * kTenthsPerInch));
  for (int tenths = least; tenths <= most; ++tenths) {
    // As a diagonal typed to a tenth reads.
    const double diagonal = tenths / static_cast<double>(kTenthsPerInch);
    const auto range = std::find_if(ranges.begin(), ranges.end(), [&](const DiagonalRange& r) {
      return r.from <= diagonal && diagonal <= r.to;
    });
    ASSERT_NE(range, ranges.end()) << where << " at " << diagonal;
    EXPECT_EQ(forward(diagonal), range->choice.scale.value) << where << " at " << diagonal;
    EXPECT_TRUE(range->shownFrom && *range->shownFrom <= diagonal + kScaleTolerance &&
                diagonal <= *range->shownTo + kScaleTolerance)
        << where << " at " << diagonal;
  }
}

// A hundredth of an inch either side of each border gives what the range says forwards, and so
// does every tenth of an inch, each shown in the range it falls in; the ranges follow one another
// with nothing between them.
TEST(DiagonalRangesTest, EachBorderAsTheForwardRuleHasIt) {
  for (const Resolution& resolution : Resolutions()) {
    const int width = resolution.pixelsH;
    const int height = resolution.pixelsV;
    for (const DesktopRanges& desktop : DiagonalRanges(width, height)) {
      const KnownDesktop& named = *desktop.desktop;
      const std::string where = Where(named, width, height);
      const auto forward = [&](double diagonal) {
        return ForwardScale(named, diagonal, width, height);
      };
      ASSERT_FALSE(desktop.ranges.empty()) << where;
      ExpectEveryTenthShownWhereItFalls(desktop.ranges, forward, where);
      EXPECT_EQ(desktop.ranges.front().from, kLeastRangeDiagonal) << where;
      EXPECT_EQ(desktop.ranges.back().to, kMostRangeDiagonal) << where;
      for (std::size_t i = 0; i < desktop.ranges.size(); ++i) {
        const DiagonalRange& range = desktop.ranges[i];
        const double scale = range.choice.scale.value;
        const std::string at = where + " " + std::to_string(scale) + " from " +
                               std::to_string(range.from) + " to " + std::to_string(range.to);
        EXPECT_LE(range.from, range.to) << at;
        if (i > 0) {
          EXPECT_NE(desktop.ranges[i - 1].choice.scale.value, scale) << at;
          EXPECT_GT(range.from, desktop.ranges[i - 1].to) << at;
          EXPECT_LE(range.from - desktop.ranges[i - 1].to, kBorderPrecision) << at;
          EXPECT_NE(forward(range.from - kHundredth), scale) << at;
          EXPECT_EQ(forward(std::min(range.from + kHundredth, range.to)), scale) << at;
        }
        if (i + 1 < desktop.ranges.size()) {
          EXPECT_NE(forward(range.to + kHundredth), scale) << at;
          EXPECT_EQ(forward(std::max(range.to - kHundredth, range.from)), scale) << at;
        }
      }
    }
  }
}

// Nothing a scan of every hundredth of an inch finds is missed: not even a short range between
// two of the same scale, where a target changes with the size.
TEST(DiagonalRangesTest, EveryChangeAScanOfHundredthsFinds) {
  const auto hundredths =
      static_cast<int>(std::lround((kMostRangeDiagonal - kLeastRangeDiagonal) / kHundredth));
  for (const Resolution& resolution : kCommonResolutions) {
    const int width = resolution.pixelsH;
    const int height = resolution.pixelsV;
    std::vector<std::vector<double>> scanned(KnownDesktops().size());
    for (int step = 0; step <= hundredths; ++step) {
      const double diagonal = kLeastRangeDiagonal + step * kHundredth;
      const std::vector<DesktopScale> scales = *DesktopScales(diagonal, width, height);
      for (std::size_t d = 0; d < scales.size(); ++d) {
        if (scanned[d].empty() || scanned[d].back() != scales[d].choice.scale.value) {
          scanned[d].push_back(scales[d].choice.scale.value);
        }
      }
    }
    const std::vector<DesktopRanges> found = DiagonalRanges(width, height);
    for (std::size_t d = 0; d < found.size(); ++d) {
      std::vector<double> scales;
      for (const DiagonalRange& range : found[d].ranges) {
        scales.push_back(range.choice.scale.value);
      }
      EXPECT_EQ(scales, scanned[d]) << Where(*found[d].desktop, width, height);
    }
  }
}

// As a compute takes them: whole counts from 1 to 65535.
TEST(DiagonalRangesTest, OnlyCountsADisplayModeHolds) {
  const struct {
    int width, height;
    bool ranges;
  } cases[] = {
      {0, 1080, false}, {1920, 0, false}, {65536, 1080, false}, {65535, 1, true}, {1, 1, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DiagonalRanges(Named(u"GNOME 50"), c.width, c.height).empty(), !c.ranges)
        << c.width << "x" << c.height;
  }
}

}  // namespace
}  // namespace zendaro
