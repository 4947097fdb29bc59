#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "compute_record.h"
#include "desktop_in_use.h"
#include "figure_texts.h"

namespace zendaro {

// What can make a desktop's real choice differ from the one worked out here.
inline constexpr std::u16string_view kDesktopScalesCaveat =
    u"La scelta reale può cambiare se lo schermo dichiara una dimensione arrotondata o nessuna, "
    u"se una scala è già stata scelta o se, con X11, una sola scala vale per tutti gli schermi.";

// Everything told about the desktops' scales, from a compute's record, with `separator` as
// decimal separator.

// A scale as the desktop's settings show it (PercentShown).
std::u16string ScaleText(const KnownDesktop& desktop, double scale, std::u16string_view separator);

// The scale each desktop picks and the workspace it leaves, a line each named as the desktop, as
// the copied text gives them: "100 %, 2560×1440"; a fractional choice beside the default is added
// ("100 %, 3840×2160 (frazionaria: 150 %, 2560×1440)"). None at 16:9 or for counts no display
// mode has.
std::vector<FigureLine> DesktopLines(const ComputeRecord& record, std::u16string_view separator);

// For each desktop, a window on this screen and on the one before: how much larger it is on one,
// and the scale that makes it the same size on both, the screens named by their labels:
// "+34 % su 27\" 2560×1440; stessa misura con 225 % su 14\" 2880×1800 (scarto 1 %)", by the
// fractional scales where a desktop has them beside its default. None where either screen has no
// desktops.
std::vector<FigureLine> SameSizeLines(const ComputeRecord& record, std::u16string_view nowLabel,
                                      std::u16string_view beforeLabel,
                                      std::u16string_view separator);

// Said instead of the desktops' scales where no desktop takes a mode of the record's counts, a line
// of its own: "Nessuna scala da indicare: …"; empty otherwise.
std::u16string NoDesktopsText(const ComputeRecord& record);

// One row of the desktops' table in "Altri dati".
struct DesktopRow {
  // The desktop's name, a line "frazionaria" for its fractional choice beside the default, and a
  // line "(in uso)" for the one in use, "(in uso: GNOME 51.1)" where a later release follows its
  // rule.
  std::u16string desktop;
  std::u16string scale;
  std::u16string workspace;
  std::u16string why;      // the density, the target and the rounding, with this screen's figures
  std::u16string choices;  // what its settings offer, the sharp ones told apart
  bool inUse;
  bool olderRelease = false;  // a newer release of its desktop has a row of its own

  bool operator==(const DesktopRow&) const = default;
};

// Whether the table shows a row only when asked for the older releases too: an older release, but
// never the desktop in use.
bool AmongOlderReleases(const DesktopRow& row);

// A row a desktop, and one more where it has a fractional choice beside its default, those of the
// desktop in use first; none where the record has no desktops.
std::vector<DesktopRow> DesktopRows(const ComputeRecord& record, const DesktopInUse& inUse,
                                    std::u16string_view separator);

// The line above the table that says which desktop the session runs, where it names one whose
// rules are known; empty otherwise.
std::u16string InUseText(const DesktopInUse& inUse);

// Below the pair of screens: with X11 one scale for every screen, the primary's with the families
// that take it.
std::u16string OneScaleOnX11Text();

}  // namespace zendaro
