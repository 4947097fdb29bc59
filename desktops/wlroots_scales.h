#pragma once

#include "desktop_scales.h"
#include "screen_size.h"

namespace zendaro {

// The compositors that pick no scale: 100 % until the user or a tool sets one. They take any.
DesktopScale UnchosenScale(const ScreenSize& screen);

}  // namespace zendaro
