#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "diagonal_ranges.h"
#include "screen_entries.h"

namespace zendaro {

// A workspace as typed: "2560×1440", "2560x1440", "2560 x 1440", each side a whole count a display
// mode could hold; none for anything else.
std::optional<Workspace> WorkspaceOfText(std::u16string_view text);

// Where a resolution gives a sharp default of one scale that leaves at least the workspace asked
// for.
struct SharpRanges {
  Resolution resolution;
  const KnownDesktop* desktop;
  ScaleChoice choice;
  std::vector<DiagonalRange> ranges;  // those of a tenth of an inch or more, by diagonal
};

// Over the common resolutions, in their order, for `only` or, without it, for every desktop in
// the table's order: each default that leaves whole pixels and at least `least` either way, with
// the diagonals that give it.
std::vector<SharpRanges> SharpWithWorkspace(const Workspace& least, const KnownDesktop* only);

}  // namespace zendaro
