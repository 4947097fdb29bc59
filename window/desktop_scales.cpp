// The scale a desktop picks for a screen it has not seen before, from the size the screen
// reports. A display reports its size in its EDID, rounded to whole millimetres in the detailed
// timing or to whole centimetres in the basic block; each desktop reads one of them.
#include "desktop_scales.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "aspect_as_size.h"
#include "figures.h"

namespace zendaro {

namespace {

// A screen as a desktop sees it: its native mode and the diagonal its size is derived from
// (square pixels), as a display reporting its size in its EDID would.
struct NativeScreen {
  int width;   // pixels
  int height;  // pixels
  double diagonalInches;
};

// GNOME 48 picks a whole scale unless fractional scaling is turned on.
struct Gnome48Choice {
  ScaleChoice whole;
  ScaleChoice fractional;
};

constexpr double kLargestModeCount = 65535;   // a display mode's counts are 16 bits
constexpr double kLaptopDiagonalInches = 20;  // below it, taken as a laptop's panel with a lid

struct SizeMm {
  double width;
  double height;
};

// GNOME 43: twice the pixels of 96 DPI either way, on a screen at least this tall.
constexpr int kGnome43HiDpiHeight = 1200;
constexpr double kGnome43HiDpiLimit = 192;

// GNOME 48: the scales it offers come in quarters, each leaving a workspace of at least
// 800 by 480 pixels, and the one it picks comes nearest a density it aims at.
constexpr std::int64_t kQuartersPerScale = 4;
constexpr std::int64_t kGnome48QuartersFrom = 4;  // 1
constexpr std::int64_t kGnome48QuartersTo = 19;   // 4.75
constexpr std::int64_t kGnome48SmallestArea = 800 * 480;
constexpr double kGnome48Tolerance = 0.125;
constexpr double kGnome48EndTolerance = 0.25;  // at either end of the range of scales
constexpr double kGnome48SmallDiagonal = 20;
constexpr double kGnome48SmallTargetDpi = 135;
constexpr double kGnome48LargeTargetDpi = 110;
constexpr double kGnome48WholeRoundingUp = 0.25 + 0.2;

// Plasma: the density it takes as 100 %, and the steps its scale comes in.
constexpr double kPlasmaLaptopDpi = 125;
constexpr double kPlasmaExternalDpi = 96;
constexpr double kPlasma527Steps = 4;
constexpr double kPlasma527Largest = 3;
constexpr double kPlasma63Steps = 20;
constexpr double kPlasma63Largest = 3;
constexpr double kPlasma63PixelsPerScale = 800;
constexpr double kPlasma63SmallestMm = 3;

constexpr std::u16string_view kGnome43Name = u"GNOME 43";
constexpr std::u16string_view kGnome48Name = u"GNOME 48";
constexpr std::u16string_view kPlasma527Name = u"Plasma 5.27";
constexpr std::u16string_view kPlasma63Name = u"Plasma 6.3";

bool IsModeCount(double count) {
  return count >= 1 && count <= kLargestModeCount && std::floor(count) == count;
}

bool IsLaptop(const NativeScreen& screen) {
  return screen.diagonalInches < kLaptopDiagonalInches;
}

// The size of a screen of square pixels with that diagonal.
SizeMm DerivedSize(const NativeScreen& screen) {
  const double diagonalMm = screen.diagonalInches * kMillimetresPerInch;
  const double diagonalPixels = std::hypot(screen.width, screen.height);
  return {diagonalMm * (screen.width / diagonalPixels),
          diagonalMm * (screen.height / diagonalPixels)};
}

SizeMm WholeMillimetres(const NativeScreen& screen) {
  const SizeMm size = DerivedSize(screen);
  return {std::round(size.width), std::round(size.height)};
}

double WholeCentimetresAsMm(double mm) {
  return kMillimetresPerCentimetre * std::round(mm / kMillimetresPerCentimetre);
}

bool IsAspectAsSize(const SizeMm& size) {
  return IsAspectWrittenAsSize(size.width, size.height);
}

bool HasNoSize(const SizeMm& size) {
  return size.width <= 0 || size.height <= 0;
}

// Pixels per inch along one side; the size must be positive.
double Dpi(int pixels, double mm) {
  return pixels / (mm / kMillimetresPerInch);
}

ScaleChoice AtScale(const NativeScreen& screen, double scale) {
  return {scale,
          {static_cast<int>(std::lround(screen.width / scale)),
           static_cast<int>(std::lround(screen.height / scale))}};
}

double Gnome43Scale(const NativeScreen& screen) {
  if (screen.height < kGnome43HiDpiHeight) {
    return 1;
  }
  const SizeMm size = WholeMillimetres(screen);
  if (IsAspectAsSize(size) || HasNoSize(size)) {
    return 1;
  }
  const bool dense = Dpi(screen.width, size.width) > kGnome43HiDpiLimit &&
                     Dpi(screen.height, size.height) > kGnome43HiDpiLimit;
  return dense ? 2 : 1;
}

// The scale the first logical width searched outward from `start` (start, start + 1,
// start - 1, start + 2, ...) that leaves a whole logical height gives; nothing when that scale
// is more than `tolerance` away from `scale`.
std::optional<double> ScaleOfWholeSides(const NativeScreen& screen, std::int64_t start,
                                        double scale, double tolerance) {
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

// The scale of `quarters` quarters GNOME 48 offers, moved to leave whole logical sides; nothing
// when it leaves too small a workspace, or must move too far.
std::optional<double> Gnome48Offered(const NativeScreen& screen, std::int64_t quarters) {
  // Counted in quarter pixels, a side over the scale is a division of whole numbers.
  const std::int64_t width = screen.width * kQuartersPerScale;
  const std::int64_t height = screen.height * kQuartersPerScale;
  const std::int64_t logicalWidth = width / quarters;
  if (logicalWidth * (height / quarters) < kGnome48SmallestArea) {
    return std::nullopt;
  }
  const double scale = static_cast<double>(quarters) / kQuartersPerScale;
  if (width % quarters == 0 && height % quarters == 0) {
    return scale;
  }
  const bool atAnEnd = quarters == kGnome48QuartersFrom || quarters == kGnome48QuartersTo;
  return ScaleOfWholeSides(screen, logicalWidth, scale,
                           atAnEnd ? kGnome48EndTolerance : kGnome48Tolerance);
}

struct Gnome48Scales {
  double best;     // nearest the density aimed at
  double largest;  // of those offered
};

std::optional<Gnome48Scales> Gnome48Offers(const NativeScreen& screen, const SizeMm& size) {
  const double diagonal = std::hypot(size.width, size.height) / kMillimetresPerInch;
  const double target =
      diagonal < kGnome48SmallDiagonal ? kGnome48SmallTargetDpi : kGnome48LargeTargetDpi;
  std::optional<Gnome48Scales> scales;
  double bestError = 0;
  for (std::int64_t quarters = kGnome48QuartersFrom; quarters <= kGnome48QuartersTo; ++quarters) {
    const std::optional<double> scale = Gnome48Offered(screen, quarters);
    if (!scale) {
      continue;
    }
    const double dpi = std::hypot(screen.width / *scale, screen.height / *scale) / diagonal;
    const double error = std::fabs(dpi - target);
    if (!scales) {
      scales = Gnome48Scales{*scale, *scale};
      bestError = error;
    } else if (error < bestError) {
      scales->best = *scale;
      bestError = error;
    }
    scales->largest = std::max(scales->largest, *scale);
  }
  return scales;
}

double Plasma527Scale(const NativeScreen& screen) {
  const double heightMm = WholeCentimetresAsMm(DerivedSize(screen).height);
  if (heightMm <= 0) {
    return 1;
  }
  const double target = IsLaptop(screen) ? kPlasmaLaptopDpi : kPlasmaExternalDpi;
  const double scale =
      std::round(kPlasma527Steps * Dpi(screen.height, heightMm) / target) / kPlasma527Steps;
  return std::clamp(scale, 1.0, kPlasma527Largest);
}

// The scale one side asks for, at most one per 800 pixels of it.
double Plasma63SideScale(int pixels, double mm, double target) {
  const double largest = std::clamp(pixels / kPlasma63PixelsPerScale, 1.0, kPlasma63Largest);
  return std::clamp(Dpi(pixels, mm) / target, 1.0, largest);
}

double Plasma63Scale(const NativeScreen& screen) {
  const SizeMm size = WholeMillimetres(screen);
  if (size.width < kPlasma63SmallestMm || size.height < kPlasma63SmallestMm) {
    return 1;
  }
  const double target = IsLaptop(screen) ? kPlasmaLaptopDpi : kPlasmaExternalDpi;
  const double scale = std::min(Plasma63SideScale(screen.width, size.width, target),
                                Plasma63SideScale(screen.height, size.height, target));
  return std::round(kPlasma63Steps * scale) / kPlasma63Steps;
}

// The screen for whole pixel counts a display mode can hold and a positive diagonal whose size
// in millimetres stays in a double's range.
std::optional<NativeScreen> NativeScreenOf(double diagonalInches, double pixelsH, double pixelsV) {
  if (!IsModeCount(pixelsH) || !IsModeCount(pixelsV) || !(diagonalInches > 0) ||
      !std::isfinite(diagonalInches * kMillimetresPerInch)) {
    return std::nullopt;
  }
  return NativeScreen{static_cast<int>(pixelsH), static_cast<int>(pixelsV), diagonalInches};
}

ScaleChoice Gnome43Default(const NativeScreen& screen) {
  return AtScale(screen, Gnome43Scale(screen));
}

Gnome48Choice Gnome48Default(const NativeScreen& screen) {
  const ScaleChoice native = AtScale(screen, 1);
  const SizeMm size = WholeMillimetres(screen);
  if (IsAspectAsSize(size) || HasNoSize(size)) {
    return {native, native};
  }
  const std::optional<Gnome48Scales> scales = Gnome48Offers(screen, size);
  if (!scales) {
    return {native, native};  // too small a screen for any scale it offers
  }
  const double whole =
      std::floor(std::min(scales->largest, scales->best + kGnome48WholeRoundingUp));
  return {AtScale(screen, whole), AtScale(screen, scales->best)};
}

ScaleChoice Plasma527Default(const NativeScreen& screen) {
  return AtScale(screen, Plasma527Scale(screen));
}

ScaleChoice Plasma63Default(const NativeScreen& screen) {
  return AtScale(screen, Plasma63Scale(screen));
}

}  // namespace

std::optional<std::array<DesktopDefault, kDesktopCount>> DesktopDefaults(double diagonalInches,
                                                                         double pixelsH,
                                                                         double pixelsV) {
  const std::optional<NativeScreen> screen = NativeScreenOf(diagonalInches, pixelsH, pixelsV);
  if (!screen) {
    return std::nullopt;
  }
  const Gnome48Choice gnome48 = Gnome48Default(*screen);
  return std::array<DesktopDefault, kDesktopCount>{
      DesktopDefault{kGnome43Name, Gnome43Default(*screen), std::nullopt},
      DesktopDefault{kGnome48Name, gnome48.whole, gnome48.fractional},
      DesktopDefault{kPlasma527Name, Plasma527Default(*screen), std::nullopt},
      DesktopDefault{kPlasma63Name, Plasma63Default(*screen), std::nullopt},
  };
}

}  // namespace zendaro
