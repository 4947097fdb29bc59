/*
 * Checks the list of compared screens and the text made from it: which screens count as the same,
 * how a row turns back into entries, and how its cells read, sort, copy and export. Typed entries
 * go through RecordOfCompute, whose figures feed the list and whose whole record feeds the cells.
 * The list needs no desktop, while the cells and the copied or exported text take one, with the
 * decimal mark, as arguments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "compared_screens.h"
#include "compared_screens_table.h"
#include "compared_screens_text.h"
#include "record_of_compute.h"

namespace zendaro {
namespace {

// Keeps just the figures of a compute, the part that Add, Remove and EntriesOf work from.
Figures ScreenOf(const Entries& entries) {
  return RecordOfCompute(entries).figures;
}

// Finds a desktop by its exact name. An unknown name fails the test but still returns the first
// desktop, as a reference has to refer to something. The reference outlives the local variable, so
// this relies on KnownDesktops giving a view of lasting storage.
const KnownDesktop& DesktopNamed(std::u16string_view name) {
  const auto desktops = KnownDesktops();
  const auto found = std::find_if(desktops.begin(), desktops.end(),
                                  [name](const KnownDesktop& d) { return d.name == name; });
  EXPECT_NE(found, desktops.end()) << testing::PrintToString(std::u16string(name));
  return found != desktops.end() ? *found : desktops.front();
}

// Reads the rows in the list's own order, so that one comparison checks both what is kept and
// where it stands. The decimal mark is a comma, so 27.1 reads 27,1.
std::vector<std::u16string> Labels(const ComparedScreens& list) {
  std::vector<std::u16string> labels;
  for (const ComputeRecord& row : list.Rows()) {
    labels.push_back(ScreenLabel(row, u","));
  }
  return labels;
}

TEST(ComparedScreensTest, KeepsEachScreenOnceInTheOrderFirstComputed) {
  ComparedScreens list;
  EXPECT_TRUE(list.Add(ScreenOf({u"27", u"2560", u"1440"})));
  EXPECT_TRUE(list.Add(ScreenOf({u"24", u"1920", u"1080"})));
  // The same screen typed otherwise is the same screen.
  EXPECT_FALSE(list.Add(ScreenOf({u"27.0", u"2560", u"1440"})));
  // Another mode, diagonal or resolution is another screen.
  EXPECT_TRUE(list.Add(ScreenOf({u"27", u"", u""})));
  EXPECT_TRUE(list.Add(ScreenOf({u"27.1", u"2560", u"1440"})));
  EXPECT_TRUE(list.Add(ScreenOf({u"27", u"2560", u"1600"})));
  EXPECT_TRUE(list.Add(ScreenOf({u"27", u"3840", u"1440"})));
  // Seven calls of Add leave six rows: the refused 27.0 neither added a row nor moved the first
  // one.
  EXPECT_EQ(Labels(list), (std::vector<std::u16string>{u"27\" 2560×1440", u"24\" 1920×1080",
                                                       u"27\" 16:9", u"27,1\" 2560×1440",
                                                       u"27\" 2560×1600", u"27\" 3840×1440"}));
}

TEST(ComparedScreensTest, RemovesOneScreenAndEmpties) {
  ComparedScreens list({ScreenOf({u"27", u"2560", u"1440"}), ScreenOf({u"24", u"1920", u"1080"}),
                        ScreenOf({u"32", u"", u""})});
  // Remove tells whether a row went, so the same screen gives true once and then false.
  EXPECT_TRUE(list.Remove(ScreenOf({u"24", u"1920", u"1080"})));
  EXPECT_FALSE(list.Remove(ScreenOf({u"24", u"1920", u"1080"})));
  // An equal diagonal is not enough: the 32 in the list is a 16:9 one with no resolution.
  EXPECT_FALSE(list.Remove(ScreenOf({u"32", u"1920", u"1080"})));
  EXPECT_EQ(Labels(list), (std::vector<std::u16string>{u"27\" 2560×1440", u"32\" 16:9"}));
  list.Clear();
  EXPECT_TRUE(list.Rows().empty());
  // An emptied list takes screens again.
  EXPECT_TRUE(list.Add(ScreenOf({u"24", u"1920", u"1080"})));
}

// Each row, put back into the entries and computed again, is the same screen, to the last bit.
TEST(ComparedScreensTest, EntriesOfAScreenComputeTheSameScreen) {
  struct Case {
    Entries typed;
    EntriesOfScreen entries;
  };
  // The entries that come back may be spelled otherwise than typed, as 1e100 returns as 1e+100.
  // What has to match is the screen they compute.
  const Case cases[] = {
      {{u"27", u"2560", u"1440"}, {true, u"27", u"2560", u"1440"}},
      {{u"15.6", u"1920", u"1080"}, {true, u"15.6", u"1920", u"1080"}},
      {{u"0.1", u"", u""}, {false, u"0.1", u"", u""}},
      {{u"1e100", u"1366", u"768"}, {true, u"1e+100", u"1366", u"768"}},
      {{u"-15.6", u"1920.5", u"1080"}, {true, u"-15.6", u"1920.5", u"1080"}},
  };
  for (const Case& c : cases) {
    const Figures screen = ScreenOf(c.typed);
    const EntriesOfScreen entries = EntriesOf(screen);
    EXPECT_EQ(entries.fromPixels, c.entries.fromPixels) << c.typed.Text();
    EXPECT_EQ(entries.diagonal, c.entries.diagonal) << c.typed.Text();
    EXPECT_EQ(entries.pixelsH, c.entries.pixelsH) << c.typed.Text();
    EXPECT_EQ(entries.pixelsV, c.entries.pixelsV) << c.typed.Text();
    // The mode is carried by the counts: left empty, they make a 16:9 compute, so they are passed
    // on just when fromPixels is set.
    const Figures again = entries.fromPixels
                              ? ScreenOf({entries.diagonal, entries.pixelsH, entries.pixelsV})
                              : ScreenOf({entries.diagonal, u"", u""});
    EXPECT_TRUE(SameScreen(again, screen)) << c.typed.Text();
  }
}

// Each cell as shown, and the order it sorts in: by value, so that 9,5 comes before 10.
TEST(ComparedScreensTest, CellsShowTheFiguresAndSortByValue) {
  struct Case {
    ScreenColumn column;
    std::u16string text;  // of 27" 2560×1440
    Entries smaller;      // sorts before it, though its text sorts after
    // Used by the cases that name no desktop of their own.
    std::u16string_view desktop = u"GNOME 50";
  };
  // A screen with no resolution has no scale to show, yet its empty cell still needs an order, and
  // that comes before 100 %.
  const Case cases[] = {
      {ScreenColumn::Diagonal, u"27", {u"9.5", u"2560", u"1440"}},
      {ScreenColumn::Resolution, u"2560×1440", {u"27", u"800", u"600"}},
      {ScreenColumn::Width, u"59,77", {u"9.5", u"2560", u"1440"}},
      {ScreenColumn::Height, u"33,62", {u"9.5", u"2560", u"1440"}},
      {ScreenColumn::Density, u"108,8", {u"27", u"1024", u"768"}},
      {ScreenColumn::PixelWidth, u"0,2335", {u"27", u"3840", u"2160"}},
      {ScreenColumn::PixelHeight, u"0,2335", {u"27", u"3840", u"2160"}},
      {ScreenColumn::BlendDistance, u"80", {u"27", u"7680", u"4320"}},
      {ScreenColumn::Scale, u"100 %", {u"27", u"", u""}},
      {ScreenColumn::Workspace, u"2560×1440", {u"27", u"1920", u"1080"}},
      {ScreenColumn::Sharp, u"sì", {u"13.3", u"1920", u"1080"}, u"Plasma 6.7"},
  };
  // The expected figures follow from 27 × 2.54 = 68.58 cm of diagonal over about 2937 pixels: a
  // pixel of 0,2335 mm, a width of 2560 of them, 59,77 cm, and a density of 2937 / 27 = 108,8.
  const ComputeRecord row = RecordOfCompute({u"27", u"2560", u"1440"});
  for (const Case& c : cases) {
    const KnownDesktop& desktop = DesktopNamed(c.desktop);
    const ScreenCell cell = CellOf(row, c.column, desktop, u",");
    EXPECT_EQ(cell.text, c.text) << static_cast<int>(c.column);
    const ScreenCell smaller = CellOf(RecordOfCompute(c.smaller), c.column, desktop, u",");
    EXPECT_LT(smaller.order, cell.order) << static_cast<int>(c.column) << " " << c.smaller.Text();
  }
}

// The copied rows paste into a spreadsheet as columns: a tab between cells, a line a row, the
// titles first, the numbers in the regional format, a cell the screen has not left empty.
TEST(ComparedScreensTest, CopiedTextHasTheTitlesThenARowALine) {
  const ComputeRecord wide = RecordOfCompute({u"27", u"2560", u"1440"});
  // With no resolution this row fills four of the eleven cells. The other seven stay as bare tabs,
  // so that the columns keep their places.
  const ComputeRecord widescreen = RecordOfCompute({u"32", u"", u""});
  const std::vector<const ComputeRecord*> rows = {&wide, &widescreen};
  // The titles take the desktop's name but not the decimal mark, so one string serves both marks
  // below.
  const std::u16string titles =
      u"Diagonale (pollici)\tRisoluzione\tLarghezza (cm)\tAltezza (cm)\tDensità (PPI)\t"
      u"Larghezza pixel (mm)\tAltezza pixel (mm)\tPixel indistinguibili oltre (cm)\t"
      u"Scala di GNOME 50\tSpazio di lavoro\tNitida\n";
  EXPECT_EQ(CopiedScreens(rows, DesktopNamed(u"GNOME 50"), u","),
            titles +
                u"27\t2560×1440\t59,77\t33,62\t108,8\t0,2335\t0,2335\t80\t100 %\t"
                u"2560×1440\tsì\n"
                u"32\t16:9\t70,84\t39,85\t\t\t\t\t\t\t\n");
  EXPECT_EQ(CopiedScreens(rows, DesktopNamed(u"GNOME 50"), u"."),
            titles +
                u"27\t2560×1440\t59.77\t33.62\t108.8\t0.2335\t0.2335\t80\t100 %\t"
                u"2560×1440\tsì\n"
                u"32\t16:9\t70.84\t39.85\t\t\t\t\t\t\t\n");
  // No rows still give the line of titles, with its newline.
  EXPECT_EQ(CopiedScreens({}, DesktopNamed(u"GNOME 50"), u","), titles);
}

// The separator a spreadsheet of the region reads: ";" beside a decimal comma, "," beside a
// point, and a cell holding it quoted.
TEST(ComparedScreensTest, CsvTakesTheSeparatorOfTheDecimalMark) {
  // The fractional count puts the decimal mark into the resolution too. It also leaves the row
  // with a density but no desktop figures, hence the three empty cells at its end.
  const ComputeRecord row = RecordOfCompute({u"15.6", u"1920.5", u"1080"});
  const std::vector<const ComputeRecord*> rows = {&row};
  // The commas of this name reach the title of the scale column. Beside ";" the title can stand
  // bare, but beside "," it would split into three cells if it were not quoted.
  const KnownDesktop& wlroots = DesktopNamed(u"labwc, wayfire, river");
  // Lines end in \r\n here, where the copied text has \n alone.
  EXPECT_EQ(ScreensCsv(rows, wlroots, u","),
            u"Diagonale (pollici);Risoluzione;Larghezza (cm);Altezza (cm);Densità (PPI);"
            u"Larghezza pixel (mm);Altezza pixel (mm);Pixel indistinguibili oltre (cm);"
            u"Scala di labwc, wayfire, river;Spazio di lavoro;Nitida\r\n"
            u"15,6;1920,5×1080;34,54;19,42;141,2;0,1798;0,1798;62;;;\r\n");
  EXPECT_EQ(ScreensCsv(rows, wlroots, u"."),
            u"Diagonale (pollici),Risoluzione,Larghezza (cm),Altezza (cm),Densità (PPI),"
            u"Larghezza pixel (mm),Altezza pixel (mm),Pixel indistinguibili oltre (cm),"
            u"\"Scala di labwc, wayfire, river\",Spazio di lavoro,Nitida\r\n"
            u"15.6,1920.5×1080,34.54,19.42,141.2,0.1798,0.1798,62,,,\r\n");
}

}  // namespace
}  // namespace zendaro
