#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zendaro {

// What can make a desktop's real choice differ from the one worked out here.
inline constexpr std::u16string_view kDesktopScalesCaveat =
    u"La scelta reale può cambiare se lo schermo dichiara una dimensione arrotondata o nessuna, "
    u"se una scala è già stata scelta o se, con X11, una sola scala vale per tutti gli schermi.";

// The logical size the desktop lays windows out in.
struct Workspace {
  int width;
  int height;
};

struct ScaleChoice {
  double scale;  // 1 = 100 %
  Workspace workspace;
};

struct DesktopDefault {
  std::u16string_view name;  // as the window shows it
  ScaleChoice choice;
  std::optional<ScaleChoice> fractional;  // GNOME 48 only
};

inline constexpr std::size_t kDesktopCount = 4;

// GNOME 43, GNOME 48, Plasma 5.27 and Plasma 6.3, in that order; nothing unless the counts are
// whole, from 1 to 65535 as a display mode holds them, and the diagonal is positive with a size
// in millimetres in a double's range.
std::optional<std::array<DesktopDefault, kDesktopCount>> DesktopDefaults(double diagonalInches,
                                                                         double pixelsH,
                                                                         double pixelsV);

}  // namespace zendaro
