#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "figures.h"

namespace zendaro {

// One figure of the "Altri dati" window as it is shown and copied.
struct FigureLine {
  std::u16string name;
  std::u16string value;
};

// Each of these gives its lines with `separator` as decimal separator, and none for figures
// that mean nothing: a 16:9 computation has no resolution, so no distance and no desktops.

// The distance beyond which pixels blend, in whole centimetres ("80 cm").
std::vector<FigureLine> ViewingDistanceLines(const Figures& figures, std::u16string_view separator);

// The scale each desktop picks and the workspace it leaves, one line each, named as the
// desktop: "100 %, 2560×1440"; GNOME 48 adds its fractional choice ("100 %, 3840×2160
// (frazionaria: 150 %, 2560×1440)").
std::vector<FigureLine> DesktopScaleLines(const Figures& figures, std::u16string_view separator);

// This screen against the previous one, now − before, signed, with the percentage of the
// previous figure where there is one: "differenza larghezza" = "+6,64 cm (+12,5 %)", then
// height, area (cm²) and density (PPI).
std::vector<FigureLine> ComparisonLines(const Figures& now, const Figures& before,
                                        std::u16string_view separator);

// A finite scale as a percentage, whole when it is, else with the decimals it needs up to two
// ("100 %", "112,5 %", "174,86 %").
std::u16string ScalePercentText(double scale, std::u16string_view separator);

}  // namespace zendaro
