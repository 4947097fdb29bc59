#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zendaro {

// How far a size that a display server reports for a screen can be trusted.
enum class SizeTrust {
  Believable,
  WholeCentimetres,  // believable, but both sides in whole centimetres, as the EDID's basic
                     // block stores them: 5 mm either way
  None,              // no size at all
  AspectAsSize,      // the aspect written as a size (160 by 90 mm)
  PixelsAsSize,      // a millimetre to the pixel, as servers with no display behind them make up
  WrongShape,        // not the shape of the pixels
  OutOfRange,        // no display's: from a small tablet to a large television
};

SizeTrust TrustOf(double widthMm, double heightMm, int pixelsH, int pixelsV);

// Whether the diagonal may be taken from a size of that trust.
bool TellsTheDiagonal(SizeTrust trust);

// The short note told beside a size ("arrotondata al centimetro"); empty where it is believable.
std::u16string_view TrustNote(SizeTrust trust);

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

// Resolutions people look for, smallest first: monitors' and televisions', and the 16:10 and 3:2
// panels laptops and tablets sell.
inline constexpr std::array kCommonResolutions = {
    Resolution{1280, 720},  Resolution{1280, 800},  Resolution{1280, 1024}, Resolution{1366, 768},
    Resolution{1440, 900},  Resolution{1600, 900},  Resolution{1680, 1050}, Resolution{1920, 1080},
    Resolution{1920, 1200}, Resolution{2256, 1504}, Resolution{2560, 1080}, Resolution{2560, 1440},
    Resolution{2560, 1600}, Resolution{2880, 1800}, Resolution{3000, 2000}, Resolution{3440, 1440},
    Resolution{3840, 1600}, Resolution{3840, 2160}, Resolution{3840, 2400}, Resolution{5120, 1440},
    Resolution{5120, 2880},
};

}  // namespace zendaro
