#pragma once

#include "desktop_in_use.h"

namespace zendaro {

// The desktop this session runs, from XDG_CURRENT_DESKTOP and KDE_SESSION_VERSION, with the
// version the desktop itself tells on the session bus: GNOME Shell's ShellVersion, KWin's own
// support information. Asked once, the first time, each question bounded to a fraction of a
// second; a desktop that does not answer has no version.
const DesktopInUse& SessionDesktopInUse();

}  // namespace zendaro
