#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "compute_record.h"
#include "display_ratio.h"

namespace zendaro {

// Every figure of a compute that is told with a name, but the desktops' scales (desktop_texts):
// the five results, then what lies behind them, then the comparison with the compute before.
enum class Figure {
  SideB,
  SideA,
  PixelWidth,
  PixelHeight,
  Ratio,
  SideBInches,
  SideAInches,
  PitchWidth,  // the pixel's width, to a tenth of a micrometre
  PitchHeight,
  Density,
  Aspect,
  BlendDistance,
  CinemaDistance,   // where the width fills a cinema's least angle
  TheatreDistance,  // and a home theatre's
  BlendViewAngle,   // the angle it fills from the distance past which pixels blend
  WidthDifference,
  HeightDifference,
  AreaDifference,
  DensityDifference,
};

// One figure as it is shown and copied.
struct FigureLine {
  std::u16string name;
  std::u16string value;

  bool operator==(const FigureLine&) const = default;
};

// What a figure is called wherever it is told: the copied text, the menus, a screen reader,
// "Altri dati" ("b", "densità").
std::u16string_view FigureName(Figure figure);

// Its unit; none for a ratio ("cm", "PPI", "").
std::u16string_view FigureUnit(Figure figure);

// Each of these formats with `separator` as decimal separator, and gives none where the
// record has no such figure.

// A number as a result box shows it, without its unit ("34,54", "1,77865"), however long.
std::optional<std::u16string> FigureNumber(Figure figure, const ComputeRecord& record,
                                           std::u16string_view separator);

// That number with its unit ("34,54 cm", "1,77865").
std::optional<std::u16string> FigureNumberWithUnit(Figure figure, const ComputeRecord& record,
                                                   std::u16string_view separator);

// The figure with its unit, as FormatReadable writes a number ("34,54 cm", "< 0,1 PPI",
// "≈ 16:9"); a difference signed, with its percentage of the figure before where there is one
// ("+6,64 cm (+12,5 %)").
std::optional<std::u16string> FigureValue(Figure figure, const ComputeRecord& record,
                                          std::u16string_view separator);

// Its name and value.
std::optional<FigureLine> LineOf(Figure figure, const ComputeRecord& record,
                                 std::u16string_view separator);

// The aspect by its name: the exact ratio of small terms, with the name it is sold under where
// that is another ("16:10", "64:27 (21:9)"); else that name, as an approximation ("≈ 16:9"), or
// the ratio to 1 ("1,85:1", upright "1:666,67").
std::u16string AspectText(const Aspect& aspect, std::u16string_view separator);

}  // namespace zendaro
