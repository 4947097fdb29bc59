#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "screen_size.h"

namespace zendaro {

struct KnownDesktop;

// A scale as a desktop takes it.
struct Scale {
  double value;  // 1 = 100 %
  bool whole;    // every logical pixel covers whole screen pixels: no resampling
};

// The logical size the desktop lays windows out in.
struct Workspace {
  int width;
  int height;
};

struct ScaleChoice {
  Scale scale;
  Workspace workspace;
  // Where the scale leaves parts of pixels, the sharp one offered nearest it; 100 % leaves whole
  // pixels on any screen.
  double nearestSharp = 1;
};

// Which of its rules made a desktop's choice.
enum class Rule {
  NoSize,          // no size, or an aspect for one: 100 %
  FewRows,         // fewer than 1200 pixels down: 100 %
  BothPast,        // twice 96 DPI is passed across and down, or not
  NothingOffered,  // too small a screen for any scale but 100 %
  NearestDensity,  // the offered scale whose logical density comes nearest the target
  DiagonalRatio,   // the diagonal's density over the target, to the nearest offered scale
  SideRatio,       // the density of the side that asks the least over the target, to its steps
  DensitySteps,    // past one density or another along the diagonal, a step; then whole sides
  NearestQuarter,  // the diagonal's density over the target, to the nearest quarter it keeps
  OneSideUnsized,  // a side without a size: by the shorter side's pixels
  Television,      // taken for a television by its height: by the shorter side's pixels
  MeanDensity,     // the mean of across and down over the target, raised, bounded by the shorter
                   // side's pixels
  PicksNone,       // it picks no scale: 100 % until one is set
};

// What the desktop takes the screen for, which sets the density it takes as 100 %.
enum class Panel { External, Laptop, Television };

// The figures of this screen that a desktop's rule weighed, to tell why it chose what it did.
struct Reason {
  Rule rule;
  // PPI: across (BothPast), along the diagonal (DiagonalRatio, NearestDensity, DensitySteps,
  // NearestQuarter), of the side that asks the least (SideRatio); infinite where no size is told.
  double density = 0;
  bool across = true;      // SideRatio: that side is the width
  double densityDown = 0;  // BothPast
  double target = 0;       // PPI: what it must pass (BothPast, DensitySteps), or what it aims at
  double ratio = 0;        // density over target, as it comes
  // DiagonalRatio: taken off the ratio before the nearest whole scale, by default.
  double lowering = 0;
  // SideRatio: the most it allows for that side's pixels, where that held the ratio back.
  std::optional<double> largest = std::nullopt;
  int sidePixels = 0;
  Panel panel = Panel::External;
  std::int64_t stepsPerScale = 0;  // SideRatio: the ratio rounded to 1 / this
  double stepped = 0;              // SideRatio: the ratio so rounded; DensitySteps: the step
  bool snaps = false;         // SideRatio: the stepped scale then moves to 100 % or a whole one
  double logicalDensity = 0;  // NearestDensity: at the scale nearest the target
  Workspace least = {0, 0};   // NothingOffered: what no scale it has leaves
};

// Every step of 1 / stepsPerScale from least to most, as a desktop's settings offer.
struct OfferedSteps {
  double least;
  double most;
  std::int64_t stepsPerScale;
};

struct DesktopScale {
  const KnownDesktop* desktop = nullptr;  // set where the table's rows are worked out
  ScaleChoice choice;                     // by default
  std::optional<ScaleChoice> fractional = std::nullopt;  // beside it, fractional scaling turned on
  Reason reason = {Rule::NoSize};
  // The scales its settings offer for this resolution, smallest first; none where it keeps no
  // list.
  std::vector<Scale> offered = {};
  std::vector<Scale> offeredFractional = {};         // with fractional scaling turned on
  std::optional<OfferedSteps> steps = std::nullopt;  // where `offered` are every step of a range
};

// `scale` on `screen`, with the workspace it leaves, each side rounded to the nearest pixel.
ScaleChoice ChoiceAt(const ScreenSize& screen, Scale scale);

// 100 % for `rule`, offering nothing.
DesktopScale AtOne(const ScreenSize& screen, Rule rule);

// Every step of `steps`, those that leave whole pixels told.
std::vector<Scale> StepsOf(const ScreenSize& screen, const OfferedSteps& steps);

}  // namespace zendaro
