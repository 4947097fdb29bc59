/*
 * Writes which diagonals lead a desktop to which scale at a given resolution, as the cells of a
 * table row and as one line that can be read without the table. RangeTables starts from a
 * resolution, gets the ranges of each desktop and groups them by scale; SharpRangeRows starts from
 * ranges already found. Both build their text with the same helpers, so a scale, a workspace or a
 * span of diagonals reads alike in either.
 */
#include "scale_range_texts.h"

#include <algorithm>
#include <utility>

#include "desktop_texts.h"
#include "number_text.h"

namespace zendaro {

namespace {

constexpr int kInchDecimals = 1;
constexpr std::u16string_view kInches = u"″";
// Two wordings of the same flag: the short pair fills a table cell, the longer one goes into the
// line, where a bare yes or no would say nothing.
constexpr std::u16string_view kSharp = u"sì";
constexpr std::u16string_view kBlurred = u"no";
constexpr std::u16string_view kSharpSaid = u"nitida";
constexpr std::u16string_view kBlurredSaid = u"con frazioni di pixel";

std::u16string InchesText(double inches, std::u16string_view separator) {
  return FormatFixed(inches, kInchDecimals, separator) + std::u16string(kInches);
}

std::u16string WorkspaceOf(const ScaleChoice& choice) {
  return ResolutionText(choice.workspace.width, choice.workspace.height);
}

// "3840×2160, GNOME 50: 200 % (1920×1080, nitida) da 14,5″ a 17,7″"
std::u16string LineOf(std::u16string_view title, std::u16string_view scale,
                      const ScaleChoice& choice, std::u16string_view diagonals) {
  return std::u16string(title) + u": " + std::u16string(scale) + u" (" + WorkspaceOf(choice) +
         u", " + std::u16string(choice.scale.whole ? kSharpSaid : kBlurredSaid) + u") " +
         std::u16string(diagonals);
}

std::u16string TitleOf(int width, int height, const KnownDesktop& desktop) {
  return ResolutionText(width, height) + u", " + std::u16string(desktop.name);
}

// A row a scale, in the order its first range comes.
DesktopRangeTable TableOf(int width, int height, const KnownDesktop& desktop,
                          std::u16string_view separator) {
  DesktopRangeTable table{TitleOf(width, height, desktop), {}};
  std::vector<std::pair<ScaleChoice, std::vector<DiagonalRange>>> scales;
  for (const DiagonalRange& range : DiagonalRanges(desktop, width, height)) {
    // Dropped before the grouping, so a scale with no range to show gets no row instead of one
    // with empty diagonals.
    if (!range.shownFrom) {
      continue;
    }
    // A scale can come back after another: ranges at 100 %, 200 % and 100 % give two rows, the
    // first with two spans. Searching a vector keeps the order of first appearance, which a map
    // sorted by scale would lose.
    auto same = std::find_if(scales.begin(), scales.end(), [&](const auto& scale) {
      return scale.first.scale.value == range.choice.scale.value;
    });
    if (same == scales.end()) {
      scales.push_back({range.choice, {range}});
    } else {
      same->second.push_back(range);
    }
  }
  for (const auto& [choice, ranges] : scales) {
    ScaleRangeRow row{ScaleText(desktop, choice.scale.value, separator), WorkspaceOf(choice),
                      std::u16string(choice.scale.whole ? kSharp : kBlurred),
                      DiagonalsText(ranges, separator), u""};
    // Built from the finished cells, so it must come after them and before the row is moved away.
    row.line = LineOf(table.title, row.scale, choice, row.diagonals);
    table.rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace

std::u16string ResolutionText(int width, int height) {
  return WholeNumber(width) + u"×" + WholeNumber(height);
}

std::u16string DiagonalsText(const std::vector<DiagonalRange>& ranges,
                             std::u16string_view separator) {
  std::vector<std::u16string> spans;
  for (const DiagonalRange& range : ranges) {
    // Tested here too, as SharpRangeRows passes its ranges unfiltered. The end is read on the
    // strength of the start, so the two must be set together.
    if (range.shownFrom) {
      spans.push_back(u"da " + InchesText(*range.shownFrom, separator) + u" a " +
                      InchesText(*range.shownTo, separator));
    }
  }
  std::u16string text;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    // Three spans are joined as "A, B e C". The first is tested before the last because a lone
    // span is both and takes no joiner.
    text += (i == 0 ? u"" : i + 1 == spans.size() ? u" e " : u", ") + spans[i];
  }
  return text;
}

std::vector<DesktopRangeTable> RangeTables(int width, int height, const KnownDesktop* only,
                                           std::u16string_view separator) {
  if (!ScreenOfDiagonal(kLeastRangeDiagonal, width, height)) {
    return {};
  }
  std::vector<DesktopRangeTable> tables;
  for (const KnownDesktop& desktop : KnownDesktops()) {
    // Compares addresses, not names: a copy of a known desktop would match none and leave the list
    // empty.
    if (only == nullptr || only == &desktop) {
      tables.push_back(TableOf(width, height, desktop, separator));
    }
  }
  return tables;
}

std::vector<SharpRangeRow> SharpRangeRows(const std::vector<SharpRanges>& found,
                                          std::u16string_view separator) {
  std::vector<SharpRangeRow> rows;
  for (const SharpRanges& sharp : found) {
    const int width = sharp.resolution.pixelsH;
    const int height = sharp.resolution.pixelsV;
    SharpRangeRow row{ResolutionText(width, height),
                      std::u16string(sharp.desktop->name),
                      ScaleText(*sharp.desktop, sharp.choice.scale.value, separator),
                      WorkspaceOf(sharp.choice),
                      DiagonalsText(sharp.ranges, separator),
                      u""};
    // The title is made for each row, since resolution and desktop can change from one to the
    // next.
    row.line =
        LineOf(TitleOf(width, height, *sharp.desktop), row.scale, sharp.choice, row.diagonals);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace zendaro
