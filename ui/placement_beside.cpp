#include "placement_beside.h"

#include <algorithm>

namespace zendaro {

namespace {

// Between the two windows' frames.
constexpr int kGapBeside = 8;

// Where a span of `length` that would start at `start` starts to end by `end`, but no earlier
// than `least`.
int Within(int start, int length, int least, int end) {
  return std::max(least, std::min(start, end - length));
}

}  // namespace

QPoint PlaceBeside(const QRect& main, const QSize& size, const QRect& room) {
  int left = main.right() + 1 + kGapBeside;
  if (left + size.width() - 1 > room.right()) {
    left = main.left() - kGapBeside - size.width();
  }
  if (left < room.left()) {
    left = std::max(room.left(), room.right() + 1 - size.width());
  }
  return {left, Within(main.top(), size.height(), room.top(), room.bottom() + 1)};
}

QPoint KeptWithin(const QRect& frame, const QRect& room) {
  return {Within(frame.left(), frame.width(), room.left(), room.right() + 1),
          Within(frame.top(), frame.height(), room.top(), room.bottom() + 1)};
}

int WidthBeside(const QRect& main, const QRect& room) {
  const int right = room.right() - main.right() - kGapBeside;
  const int left = main.left() - room.left() - kGapBeside;
  return std::max(right, left);
}

}  // namespace zendaro
