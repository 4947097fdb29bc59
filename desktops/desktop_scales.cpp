// The scale a desktop picks for a screen it has not seen before, from the size the screen
// reports. A display reports its size in its EDID, rounded to whole millimetres in the detailed
// timing or to whole centimetres in the basic block; each desktop reads one of them.
#include "desktop_scales.h"

#include <cmath>

#include "gnome_scales.h"
#include "hidpi_threshold.h"
#include "plasma_scales.h"

namespace zendaro {

std::u16string_view DesktopName(Desktop desktop) {
  switch (desktop) {
    case Desktop::Gnome43:
      return u"GNOME 43";
    case Desktop::Gnome48:
      return u"GNOME 48";
    case Desktop::Gnome49:
      return u"GNOME 49";
    case Desktop::Gnome50:
      return u"GNOME 50";
    case Desktop::Plasma527:
      return u"Plasma 5.27";
    case Desktop::Plasma63:
      return u"Plasma 6.3";
    case Desktop::Plasma67:
      return u"Plasma 6.7";
    case Desktop::Sway:
      return u"sway";
  }
  return u"";
}

namespace {

// Where a choice leaves parts of pixels, the sharp scale offered nearest it.
void SetNearestSharp(ScaleChoice& choice, const std::vector<Scale>& offers) {
  if (choice.scale.whole) {
    return;
  }
  const double chosen = choice.scale.value;
  for (const Scale& offer : offers) {
    if (offer.whole && std::fabs(offer.value - chosen) < std::fabs(choice.nearestSharp - chosen)) {
      choice.nearestSharp = offer.value;
    }
  }
}

}  // namespace

ScaleChoice ChoiceAt(const ScreenSize& screen, Scale scale) {
  return {scale,
          {static_cast<int>(std::lround(screen.width / scale.value)),
           static_cast<int>(std::lround(screen.height / scale.value))}};
}

std::array<DesktopScale, kDesktopCount> DesktopScales(const ScreenSize& screen) {
  std::array<DesktopScale, kDesktopCount> scales = {
      Gnome43Scale(screen),   Gnome48Scale(screen),
      Gnome49Scale(screen),   Gnome50Scale(screen),
      Plasma527Scale(screen), Plasma63Scale(screen),
      Plasma67Scale(screen),  TwiceDenseScale(Desktop::Sway, screen),
  };
  for (DesktopScale& scale : scales) {
    SetNearestSharp(scale.choice, scale.offered);
    if (scale.fractional) {
      SetNearestSharp(*scale.fractional, scale.offeredFractional);
    }
  }
  return scales;
}

std::optional<std::array<DesktopScale, kDesktopCount>> DesktopScales(double diagonalInches,
                                                                     double pixelsH,
                                                                     double pixelsV) {
  const std::optional<ScreenSize> screen = ScreenOfDiagonal(diagonalInches, pixelsH, pixelsV);
  if (!screen) {
    return std::nullopt;
  }
  return DesktopScales(*screen);
}

}  // namespace zendaro
