#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "known_desktops.h"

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

using Scales = std::vector<DesktopScale>;

inline std::string Printed(std::u16string_view name) {
  return testing::PrintToString(std::u16string(name));
}

// The table's row of that name; a test that names a desktop the table has not fails.
inline const KnownDesktop& Named(std::u16string_view name) {
  for (const KnownDesktop& desktop : KnownDesktops()) {
    if (desktop.name == name) {
      return desktop;
    }
  }
  ADD_FAILURE() << "no desktop " << Printed(name);
  return KnownDesktops().front();
}

inline const DesktopScale& Of(const Scales& scales, std::u16string_view name) {
  for (const DesktopScale& scale : scales) {
    if (scale.desktop->name == name) {
      return scale;
    }
  }
  ADD_FAILURE() << "no scale of " << Printed(name);
  return scales.front();
}

}  // namespace zendaro
