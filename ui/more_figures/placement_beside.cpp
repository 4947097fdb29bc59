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

// The width of the room on each side of the main window, less the gap.
struct Sides {
  int right;
  int left;
};

Sides SidesOf(const QRect& main, const QRect& room) {
  return {room.right() - main.right() - kGapBeside, main.left() - room.left() - kGapBeside};
}

// The left edge of a frame `width` wide beside `main`.
int LeftBeside(const QRect& main, int width, const QRect& room) {
  const Sides sides = SidesOf(main, room);
  if (width <= sides.right) {
    return main.right() + 1 + kGapBeside;
  }
  if (width <= sides.left) {
    return main.left() - kGapBeside - width;
  }
  if (sides.left > sides.right) {
    return room.left();
  }
  return std::max(room.left(), room.right() + 1 - width);
}

}  // namespace

QPoint PlaceBeside(const QRect& main, const QSize& size, const QRect& room) {
  return {LeftBeside(main, size.width(), room),
          Within(main.top(), size.height(), room.top(), room.bottom() + 1)};
}

QPoint KeptWithin(const QRect& frame, const QRect& room) {
  return {Within(frame.left(), frame.width(), room.left(), room.right() + 1),
          Within(frame.top(), frame.height(), room.top(), room.bottom() + 1)};
}

int WidthBeside(const QRect& main, const QRect& room) {
  const Sides sides = SidesOf(main, room);
  return std::max(sides.right, sides.left);
}

}  // namespace zendaro
