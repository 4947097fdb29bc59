/*
 * Numbers the controls from 0, tells their count and sorts them into kinds.
 */
#pragma once

#include <array>
#include <cstddef>

namespace zendaro {

// The controls of Form1 that the handlers work through. The static captions and the diagram
// belong to the window's layout alone.
enum class Control {
  Text1,
  Text2,
  Text3,
  Option3,
  Option1,
  Command1,
  Label5,
  Label6,
  Line2,
  Line3,
  Line4,
  Label11,
  Label12,
  Label17,
  Label18,
  Label19,
  Label20,
  Label21,
  Label22,
  Label23,
};

// Counts up to Label23, which is 19, so 20 in all. A control added after Label23 would not be
// counted unless this line names it instead.
inline constexpr std::size_t kControlCount = static_cast<std::size_t>(Control::Label23) + 1;

enum class ControlKind { TextBox, OptionButton, PushButton, Label, ResultBox, Line };

constexpr ControlKind KindOf(Control control) {
  switch (control) {
    case Control::Text1:
    case Control::Text2:
    case Control::Text3:
      return ControlKind::TextBox;
    case Control::Option3:
    case Control::Option1:
      return ControlKind::OptionButton;
    case Control::Command1:
      return ControlKind::PushButton;
    case Control::Line2:
    case Control::Line3:
    case Control::Line4:
      return ControlKind::Line;
    case Control::Label11:
    case Control::Label12:
    case Control::Label17:
    case Control::Label18:
    case Control::Label23:
      return ControlKind::ResultBox;
    case Control::Label5:
    case Control::Label6:
    case Control::Label19:
    case Control::Label20:
    case Control::Label21:
    case Control::Label22:
      return ControlKind::Label;
  }
  // Reached just for a value that is no enumerator. With no default above, a compiler can warn
  // when a new control has no case.
  return ControlKind::Label;
}

// Must stay the same five that KindOf calls ResultBox; neither list is derived from the other.
inline constexpr std::array kResultBoxes = {
    Control::Label11, Control::Label12, Control::Label17, Control::Label18, Control::Label23,
};

}  // namespace zendaro
