#pragma once

#include <array>
#include <optional>
#include <string>

namespace zendaro {

// What the text boxes' "Questo schermo" fills in, written as entries are typed (a point as
// decimal separator): the screen's diagonal in inches with one decimal, only when the size the
// window system reports is plausible for a display of that resolution, and its resolution.
struct ScreenEntries {
  std::optional<std::u16string> diagonal;
  std::u16string pixelsH;
  std::u16string pixelsV;
};

// A reported size of 0, one that is an aspect written as a size (160 by 90 mm) or one of a
// millimetre to the pixel (or to the pixel at a scale of 2, 3 or 4) tells nothing, and leaves
// the diagonal out.
ScreenEntries ThisScreen(double widthMm, double heightMm, int pixelsH, int pixelsV);

// A screen's pixel count one way, from Qt's logical count and its device pixel ratio, where
// nothing reports the native one.
int NativePixelCount(int logical, double devicePixelRatio);

struct Resolution {
  int pixelsH;
  int pixelsV;
};

// Resolutions people look for, smallest first.
inline constexpr std::array kCommonResolutions = {
    Resolution{1280, 720},  Resolution{1280, 800},  Resolution{1280, 1024}, Resolution{1366, 768},
    Resolution{1440, 900},  Resolution{1600, 900},  Resolution{1680, 1050}, Resolution{1920, 1080},
    Resolution{1920, 1200}, Resolution{2560, 1080}, Resolution{2560, 1440}, Resolution{2560, 1600},
    Resolution{3440, 1440}, Resolution{3840, 1600}, Resolution{3840, 2160}, Resolution{5120, 1440},
    Resolution{5120, 2880},
};

}  // namespace zendaro
