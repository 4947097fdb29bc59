/*
 * Gives hand-written sessions to DesktopInUseOf and checks the two uses of its result: the row of
 * the desktops' table it points to, and the sentence InUseText makes of it. The sentence can say
 * more than the row does, because a desktop that is recognised but whose release matches no row
 * still gets one, while an unrecognised name gets neither. A single list of cases drives the test,
 * so another desktop or release is one more entry there.
 */
#include <gtest/gtest.h>

#include <string>

#include "desktop_in_use.h"
#include "desktop_texts.h"

namespace zendaro {
namespace {

// Which desktop's row is marked, from what the session says; nothing is guessed from a family.
TEST(DesktopInUseTest, OnlyWhereTheSessionAndTheVersionSaySo) {
  // A session is three strings by position: the desktop names, a number that only KDE cases fill,
  // and the release. The release counts by its whole numbers and not by its first characters:
  // 6.3.4 takes the row of Plasma 6.3, while 6.37 must not.
  const struct {
    Session session;
    std::u16string_view desktop;  // the row marked; empty for none
    // Empty only when no desktop is recognised: GNOME 46.0 marks no row and still has a full
    // sentence.
    std::u16string line;
  } cases[] = {
      {{u"GNOME", u"", u"49.1"}, u"GNOME 49", u"Desktop in uso: GNOME 49.1."},
      {{u"ubuntu:GNOME", u"", u"48.0"}, u"GNOME 48", u"Desktop in uso: GNOME 48.0."},
      {{u"gnome", u"", u"43.9"}, u"GNOME 43", u"Desktop in uso: GNOME 43.9."},
      {{u"GNOME", u"", u"50.2"}, u"GNOME 50", u"Desktop in uso: GNOME 50.2."},
      // A later release that decides by the rule of an earlier one says so.
      {{u"GNOME", u"", u"51.alpha"},
       u"GNOME 50",
       u"Desktop in uso: GNOME 51.alpha, con le regole di GNOME 50."},
      {{u"GNOME", u"", u"51.0"},
       u"GNOME 50",
       u"Desktop in uso: GNOME 51.0, con le regole di GNOME 50."},
      {{u"GNOME", u"", u"46.0"},
       u"",
       u"Desktop in uso: GNOME 46.0 (regole di questa versione non note: nessuna riga è segnata)."},
      {{u"GNOME", u"", u"52.0"},
       u"",
       u"Desktop in uso: GNOME 52.0 (regole di questa versione non note: nessuna riga è segnata)."},
      {{u"GNOME", u"", u""},
       u"",
       u"Desktop in uso: GNOME (versione non nota: nessuna riga è segnata)."},
      {{u"KDE", u"6", u"6.3.4"}, u"Plasma 6.3", u"Desktop in uso: Plasma 6.3.4."},
      {{u"KDE", u"6", u"6.7.1"}, u"Plasma 6.7", u"Desktop in uso: Plasma 6.7.1."},
      {{u"KDE", u"5", u"5.27.11"}, u"Plasma 5.27", u"Desktop in uso: Plasma 5.27.11."},
      // KWin's development branch toward 6.8 decides as 6.7; what follows is not known yet.
      {{u"KDE", u"6", u"6.8.0"},
       u"Plasma 6.7",
       u"Desktop in uso: Plasma 6.8.0, con le regole di Plasma 6.7."},
      {{u"KDE", u"6", u"6.9.0"},
       u"",
       u"Desktop in uso: Plasma 6.9.0 (regole di questa versione non note: nessuna riga è "
       u"segnata)."},
      {{u"KDE", u"6", u"6.5.0"},
       u"",
       u"Desktop in uso: Plasma 6.5.0 (regole di questa versione non note: nessuna riga è "
       u"segnata)."},
      {{u"KDE", u"6", u""},
       u"",
       u"Desktop in uso: Plasma 6 (versione non nota: nessuna riga è segnata)."},
      {{u"KDE", u"", u"6.37"},
       u"",
       u"Desktop in uso: Plasma 6.37 (regole di questa versione non note: nessuna riga è "
       u"segnata)."},
      {{u"sway", u"", u""}, u"sway", u"Desktop in uso: sway."},
      {{u"Hyprland", u"", u""}, u"Hyprland", u"Desktop in uso: Hyprland."},
      {{u"niri", u"", u""}, u"niri", u"Desktop in uso: niri."},
      {{u"COSMIC", u"", u""}, u"COSMIC", u"Desktop in uso: COSMIC."},
      {{u"labwc:wlroots", u"", u""}, u"labwc, wayfire, river", u"Desktop in uso: labwc."},
      {{u"wayfire", u"", u""}, u"labwc, wayfire, river", u"Desktop in uso: wayfire."},
      {{u"river", u"", u""}, u"labwc, wayfire, river", u"Desktop in uso: river."},
      // wlroots is the library, not a desktop.
      {{u"wlroots", u"", u""}, u"", u""},
      {{u"XFCE", u"", u""}, u"", u""},
      {{u"", u"", u""}, u"", u""},
      // Names are whole names between colons.
      {{u"GNOMEish:KDEx", u"", u"49.1"}, u"", u""},
      {{u"X-Cinnamon:GNOME", u"", u"49.1"}, u"Cinnamon", u"Desktop in uso: Cinnamon."},
  };
  for (const auto& c : cases) {
    // Every case fails on the same two lines below, so the trace tells which session it was.
    SCOPED_TRACE(testing::PrintToString(c.session.currentDesktop + u" " + c.session.version));
    const DesktopInUse inUse = DesktopInUseOf(c.session);
    // A null desktop means no marked row and is read here as an empty name, so one column covers
    // both outcomes and a null pointer is never followed.
    EXPECT_EQ(inUse.desktop == nullptr ? u"" : inUse.desktop->name, c.desktop);
    // The sentence comes from the same result as the row: for 51.0 it must name both the session's
    // release and GNOME 50, whose rule applies.
    EXPECT_EQ(InUseText(inUse), c.line);
  }
}

}  // namespace
}  // namespace zendaro
