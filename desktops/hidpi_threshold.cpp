/*
 * Starts from 100 % and moves to 200 % only once the rows, a usable size and both densities allow
 * it, leaving in the reason the rule that decided.
 */
#include "hidpi_threshold.h"

namespace zendaro {

namespace {

constexpr double kDensityToPass = 192;

}  // namespace

DesktopScale TwiceDenseScale(const ScreenSize& screen) {
  DesktopScale scale = AtOne(screen, Rule::FewRows);
  if (screen.height < kTwiceDenseLeastHeight) {
    return scale;
  }
  const SizeMm size = WholeMillimetres(screen);
  if (TellsNoSize(size)) {
    scale.reason.rule = Rule::NoSize;
    return scale;
  }
  Reason& reason = scale.reason;
  reason.rule = Rule::BothPast;
  reason.density = SideDensity(screen.width, size.width);
  reason.densityDown = SideDensity(screen.height, size.height);
  reason.target = kDensityToPass;
  // Both must be strictly greater: exactly 192 on either side keeps 100 %.
  if (reason.density > kDensityToPass && reason.densityDown > kDensityToPass) {
    scale.choice = ChoiceAt(screen, {2, LeavesWholePixels(screen, 2, 1)});
  }
  return scale;
}

}  // namespace zendaro
