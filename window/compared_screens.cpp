/*
 * Keeps a list of computed screens without duplicates. Adding and removing both look the screen up
 * through Find, so SameScreen alone decides what counts as listed. Screens gives back the figures
 * in list order, and the constructor rebuilds the same list from them.
 */
#include "compared_screens.h"

#include <algorithm>
#include <charconv>

namespace zendaro {

bool SameScreen(const Figures& one, const Figures& other) {
  // Diagonals are compared exactly: 27 and 27.01 are two screens. This works for a screen entered
  // again because EntryNumber's text reads back as the same value.
  if (one.diagonalInches != other.diagonalInches ||
      one.pixels.has_value() != other.pixels.has_value()) {
    return false;
  }
  // Both have pixels or neither has by now; without them the equal diagonal is enough.
  return !one.pixels ||
         (one.pixels->countH == other.pixels->countH && one.pixels->countV == other.pixels->countV);
}

ComparedScreens::ComparedScreens(const std::vector<Figures>& screens) {
  for (const Figures& screen : screens) {
    // Goes through Add, so of repeated screens the first one stays.
    Add(screen);
  }
}

bool ComparedScreens::Add(const Figures& screen) {
  if (Find(screen)) {
    return false;
  }
  rows_.push_back(RecordOf(screen, nullptr));
  return true;
}

bool ComparedScreens::Remove(const Figures& screen) {
  const std::optional<std::size_t> at = Find(screen);
  if (!at) {
    return false;
  }
  // Later rows move up by one, so positions obtained from Find before this no longer hold.
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(*at));
  return true;
}

std::vector<Figures> ComparedScreens::Screens() const {
  std::vector<Figures> screens;
  screens.reserve(rows_.size());
  for (const ComputeRecord& row : rows_) {
    screens.push_back(row.figures);
  }
  return screens;
}

std::optional<std::size_t> ComparedScreens::Find(const Figures& screen) const {
  const auto found = std::find_if(rows_.begin(), rows_.end(), [&screen](const ComputeRecord& row) {
    return SameScreen(row.figures, screen);
  });
  if (found == rows_.end()) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(found - rows_.begin());
}

std::u16string EntryNumber(double value) {
  char digits[32];
  // 27.0 becomes "27" and 15.6 stays "15.6". The shortest form of a double takes at most 24
  // characters, so the buffer always suffices and the error code needs no check.
  const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), value);
  return {digits, written.ptr};
}

EntriesOfScreen EntriesOf(const Figures& screen) {
  EntriesOfScreen entries{screen.pixels.has_value(), EntryNumber(screen.diagonalInches), u"", u""};
  if (screen.pixels) {
    entries.pixelsH = EntryNumber(screen.pixels->countH);
    entries.pixelsV = EntryNumber(screen.pixels->countV);
  }
  return entries;
}

}  // namespace zendaro
