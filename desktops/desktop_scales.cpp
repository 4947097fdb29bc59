// The scale a desktop picks for a screen it has not seen before, from the size the screen
// reports. A display reports its size in its EDID, rounded to whole millimetres in the detailed
// timing or to whole centimetres in the basic block; each desktop reads one of them.
#include "desktop_scales.h"

#include <algorithm>
#include <cmath>

namespace zendaro {

ScaleChoice ChoiceAt(const ScreenSize& screen, Scale scale) {
  return {scale,
          {static_cast<int>(std::lround(screen.width / scale.value)),
           static_cast<int>(std::lround(screen.height / scale.value))}};
}

DesktopScale AtOne(const ScreenSize& screen, Rule rule) {
  return {.choice = ChoiceAt(screen, {1, true}), .reason = {rule}};
}

std::vector<Scale> StepsOf(const ScreenSize& screen, const OfferedSteps& steps) {
  const auto count = [&](double scale) {
    return std::llround(scale * static_cast<double>(steps.stepsPerScale));
  };
  const std::int64_t first = count(steps.least);
  const std::int64_t last = count(steps.most);
  std::vector<Scale> offers;
  // Hundreds of steps for some desktops, asked for at each diagonal looked at backwards.
  offers.reserve(static_cast<std::size_t>(std::max<std::int64_t>(0, last - first + 1)));
  for (std::int64_t step = first; step <= last; ++step) {
    offers.push_back({static_cast<double>(step) / static_cast<double>(steps.stepsPerScale),
                      LeavesWholePixels(screen, step, steps.stepsPerScale)});
  }
  return offers;
}

}  // namespace zendaro
