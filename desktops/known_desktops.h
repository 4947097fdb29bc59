#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "desktop_scales.h"
#include "screen_size.h"

namespace zendaro {

// Who tells a desktop's version on the session bus, where its rules changed between versions.
enum class VersionTeller { None, GnomeShell, KWin };

// A release by a version's leading numbers: {50} is every 50.x, {6, 7} every 6.7.x.
inline constexpr int kAnyMinor = -1;
struct Release {
  int major;
  int minor = kAnyMinor;
};

// How a session names a desktop, and the releases that decide by its row's rule.
struct SessionNames {
  // The names XDG_CURRENT_DESKTOP gives it, whatever the case; empty ones stand for none.
  std::array<std::u16string_view, 3> names;
  // As the line of the desktop in use says it; empty: as the session writes it.
  std::u16string_view saidAs = {};
  // None where a name alone tells the desktop: its rule has not changed across the releases
  // people run. Otherwise the first of the releases is the row's own, the last the newest known
  // to decide alike.
  VersionTeller teller = VersionTeller::None;
  Release first = {0};
  Release last = {0};
};

// How a desktop's settings show a scale: with the decimals it needs, up to two ("174,86 %"), or
// in whole percent, cut ("166 %" for 5/3).
enum class PercentShown { UpToTwoDecimals, WholeCut };

// What its X11 session does with a scale for every screen.
enum class OnX11 { NoSession, OneScale, PrimarysScale };

// A desktop whose rules are known: a row of the one table every list of desktops comes from.
struct KnownDesktop {
  std::u16string_view name;    // as its users know it, with the release where it has several
  std::u16string_view family;  // the releases of one desktop share it
  SessionNames session;
  // Its default scale with the workspace it leaves, the fractional choice where it has one
  // beside it, why, and what its settings offer.
  DesktopScale (*rule)(const ScreenSize& screen);
  PercentShown percents = PercentShown::UpToTwoDecimals;
  // Where it takes any scale and lists none: how one is set.
  std::u16string_view anyScaleSetBy = {};
  OnX11 onX11 = OnX11::NoSession;
};

// In the order they are told.
std::span<const KnownDesktop> KnownDesktops();

bool TakesAnyScale(const KnownDesktop& desktop);

// Whether a later row of the table is a newer release of the same desktop: of its family and
// named alike by the session, told apart by the version alone. The rows of one desktop stand in
// release order.
bool HasNewerRelease(const KnownDesktop& desktop);

// What each desktop would pick for `screen`, in the order of KnownDesktops.
std::vector<DesktopScale> DesktopScales(const ScreenSize& screen);

// The same for a compute's entries; none where ScreenOfDiagonal has no screen.
std::optional<std::vector<DesktopScale>> DesktopScales(double diagonalInches, double pixelsH,
                                                       double pixelsV);

}  // namespace zendaro
