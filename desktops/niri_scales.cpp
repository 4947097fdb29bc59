/*
 * Picks the quarter step nearest the ratio of the screen's density to a target that depends on its
 * diagonal. NearestQuarterScale first fills in a complete answer at 100 %, returns it if a side
 * has no size, and otherwise replaces the reason and the choice. NearestKeptQuarter does the
 * picking, skipping quarters that leave too small a workspace.
 */
#include "niri_scales.h"

#include <cmath>

#include "units.h"

namespace zendaro {

namespace {

constexpr double kSmallDiagonal = 20;  // inches
constexpr double kSmallTargetDpi = 135;
constexpr double kLargeTargetDpi = 110;
constexpr Workspace kLeast = {800, 480};
constexpr double kQuarter = 0.25;
constexpr double kLargestQuarter = 4;
constexpr OfferedSteps kSteps = {1, 4, kNiriStepsPerScale};

// Compares areas, not sides. 1366 by 768 at 1.5 gives 911 × 512 = 466432, above 384000, and is
// kept; at 1.75 it gives 781 × 439 = 342859 and is not.
bool Kept(const ScreenSize& screen, double scale) {
  return std::round(screen.width / scale) * std::round(screen.height / scale) >=
         static_cast<double>(kLeast.width) * kLeast.height;
}

// Cut to whole pixels, as its list of outputs gives it.
ScaleChoice CutChoice(const ScreenSize& screen, double scale) {
  const std::int64_t steps = std::llround(scale * static_cast<double>(kNiriStepsPerScale));
  return {{scale, LeavesWholePixels(screen, steps, kNiriStepsPerScale)},
          {static_cast<int>(std::floor(screen.width / scale)),
           static_cast<int>(std::floor(screen.height / scale))}};
}

}  // namespace

double NearestKeptQuarter(const ScreenSize& screen, double ratio) {
  // Zero marks that no quarter has been kept yet.
  double nearest = 0;
  // Quarters are exact in binary, so the sum reaches 4 exactly and 400 % is tried too.
  for (double quarter = 1; quarter <= kLargestQuarter; quarter += kQuarter) {
    if (Kept(screen, quarter) &&
        (nearest == 0 || std::fabs(quarter - ratio) < std::fabs(nearest - ratio))) {
      nearest = quarter;
    }
  }
  return nearest == 0 ? 1 : nearest;
}

DesktopScale NearestQuarterScale(const ScreenSize& screen) {
  DesktopScale scale = AtOne(screen, Rule::NoSize);
  scale.choice = CutChoice(screen, 1);
  scale.offered = StepsOf(screen, kSteps);
  scale.steps = kSteps;
  const SizeMm size = WholeMillimetres(screen);
  if (size.width == 0 || size.height == 0) {
    return scale;
  }
  const double diagonal = std::hypot(size.width, size.height) / kMillimetresPerInch;
  Reason& reason = scale.reason;
  reason.rule = Rule::NearestQuarter;
  reason.density = std::hypot(screen.width, screen.height) / diagonal;
  // A 14" 1920 by 1080 has about 157 PPI; over 135 that is 1.17, and 1.25 is the nearest quarter.
  reason.target = diagonal < kSmallDiagonal ? kSmallTargetDpi : kLargeTargetDpi;
  reason.ratio = reason.density / reason.target;
  const double steps = static_cast<double>(kNiriStepsPerScale);
  scale.choice =
      CutChoice(screen, std::round(NearestKeptQuarter(screen, reason.ratio) * steps) / steps);
  return scale;
}

}  // namespace zendaro
