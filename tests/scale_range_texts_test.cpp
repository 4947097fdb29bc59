// What "Diagonali per ogni scala" says of the ranges, in the regional decimal mark.
#include "scale_range_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "scale_expectations.h"

namespace zendaro {
namespace {

DiagonalRange Range(double from, double to) {
  return {from, to, {{1, true}, {1, 1}}, from, to};
}

TEST(DiagonalsTextTest, EachSpanToATenth) {
  DiagonalRange noTenth = Range(7.21, 7.25);
  noTenth.shownFrom.reset();
  noTenth.shownTo.reset();
  const struct {
    std::vector<DiagonalRange> ranges;
    const char16_t* separator;
    const char16_t* text;
  } cases[] = {
      {{Range(14.5, 17.7)}, u",", u"da 14,5″ a 17,7″"},
      {{Range(14.5, 17.7), Range(20, 21.8)}, u",", u"da 14,5″ a 17,7″ e da 20,0″ a 21,8″"},
      {{Range(7, 7.2), Range(7.3, 9), Range(20, 100)},
       u".",
       u"da 7.0″ a 7.2″, da 7.3″ a 9.0″ e da 20.0″ a 100.0″"},
      {{Range(7, 7.2), noTenth}, u",", u"da 7,0″ a 7,2″"},
      {{}, u",", u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DiagonalsText(c.ranges, c.separator), c.text);
  }
}

const ScaleRangeRow& RowOf(const DesktopRangeTable& table, std::u16string_view scale) {
  for (const ScaleRangeRow& row : table.rows) {
    if (row.scale == scale) {
      return row;
    }
  }
  ADD_FAILURE() << "no row " << Printed(scale) << " in " << Printed(table.title);
  return table.rows.front();
}

// A row a scale, its ranges together; the scale as the desktop's settings show it, and whether
// it leaves whole pixels.
TEST(RangeTablesTest, ARowAScale) {
  const struct {
    const char16_t* desktop;
    int width, height;
    const char16_t* separator;
    const char16_t* scale;
    ScaleRangeRow row;
  } cases[] = {
      {u"GNOME 50",
       3840,
       2160,
       u",",
       u"200 %",
       {u"200 %", u"1920×1080", u"sì", u"da 14,5″ a 17,7″ e da 20,0″ a 21,8″",
        u"3840×2160, GNOME 50: 200 % (1920×1080, nitida) da 14,5″ a 17,7″ e da 20,0″ a 21,8″"}},
      // Cut to whole percent, as GNOME shows 5/3.
      {u"GNOME 50",
       3840,
       2160,
       u".",
       u"166 %",
       {u"166 %", u"2304×1296", u"sì", u"da 17.8″ a 19.9″ e da 21.9″ a 25.3″",
        u"3840×2160, GNOME 50: 166 % (2304×1296, nitida) da 17.8″ a 19.9″ e da 21.9″ a 25.3″"}},
      {u"Plasma 5.27",
       2880,
       1800,
       u",",
       u"175 %",
       {u"175 %", u"1646×1029", u"no", u"da 14,5″ a 16,7″ e da 20,0″ a 21,9″",
        u"2880×1800, Plasma 5.27: 175 % (1646×1029, con frazioni di pixel) da 14,5″ a 16,7″ e da "
        u"20,0″ a 21,9″"}},
  };
  for (const auto& c : cases) {
    const std::vector<DesktopRangeTable> tables =
        RangeTables(c.width, c.height, &Named(c.desktop), c.separator);
    ASSERT_EQ(tables.size(), 1u) << Printed(c.desktop);
    EXPECT_EQ(RowOf(tables.front(), c.scale), c.row) << Printed(c.desktop);
  }
}

// Without a desktop chosen, a table each in the table's order, each named by the resolution and
// the desktop; none for counts no display mode holds.
TEST(RangeTablesTest, EveryDesktopOrNone) {
  const std::vector<DesktopRangeTable> tables = RangeTables(2560, 1440, nullptr, u",");
  ASSERT_EQ(tables.size(), KnownDesktops().size());
  for (std::size_t i = 0; i < tables.size(); ++i) {
    EXPECT_EQ(tables[i].title, u"2560×1440, " + std::u16string(KnownDesktops()[i].name));
    EXPECT_FALSE(tables[i].rows.empty()) << Printed(tables[i].title);
  }
  EXPECT_TRUE(RangeTables(0, 1440, nullptr, u",").empty());
  EXPECT_TRUE(RangeTables(65536, 1440, nullptr, u",").empty());
}

// A scale the rule gives only between two tenths of an inch has no row: on 3760×2506 Plasma
// 6.7 gives 130 % a few hundredths of an inch short of 20".
TEST(RangeTablesTest, NoRowWithoutATenth) {
  for (const DesktopRangeTable& table : RangeTables(3760, 2506, nullptr, u",")) {
    for (const ScaleRangeRow& row : table.rows) {
      EXPECT_FALSE(row.diagonals.empty()) << Printed(row.line);
    }
  }
}

TEST(SharpRangeRowsTest, AResolutionADesktopAScale) {
  const std::vector<SharpRangeRow> rows =
      SharpRangeRows(SharpWithWorkspace({1920, 1080}, &Named(u"GNOME 50")), u",");
  const auto row = std::find_if(rows.begin(), rows.end(), [](const SharpRangeRow& r) {
    return r.resolution == u"3840×2160" && r.scale == u"200 %";
  });
  ASSERT_NE(row, rows.end());
  EXPECT_EQ(*row, (SharpRangeRow{u"3840×2160", u"GNOME 50", u"200 %", u"1920×1080",
                                 u"da 14,5″ a 17,7″ e da 20,0″ a 21,8″",
                                 u"3840×2160, GNOME 50: 200 % (1920×1080, nitida) da 14,5″ a "
                                 u"17,7″ e da 20,0″ a 21,8″"}));
}

}  // namespace
}  // namespace zendaro
