#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "figures.h"

namespace zendaro {

// The figures people look for beside the five results, as texts with `separator` as decimal
// separator. A figure that leaves the range of a double is left out.
struct ExtraFigures {
  std::u16string sideBInches;  // two decimals
  std::u16string sideAInches;
  // The reduced ratio of whole pixel counts when its terms are small ("16:10", "64:27"), with
  // the name it is sold under when that differs ("64:27 (21:9)"); otherwise that name, as an
  // approximation ("≈ 16:9"), or the ratio to 1 ("1,85:1", upright "1:666,67"). "16:9" at 16:9.
  std::u16string aspect;
  // From a resolution only.
  std::optional<std::u16string> pixelsPerInch;  // one decimal
  std::optional<std::u16string> pixelWidthMm;   // four decimals
  std::optional<std::u16string> pixelHeightMm;
};

ExtraFigures ExtrasOf(const Figures& figures, std::u16string_view separator);

}  // namespace zendaro
