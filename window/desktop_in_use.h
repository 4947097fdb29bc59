#pragma once

#include <string>
#include <string_view>

#include "known_desktops.h"

namespace zendaro {

// What the session says of the desktop it runs.
struct Session {
  std::u16string currentDesktop;     // XDG_CURRENT_DESKTOP: names split by ':'
  std::u16string kdeSessionVersion;  // KDE_SESSION_VERSION
  std::u16string version;            // as the desktop tells it itself ("49.1", "6.3.4"), if it does
};

struct DesktopInUse {
  std::u16string said;  // the desktop as the session tells it, with its version; empty when it
                        // names none whose rules are known
  const KnownDesktop* desktop = nullptr;  // the one whose rules it follows, where it is told
  bool versionTold = false;               // whether the desktop told its version
  // A later release than the row's own that decides by the same rule (GNOME 51 by 50's).
  bool laterRelease = false;
};

// The first known desktop the list names, whatever the case ("ubuntu:GNOME" is GNOME's first
// row); none where it names none.
const KnownDesktop* FirstNamed(std::u16string_view currentDesktop);

// A desktop is told where the session names it and, where its rules changed between versions,
// its version falls in the releases of a row. Nothing is guessed from a name whose rules depend
// on the version.
DesktopInUse DesktopInUseOf(const Session& session);

}  // namespace zendaro
