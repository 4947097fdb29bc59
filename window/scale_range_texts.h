#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "diagonal_ranges.h"
#include "workspace_filter.h"

namespace zendaro {

// What "Diagonali per ogni scala" says, with `separator` as decimal separator.

// The diagonals shown to a tenth of an inch: "da 14,5″ a 17,7″ e da 20,0″ a 21,8″"; ranges that
// hold no tenth are left out.
std::u16string DiagonalsText(const std::vector<DiagonalRange>& ranges,
                             std::u16string_view separator);

// "3840×2160"
std::u16string ResolutionText(int width, int height);

// A scale a desktop takes by default at some diagonal of a resolution.
struct ScaleRangeRow {
  std::u16string scale;      // as its settings show it: "200 %"
  std::u16string workspace;  // "1920×1080"
  std::u16string sharp;      // "sì", or "no" where it leaves fractions of pixels
  std::u16string diagonals;  // DiagonalsText
  // As it is copied: "3840×2160, GNOME 50: 200 % (1920×1080, nitida) da 14,5″ a 17,7″ e …"
  std::u16string line;

  bool operator==(const ScaleRangeRow&) const = default;
};

// A desktop's small table for one resolution.
struct DesktopRangeTable {
  std::u16string title;             // "3840×2160, GNOME 50"
  std::vector<ScaleRangeRow> rows;  // a scale each, from the smallest diagonal on
};

// For `only`, or every desktop in the table's order without it; none for counts no display mode
// holds.
std::vector<DesktopRangeTable> RangeTables(int width, int height, const KnownDesktop* only,
                                           std::u16string_view separator);

// A row of the filter's table: a resolution, a desktop and a sharp default that meet it.
struct SharpRangeRow {
  std::u16string resolution;
  std::u16string desktop;
  std::u16string scale;
  std::u16string workspace;
  std::u16string diagonals;
  std::u16string line;  // as it is copied, in the style of ScaleRangeRow's

  bool operator==(const SharpRangeRow&) const = default;
};

std::vector<SharpRangeRow> SharpRangeRows(const std::vector<SharpRanges>& found,
                                          std::u16string_view separator);

}  // namespace zendaro
