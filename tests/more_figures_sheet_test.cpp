/*
 * Checks the sheet that SheetOf builds from a program's results: which sections appear and in what
 * order, the text of their figures, the labels of the two compared screens and the desktops'
 * table. Tests drive the program by computing, then build a sheet from the model's results and
 * read it through Titles and Value. Computes within one program add up, as the latest screen is
 * compared with the one before it, so their order decides what is expected. Tests on the shared
 * fixture run such a sequence, while table-driven ones start a new program for each case. Expected
 * texts are in Italian, with a decimal comma.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "compute_fixture.h"
#include "more_figures_sheet.h"
#include "results_text.h"
#include "scale_expectations.h"

namespace zendaro {
namespace {

// Adds nothing of its own: it names the suite. GoogleTest builds a new fixture for each TEST_F, so
// no compute of one test is still there as the previous screen of the next.
class MoreFiguresSheetTest : public ComputeFixture {};

// Keeps the sheet's order, so comparing the result with a list checks the order of the sections as
// well as their presence.
std::vector<std::u16string> Titles(const MoreFiguresSheet& sheet) {
  std::vector<std::u16string> titles;
  for (const SheetSection& section : sheet.sections) {
    titles.push_back(section.title);
  }
  return titles;
}

// The value of the figure of that name, in whichever section; empty when none has it.
std::u16string Value(const MoreFiguresSheet& sheet, std::u16string_view name) {
  // The first match wins, so a name used in two sections would only ever be checked in the earlier
  // one.
  for (const SheetSection& section : sheet.sections) {
    for (const FigureLine& line : section.lines) {
      if (line.name == name) {
        return line.value;
      }
    }
  }
  // A figure that is present with an empty value gives the same answer as a missing one.
  return u"";
}

using Expected = std::vector<FigureLine>;  // an empty value: no such figure

const std::u16string kDistance = u"distanza oltre cui i pixel non si distinguono";
const std::u16string kSitting = u"Distanze di visione";
const std::u16string kCinema = u"distanza massima per una vista da cinema";
const std::u16string kBlendAngle = u"angolo di vista dove i pixel non si distinguono";

// One program goes through all the steps, each starting from what the earlier ones left. Moving,
// adding or removing a step changes which screen is the previous one for those after it.
TEST_F(MoreFiguresSheetTest, ShowsWhatTheModeAndTheComputesBeforeHave) {
  const std::u16string pixels = u"Pixel";
  const std::u16string desktops = u"Scala predefinita dei desktop";
  const std::u16string comparison = u"Confronto con il calcolo precedente";
  const std::u16string sameSize = u"Finestre della stessa misura sui due schermi";
  // What to do and what the sheet must then show. The titles are compared whole, while figures
  // lists only those worth checking: an empty list checks none.
  struct Step {
    std::function<void()> act;
    std::vector<std::u16string> titles;
    Expected figures;
    std::u16string now;  // the labels of the screens drawn, if any
    std::u16string before;
  };
  // From 27" 2560×1440 to 34" 3440×1440 the width goes from 59,77 to 79,66 cm, hence +19,89 cm and
  // +33,3 %. Switching with Widescreen empties the sheet but not the history: the next click still
  // compares with 34" 3440×1440. That click has no pixels, so density, its difference and the
  // same-size section go, while the comparison of sizes stays.
  const Step steps[] = {
      {[] {}, {}, {{u"formato", u""}, {u"densità", u""}}, u"", u""},
      {[this] { Compute(u"27", u"2560", u"1440"); },
       {u"Dimensioni", pixels, desktops, kSitting},
       {{u"larghezza b", u"59,77 cm = 23,53 pollici"},
        {u"formato", u"16:9"},
        {u"densità", u"108,8 PPI"},
        {kDistance, u"80 cm"},
        {kBlendAngle,
         u"40,8°: la larghezza b, 59,77 cm, vista da 80 cm, 2 · arctan(b / (2 · 80 cm))"},
        {u"differenza larghezza", u""}},
       u"",
       u""},
      {[this] { Compute(u"34", u"3440", u"1440"); },
       {u"Dimensioni", pixels, desktops, kSitting, comparison, sameSize},
       {{u"formato", u"43:18 (21:9)"},
        {u"densità", u"109,7 PPI"},
        {u"differenza larghezza", u"+19,89 cm (+33,3 %)"},
        {u"differenza densità", u"+0,9 PPI (+0,8 %)"},
        // 108,8 and 109,7 PPI: the nearest offered is the scale the screen has already.
        {u"GNOME 50",
         u"+1 % su 27\" 2560×1440; su 34\" 3440×1440 nessuna scala disponibile si avvicina più "
         u"del 100 % che ha già"},
        {u"Plasma 6.3",
         u"+1 % su 27\" 2560×1440; su 27\" 2560×1440 nessuna scala disponibile si avvicina più "
         u"del 115 % che ha già"}},
       u"34\" 3440×1440",
       u"27\" 2560×1440"},
      {[this] { Widescreen(); }, {}, {{u"larghezza b", u""}}, u"", u""},
      {[this] { form.Command1_Click(); },
       {u"Dimensioni", kSitting, comparison},
       {{u"formato", u"16:9"},
        {u"densità", u""},
        {kDistance, u""},
        {kBlendAngle, u""},
        {kCinema,
         u"140,5 cm: la larghezza b, 75,27 cm, da qui occupa 30° della vista, b / (2 · tan 15°)"},
        {u"differenza densità", u""}},
       u"34\" 16:9",
       u"34\" 3440×1440"},
      {[this] { Compute(u"15.60", u"", u""); },
       {u"Dimensioni", kSitting, comparison},
       {},
       u"15,6\" 16:9",
       u"34\" 16:9"},
      // Sides of a negative diagonal compare to nothing and cannot be drawn.
      {[this] { Compute(u"-15.6", u"", u""); },
       {u"Dimensioni"},
       {{u"larghezza b", u"-34,54 cm = -13,60 pollici"}, {kCinema, u""}},
       u"",
       u""},
  };
  // Counts from 0, so step 0 in a failure message is the sheet before any compute.
  int number = 0;
  for (const Step& step : steps) {
    step.act();
    const MoreFiguresSheet sheet = SheetOf(model.Results(), {});
    // The sheet must hold either sections or the text saying nothing was computed, never both and
    // never neither.
    EXPECT_EQ(sheet.nothingComputed.empty(), !step.titles.empty()) << "step " << number;
    EXPECT_EQ(Titles(sheet), step.titles) << "step " << number;
    for (const FigureLine& figure : step.figures) {
      EXPECT_EQ(Value(sheet, figure.name), figure.value) << "step " << number;
    }
    // No pair of screens reads as an empty label, which is how the steps without a drawing state
    // it.
    EXPECT_EQ(sheet.screens ? sheet.screens->now.label : u"", step.now) << "step " << number;
    EXPECT_EQ(sheet.screens ? sheet.screens->before.label : u"", step.before) << "step " << number;
    ++number;
  }
}

// Figures of a hundred digits in scientific form, and one below what its decimals show.
TEST_F(MoreFiguresSheetTest, TellsFiguresTooLongOrTooSmallInAFormThatReads) {
  // The ordinary screen comes first so that the huge one has something to be compared with.
  // 1366×768 has a diagonal of about 1567 pixels, so over 10¹⁰⁰ inches its density is far below
  // 0,1 yet not zero. 108,8 PPI divided by that density is about 6,942 × 10⁹⁸, or 6,942 × 10¹⁰⁰ %.
  Compute(u"27", u"2560", u"1440");
  Compute(u"1e100", u"1366", u"768");
  const MoreFiguresSheet sheet = SheetOf(model.Results(), {});
  const Expected figures = {
      {u"densità", u"< 0,1 PPI"},
      {u"GNOME 50",
       u"+6,942 × 10¹⁰⁰ % su 1,000 × 10¹⁰⁰\" 1366×768; su 27\" 2560×1440 nessuna scala "
       u"disponibile si avvicina più del 100 % che ha già"},
      {u"sway",
       u"+6,942 × 10¹⁰⁰ % su 1,000 × 10¹⁰⁰\" 1366×768; stessa misura con "
       u"6,942 × 10¹⁰⁰ % su 27\" 2560×1440"},
  };
  // These names must match the sheet's exactly, or Value finds nothing and the check fails.
  for (const FigureLine& figure : figures) {
    EXPECT_EQ(Value(sheet, figure.name), figure.value);
  }
}

TEST(MoreFiguresSheetLabelsTest, LabelTheScreensWithCountsAsTypedAndNoneNoScreenHas) {
  // The typed text and the label it must give: 27.00 loses its zeros, a count with a fraction
  // keeps two decimals, and a size that would round to nothing reads as below 0,01. When a count
  // is past the limit the whole resolution is dropped, not just that side.
  const struct {
    std::u16string diagonal, pixelsH, pixelsV;
    std::u16string label;
  } cases[] = {
      {u"15.6", u"1366.5", u"768", u"15,6\" 1366,50×768"},
      {u"27.00", u"2560", u"1440", u"27\" 2560×1440"},
      {u"1e-300", u"1e300", u"1e300", u"< 0,01\""},
      {u"1e100", u"1366", u"768", u"1,000 × 10¹⁰⁰\" 1366×768"},
      // A million pixels either way is the most a label tells.
      {u"10", u"1000000", u"1000000", u"10\" 1000000×1000000"},
      {u"10", u"1000001", u"1000000", u"10\""},
  };
  for (const auto& c : cases) {
    // A new program for each case, so the screen under test is the first compute and the fixed
    // 15,6" one the second. The label under test is therefore that of the screen before.
    HeadlessProgram program(u",");
    program.Compute(c.diagonal, c.pixelsH, c.pixelsV);
    program.Compute(u"15.6", u"1920", u"1080");
    const MoreFiguresSheet sheet = SheetOf(program.model.Results(), {});
    // Stops the test here when there is no pair, because the lines below dereference it.
    ASSERT_TRUE(sheet.screens) << testing::PrintToString(c.label);
    EXPECT_EQ(sheet.screens->before.label, c.label);
    EXPECT_EQ(sheet.screens->now.label, u"15,6\" 1920×1080");
  }
}

TEST_F(MoreFiguresSheetTest, TheDesktopsComeAsOneTableWithTheirCaveat) {
  Compute(u"27", u"3840", u"2160");
  // The desktop in use is given both as the text to show, GNOME 49.1, and as the known desktop it
  // matches, GNOME 49. The lead repeats the first, while the marked rows carry the name of the
  // second.
  const MoreFiguresSheet sheet =
      SheetOf(model.Results(), {u"GNOME 49.1", &Named(u"GNOME 49"), true});
  // Must hold before the sections are indexed: sizes, pixels, desktops and viewing distances, with
  // no comparison after a single compute.
  ASSERT_EQ(sheet.sections.size(), 4u);
  const SheetSection& desktops = sheet.sections[2];
  EXPECT_TRUE(desktops.lines.empty());
  // The rows of the desktop in use first, then every other in the table's order, a fractional
  // choice below its default.
  std::vector<std::u16string> names;
  for (const DesktopRow& row : desktops.desktops) {
    names.push_back(row.desktop);
  }
  // Built from KnownDesktops, so a desktop added there is expected here too with a single row. One
  // that gets a fractional row for this screen needs its own entry, as GNOME 48 has below.
  std::vector<std::u16string> expected = {u"GNOME 49\n(in uso)",
                                          u"GNOME 49\nfrazionaria\n(in uso)"};
  for (const KnownDesktop& desktop : KnownDesktops()) {
    // Already at the top as the desktop in use; it must not come a second time in its usual place.
    if (desktop.name == u"GNOME 49") {
      continue;
    }
    expected.emplace_back(desktop.name);
    if (desktop.name == u"GNOME 48") {
      expected.emplace_back(u"GNOME 48\nfrazionaria");
    }
  }
  EXPECT_EQ(names, expected);
  EXPECT_EQ(desktops.lead, u"Desktop in uso: GNOME 49.1.");
  EXPECT_EQ(desktops.remark,
            u"La scelta reale può cambiare se lo schermo dichiara una dimensione arrotondata o "
            u"nessuna, se una scala è già stata scelta o se, con X11, una sola scala vale per "
            u"tutti gli schermi.");
  for (const SheetSection& other : {sheet.sections[0], sheet.sections[1], sheet.sections[3]}) {
    EXPECT_EQ(other.remark, u"");
    EXPECT_TRUE(other.desktops.empty());
  }
}

// Each desktop's line of the pair: the scale to take where it offers one that comes nearer, else
// why there is none.
TEST(MoreFiguresSheetPairTest, SaysWhereNoOfferedScaleComesNearer) {
  // The second screen is always compared with 27" 2560×1440, at 108,8 PPI. For 5" 1600×960, at
  // 373,2 PPI, the same size would need 343 %: GNOME 43 comes nearest with 200 %, which falls
  // short by 143 of 343, the 42 % given as the gap. For 5" 640×480, at 160 PPI, sway takes the
  // exact 147,08 %, so no gap is told.
  const struct {
    std::u16string diagonal, pixelsH, pixelsV;
    std::u16string desktop, line;
  } cases[] = {
      {u"14", u"2880", u"1800", u"GNOME 43",
       u"+11 % su 27\" 2560×1440; su 14\" 2880×1800 nessuna scala disponibile si avvicina più del "
       u"200 % che ha già"},
      {u"14", u"2880", u"1800", u"GNOME 50",
       u"+34 % su 27\" 2560×1440; stessa misura con 225 % su 14\" 2880×1800 (scarto 1 %)"},
      {u"5", u"640", u"480", u"GNOME 43",
       u"+47 % su 27\" 2560×1440; su 5\" 640×480 è disponibile solo il 100 %"},
      {u"5", u"640", u"480", u"GNOME 48 (frazionaria)",
       u"+47 % su 27\" 2560×1440; su 5\" 640×480 è disponibile solo il 100 %"},
      {u"5", u"640", u"480", u"sway",
       u"+47 % su 27\" 2560×1440; stessa misura con 147,08 % su 5\" 640×480"},
      {u"5", u"1600", u"960", u"GNOME 43",
       u"+243 % su 27\" 2560×1440; stessa misura con 200 % su 5\" 1600×960 (scarto 42 %)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.diagonal + u" " + c.pixelsH + u"x" + c.pixelsV));
    HeadlessProgram program(u",");
    // The reference goes first: the line names the latest compute as the screen to rescale, and
    // swapping the two would change every text.
    program.Compute(u"27", u"2560", u"1440");
    program.Compute(c.diagonal, c.pixelsH, c.pixelsV);
    EXPECT_EQ(Value(SheetOf(program.model.Results(), {}), c.desktop), c.line);
  }
}

// Past 65535 pixels either way no desktop takes the mode: the section stays, with a line that says
// why it has no figures, in the window and in the copied text; up to 65535 the figures show.
TEST(MoreFiguresSheetModesTest, TheDesktopsSectionSaysWhyNoDesktopTakesTheMode) {
  const std::u16string none =
      u"Nessuna scala da indicare: nessun desktop accetta una modalità video di oltre 65535 "
      u"pixel per lato.";
  // Each side is tried at the limit and one past it, with the other side ordinary, so a check that
  // looked at only one side would fail.
  const struct {
    std::u16string pixelsH, pixelsV;
    bool figures;
  } cases[] = {
      {u"65535", u"1080", true},  {u"65536", u"1080", false},  {u"1080", u"65535", true},
      {u"1080", u"65536", false}, {u"1e300", u"1e300", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.pixelsH + u"x" + c.pixelsV));
    HeadlessProgram program(u",");
    program.Compute(u"60", c.pixelsH, c.pixelsV);
    const ResultsOnScreen& results = program.model.Results();
    // A desktop in use is passed even for the refused modes, so that the empty lead below comes
    // from the mode and not from having no desktop to name.
    const MoreFiguresSheet sheet = SheetOf(results, {u"GNOME 49.1", &Named(u"GNOME 49"), true});
    // The same titles whether or not the mode is taken, which also makes index 2 below valid.
    ASSERT_EQ(Titles(sheet),
              (std::vector<std::u16string>{u"Dimensioni", u"Pixel",
                                           u"Scala predefinita dei desktop", kSitting}));
    const SheetSection& desktops = sheet.sections[2];
    EXPECT_EQ(desktops.desktops.empty(), !c.figures);
    EXPECT_EQ(desktops.remark == none, !c.figures);
    EXPECT_EQ(desktops.lead.empty(), !c.figures) << "no row to mark as in use";
    const std::u16string copied = AllResultsText(results);
    // GNOME 43 stands for all the rows in the copied text; the leading line break ties the match
    // to the start of a line.
    EXPECT_EQ(copied.find(u"\nGNOME 43 = ") != std::u16string::npos, c.figures);
    // In the copied text the reason is the very last line, although on the sheet the viewing
    // distances follow the desktops.
    EXPECT_EQ(copied.ends_with(u"\n" + none), !c.figures);
  }
}

}  // namespace
}  // namespace zendaro
