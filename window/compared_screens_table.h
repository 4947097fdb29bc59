#pragma once

#include <array>
#include <string>
#include <string_view>

#include "compute_record.h"
#include "known_desktops.h"

namespace zendaro {

// The columns of the list of screens compared, in the order they stand. The last three are of
// one desktop's default on each screen.
enum class ScreenColumn {
  Diagonal,
  Resolution,
  Width,
  Height,
  Density,
  PixelWidth,
  PixelHeight,
  BlendDistance,
  Scale,
  Workspace,
  Sharp,
};

inline constexpr std::array kScreenColumns = {
    ScreenColumn::Diagonal,    ScreenColumn::Resolution,    ScreenColumn::Width,
    ScreenColumn::Height,      ScreenColumn::Density,       ScreenColumn::PixelWidth,
    ScreenColumn::PixelHeight, ScreenColumn::BlendDistance, ScreenColumn::Scale,
    ScreenColumn::Workspace,   ScreenColumn::Sharp,
};

// Its title with its unit, the desktop's name in the title of its scale ("Larghezza (cm)",
// "Scala di GNOME 50").
std::u16string ColumnTitle(ScreenColumn column, const KnownDesktop& desktop);

// One cell: its text, with `separator` as decimal mark, and the value it sorts by, so that 9,5
// comes before 10 and 1920×1080 before 2560×1440. A figure the screen does not have (a density
// at 16:9) is empty and sorts first.
struct ScreenCell {
  std::u16string text;
  double order;
};

ScreenCell CellOf(const ComputeRecord& row, ScreenColumn column, const KnownDesktop& desktop,
                  std::u16string_view separator);

// A label that tells a screen apart: "27\" 2560×1440", "32\" 16:9".
std::u16string ScreenLabel(const ComputeRecord& row, std::u16string_view separator);

}  // namespace zendaro
