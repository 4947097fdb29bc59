// The table of desktops as a whole: each row named once, recognised from its session, with a
// reason and choices for any screen, and its rule agreeing with the worked tables of the desktops'
// rule book.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "desktop_in_use.h"
#include "desktop_texts.h"
#include "known_desktops.h"
#include "number_text.h"
#include "record_of_compute.h"
#include "scale_expectations.h"

namespace zendaro {
namespace {

TEST(KnownDesktopsTest, EachNamedOnceAndByTheSession) {
  // The set compares names by their text, not by where they are stored, so two rows spelled alike
  // count as a duplicate.
  std::set<std::u16string_view> names;
  for (const KnownDesktop& desktop : KnownDesktops()) {
    SCOPED_TRACE(Printed(desktop.name));
    EXPECT_FALSE(desktop.name.empty());
    EXPECT_FALSE(desktop.family.empty());
    // insert() hands back false in its second member when the name is already there, so one call
    // both records the name and checks it. EXPECT rather than ASSERT lets the remaining rows be
    // checked after a failure.
    EXPECT_TRUE(names.insert(desktop.name).second) << "named twice";
    // Only the first name is required. The next test builds its session from names[0], so an empty
    // one would leave it nothing to recognise the row by.
    EXPECT_FALSE(desktop.session.names[0].empty()) << "no session names it";
  }
}

// Each row is the one marked when the session names it with its own first release.
TEST(KnownDesktopsTest, EachRecognisedFromItsSession) {
  for (const KnownDesktop& desktop : KnownDesktops()) {
    SCOPED_TRACE(Printed(desktop.name));
    const Release& first = desktop.session.first;
    std::u16string version;
    // A session with no teller of its version gets an empty text, and its row must then be
    // recognised by the name alone.
    if (desktop.session.teller != VersionTeller::None) {
      // Major 6 and minor 3 are joined as "6.3". Where the row takes any minor release, the major
      // number stands alone, as in "43", with no point after it.
      version = WholeNumber(first.major) +
                (first.minor == kAnyMinor ? u"" : u"." + WholeNumber(first.minor));
    }
    // The middle field stays empty, so recognition has only the session's name and the version to
    // go by.
    const DesktopInUse inUse =
        DesktopInUseOf({std::u16string(desktop.session.names[0]), u"", version});
    // This has to stop the test, because the next line reads through the pointer.
    ASSERT_NE(inUse.desktop, nullptr);
    // Names are unique in the table, so comparing them is enough to tell the row. Releases of one
    // desktop that share a session name are told apart here: a first release that falls to a
    // neighbouring row fails.
    EXPECT_EQ(inUse.desktop->name, desktop.name);
  }
}

// Whatever the screen, every row tells why and what it offers.
TEST(KnownDesktopsTest, EachRowWithAReasonAndChoices) {
  // Besides usual screens, these take in extremes: 0.01 inches is about a quarter of a millimetre,
  // so neither side reaches one whole millimetre, and 479 is a prime number of pixels, which no
  // whole scale above 100 % divides evenly.
  for (const Entries& entries : {Entries{u"27", u"3840", u"2160"}, Entries{u"14", u"2880", u"1800"},
                                 Entries{u"0.01", u"2560", u"1440"}, Entries{u"3", u"800", u"479"},
                                 Entries{u"65", u"3840", u"2160"}}) {
    const std::vector<DesktopRow> rows =
        DesktopRows(RecordOfCompute(entries), DesktopInUse{}, u",");
    // Without this an empty list would pass, as the loop below would have nothing to check.
    ASSERT_FALSE(rows.empty()) << entries.Text();
    for (const DesktopRow& row : rows) {
      // The same desktops come up again for each of the entries, so a failure needs both the
      // entries and the name to be traced.
      SCOPED_TRACE(entries.Text() + " " + Printed(row.desktop));
      EXPECT_FALSE(row.scale.empty());
      EXPECT_FALSE(row.workspace.empty());
      EXPECT_FALSE(row.why.empty());
      EXPECT_FALSE(row.choices.empty());
    }
  }
}

// A desktop has a newer release where a later row is the same desktop told apart by its version:
// not a row of the same family that the session names otherwise (sway beside labwc), nor one of
// another family on the same rule (Cinnamon on GNOME 43's), nor the newest.
TEST(KnownDesktopsTest, OlderReleasesAreThoseWithANewerRow) {
  // Written out by hand, so the table and this list change together: a row added for a newer GNOME
  // or Plasma makes the release that was newest until then, now GNOME 50 or Plasma 6.7, belong
  // here too.
  const std::set<std::u16string_view> older = {u"GNOME 43", u"GNOME 48", u"GNOME 49",
                                               u"Plasma 5.27", u"Plasma 6.3"};
  for (const KnownDesktop& desktop : KnownDesktops()) {
    // Checked both ways: a listed row must have a newer release, and a row not listed must have
    // none.
    EXPECT_EQ(HasNewerRelease(desktop), older.contains(desktop.name)) << Printed(desktop.name);
  }
}

// A screen of a worked table, as typed: the size in whole millimetres follows from the diagonal.
struct WorkedScreen {
  // Used only to trace a failure. The rule is given the numbers below, so the two must be kept in
  // step by hand.
  const char* name;
  double diagonal, pixelsH, pixelsV;
};

// 100 % and the native workspace.
constexpr Expected kNative{1, {0, 0}};

// Default is compared with the rule's choice, Fractional with its optional second one. On the 27
// inch 3840x2160 screen GNOME 48 has 100 % for the first and 150 %, 2560 by 1440, for the second.
enum class Pick { Default, Fractional };

// A desktop's column: its choice on each screen of the table.
struct WorkedColumn {
  // Matched with the table's names character for character. A desktop may have several columns, as
  // GNOME 48 has one for each pick.
  std::u16string_view desktop;
  Pick pick;
  // Matched by position: the entry at index i belongs to the screen at index i of the same table,
  // so a screen added or moved there needs the same change in each column.
  std::vector<Expected> rows;
};

// Each table has its own list of screens, of 10, 15 and 11 rows, so a column cannot be moved to
// another table as it stands.
struct WorkedTable {
  std::vector<WorkedScreen> screens;
  std::vector<WorkedColumn> columns;
};

// The worked tables of the rule book, a column each for the choices it works out.
const std::vector<WorkedTable>& WorkedTables() {
  // Built on the first call and kept until the program ends. Workspaces are the pixels divided by
  // the scale, but desktops differ in the last pixel: 2560 ÷ 1.75 is 1462.86, which is 1463 for
  // Plasma 5.27 and 1462 for niri. Such pairs are not slips to be evened out. Scales like 5.0 / 3
  // are left as fractions because no short decimal equals them.
  static const std::vector<WorkedTable> tables = {
      {{{"27 2560x1440", 27, 2560, 1440},
        {"27 3840x2160", 27, 3840, 2160},
        {"24 1920x1080", 24, 1920, 1080},
        {"13.3 2560x1600", 13.3, 2560, 1600},
        {"14 2880x1800", 14, 2880, 1800},
        {"15.6 1920x1080", 15.6, 1920, 1080},
        {"15.6 3840x2160", 15.6, 3840, 2160},
        {"32 3840x2160", 32, 3840, 2160},
        {"55 3840x2160", 55, 3840, 2160},
        {"12.5 1366x768", 12.5, 1366, 768}},
       {{u"GNOME 43",
         Pick::Default,
         {kNative,
          kNative,
          kNative,
          {2, {1280, 800}},
          {2, {1440, 900}},
          kNative,
          {2, {1920, 1080}},
          kNative,
          kNative,
          kNative}},
        {u"GNOME 48",
         Pick::Default,
         {kNative,
          kNative,
          kNative,
          {2, {1280, 800}},
          {2, {1440, 900}},
          kNative,
          {2, {1920, 1080}},
          kNative,
          kNative,
          kNative}},
        {u"GNOME 48",
         Pick::Fractional,
         {kNative,
          {1.5, {2560, 1440}},
          kNative,
          {1.748634, {1464, 915}},
          {1.747573, {1648, 1030}},
          kNative,
          {2, {1920, 1080}},
          {1.25, {3072, 1728}},
          kNative,
          kNative}},
        {u"Plasma 5.27",
         Pick::Default,
         {kNative,
          {1.75, {2194, 1234}},
          kNative,
          {1.75, {1463, 914}},
          {2, {1440, 900}},
          {1.25, {1536, 864}},
          {2.25, {1707, 960}},
          {1.5, {2560, 1440}},
          kNative,
          kNative}},
        {u"Plasma 6.3",
         Pick::Default,
         {{1.15, {2226, 1252}},
          {1.70, {2259, 1271}},
          kNative,
          {1.80, {1422, 889}},
          {1.95, {1477, 923}},
          {1.15, {1670, 939}},
          {2.25, {1707, 960}},
          {1.45, {2648, 1490}},
          kNative,
          kNative}}}},
      {{{"27 2560x1440", 27, 2560, 1440},
        {"27 3840x2160", 27, 3840, 2160},
        {"24 1920x1080", 24, 1920, 1080},
        {"24 3840x2160", 24, 3840, 2160},
        {"32 3840x2160", 32, 3840, 2160},
        {"43 3840x2160", 43, 3840, 2160},
        {"55 3840x2160", 55, 3840, 2160},
        {"34 3440x1440", 34, 3440, 1440},
        {"27 5120x2880", 27, 5120, 2880},
        {"13.3 1920x1080", 13.3, 1920, 1080},
        {"13.3 2560x1600", 13.3, 2560, 1600},
        {"13.5 2256x1504", 13.5, 2256, 1504},
        {"14 2880x1800", 14, 2880, 1800},
        {"15.6 1920x1080", 15.6, 1920, 1080},
        {"16 2560x1600", 16, 2560, 1600}},
       {{u"GNOME 49",
         Pick::Default,
         {kNative,
          kNative,
          kNative,
          {2, {1920, 1080}},
          kNative,
          kNative,
          kNative,
          kNative,
          {2, {2560, 1440}},
          kNative,
          {2, {1280, 800}},
          kNative,
          {2, {1440, 900}},
          kNative,
          kNative}},
        {u"GNOME 49",
         Pick::Fractional,
         {kNative,
          {1.5, {2560, 1440}},
          kNative,
          {5.0 / 3, {2304, 1296}},
          {1.25, {3072, 1728}},
          kNative,
          kNative,
          kNative,
          {2, {2560, 1440}},
          {1.25, {1536, 864}},
          {5.0 / 3, {1536, 960}},
          {4.0 / 3, {1692, 1128}},
          {5.0 / 3, {1728, 1080}},
          kNative,
          {4.0 / 3, {1920, 1200}}}},
        {u"GNOME 50",
         Pick::Default,
         {kNative,
          {1.5, {2560, 1440}},
          kNative,
          {5.0 / 3, {2304, 1296}},
          {1.25, {3072, 1728}},
          kNative,
          kNative,
          kNative,
          {2, {2560, 1440}},
          {1.25, {1536, 864}},
          {5.0 / 3, {1536, 960}},
          {4.0 / 3, {1692, 1128}},
          {5.0 / 3, {1728, 1080}},
          kNative,
          {4.0 / 3, {1920, 1200}}}},
        {u"Plasma 6.7",
         Pick::Default,
         {kNative,
          {1.70, {2259, 1271}},
          kNative,
          {1.90, {2021, 1137}},
          {1.45, {2648, 1490}},
          {2.70, {1422, 800}},
          {2.65, {1449, 815}},
          kNative,
          {2.25, {2276, 1280}},
          {1.30, {1477, 831}},
          {1.80, {1422, 889}},
          {1.60, {1410, 940}},
          {2, {1440, 900}},
          kNative,
          {1.50, {1707, 1067}}}},
        {u"sway",
         Pick::Default,
         {kNative,
          kNative,
          kNative,
          kNative,
          kNative,
          kNative,
          kNative,
          kNative,
          {2, {2560, 1440}},
          kNative,
          {2, {1280, 800}},
          {2, {1128, 752}},
          {2, {1440, 900}},
          kNative,
          kNative}}}},
      {{{"27 2560x1440", 27, 2560, 1440},
        {"27 3840x2160", 27, 3840, 2160},
        {"24 3840x2160", 24, 3840, 2160},
        {"32 3840x2160", 32, 3840, 2160},
        {"65 3840x2160", 65, 3840, 2160},
        {"13.3 1920x1080", 13.3, 1920, 1080},
        {"13.3 2560x1600", 13.3, 2560, 1600},
        {"14 2880x1800", 14, 2880, 1800},
        {"15.6 1920x1080", 15.6, 1920, 1080},
        {"16 2560x1600", 16, 2560, 1600},
        {"18 2944x1840", 18, 2944, 1840}},
       {{u"Hyprland",
         Pick::Default,
         {kNative,
          {1.5, {2560, 1440}},
          {1.5, {2560, 1440}},
          kNative,
          kNative,
          {1.5, {1280, 720}},
          {2, {1280, 800}},
          {2, {1440, 900}},
          {1.5, {1280, 720}},
          {1.6, {1600, 1000}},
          {1.6, {1840, 1150}}}},
        {u"niri",
         Pick::Default,
         {kNative,
          {1.5, {2560, 1440}},
          {1.75, {2194, 1234}},
          {1.25, {3072, 1728}},
          kNative,
          {1.25, {1536, 864}},
          {1.75, {1462, 914}},
          {1.75, {1645, 1028}},
          kNative,
          {1.5, {1706, 1066}},
          {1.5, {1962, 1226}}}},
        {u"COSMIC",
         Pick::Default,
         {kNative,
          {2, {1920, 1080}},
          {2, {1920, 1080}},
          {2, {1920, 1080}},
          {2, {1920, 1080}},
          kNative,
          {1.5, {1707, 1067}},
          {2, {1440, 900}},
          kNative,
          {1.5, {1707, 1067}},
          {1.5, {1963, 1227}}}},
        {u"Cinnamon",
         Pick::Default,
         {kNative,
          kNative,
          kNative,
          kNative,
          kNative,
          kNative,
          {2, {1280, 800}},
          {2, {1440, 900}},
          kNative,
          kNative,
          {2, {1472, 920}}}},
        // None of them picks a scale.
        {u"labwc, wayfire, river",
         Pick::Default,
         {kNative, kNative, kNative, kNative, kNative, kNative, kNative, kNative, kNative, kNative,
          kNative}}}},
  };
  return tables;
}

// Every row's rule agrees with its column of the worked tables, and only the rows that have a
// fractional choice beside their default have a column for it.
TEST(KnownDesktopsTest, EachRowAsItsWorkedTable) {
  for (const KnownDesktop& desktop : KnownDesktops()) {
    SCOPED_TRACE(Printed(desktop.name));
    // These three start afresh for each desktop and gather over all its columns, so they can be
    // judged only after both loops. The first two come from the tables, the third from what the
    // rule returns.
    bool worked = false;
    bool workedFractional = false;
    bool hasFractional = false;
    for (const WorkedTable& table : WorkedTables()) {
      for (const WorkedColumn& column : table.columns) {
        // The search goes on after a match, since a desktop's fractional column stands apart from
        // its default one.
        if (column.desktop != desktop.name) {
          continue;
        }
        worked = true;
        const bool fractional = column.pick == Pick::Fractional;
        workedFractional = workedFractional || fractional;
        // Comes before the loop because column.rows is indexed by the screens' count: a shorter
        // column would be read past its end, and a longer one would have entries never compared.
        ASSERT_EQ(column.rows.size(), table.screens.size()) << "a column of the wrong length";
        for (std::size_t i = 0; i < table.screens.size(); ++i) {
          const WorkedScreen& screen = table.screens[i];
          SCOPED_TRACE(screen.name);
          const auto scales = DesktopScales(screen.diagonal, screen.pixelsH, screen.pixelsV);
          ASSERT_TRUE(scales);
          const DesktopScale& scale = Of(*scales, desktop.name);
          // Noted in default columns too. A rule that gives a fractional choice on even one
          // screen, for a desktop with only a default column, is thereby caught at the end.
          hasFractional = hasFractional || scale.fractional.has_value();
          // Passes at once for a default column. A fractional column needs the choice on each of
          // its screens, even where it is 100 %, and the dereference below relies on it.
          ASSERT_TRUE(!fractional || scale.fractional) << "no fractional choice";
          // A copy, because the shared tables are const and the native workspace is filled in per
          // screen.
          Expected expected = column.rows[i];
          // Width 0 is the mark of kNative, not a real size: on the 3840x2160 screen it becomes
          // 3840 by 2160. The casts lose nothing, as the tables' pixel counts are whole numbers.
          if (expected.workspace.width == 0) {
            expected.workspace = {static_cast<int>(screen.pixelsH),
                                  static_cast<int>(screen.pixelsV)};
          }
          ExpectChoice(fractional ? *scale.fractional : scale.choice, expected,
                       fractional ? "fractional" : "default");
        }
      }
    }
    // A desktop added to the table without a column would otherwise pass unnoticed, since nothing
    // in the loops would run for it.
    EXPECT_TRUE(worked) << "no worked table";
    // Fails in either direction: a fractional choice from the rule with no column for it, or a
    // column whose choice the rule never gives.
    EXPECT_EQ(hasFractional, workedFractional) << "a fractional choice the tables do not give";
  }
}

}  // namespace
}  // namespace zendaro
