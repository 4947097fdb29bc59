/*
 * Checks where a window is placed beside the main one on a screen, and how much width it could
 * have there, with rectangles alone and no window opened. Each test runs a table of named cases
 * through one function, PlaceBeside, KeptWithin or WidthBeside, and prints the name of a case that
 * fails. Many cases stand a pixel either side of a limit, so a comparison off by one shows up.
 */
#include <gtest/gtest.h>

#include "placement_beside.h"
#include "qt_printers.h"

namespace zendaro {
namespace {

// A screen of 1920 by 1080 whose panel takes the top 32 pixels, and one to its right.
const QRect kRoom(0, 32, 1920, 1048);
// Starts at x 1920, so code that takes a room's width for its right edge fails here: that edge is
// 1920 + 1280 = 3200.
const QRect kSecondRoom(1920, 0, 1280, 1024);

// The gap between the windows is 8 pixels: a main window at 100 and 965 wide ends at 1065, so the
// other starts at 1073. On the left the start is 954 - 8 - 460 = 486. With too little room on both
// sides, the window lies against the room's edge on the wider side, the right one on a tie: 1920 -
// 400 = 1520.
TEST(PlaceBesideTest, RightOfTheMainWindowElseLeftElseOnTheSideWithMoreRoom) {
  const struct {
    const char* name;
    QRect main;
    QSize size;
    QRect room;
    QPoint expected;
  } cases[] = {
      {"room on the right", {100, 100, 965, 600}, {400, 700}, kRoom, {1073, 100}},
      // 548 + 965 + 8 + 400 is one more than the screen is wide.
      {"just room on the right", {547, 100, 965, 600}, {400, 700}, kRoom, {1520, 100}},
      {"one pixel short on the right", {548, 100, 965, 600}, {400, 700}, kRoom, {140, 100}},
      {"in the middle of the screen", {477, 100, 966, 600}, {460, 700}, kRoom, {1451, 100}},
      {"at the screen's right edge", {954, 100, 966, 600}, {460, 700}, kRoom, {486, 100}},
      {"just room on the left", {408, 100, 1200, 600}, {400, 700}, kRoom, {0, 100}},
      // Neither side has room: against the edge of the wider one, covering least of the main.
      {"one pixel short on the left, the wider side",
       {407, 100, 1200, 600},
       {400, 700},
       kRoom,
       {0, 100}},
      {"one pixel short on the right, the wider side",
       {313, 100, 1200, 600},
       {400, 700},
       kRoom,
       {1520, 100}},
      {"as much room either side", {360, 100, 1200, 600}, {400, 700}, kRoom, {1520, 100}},
      {"a pixel more room on the left", {360, 100, 1201, 600}, {400, 700}, kRoom, {0, 100}},
      {"a pixel more room on the right", {359, 100, 1201, 600}, {400, 700}, kRoom, {1520, 100}},
      {"wider than the screen", {0, 100, 965, 600}, {2000, 700}, kRoom, {0, 100}},
      {"wider than the screen, more room on the left",
       {955, 100, 965, 600},
       {2000, 700},
       kRoom,
       {0, 100}},
      // Level with the main window, but within the room's top and bottom.
      {"main window under the panel", {100, 0, 965, 600}, {400, 700}, kRoom, {1073, 32}},
      {"just room below", {100, 380, 965, 600}, {400, 700}, kRoom, {1073, 380}},
      {"main window low on the screen", {100, 381, 965, 600}, {400, 700}, kRoom, {1073, 380}},
      {"taller than the screen", {100, 100, 965, 600}, {400, 1200}, kRoom, {1073, 32}},
      // On a second screen, by its own edges.
      {"second screen, room on the right",
       {2000, 50, 965, 600},
       {200, 500},
       kSecondRoom,
       {2973, 50}},
      {"second screen, room on the left",
       {2600, 50, 590, 600},
       {300, 500},
       kSecondRoom,
       {2292, 50}},
      {"second screen, no room either side, more on the left",
       {2100, 50, 965, 600},
       {300, 500},
       kSecondRoom,
       {1920, 50}},
      {"second screen, no room either side, more on the right",
       {2000, 50, 965, 600},
       {300, 500},
       kSecondRoom,
       {2900, 50}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlaceBeside(c.main, c.size, c.room), c.expected) << c.name;
  }
}

// The last x that fits is 1920 - 500 = 1420, the last y 32 + 1048 - 700 = 380. For a frame larger
// than the room those sums fall before its left and top edges, and these win: {0, 32}.
TEST(PlaceBesideTest, KeptWithinTheRoomPastItsRightAndBottomEdges) {
  const struct {
    const char* name;
    QRect frame;
    QPoint expected;
  } cases[] = {
      {"within", {1000, 100, 500, 700}, {1000, 100}},
      {"just within", {1420, 380, 500, 700}, {1420, 380}},
      {"a pixel past the right edge", {1421, 100, 500, 700}, {1420, 100}},
      {"a pixel past the bottom edge", {1000, 381, 500, 700}, {1000, 380}},
      {"past both", {1800, 900, 500, 700}, {1420, 380}},
      {"wider and taller than the room", {300, 300, 2000, 1100}, {0, 32}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KeptWithin(c.frame, kRoom), c.expected) << c.name;
  }
}

// The first case has 1920 - 1065 - 8 = 847 on the right, the second 900 - 8 = 892 on the left. The
// gap comes off even where nothing is left, so the result can be negative, here 0 - 8.
TEST(PlaceBesideTest, WidthBesideIsTheWiderSidesLessTheGap) {
  const struct {
    const char* name;
    QRect main;
    int expected;
  } cases[] = {
      {"more room on the right", {100, 100, 965, 600}, 847},
      {"more room on the left", {900, 100, 965, 600}, 892},
      {"none either side", {0, 100, 1920, 600}, -8},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WidthBeside(c.main, kRoom), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace zendaro
