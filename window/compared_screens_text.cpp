/*
 * Writes the compared screens as text, either to paste or as CSV. Both forms start from the same
 * grid of cells, the titles first and then the rows in the order given, and differ in the mark
 * between cells, the line end and the quoting. The CSV quotes its cells before they are joined,
 * while separators can still be told from content.
 */
#include "compared_screens_text.h"

#include <vector>

#include "compared_screens_table.h"

namespace zendaro {

namespace {

constexpr char16_t kTab = u'\t';
constexpr char16_t kQuote = u'"';

using Line = std::vector<std::u16string>;

// The titles' line, then a line a row.
std::vector<Line> LinesOf(std::span<const ComputeRecord* const> rows, const KnownDesktop& desktop,
                          std::u16string_view separator) {
  std::vector<Line> lines(1);
  for (ScreenColumn column : kScreenColumns) {
    lines.front().push_back(ColumnTitle(column, desktop));
  }
  for (const ComputeRecord* row : rows) {
    // Taken anew for each row, since emplace_back may move the lines and leave an older reference
    // dangling.
    Line& line = lines.emplace_back();
    for (ScreenColumn column : kScreenColumns) {
      line.push_back(CellOf(*row, column, desktop, separator).text);
    }
  }
  return lines;
}

std::u16string Joined(const std::vector<Line>& lines, char16_t between, std::u16string_view end) {
  std::u16string text;
  for (const Line& line : lines) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (i > 0) {
        text += between;
      }
      text += line[i];
    }
    // The last line gets its end too.
    text += end;
  }
  return text;
}

std::u16string Quoted(const std::u16string& cell, char16_t between) {
  if (cell.find_first_of(std::u16string{between, kQuote, u'\n', u'\r'}) == std::u16string::npos) {
    return cell;
  }
  // Quotes inside are doubled: 27" becomes "27""".
  std::u16string quoted(1, kQuote);
  for (char16_t c : cell) {
    quoted += c;
    if (c == kQuote) {
      quoted += kQuote;
    }
  }
  return quoted + kQuote;
}

}  // namespace

std::u16string CopiedScreens(std::span<const ComputeRecord* const> rows,
                             const KnownDesktop& desktop, std::u16string_view separator) {
  return Joined(LinesOf(rows, desktop, separator), kTab, u"\n");
}

std::u16string ScreensCsv(std::span<const ComputeRecord* const> rows, const KnownDesktop& desktop,
                          std::u16string_view separator) {
  // With a comma as decimal mark, 9,5 holds no separator and needs no quotes.
  const char16_t between = separator == u"," ? u';' : u',';
  std::vector<Line> lines = LinesOf(rows, desktop, separator);
  for (Line& line : lines) {
    for (std::u16string& cell : line) {
      cell = Quoted(cell, between);
    }
  }
  return Joined(lines, between, u"\r\n");
}

}  // namespace zendaro
