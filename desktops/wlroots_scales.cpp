/*
 * Gives each screen 100 %, with PicksNone as the reason.
 */
#include "wlroots_scales.h"

namespace zendaro {

DesktopScale UnchosenScale(const ScreenSize& screen) {
  return AtOne(screen, Rule::PicksNone);
}

}  // namespace zendaro
