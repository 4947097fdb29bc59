#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstddef>

#include "desktop_scales.h"

namespace zendaro {

// Scales as the desktops print them, to six decimals.
constexpr double kScaleTolerance = 5e-7;

// A scale and the workspace it leaves, as a row expects them.
struct Expected {
  double scale;
  Workspace workspace;
};

inline void ExpectChoice(const ScaleChoice& actual, const Expected& expected, const char* desktop) {
  EXPECT_NEAR(actual.scale.value, expected.scale, kScaleTolerance) << desktop;
  EXPECT_EQ(actual.workspace.width, expected.workspace.width) << desktop;
  EXPECT_EQ(actual.workspace.height, expected.workspace.height) << desktop;
}

using Scales = std::array<DesktopScale, kDesktopCount>;

inline const DesktopScale& Of(const Scales& scales, Desktop desktop) {
  return scales[static_cast<std::size_t>(desktop)];
}

}  // namespace zendaro
