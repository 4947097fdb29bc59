// Backwards from the desktops' rules: which diagonals give each default. Nothing here knows a
// rule; each is run forwards on a grid of diagonals, and wherever the default or what it was
// held against changes between two points, the span between them is halved until each change
// stands between two diagonals kBorderPrecision apart.
#include "diagonal_ranges.h"

#include <algorithm>
#include <cmath>

#include "ratio_as_size.h"
#include "units.h"

namespace zendaro {

namespace {

// Points of the grid stand this fraction of the diagonal apart. Held against one target, by one
// rule, a default falls steadily as the diagonal grows and the density falls: where two points give
// the same, so does every diagonal between them.
constexpr double kGridStep = 0.1;
constexpr double kTenthsPerInch = 10;

// A default, and what decided it.
struct Forward {
  ScaleChoice choice;
  Rule rule;
  double target;
  Panel panel;
};

bool SameScale(const ScaleChoice& a, const ScaleChoice& b) {
  return a.scale.value == b.scale.value;
}

bool SameSteadyFall(const Forward& a, const Forward& b) {
  return a.rule == b.rule && a.target == b.target && a.panel == b.panel;
}

// A range as it is found, its ends also in whole tenths of an inch.
struct Found {
  DiagonalRange range;
  int firstTenth;
  int lastTenth;
};

class Scan {
 public:
  Scan(const KnownDesktop& desktop, int width, int height)
      : desktop_(desktop), width_(width), height_(height) {}

  Forward At(double diagonal) const {
    const DesktopScale scale = desktop_.rule(*ScreenOfDiagonal(diagonal, width_, height_));
    return {scale.choice, scale.reason.rule, scale.reason.target, scale.reason.panel};
  }

  std::vector<DiagonalRange> Ranges();

 private:
  std::vector<double> Grid() const;
  void Between(double below, const Forward& atBelow, double above, const Forward& atAbove);
  void ChangeAt(double lastInside, double firstBeyond, const Forward& beyond);

  const KnownDesktop& desktop_;
  int width_;
  int height_;
  std::vector<Found> found_;
};

// The grid, and a diagonal within each span where the size in whole millimetres is one some
// displays write in place of theirs: a rule may take it for no size, over a few hundredths of an
// inch that no step of the grid would meet.
std::vector<double> Scan::Grid() const {
  std::vector<double> grid;
  for (double point = kLeastRangeDiagonal; point < kMostRangeDiagonal; point *= 1 + kGridStep) {
    grid.push_back(point);
  }
  grid.push_back(kMostRangeDiagonal);
  const double diagonalPixels = std::hypot(width_, height_);
  const auto inches = [&](double mm, int pixels) {
    return mm / kMillimetresPerInch * diagonalPixels / pixels;
  };
  for (const SizeMm& aspect : AspectsWrittenAsSizes()) {
    constexpr double kHalf = 0.5;  // either side of a whole millimetre, rounded to it
    const double from =
        std::max(inches(aspect.width - kHalf, width_), inches(aspect.height - kHalf, height_));
    const double to =
        std::min(inches(aspect.width + kHalf, width_), inches(aspect.height + kHalf, height_));
    const double middle = (from + to) / 2;
    if (from < to && middle > kLeastRangeDiagonal && middle < kMostRangeDiagonal) {
      grid.push_back(middle);
    }
  }
  std::sort(grid.begin(), grid.end());
  return grid;
}

// Every change between two diagonals, in order: none where both give the same by the same steady
// fall, else each half in turn.
void Scan::Between(double below, const Forward& atBelow, double above, const Forward& atAbove) {
  if (SameScale(atBelow.choice, atAbove.choice) && SameSteadyFall(atBelow, atAbove)) {
    return;
  }
  if (above - below <= kBorderPrecision) {
    if (!SameScale(atBelow.choice, atAbove.choice)) {
      ChangeAt(below, above, atAbove);
    }
    return;
  }
  const double middle = (below + above) / 2;
  const Forward atMiddle = At(middle);
  Between(below, atBelow, middle, atMiddle);
  Between(middle, atMiddle, above, atAbove);
}

// The range found so far ends at `lastInside` and the next begins at `firstBeyond`. A tenth of an
// inch between the two is asked for, and taken into the range it falls in: every tenth is then
// inside one.
void Scan::ChangeAt(double lastInside, double firstBeyond, const Forward& beyond) {
  Found& inside = found_.back();
  const int tenth = static_cast<int>(std::floor(lastInside * kTenthsPerInch)) + 1;
  const double at = tenth / kTenthsPerInch;
  if (at < firstBeyond) {
    if (SameScale(At(at).choice, inside.range.choice)) {
      lastInside = at;
    } else {
      firstBeyond = at;
    }
  }
  const int firstTenthBeyond = lastInside < at ? tenth : tenth + 1;
  inside.range.to = lastInside;
  inside.lastTenth = firstTenthBeyond - 1;
  found_.push_back(
      {{firstBeyond, kMostRangeDiagonal, beyond.choice}, firstTenthBeyond, inside.lastTenth});
}

DiagonalRange Shown(const Found& found) {
  DiagonalRange range = found.range;
  if (found.firstTenth <= found.lastTenth) {
    range.shownFrom = found.firstTenth / kTenthsPerInch;
    range.shownTo = found.lastTenth / kTenthsPerInch;
  }
  return range;
}

std::vector<DiagonalRange> Scan::Ranges() {
  const auto leastTenth = static_cast<int>(std::lround(kLeastRangeDiagonal * kTenthsPerInch));
  const auto mostTenth = static_cast<int>(std::lround(kMostRangeDiagonal * kTenthsPerInch));
  const std::vector<double> grid = Grid();
  Forward before = At(grid.front());
  found_ = {{{kLeastRangeDiagonal, kMostRangeDiagonal, before.choice}, leastTenth, mostTenth}};
  for (std::size_t i = 1; i < grid.size(); ++i) {
    const Forward there = At(grid[i]);
    Between(grid[i - 1], before, grid[i], there);
    before = there;
  }
  found_.back().lastTenth = mostTenth;
  std::vector<DiagonalRange> ranges;
  std::transform(found_.begin(), found_.end(), std::back_inserter(ranges), Shown);
  return ranges;
}

}  // namespace

std::vector<DiagonalRange> DiagonalRanges(const KnownDesktop& desktop, int width, int height) {
  if (!ScreenOfDiagonal(kLeastRangeDiagonal, width, height)) {
    return {};
  }
  return Scan(desktop, width, height).Ranges();
}

std::vector<DesktopRanges> DiagonalRanges(int width, int height) {
  std::vector<DesktopRanges> all;
  for (const KnownDesktop& desktop : KnownDesktops()) {
    all.push_back({&desktop, DiagonalRanges(desktop, width, height)});
  }
  return all;
}

}  // namespace zendaro
