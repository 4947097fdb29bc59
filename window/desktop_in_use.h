#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "desktop_scales.h"

namespace zendaro {

// The families of desktops whose rules are known, as a session names them.
enum class DesktopFamily { None, Gnome, Plasma, Sway };

// What the session says of the desktop it runs.
struct Session {
  std::u16string currentDesktop;     // XDG_CURRENT_DESKTOP: names split by ':'
  std::u16string kdeSessionVersion;  // KDE_SESSION_VERSION
  std::u16string version;            // as the desktop tells it itself ("49.1", "6.3.4"), if it does
};

struct DesktopInUse {
  std::u16string said;             // the desktop as the session tells it ("GNOME 49.1"); empty
                                   // when it names none whose rules are known
  std::optional<Desktop> desktop;  // the one whose rules it follows, where its version says so
  bool versionTold = false;        // whether the desktop told its version
};

// The first family the list names, whatever the case ("ubuntu:GNOME" is GNOME).
DesktopFamily FamilyOf(std::u16string_view currentDesktop);

// A desktop is told only where the session names it and, but for sway, whose one rule the
// versions known share, its version: GNOME 43, 48, 49, 50 and 51 (the rules of 50), Plasma 5.27,
// 6.3 and 6.7. Nothing is guessed from a family alone.
DesktopInUse DesktopInUseOf(const Session& session);

}  // namespace zendaro
