#pragma once

#include <optional>
#include <string>
#include <vector>

#include "desktop_in_use.h"
#include "desktop_texts.h"
#include "figure_texts.h"
#include "results_on_screen.h"

namespace zendaro {

// A group of figures under a title, with a line above them and a remark below them when they need
// one, the desktops' table, and the drawing of the two screens below that in the comparison.
struct SheetSection {
  std::u16string title;
  std::vector<FigureLine> lines;
  std::u16string remark;
  bool drawsScreens = false;
  std::u16string lead = {};
  std::vector<DesktopRow> desktops = {};
  // Its values are sentences, which wrap rather than being cut.
  bool wraps = false;

  bool operator==(const SheetSection&) const = default;
};

// A screen drawn to scale, with what tells it apart ("27\" 2560×1440", "32\" 16:9") and its line
// of the legend ("ora: 27\" 2560×1440").
struct ScreenOutline {
  double widthCm;
  double heightCm;
  std::u16string label;
  std::u16string legend;

  bool operator==(const ScreenOutline&) const = default;
};

// Everything the "Altri dati" window shows for the results on screen.
struct MoreFiguresSheet {
  // Said instead of any figure when no results are on screen; empty otherwise.
  std::u16string nothingComputed;
  std::vector<SheetSection> sections;
  // The screen on screen and the one of the compute before, to draw to one scale once there
  // was a compute before.
  struct Screens {
    ScreenOutline now;
    ScreenOutline before;
    // What the drawing shows, for those who cannot see it: both screens, by their labels and
    // sides, and which is the larger, by how much.
    std::u16string description;

    bool operator==(const Screens&) const = default;
  };
  std::optional<Screens> screens;

  bool operator==(const MoreFiguresSheet&) const = default;
};

inline constexpr char16_t kNothingComputed[] =
    u"Nessun risultato: inserisci i dati e premi «Calcola dimensioni zendaro».";

// Which figures show depends on the mode: those that need a resolution (density, pixel size,
// distance, desktops) only after a compute from one; the comparison and the drawing once there
// was a compute before. The desktops' table marks the one in use.
MoreFiguresSheet SheetOf(const ResultsOnScreen& results, const DesktopInUse& inUse);

}  // namespace zendaro
