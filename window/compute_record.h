#pragma once

#include <optional>
#include <vector>

#include "display_ratio.h"
#include "figures.h"
#include "known_desktops.h"
#include "screen_comparison.h"
#include "screen_pair.h"

namespace zendaro {

// Everything known about one accepted compute, each figure worked out once, here, when its
// results are shown. Whatever is told about them (the result boxes, their tooltips and menus,
// the copied text, "Altri dati") formats from this record and works nothing out again. A figure
// that means nothing for these entries (a density of a negative diagonal, the desktops of
// half a pixel) is none.
struct ComputeRecord {
  Figures figures;  // the entries read and the five results
  double sideBInches;
  double sideAInches;
  std::optional<Aspect> aspect;
  // From a resolution only.
  std::optional<double> pixelsPerInch;    // along the diagonal
  std::optional<double> blendDistanceCm;  // past which single pixels can't be told apart
  // Where to sit for the width to fill a cinema's least angle and a home theatre's; from a
  // resolution, the angle it fills from the distance past which pixels blend.
  std::optional<double> cinemaDistanceCm;
  std::optional<double> theatreDistanceCm;
  std::optional<double> blendViewDegrees;
  std::optional<std::vector<DesktopScale>> desktops;  // in the order of KnownDesktops
  // From a resolution with more pixels either way than any display mode holds, which no
  // desktop takes: none of them has a scale for it.
  bool pastEveryMode = false;
  // Against the compute before, when there was one; each desktop's scales for a window of the
  // same size on this screen and that one, when both come from resolutions it takes.
  std::optional<ScreenComparison> comparison;
  std::optional<std::vector<SameSize>> sameSize;  // likewise
};

// The record of `figures`, compared with `before` where there is one.
ComputeRecord RecordOf(const Figures& figures, const ComputeRecord* before);

}  // namespace zendaro
