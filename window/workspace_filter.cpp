/*
 * Reads a typed workspace and searches the common resolutions for sharp default scales that leave
 * at least that much room. WorkspaceOfText yields the minimum, SharpWithWorkspace walks
 * resolutions and desktops, and AddSharp filters each desktop's ranges and gathers those of one
 * scale into a single entry. Results keep the order of the walk.
 */
#include "workspace_filter.h"

#include <algorithm>

namespace zendaro {

namespace {

constexpr std::u16string_view kSides = u"×xX*";
constexpr std::u16string_view kDigits = u"0123456789";
constexpr std::u16string_view kSpaces = u" \t";

// A side: its digits, and a count a display mode holds.
std::optional<int> CountOf(std::u16string_view text) {
  const auto start = text.find_first_not_of(kSpaces);
  const auto end = text.find_last_not_of(kSpaces);
  // Empty or blank text stops here, before `end`, which is then npos too, is used in arithmetic.
  if (start == std::u16string_view::npos) {
    return std::nullopt;
  }
  const std::u16string_view digits = text.substr(start, end - start + 1);
  // No count a mode holds has more digits; more would overflow.
  constexpr std::size_t kMostDigits = 5;
  // Five digits reach 99999 at most, which fits an int. Leading zeros count as digits, so "002560"
  // is refused, and so is a space inside the number.
  if (digits.find_first_not_of(kDigits) != std::u16string_view::npos ||
      digits.size() > kMostDigits) {
    return std::nullopt;
  }
  int count = 0;
  for (const char16_t digit : digits) {
    count = count * 10 + (digit - u'0');
  }
  if (count < 1 || count > kLargestModeCount) {
    return std::nullopt;
  }
  return count;
}

bool LeavesAtLeast(const ScaleChoice& choice, const Workspace& least) {
  return choice.workspace.width >= least.width && choice.workspace.height >= least.height;
}

// A desktop's ranges of one resolution that meet the filter, a scale each.
void AddSharp(const Resolution& resolution, const DesktopRanges& desktop, const Workspace& least,
              std::vector<SharpRanges>& found) {
  // Entries before this index belong to other desktops or resolutions and must not be merged with.
  // It is an index because push_back may reallocate and invalidate an iterator.
  const auto first = found.size();
  for (const DiagonalRange& range : desktop.ranges) {
    if (!range.choice.scale.whole || !LeavesAtLeast(range.choice, least) || !range.shownFrom) {
      continue;
    }
    const auto same = std::find_if(found.begin() + static_cast<std::ptrdiff_t>(first), found.end(),
                                   [&](const SharpRanges& sharp) {
                                     return sharp.choice.scale.value == range.choice.scale.value;
                                   });
    // A scale can return at a separate stretch of diagonals: 200 % in two ranges makes one entry
    // holding both, with the choice of the first.
    if (same == found.end()) {
      found.push_back({resolution, desktop.desktop, range.choice, {range}});
    } else {
      same->ranges.push_back(range);
    }
  }
}

}  // namespace

std::optional<Workspace> WorkspaceOfText(std::u16string_view text) {
  const auto side = text.find_first_of(kSides);
  if (side == std::u16string_view::npos) {
    return std::nullopt;
  }
  const std::optional<int> width = CountOf(text.substr(0, side));
  // A separator at the very end leaves an empty view, which CountOf refuses. A second separator,
  // as in "2560×1440×2", stays in this half and fails the digit check.
  const std::optional<int> height = CountOf(text.substr(side + 1));
  if (!width || !height) {
    return std::nullopt;
  }
  return Workspace{*width, *height};
}

std::vector<SharpRanges> SharpWithWorkspace(const Workspace& least, const KnownDesktop* only) {
  std::vector<SharpRanges> found;
  for (const Resolution& resolution : kCommonResolutions) {
    const int width = resolution.pixelsH;
    const int height = resolution.pixelsV;
    if (only != nullptr) {
      // The results store this pointer, so the desktop must outlive them.
      AddSharp(resolution, {only, DiagonalRanges(*only, width, height)}, least, found);
      continue;
    }
    for (const DesktopRanges& desktop : DiagonalRanges(width, height)) {
      AddSharp(resolution, desktop, least, found);
    }
  }
  return found;
}

}  // namespace zendaro
