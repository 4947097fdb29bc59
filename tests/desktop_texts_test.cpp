/*
 * Takes screens as a user would type them, has RecordOfCompute work them out, turns the record
 * into rows with DesktopRows and compares the Italian cells word for word. RowNamed finds the row
 * a case is about and Spaced evens out its spaces, so the expected texts can be typed normally; a
 * test of its own checks where the unbreakable spaces stand. Other tests keep one screen and
 * change the session, which reaches the rows through DesktopInUseOf, to check their order, their
 * marks and which of them AmongOlderReleases picks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "desktop_texts.h"
#include "record_of_compute.h"

namespace zendaro {
namespace {

// The row of the desktops' table whose first column reads `desktop`.
DesktopRow RowNamed(const std::vector<DesktopRow>& rows, std::u16string_view desktop) {
  // The whole cell must match, line break included, so "GNOME 48" never finds "GNOME
  // 48\nfrazionaria". A marked row ends in "(in uso)" and would not be found by its plain name
  // either, so callers look in rows built with no desktop in use.
  for (const DesktopRow& row : rows) {
    if (row.desktop == desktop) {
      return row;
    }
  }
  // ADD_FAILURE records the failure and goes on, as a function that returns a value needs: the
  // fatal ASSERT macros return nothing and fit only void functions. The blank row returned next
  // then fails the caller's comparisons too, without stopping the remaining cases.
  ADD_FAILURE() << "no row " << testing::PrintToString(std::u16string(desktop));
  return {};
}

// The cell's text with its unbreakable spaces as plain ones.
std::u16string Spaced(std::u16string text) {
  // The text is taken by value, so the row itself keeps its unbreakable spaces. One character
  // replaces another and nothing is added or dropped: a missing or doubled space still shows up in
  // the comparison.
  std::replace(text.begin(), text.end(), u'\u00A0', u' ');
  return text;
}

// Why each desktop picks its scale, with this screen's figures, and what its settings offer: a
// row for each of their rules and for each way the reason or the choices are worded.
TEST(DesktopTextsTest, WhyAndTheChoicesInTheScreensOwnFigures) {
  // Each case checks one row for one screen, so a screen appears again for every desktop whose
  // wording it brings out. The figures are each rule's own: a 14" screen of 2880 by 1800 has 243,2
  // PPI in height for sway and 240,6 for Plasma 5.27, so a figure cannot be copied from one row to
  // another.
  const struct {
    // The diagonal in inches, then the pixels across and down, as text. Decimals are typed with a
    // point even where the cells use a comma: "12.5" leads to "125,2 PPI".
    Entries entries;
    // The decimal mark of the figures in the cells. The cases with a point repeat screens and
    // desktops of this kind to show that the rules' constants follow it too, as in "meno 0.125".
    std::u16string separator;
    // The first column exactly as the table has it; the fractional variant of a release has its
    // own row, with the word after a line break.
    std::u16string desktop;
    // The steps of the rule with their figures. For Hyprland at 16" and 2560 by 1600, 188,6 PPI is
    // over 140 and asks for 150 %, which would leave 1706.67 by 1066.67 pixels; 192 steps of
    // 1/120, or 160 %, leave 1600 by 1000. For Plasma 6.7 at 43", 102,5 ÷ 30,5 gives 3,36, held to
    // 2160 ÷ 800 = 2,70.
    std::u16string why;
    // A scale counts as sharp ("nitide") when both sides stay whole after the division. At 300 %,
    // 2880 by 1800 becomes 960 by 600 and is listed as sharp, while 2560 by 1440 becomes 853.33 by
    // 480 and is listed apart, with the fractions of a pixel.
    std::u16string choices;
  } cases[] = {
      {{u"27", u"2560", u"1440"},
       u",",
       u"GNOME 43",
       u"108,7 e 108,9 PPI: il 200 % vuole oltre 192 in larghezza e in altezza",
       u"100, 200 %; con frazioni di pixel: 300 %"},
      {{u"14", u"2880", u"1800"},
       u",",
       u"sway",
       u"242,2 e 243,2 PPI: oltre 192 in larghezza e in altezza",
       u"qualsiasi, con «output … scale»"},
      {{u"24", u"1920", u"1080"},
       u",",
       u"GNOME 43",
       u"meno di 1200 pixel in altezza",
       u"100, 200 % (nitide)"},
      {{u"14", u"2880", u"1800"},
       u",",
       u"GNOME 48",
       u"174,76 % (la densità più vicina a 135 PPI) più 0,45, troncato",
       u"100, 200, 300 % (nitide)"},
      {{u"14", u"2880", u"1800"},
       u",",
       u"GNOME 48\nfrazionaria",
       u"242,5 PPI; a 174,76 % 138,8 PPI, la densità più vicina a 135",
       u"100, 125, 150, 174,76, 200, 225, 250, 274,81, 300, 324,32, 349,51 % (nitide)"},
      {{u"5", u"640", u"480"},
       u",",
       u"GNOME 48",
       u"nessuna scala oltre il 100 % lascia 800×480 pixel",
       u"100 % (nitide)"},
      {{u"27", u"2560", u"1440"},
       u",",
       u"GNOME 49",
       u"108,8 PPI ÷ 110 = 0,99; meno 0,125, alla scala intera offerta più vicina",
       u"100, 200 % (nitide)"},
      {{u"14", u"2880", u"1800"},
       u",",
       u"GNOME 50",
       u"242,5 PPI ÷ 135 = 1,80, alla scala offerta più vicina",
       u"100, 125, 133, 150, 166, 200, 225, 250, 266, 300, 333, 375 % (nitide)"},
      {{u"14", u"2880", u"1800"},
       u",",
       u"Plasma 5.27",
       u"240,6 PPI in altezza ÷ 125 (portatile) = 1,93, a quarti",
       u"dal 100 al 300 % a passi del 5 %; nitide: 100, 120, 125, 150, 160, 180, 200, 225, 240, "
       u"250, 300 %"},
      {{u"27", u"2560", u"1440"},
       u",",
       u"Plasma 6.3",
       u"108,7 PPI in larghezza ÷ 96 = 1,13, a passi del 5 %",
       u"dal 100 al 300 % a passi del 5 %; nitide: 100, 125, 160, 200, 250 %; la predefinita "
       u"lascia frazioni di pixel, la nitida più vicina è 125 %"},
      {{u"5", u"1280", u"720"},
       u",",
       u"Plasma 6.3",
       u"295,0 PPI in altezza ÷ 125 (portatile) = 2,36, al più 1,00 per 720 pixel, a passi del 5 %",
       u"dal 100 al 300 % a passi del 5 %; nitide: 100, 125, 160, 200, 250 %"},
      {{u"27", u"2560", u"1440"},
       u",",
       u"Plasma 6.7",
       u"108,7 PPI in larghezza ÷ 96 = 1,13, a passi del 5 %; 115 % è sotto il 120 %",
       u"dal 100 al 300 % a passi del 5 %; nitide: 100, 125, 160, 200, 250 %"},
      {{u"14", u"2880", u"1800"},
       u",",
       u"Plasma 6.7",
       u"242,2 PPI in larghezza ÷ 125 (portatile) = 1,94, a passi del 5 %; 195 % è vicino a 200 %",
       u"dal 100 al 300 % a passi del 5 %; nitide: 100, 120, 125, 150, 160, 180, 200, 225, 240, "
       u"250, 300 %"},
      {{u"43", u"3840", u"2160"},
       u",",
       u"Plasma 6.7",
       u"102,5 PPI in altezza ÷ 30,5 (televisore) = 3,36, al più 2,70 per 2160 pixel, a passi "
       u"del 5 %",
       u"dal 100 al 300 % a passi del 5 %; nitide: 100, 120, 125, 150, 160, 200, 240, 250, 300 %; "
       u"la predefinita lascia frazioni di pixel, la nitida più vicina è 250 %"},
      {{u"0.01", u"2560", u"1440"},
       u",",
       u"GNOME 48",
       u"lo schermo non dichiara una dimensione credibile",
       u"100, 200 %; con frazioni di pixel: 300 %"},
      // Whatever the size, GNOME 49 and later offer what the resolution allows.
      {{u"0.01", u"2560", u"1440"},
       u",",
       u"GNOME 49\nfrazionaria",
       u"lo schermo non dichiara una dimensione credibile",
       u"100, 125, 133, 166, 200, 250, 266 % (nitide)"},
      {{u"0.01", u"2560", u"1440"},
       u",",
       u"GNOME 50",
       u"lo schermo non dichiara una dimensione credibile",
       u"100, 125, 133, 166, 200, 250, 266 % (nitide)"},
      {{u"16", u"2560", u"1600"},
       u",",
       u"Hyprland",
       u"188,6 PPI, oltre 140: 150 %; al passo di 1/120 più vicino che lascia pixel interi, 160 %",
       u"100, 106,67, 125, 133,33, 160, 166,67, 200, 213,33, 250, 266,67, 320, 333,33, 400 % "
       u"(nitide)"},
      {{u"27", u"2560", u"1440"},
       u",",
       u"Hyprland",
       u"108,8 PPI, non oltre 140: 100 %",
       u"100, 106,67, 125, 133,33, 160, 166,67, 200, 213,33, 250, 266,67, 320, 333,33, 400 % "
       u"(nitide)"},
      {{u"5", u"1367", u"769"},
       u",",
       u"Hyprland",
       u"313,3 PPI, oltre 200: 200 %; nessun passo di 1/120 vicino lascia pixel interi",
       u"100 % (nitide); la predefinita lascia frazioni di pixel, la nitida più vicina è 100 %"},
      {{u"1000", u"65535", u"1"},
       u",",
       u"COSMIC",
       u"un lato senza dimensione: 100 % fino a 1600 pixel sul lato corto, oltre 200 %",
       u"dal 50 al 320 % a passi del 5 %; nitide: 50, 100 %"},
      {{u"0.01", u"2560", u"1440"},
       u",",
       u"Hyprland",
       u"nessuna dimensione dichiarata: 200 %",
       u"100, 106,67, 125, 133,33, 160, 166,67, 200, 213,33, 250, 266,67, 320, 333,33, 400 % "
       u"(nitide)"},
      {{u"14", u"2880", u"1800"},
       u",",
       u"niri",
       u"242,5 PPI ÷ 135 = 1,80, al quarto più vicino",
       u"dal 100 al 400 % a passi di 1/120; nitide: 100, 112,5, 120, 125, 133,33, 150, 160, "
       u"166,67, "
       u"180, 187,5, 200, 225, 240, 250, 266,67, 300, 333,33, 360, 375, 400 %; la predefinita "
       u"lascia frazioni di pixel, la nitida più vicina è 180 %"},
      {{u"12.5", u"1366", u"768"},
       u",",
       u"niri",
       u"125,2 PPI ÷ 135 = 0,93, al quarto più vicino",
       u"dal 100 al 400 % a passi di 1/120; nitide: 100, 200 %"},
      {{u"13.3", u"2560", u"1600"},
       u",",
       u"niri",
       u"227,3 PPI ÷ 135 = 1,68, al quarto più vicino",
       u"dal 100 al 400 % a passi di 1/120; nitide: 100, 106,67, 125, 133,33, 160, 166,67, 200, "
       u"213,33, 250, 266,67, 320, 333,33, 400 %; la predefinita lascia frazioni di pixel, la "
       u"nitida più vicina è 166,67 %"},
      {{u"0.01", u"2560", u"1440"},
       u",",
       u"niri",
       u"lo schermo non dichiara una dimensione credibile",
       u"dal 100 al 400 % a passi di 1/120; nitide: 100, 106,67, 125, 133,33, 160, 166,67, 200, "
       u"213,33, 250, 266,67, 320, 333,33, 400 %"},
      {{u"27", u"3840", u"2160"},
       u",",
       u"COSMIC",
       u"163,2 PPI di media tra larghezza e altezza ÷ 120 = 136 %, in su al multiplo del 50 %: "
       u"150 %; 2160 pixel sul lato corto: almeno 200 %",
       u"dal 50 al 320 % a passi del 5 %; nitide: 50, 60, 75, 80, 100, 120, 125, 150, 160, 200, "
       u"240, 250, 300, 320 %"},
      {{u"13.3", u"2560", u"1600"},
       u",",
       u"COSMIC",
       u"227,2 PPI di media tra larghezza e altezza ÷ 144 (portatile) = 158 %, in su al multiplo "
       u"del 50 %: 200 %; 1600 pixel sul lato corto: al più 150 %",
       u"dal 50 al 320 % a passi del 5 %; nitide: 50, 80, 100, 125, 160, 200, 250, 320 %; la "
       u"predefinita lascia frazioni di pixel, la nitida più vicina è 160 %"},
      {{u"65", u"3840", u"2160"},
       u",",
       u"COSMIC",
       u"alto almeno 483 mm, un televisore: 100 % fino a 1200 pixel sul lato corto, oltre 200 %",
       u"dal 50 al 320 % a passi del 5 %; nitide: 50, 60, 75, 80, 100, 120, 125, 150, 160, 200, "
       u"240, 250, 300, 320 %"},
      {{u"27", u"3840", u"2160"},
       u",",
       u"labwc, wayfire, river",
       u"non sceglie una scala: resta al 100 % finché l'utente o uno strumento non ne imposta una",
       u"qualsiasi, con wlr-randr o kanshi"},
      // Every figure in the regional separator, the rules' own too.
      {{u"27", u"2560", u"1440"},
       u".",
       u"GNOME 48",
       u"100 % (la densità più vicina a 110 PPI) più 0.45, troncato",
       u"100, 200 %; con frazioni di pixel: 300 %"},
      {{u"27", u"2560", u"1440"},
       u".",
       u"GNOME 49",
       u"108.8 PPI ÷ 110 = 0.99; meno 0.125, alla scala intera offerta più vicina",
       u"100, 200 % (nitide)"},
      {{u"13.3", u"2560", u"1600"},
       u".",
       u"GNOME 48\nfrazionaria",
       u"227.3 PPI; a 174.86 % 130.0 PPI, la densità più vicina a 135",
       u"100, 125, 150.23, 174.86, 200, 225.35, 250, 275.86, 299.07, 326.53 % (nitide)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entries.Text() + " " + testing::PrintToString(c.desktop));
    // An empty DesktopInUse marks no row, so every first column is the bare name that RowNamed
    // looks for.
    const DesktopRow row =
        RowNamed(DesktopRows(RecordOfCompute(c.entries), DesktopInUse{}, c.separator), c.desktop);
    // Only the spaces are evened out: signs such as "÷" and "×", the decimal marks and the
    // rounding of each figure must match as they are.
    EXPECT_EQ(Spaced(row.why), c.why);
    EXPECT_EQ(Spaced(row.choices), c.choices);
  }
}

// The rows of the desktop in use come first and say so, with the release where a later one
// follows the row's rule.
TEST(DesktopTextsTest, TheRowsOfTheDesktopInUseFirstAndMarked) {
  const struct {
    Session session;
    // The first columns expected at the top, in order and with their marks. The length counts as
    // well, since the row after them must be unmarked: GNOME 49 brings two rows, its fractional
    // one included, and GNOME 50 one.
    std::vector<std::u16string> first;
  } cases[] = {
      {{u"GNOME", u"", u"49.1"}, {u"GNOME 49\n(in uso)", u"GNOME 49\nfrazionaria\n(in uso)"}},
      {{u"GNOME", u"", u"50.2"}, {u"GNOME 50\n(in uso)"}},
      {{u"GNOME", u"", u"51.1"}, {u"GNOME 50\n(in uso: GNOME 51.1)"}},
      {{u"KDE", u"6", u"6.7.1"}, {u"Plasma 6.7\n(in uso)"}},
      {{u"sway", u"", u""}, {u"sway\n(in uso)"}},
      // None marked: the table's own order.
      {{u"GNOME", u"", u"46.0"}, {u"GNOME 43"}},
  };
  // One record serves every session, because the session enters only when the rows are built.
  const ComputeRecord record = RecordOfCompute({u"27", u"3840", u"2160"});
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.session.currentDesktop + u" " + c.session.version));
    const std::vector<DesktopRow> rows = DesktopRows(record, DesktopInUseOf(c.session), u",");
    // Strictly more rows than expected, because the check after the loop reads the one that
    // follows them. It is fatal, so a short table ends the test before any index goes past its
    // end.
    ASSERT_GT(rows.size(), c.first.size());
    for (std::size_t i = 0; i < c.first.size(); ++i) {
      EXPECT_EQ(rows[i].desktop, c.first[i]);
      // The expected flag is read from the expected text. The search leaves out the closing
      // bracket, so it finds both "(in uso)" and "(in uso: GNOME 51.1)"; the plain "GNOME 43" of
      // the last case has neither and must not be flagged.
      EXPECT_EQ(rows[i].inUse, c.first[i].find(u"(in uso") != std::u16string::npos);
    }
    EXPECT_FALSE(rows[c.first.size()].inUse) << "only the desktop in use is marked";
  }
}

// Shown only with the older releases: the rows of a desktop with a newer row, fractional ones
// with them, but never those of the desktop in use, which stay first.
TEST(DesktopTextsTest, OlderReleasesSaveTheDesktopInUse) {
  // These groups keep the order of the table, fractional row after its release, because the final
  // comparison is of whole lists and a different order fails it.
  const std::vector<std::u16string> gnome48 = {u"GNOME 48", u"GNOME 48\nfrazionaria"};
  const std::vector<std::u16string> gnome49 = {u"GNOME 49", u"GNOME 49\nfrazionaria"};
  const std::vector<std::u16string> plasma = {u"Plasma 5.27", u"Plasma 6.3"};
  // Joins the groups end to end into a new list, in the order given, so each case below shows at a
  // glance which group its session takes away.
  const auto joined = [](std::initializer_list<std::vector<std::u16string>> parts) {
    std::vector<std::u16string> all;
    for (const auto& part : parts) {
      all.insert(all.end(), part.begin(), part.end());
    }
    return all;
  };
  const struct {
    Session session;
    // The names of the rows counted as older, in table order. With GNOME 49.1 in use both GNOME 49
    // rows drop out; with Plasma 6.3.4 only Plasma 6.3 does, and 5.27 stays. GNOME 50 and Cinnamon
    // take nothing away, since their rows are not in the list even with no session.
    std::vector<std::u16string> older;
  } cases[] = {
      {{u"", u"", u""}, joined({{u"GNOME 43"}, gnome48, gnome49, plasma})},
      {{u"GNOME", u"", u"49.1"}, joined({{u"GNOME 43"}, gnome48, plasma})},
      {{u"GNOME", u"", u"50.2"}, joined({{u"GNOME 43"}, gnome48, gnome49, plasma})},
      {{u"KDE", u"6", u"6.3.4"}, joined({{u"GNOME 43"}, gnome48, gnome49, {u"Plasma 5.27"}})},
      {{u"X-Cinnamon", u"", u""}, joined({{u"GNOME 43"}, gnome48, gnome49, plasma})},
  };
  const ComputeRecord record = RecordOfCompute({u"27", u"3840", u"2160"});
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.session.currentDesktop + u" " + c.session.version));
    std::vector<std::u16string> older;
    for (const DesktopRow& row : DesktopRows(record, DesktopInUseOf(c.session), u",")) {
      if (AmongOlderReleases(row)) {
        // The name is kept with any mark it carries, so a row in use that slipped in would also
        // differ by its "(in uso)".
        older.push_back(row.desktop);
      }
    }
    EXPECT_EQ(older, c.older);
  }
}

// The cells wrap within their column, and a number's unit stays on its line: an unbreakable space
// before each "%" and "PPI", and nowhere else.
TEST(DesktopTextsTest, EachUnitOnTheLineOfItsNumber) {
  // Three screens that bring out different wordings: an ordinary monitor, one that Plasma 6.7
  // treats as a television, and one too small to have a credible size, whose reasons have fewer
  // figures. Every row is checked for each, not only those named in the cases above.
  for (const Entries& entries : {Entries{u"27", u"2560", u"1440"}, Entries{u"43", u"3840", u"2160"},
                                 Entries{u"0.01", u"2560", u"1440"}}) {
    for (const DesktopRow& row : DesktopRows(RecordOfCompute(entries), DesktopInUse{}, u",")) {
      // The cells are read as they are, without Spaced, which would hide the very difference this
      // test is about.
      for (const std::u16string& cell : {row.scale, row.why, row.choices}) {
        SCOPED_TRACE(testing::PrintToString(cell));
        // This half catches a unit that could be parted from its number, as in "150 %" written
        // with a plain space; the loop further down catches the opposite, an unbreakable space
        // where the text should be free to wrap.
        EXPECT_EQ(cell.find(u" %"), std::u16string::npos);
        EXPECT_EQ(cell.find(u" PPI"), std::u16string::npos);
        // Visits each unbreakable space in turn. The search resumes one character past the last
        // find; from the same place it would find it again and never end.
        for (std::size_t at = cell.find(u'\u00A0'); at != std::u16string::npos;
             at = cell.find(u'\u00A0', at + 1)) {
          // Starting one past the space is valid even when the space ends the cell: the rest is
          // then empty, matches neither unit, and the check fails instead of substr throwing.
          const std::u16string_view after = std::u16string_view(cell).substr(at + 1);
          EXPECT_TRUE(after.starts_with(u"%") || after.starts_with(u"PPI"));
        }
      }
    }
  }
}

// Below the pair of screens, the families whose X11 session gives every screen the primary's.
TEST(DesktopTextsTest, OnX11OneScaleForEveryScreen) {
  // The sentence takes no argument, so it is the same for any session, screen or separator. It is
  // compared without Spaced, so its spaces must be the plain ones typed here.
  EXPECT_EQ(OneScaleOnX11Text(),
            u"Con X11 una sola scala vale per tutti gli schermi (con GNOME e Cinnamon quella "
            u"dello schermo principale): scale diverse per ciascuno soltanto con Wayland.");
}

}  // namespace
}  // namespace zendaro
