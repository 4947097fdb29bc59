#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zendaro {

// What can make a desktop's real choice differ from the one worked out here.
inline constexpr std::u16string_view kDesktopScalesCaveat =
    u"La scelta reale può cambiare se lo schermo dichiara una dimensione arrotondata o nessuna, "
    u"se una scala è già stata scelta o se, con X11, una sola scala vale per tutti gli schermi.";

// A screen as a desktop sees it: its native mode and the diagonal its size is derived from
// (square pixels), as a display reporting its size in its EDID would.
struct NativeScreen {
  int width;   // pixels
  int height;  // pixels
  double diagonalInches;
};

// The screen for whole pixel counts a display mode can hold (1 to 65535) and a positive
// diagonal whose size in millimetres stays in a double's range; nothing otherwise.
std::optional<NativeScreen> NativeScreenOf(double diagonalInches, double pixelsH, double pixelsV);

// The logical size the desktop lays windows out in.
struct Workspace {
  int width;
  int height;
};

struct ScaleChoice {
  double scale;  // 1 = 100 %
  Workspace workspace;
};

// GNOME 48 picks a whole scale unless fractional scaling is turned on.
struct Gnome48Choice {
  ScaleChoice whole;
  ScaleChoice fractional;
};

// The scale each desktop picks by default for a screen NativeScreenOf accepted.
ScaleChoice Gnome43Default(const NativeScreen& screen);
Gnome48Choice Gnome48Default(const NativeScreen& screen);
ScaleChoice Plasma527Default(const NativeScreen& screen);
ScaleChoice Plasma63Default(const NativeScreen& screen);

struct DesktopDefault {
  std::u16string_view name;  // as the window shows it
  ScaleChoice choice;
  std::optional<ScaleChoice> fractional;  // GNOME 48 only
};

// GNOME 43, GNOME 48, Plasma 5.27 and Plasma 6.3, in that order; nothing for a screen
// NativeScreenOf refuses.
std::optional<std::array<DesktopDefault, 4>> DesktopDefaults(double diagonalInches, double pixelsH,
                                                             double pixelsV);

}  // namespace zendaro
