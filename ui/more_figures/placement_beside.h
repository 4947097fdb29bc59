#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zendaro {

// Where a second window stands beside the main one, a small gap between their frames. Everything
// is in screen coordinates, frames included; `room` is the screen's area that windows may take.

// The top-left corner of a frame of `size`: to the right of `main` where the room has space for
// it, else to its left; where neither side has, against the room's edge on the side with more
// space, the right where both have as much, so that it covers as little of `main` as it can.
// Level with `main`'s top, but kept within the room.
QPoint PlaceBeside(const QRect& main, const QSize& size, const QRect& room);

// The top-left corner that brings `frame` back within `room` where it went past the right or
// bottom edge, moving it no more than that; where it is larger than the room, its top-left
// corner stays in the room.
QPoint KeptWithin(const QRect& frame, const QRect& room);

// The width of the room on the wider side of `main`, less the gap.
int WidthBeside(const QRect& main, const QRect& room);

}  // namespace zendaro
