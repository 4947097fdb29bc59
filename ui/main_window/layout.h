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

enum class Align { Left, Right };

// What a control is drawn on, which decides the colours of its text and lines.
enum class Fill {
  Face,       // the window's own colour
  LightBlue,  // the diagram's colour, also on the compute button
  Result,     // the result boxes' own background
};

inline constexpr int kNoTabIndex = -1;

struct WidgetRow {
  std::string_view name;
  WidgetKind kind;
  int left, top, width, height;  // twips
  std::u16string_view text;      // text boxes and option states come from the model instead
  Align align;
  Fill fill;
  bool framed;  // a plain 1-pixel box around it
  int tabIndex;
  std::optional<Control> control;  // where the handlers reach it
  std::optional<Control> names;    // the entry a caption names, for screen readers
  bool decorative;                 // drawing, not text: screen readers leave it out
};

struct LineRow {
  std::string_view name;
  int x1, y1, x2, y2;  // twips
  int strokePixels;
  Fill ground;  // what the line is drawn on
  std::optional<Control> control;
};

// Every control of the window except the lines, in the order they are stacked, bottom first.
std::span<const WidgetRow> WidgetRows();

// The lines, drawn over the diagram's rectangle and under everything else; all of them drawing.
std::span<const LineRow> LineRows();

}  // namespace zendaro
