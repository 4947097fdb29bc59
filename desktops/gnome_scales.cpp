#include "gnome_scales.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "hidpi_threshold.h"
#include "units.h"

namespace zendaro {

namespace {

constexpr double kSmallDiagonal = 20;  // inches, from the size in whole millimetres
constexpr double kSmallTargetDpi = 135;
constexpr double kLargeTargetDpi = 110;
constexpr std::int64_t kLeastArea = std::int64_t{kGnomeLeastWidth} * kGnomeLeastHeight;
constexpr std::int64_t kGnome50LeastArea = 600 * 600;

// mutter 48's scales come in quarters from 1 to 4.75, each moved to leave whole pixels.
constexpr std::int64_t kQuartersPerScale = 4;
constexpr std::int64_t kQuartersFrom = 4;
constexpr std::int64_t kQuartersTo = 19;
constexpr double kTolerance = 0.125;
constexpr double kEndTolerance = 0.25;  // at either end of the range of scales

// Whole scales, and mutter 49's fractions, end at 400 % (mutter 48's quarters go on to 475 %).
constexpr std::int64_t kLargestScale = 4;

// mutter 49 and later: scales n/d, d up to 4.
constexpr std::int64_t kLargestDenominator = 4;

// Which scales a list holds, and which of them a desktop takes by default.
enum class Scales { Whole, Fractional };
enum class Default { Whole, Fractional };

// The diagonal's density from the size in whole millimetres, and the density aimed at.
struct Aim {
  double density;
  double target;
};

Aim AimOf(const ScreenSize& screen, const SizeMm& size) {
  const double diagonal = std::hypot(size.width, size.height) / kMillimetresPerInch;
  return {std::hypot(screen.width, screen.height) / diagonal,
          diagonal < kSmallDiagonal ? kSmallTargetDpi : kLargeTargetDpi};
}

bool LeavesAtLeast(const ScreenSize& screen, double scale, std::int64_t area) {
  const auto width = static_cast<std::int64_t>(std::floor(screen.width / scale));
  const auto height = static_cast<std::int64_t>(std::floor(screen.height / scale));
  return width * height >= area;
}

// The whole scales from 1 to 4 that leave the least workspace, which GNOME offers with
// fractional scaling off.
std::vector<Scale> WholeOffers(const ScreenSize& screen) {
  std::vector<Scale> offers;
  for (std::int64_t scale = 1; scale <= kLargestScale; ++scale) {
    if (LeavesAtLeast(screen, static_cast<double>(scale), kLeastArea)) {
      offers.push_back({static_cast<double>(scale), LeavesWholePixels(screen, scale, 1)});
    }
  }
  return offers;
}

// The scale the first logical width searched outward from `start` (start, start + 1,
// start - 1, start + 2, ...) that leaves a whole logical height gives; nothing when that scale
// is more than `tolerance` away from `scale`.
std::optional<double> ScaleOfWholeSides(const ScreenSize& screen, std::int64_t start, double scale,
                                        double tolerance) {
  for (std::int64_t offset = 0;; ++offset) {
    bool anyWithin = false;
    // At offset 0 both are the start, looked at twice to the same effect.
    for (const std::int64_t width : {start + offset, start - offset}) {
      if (width < 1) {
        continue;
      }
      const double candidate = static_cast<double>(screen.width) / static_cast<double>(width);
      const bool within = std::fabs(candidate - scale) <= tolerance;
      if (screen.height * width % screen.width == 0) {
        return within ? std::optional(candidate) : std::nullopt;
      }
      anyWithin = anyWithin || within;
    }
    // Farther out every width is farther still from the scale.
    if (!anyWithin) {
      return std::nullopt;
    }
  }
}

// The scale of `quarters` quarters mutter 48 offers, moved to leave whole logical sides; nothing
// when it leaves too small a workspace, or must move too far.
std::optional<double> Gnome48Offered(const ScreenSize& screen, std::int64_t quarters) {
  // Counted in quarter pixels, a side over the scale is a division of whole numbers.
  const std::int64_t width = screen.width * kQuartersPerScale;
  const std::int64_t height = screen.height * kQuartersPerScale;
  const std::int64_t logicalWidth = width / quarters;
  if (logicalWidth * (height / quarters) < kLeastArea) {
    return std::nullopt;
  }
  const double scale = static_cast<double>(quarters) / kQuartersPerScale;
  if (width % quarters == 0 && height % quarters == 0) {
    return scale;
  }
  const bool atAnEnd = quarters == kQuartersFrom || quarters == kQuartersTo;
  return ScaleOfWholeSides(screen, logicalWidth, scale, atAnEnd ? kEndTolerance : kTolerance);
}

// With fractional scaling on; each leaves whole pixels.
std::vector<Scale> Gnome48Offers(const ScreenSize& screen) {
  std::vector<Scale> offers;
  for (std::int64_t quarters = kQuartersFrom; quarters <= kQuartersTo; ++quarters) {
    if (const std::optional<double> scale = Gnome48Offered(screen, quarters)) {
      offers.push_back({*scale, true});
    }
  }
  return offers;
}

// The offer nearest `value`, the first one on a tie.
Scale Nearest(const std::vector<Scale>& offers, double value) {
  return *std::min_element(offers.begin(), offers.end(), [value](const Scale& a, const Scale& b) {
    return std::fabs(a.value - value) < std::fabs(b.value - value);
  });
}

// What mutter 49 and later offer for a resolution: each n/d from 1 to 4 (d up to 4, or 1 alone
// for whole scales) that leaves whole pixels and at least `leastArea` of them, smallest first;
// 100 % alone where none does.
std::vector<Scale> Gnome49Offers(const ScreenSize& screen, std::int64_t leastArea, Scales scales) {
  const std::int64_t largestDenominator = scales == Scales::Whole ? 1 : kLargestDenominator;
  std::vector<Scale> offers;
  for (std::int64_t d = 1; d <= largestDenominator; ++d) {
    for (std::int64_t n = d; n <= kLargestScale * d; ++n) {
      if (std::gcd(n, d) != 1 || !LeavesWholePixels(screen, n, d)) {
        continue;
      }
      const std::int64_t width = screen.width * d / n;
      const std::int64_t height = screen.height * d / n;
      if (width * height >= leastArea) {
        offers.push_back({static_cast<double>(n) / static_cast<double>(d), true});
      }
    }
  }
  if (offers.empty()) {
    return {{1, true}};
  }
  std::sort(offers.begin(), offers.end(),
            [](const Scale& a, const Scale& b) { return a.value < b.value; });
  return offers;
}

DesktopScale Gnome49Or50(Default byDefault, const ScreenSize& screen) {
  const bool fractionalOnly = byDefault == Default::Fractional;
  // What the settings offer depends on the resolution alone, with a size or without.
  const std::vector<Scale> fractional =
      Gnome49Offers(screen, fractionalOnly ? kGnome50LeastArea : kLeastArea, Scales::Fractional);
  const std::vector<Scale> whole =
      fractionalOnly ? std::vector<Scale>{} : Gnome49Offers(screen, kLeastArea, Scales::Whole);
  const SizeMm size = WholeMillimetres(screen);
  if (TellsNoSize(size)) {
    DesktopScale scale = AtOne(screen, Rule::NoSize);
    if (fractionalOnly) {
      scale.offered = fractional;
    } else {
      scale.fractional = scale.choice;
      scale.offered = whole;
      scale.offeredFractional = fractional;
    }
    return scale;
  }
  const Aim aim = AimOf(screen, size);
  const double ratio = aim.density / aim.target;
  Reason reason{Rule::DiagonalRatio};
  reason.density = aim.density;
  reason.target = aim.target;
  reason.ratio = ratio;
  const ScaleChoice nearest = ChoiceAt(screen, Nearest(fractional, ratio));
  if (fractionalOnly) {
    return {.choice = nearest, .reason = reason, .offered = fractional};
  }
  reason.lowering = kGnome49WholeChoiceLowering;
  return {.choice = ChoiceAt(screen, Nearest(whole, ratio - reason.lowering)),
          .fractional = nearest,
          .reason = reason,
          .offered = whole,
          .offeredFractional = fractional};
}

}  // namespace

DesktopScale Gnome43Scale(const ScreenSize& screen) {
  DesktopScale scale = TwiceDenseScale(screen);
  scale.offered = WholeOffers(screen);
  return scale;
}

DesktopScale Gnome48Scale(const ScreenSize& screen) {
  const SizeMm size = WholeMillimetres(screen);
  if (TellsNoSize(size)) {
    DesktopScale scale = AtOne(screen, Rule::NoSize);
    scale.fractional = scale.choice;
    scale.offered = WholeOffers(screen);
    scale.offeredFractional = Gnome48Offers(screen);
    return scale;
  }
  const std::vector<Scale> offers = Gnome48Offers(screen);
  if (offers.empty()) {
    // Too small a screen for any scale it offers.
    DesktopScale scale = AtOne(screen, Rule::NothingOffered);
    scale.reason.least = {kGnomeLeastWidth, kGnomeLeastHeight};
    scale.fractional = scale.choice;
    return scale;
  }
  const Aim aim = AimOf(screen, size);
  // The first offer whose logical density along the diagonal comes nearest the target.
  const Scale best =
      *std::min_element(offers.begin(), offers.end(), [&](const Scale& a, const Scale& b) {
        const auto error = [&](const Scale& s) {
          return std::fabs(aim.density / s.value - aim.target);
        };
        return error(a) < error(b);
      });
  const double largest =
      std::max_element(offers.begin(), offers.end(), [](const Scale& a, const Scale& b) {
        return a.value < b.value;
      })->value;
  const double whole = std::floor(std::min(largest, best.value + kGnome48WholeRoundingUp));
  Reason reason{Rule::NearestDensity};
  reason.density = aim.density;
  reason.target = aim.target;
  reason.logicalDensity = aim.density / best.value;
  return {.choice = ChoiceAt(
              screen, {whole, LeavesWholePixels(screen, static_cast<std::int64_t>(whole), 1)}),
          .fractional = ChoiceAt(screen, best),
          .reason = reason,
          .offered = WholeOffers(screen),
          .offeredFractional = offers};
}

DesktopScale Gnome49Scale(const ScreenSize& screen) {
  return Gnome49Or50(Default::Whole, screen);
}

DesktopScale Gnome50Scale(const ScreenSize& screen) {
  return Gnome49Or50(Default::Fractional, screen);
}

}  // namespace zendaro
