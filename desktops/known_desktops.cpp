// The one table of desktops. A desktop that decides by a known rule is a row here; a new rule is
// a function beside its family's.
#include "known_desktops.h"

#include <cmath>

#include "cosmic_scales.h"
#include "gnome_scales.h"
#include "hidpi_threshold.h"
#include "hyprland_scales.h"
#include "niri_scales.h"
#include "plasma_scales.h"
#include "wlroots_scales.h"

namespace zendaro {

namespace {

// The rows built here share their names, so only the release range, both ends included, tells them
// apart.
constexpr SessionNames Gnome(Release first, Release last) {
  return {.names = {u"GNOME"},
          .saidAs = u"GNOME",
          .teller = VersionTeller::GnomeShell,
          .first = first,
          .last = last};
}

// As for GNOME, but KWin tells the version, and the rows give minor numbers too because the rule
// changed between 6.3 and 6.7.
constexpr SessionNames Plasma(Release first, Release last) {
  return {.names = {u"KDE"},
          .saidAs = u"Plasma",
          .teller = VersionTeller::KWin,
          .first = first,
          .last = last};
}

// Row order carries meaning: DesktopScales answers in it, and HasNewerRelease takes a later row
// for a newer release. A new release therefore goes after the older rows of its desktop. Cinnamon
// borrows GNOME 43's rule but has a family and names of its own, so it is not counted as a release
// of GNOME.
constexpr std::array kDesktops = {
    KnownDesktop{.name = u"GNOME 43",
                 .family = u"GNOME",
                 .session = Gnome({43}, {43}),
                 .rule = Gnome43Scale,
                 .onX11 = OnX11::PrimarysScale},
    KnownDesktop{.name = u"GNOME 48",
                 .family = u"GNOME",
                 .session = Gnome({48}, {48}),
                 .rule = Gnome48Scale,
                 .onX11 = OnX11::PrimarysScale},
    KnownDesktop{.name = u"GNOME 49",
                 .family = u"GNOME",
                 .session = Gnome({49}, {49}),
                 .rule = Gnome49Scale,
                 .percents = PercentShown::WholeCut,
                 .onX11 = OnX11::PrimarysScale},
    KnownDesktop{.name = u"GNOME 50",
                 .family = u"GNOME",
                 .session = Gnome({50}, {51}),
                 .rule = Gnome50Scale,
                 .percents = PercentShown::WholeCut},
    KnownDesktop{.name = u"Plasma 5.27",
                 .family = u"Plasma",
                 .session = Plasma({5, 27}, {5, 27}),
                 .rule = Plasma527Scale,
                 .onX11 = OnX11::OneScale},
    KnownDesktop{.name = u"Plasma 6.3",
                 .family = u"Plasma",
                 .session = Plasma({6, 3}, {6, 3}),
                 .rule = Plasma63Scale,
                 .onX11 = OnX11::OneScale},
    KnownDesktop{.name = u"Plasma 6.7",
                 .family = u"Plasma",
                 .session = Plasma({6, 7}, {6, 8}),
                 .rule = Plasma67Scale,
                 .onX11 = OnX11::OneScale},
    KnownDesktop{.name = u"sway",
                 .family = u"wlroots",
                 .session = {.names = {u"sway"}},
                 .rule = TwiceDenseScale,
                 .anyScaleSetBy = u"con «output … scale»"},
    KnownDesktop{.name = u"Hyprland",
                 .family = u"Hyprland",
                 .session = {.names = {u"Hyprland"}},
                 .rule = DensityStepScale},
    KnownDesktop{.name = u"niri",
                 .family = u"niri",
                 .session = {.names = {u"niri"}},
                 .rule = NearestQuarterScale},
    KnownDesktop{.name = u"COSMIC",
                 .family = u"COSMIC",
                 .session = {.names = {u"COSMIC"}},
                 .rule = MeanDensityScale},
    KnownDesktop{.name = u"Cinnamon",
                 .family = u"Cinnamon",
                 .session = {.names = {u"X-Cinnamon", u"Cinnamon"}, .saidAs = u"Cinnamon"},
                 .rule = Gnome43Scale,
                 .onX11 = OnX11::PrimarysScale},
    KnownDesktop{.name = u"labwc, wayfire, river",
                 .family = u"wlroots",
                 .session = {.names = {u"labwc", u"wayfire", u"river"}},
                 .rule = UnchosenScale,
                 .anyScaleSetBy = u"con wlr-randr o kanshi"},
};

// Where a choice leaves parts of pixels, the sharp scale offered nearest it.
void SetNearestSharp(ScaleChoice& choice, const std::vector<Scale>& offers) {
  // A choice that is already whole keeps the nearestSharp its rule left there.
  if (choice.scale.whole) {
    return;
  }
  const double chosen = choice.scale.value;
  for (const Scale& offer : offers) {
    // The search starts from the value already in nearestSharp, and only a strictly closer offer
    // replaces it. With 1 there and 1.5 chosen, an offer of 1.25 takes over (0.25 against 0.5),
    // and a later 1.75, equally far, does not.
    if (offer.whole && std::fabs(offer.value - chosen) < std::fabs(choice.nearestSharp - chosen)) {
      choice.nearestSharp = offer.value;
    }
  }
}

}  // namespace

// The span views a table of static storage, so pointers to its rows stay valid for the whole run.
std::span<const KnownDesktop> KnownDesktops() {
  return kDesktops;
}

// The text on how to set a scale doubles as the flag: a row without it counts as taking only
// listed scales.
bool TakesAnyScale(const KnownDesktop& desktop) {
  return !desktop.anyScaleSetBy.empty();
}

// The argument must be a row of the table itself, since it is found by address; a copy would never
// be found and the answer would be false.
bool HasNewerRelease(const KnownDesktop& desktop) {
  bool later = false;
  for (const KnownDesktop& other : KnownDesktops()) {
    // Family alone is not enough: sway and the labwc row are both wlroots, but their names differ,
    // so sway has no newer release. GNOME 43 meets GNOME 48, alike in both, and gets true.
    if (later && other.family == desktop.family && other.session.names == desktop.session.names) {
      return true;
    }
    // Set after the test, so that a row is not taken for its own newer release.
    later = later || &other == &desktop;
  }
  return false;
}

std::vector<DesktopScale> DesktopScales(const ScreenSize& screen) {
  std::vector<DesktopScale> scales;
  for (const KnownDesktop& desktop : KnownDesktops()) {
    DesktopScale scale = desktop.rule(screen);
    // The rules don't know which row called them, and Gnome43Scale serves two, so the row is
    // attached here.
    scale.desktop = &desktop;
    SetNearestSharp(scale.choice, scale.offered);
    // The fractional choice is matched against its own list, since the two choices may be offered
    // different scales.
    if (scale.fractional) {
      SetNearestSharp(*scale.fractional, scale.offeredFractional);
    }
    scales.push_back(std::move(scale));
  }
  return scales;
}

// Checks the entries once, before any rule runs, so the rules can count on positive pixel counts.
std::optional<std::vector<DesktopScale>> DesktopScales(double diagonalInches, double pixelsH,
                                                       double pixelsV) {
  const std::optional<ScreenSize> screen = ScreenOfDiagonal(diagonalInches, pixelsH, pixelsV);
  if (!screen) {
    return std::nullopt;
  }
  return DesktopScales(*screen);
}

}  // namespace zendaro
