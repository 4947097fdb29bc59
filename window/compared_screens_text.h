#pragma once

#include <span>
#include <string>
#include <string_view>

#include "compute_record.h"
#include "known_desktops.h"

namespace zendaro {

// The rows as copied: a line of the columns' titles, then a line a row, the cells apart by tabs,
// numbers with `separator` as decimal mark, as a spreadsheet pastes them into columns.
std::u16string CopiedScreens(std::span<const ComputeRecord* const> rows,
                             const KnownDesktop& desktop, std::u16string_view separator);

// The same as a CSV file a spreadsheet of the region reads: cells apart by ";" where the
// decimal mark is a comma, else by ","; a cell that holds either, a quote or a line break
// quoted. Lines end in CR LF.
std::u16string ScreensCsv(std::span<const ComputeRecord* const> rows, const KnownDesktop& desktop,
                          std::u16string_view separator);

}  // namespace zendaro
