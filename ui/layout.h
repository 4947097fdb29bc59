#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "control.h"

namespace zendaro {

// Places and sizes are in twips, as the window was drawn: 1440 to the inch, 15 to the pixel at
// 96 dots per inch. Qt's own scaling takes logical pixels on from there.
inline constexpr int kTwipsPerPixel = 15;
constexpr int Px(int twips) {
  return twips / kTwipsPerPixel;
}

inline constexpr int kClientWidth = 14475;
inline constexpr int kClientHeight = 8415;

enum class WidgetKind { PushButton, OptionButton, TextBox, Label, ResultBox, Rectangle };

enum class Look {
  Plain,
  RightAligned,
  LightBlue,  // the diagram's colour, also on the compute button
};

inline constexpr int kNoTabIndex = -1;

struct WidgetRow {
  std::string_view name;
  WidgetKind kind;
  int left, top, width, height;  // twips
  std::u16string_view text;      // text boxes and option states come from the model instead
  Look look;
  int tabIndex;
  std::optional<Control> control;  // where the handlers reach it
};

struct LineRow {
  std::string_view name;
  int x1, y1, x2, y2;  // twips
  int strokePixels;
  Look ground;  // what the line is drawn on, which decides its colour
  std::optional<Control> control;
};

// Every control of the window except the lines, in the order they are stacked, bottom first.
std::span<const WidgetRow> WidgetRows();

// The lines, drawn over the diagram's rectangle and under everything else.
std::span<const LineRow> LineRows();

}  // namespace zendaro
