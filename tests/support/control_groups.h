#pragma once

#include <array>

#include "control.h"

namespace zendaro {

// The groups whose visibility the handlers move together, each handler in an order of its own,
// as the tests check them.

// The pixel-count entry area.
inline constexpr std::array kPixelInputGroup = {
    Control::Label5, Control::Label6, Control::Text2, Control::Text3,
    Control::Line2,  Control::Line3,  Control::Line4,
};

// The two pixel-size results with their names and units.
inline constexpr std::array kPixelSizeGroup = {
    Control::Label17, Control::Label18, Control::Label19,
    Control::Label20, Control::Label21, Control::Label22,
};

}  // namespace zendaro
