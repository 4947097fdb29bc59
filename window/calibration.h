#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "true_scale.h"

namespace zendaro {

// Something of a known size that is laid on the glass to match a bar against: its length along
// a bar across the screen and along one down it.
struct ReferenceObject {
  std::u16string_view name;
  double acrossMm;
  double downMm;
};

// An ID card as banks and identity cards have it, laid flat: its long side across, its short side
// down; an A4 sheet's short side and a 10 cm rule either way.
inline constexpr std::array kReferenceObjects = {
    ReferenceObject{u"tessera (85,60 × 53,98 mm)", 85.60, 53.98},
    ReferenceObject{u"foglio A4, lato corto (210 mm)", 210, 210},
    ReferenceObject{u"righello, 10 cm", 100, 100},
};

// A bar matched against something real: the screen pixels it spans and how long that is.
struct BarMatch {
  double pixels;
  double mm;
};

// The screen's true size, worked out from what the bars span.
struct TrueSize {
  PixelsPerMm perMm;
  double widthMm;
  double heightMm;
  double diagonalInches;
  // Only one way was matched: the other is taken to have the same pixels to the millimetre.
  bool squareAssumed;
};

// The true size of a screen of `pixelsH` by `pixelsV`, from a bar across and one down, either of
// them alone taken for both ways. None where neither is given, or where a match or a count is not
// a positive number.
std::optional<TrueSize> CalibratedSize(int pixelsH, int pixelsV, std::optional<BarMatch> across,
                                       std::optional<BarMatch> down);

}  // namespace zendaro
