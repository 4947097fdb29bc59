#pragma once

#include <gtest/gtest.h>

#include <algorithm>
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

// Text copied with the desktops' lines at its end: what comes before them as `before`, then a line
// a row of the table, in its order, each starting with the row's name, those of `known` among them.
inline void ExpectDesktopsAtTheEnd(std::u16string_view text, std::u16string_view before,
                                   const std::vector<std::u16string>& known) {
  std::vector<std::u16string> lines;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(u'\n', start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  const auto desktops = KnownDesktops();
  ASSERT_GE(lines.size(), desktops.size()) << "a line a desktop";
  const std::size_t first = lines.size() - desktops.size();
  std::u16string leading;
  for (std::size_t i = 0; i < first; ++i) {
    leading += lines[i] + u"\n";
  }
  EXPECT_EQ(leading, before);
  for (std::size_t i = 0; i < desktops.size(); ++i) {
    EXPECT_TRUE(lines[first + i].starts_with(std::u16string(desktops[i].name) + u" = "))
        << Printed(lines[first + i]);
  }
  for (const std::u16string& line : known) {
    EXPECT_NE(std::find(lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end(), line),
              lines.end())
        << Printed(line);
  }
}

}  // namespace zendaro
