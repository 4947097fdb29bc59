#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "desktop_texts.h"
#include "figure_texts.h"
#include "record_of_compute.h"
#include "scale_expectations.h"

namespace zendaro {
namespace {

// What a row expects of one figure: its text, its absence (std::nullopt), or nothing at all where
// the exact digits would say nothing.
struct ExpectedText {
  ExpectedText(const char16_t* text) : text(text) {}
  ExpectedText(std::nullopt_t) {}
  static ExpectedText NotCompared() {
    ExpectedText expected(std::nullopt);
    expected.compared = false;
    return expected;
  }

  std::optional<std::u16string> text;
  bool compared = true;
};

void ExpectFigure(const std::optional<std::u16string>& actual, const ExpectedText& expected,
                  const char* name) {
  if (expected.compared) {
    EXPECT_EQ(actual, expected.text) << name;
  }
}

struct BehindCase {
  Entries entries;
  ExpectedText pixelsPerInch, pixelWidthMm, pixelHeightMm, sideBInches, sideAInches, aspect;
};

// The figures behind the results, as numbers their tooltips and "Altri dati" show.
TEST(FigureTextsTest, TheFiguresBehindTheResults) {
  const BehindCase cases[] = {
      {{u"15.6", u"1366", u"768"}, u"100,5", u"0,2529", u"0,2529", u"13,60", u"7,65", u"≈ 16:9"},
      {{u"27", u"2560", u"1440"}, u"108,8", u"0,2335", u"0,2335", u"23,53", u"13,24", u"16:9"},
      {{u"24", u"1920", u"1200"}, u"94,3", u"0,2692", u"0,2692", u"20,35", u"12,72", u"16:10"},
      {{u"29", u"2560", u"1080"},
       u"95,8",
       u"0,2651",
       u"0,2651",
       u"26,72",
       u"11,27",
       u"64:27 (21:9)"},
      {{u"34", u"3440", u"1440"},
       u"109,7",
       u"0,2316",
       u"0,2316",
       u"31,36",
       u"13,13",
       u"43:18 (21:9)"},
      {{u"19", u"1280", u"1024"}, u"86,3", u"0,2944", u"0,2944", u"14,84", u"11,87", u"5:4"},
      {{u"10", u"1080", u"1920"}, u"220,3", u"0,1153", u"0,1153", u"4,90", u"8,72", u"9:16"},
      {{u"10", u"3", u"2000"}, u"200,0", u"0,1270", u"0,1270", u"0,01", u"10,00", u"1:666,67"},
      // Whole counts whose reduced terms are too large, near a name or not.
      {{u"10", u"1000", u"418"}, u"108,4", u"0,2344", u"0,2344", u"9,23", u"3,86", u"≈ 21:9"},
      {{u"10", u"1001", u"1000"}, u"141,5", u"0,1795", u"0,1795", u"7,07", u"7,07", u"1,00:1"},
      // Counts that are not whole.
      {{u"15.6", u"1366.5", u"768"}, u"100,5", u"0,2528", u"0,2528", u"13,60", u"7,64", u"≈ 16:9"},
      {{u"10", u"1234.5", u"1000"}, u"158,9", u"0,1599", u"0,1599", u"7,77", u"6,29", u"1,23:1"},
      // Far ends the compute accepts: a density past a double's range is left out, and counts
      // past the whole numbers a double holds have no exact ratio. (The lengths of the second
      // run to hundreds of digits and are not compared.)
      {{u"1e-300", u"1e300", u"1e300"},
       std::nullopt,
       u"0,0000",
       u"0,0000",
       u"0,00",
       u"0,00",
       u"1,00:1"},
      {{u"1e300", u"1920", u"1080"},
       u"0,0",
       ExpectedText::NotCompared(),
       ExpectedText::NotCompared(),
       ExpectedText::NotCompared(),
       ExpectedText::NotCompared(),
       u"16:9"},
      // A density of a negative diagonal means nothing.
      {{u"-27", u"2560", u"1440"},
       std::nullopt,
       u"-0,2335",
       u"-0,2335",
       u"-23,53",
       u"-13,24",
       u"16:9"},
      // Nor has a negative count an aspect.
      {{u"10", u"-1920", u"1080"},
       std::nullopt,
       u"0,1153",
       u"0,1153",
       u"-8,72",
       u"4,90",
       std::nullopt},
      // 16:9 has no resolution.
      {{u"15.6", u"", u""}, std::nullopt, std::nullopt, std::nullopt, u"13,60", u"7,65", u"16:9"},
  };
  for (const BehindCase& c : cases) {
    SCOPED_TRACE(c.entries.Text());
    const ComputeRecord record = RecordOfCompute(c.entries);
    ExpectFigure(FigureNumber(Figure::Density, record, u","), c.pixelsPerInch, "PPI");
    ExpectFigure(FigureNumber(Figure::PitchWidth, record, u","), c.pixelWidthMm, "pixel width");
    ExpectFigure(FigureNumber(Figure::PitchHeight, record, u","), c.pixelHeightMm, "pixel height");
    ExpectFigure(FigureNumber(Figure::SideBInches, record, u","), c.sideBInches, "b in inches");
    ExpectFigure(FigureNumber(Figure::SideAInches, record, u","), c.sideAInches, "a in inches");
    ExpectFigure(FigureValue(Figure::Aspect, record, u","), c.aspect, "aspect");
  }
}

// "name = value", so that a failure shows both.
std::vector<std::u16string> Texts(const std::vector<FigureLine>& lines) {
  std::vector<std::u16string> texts;
  for (const FigureLine& line : lines) {
    texts.push_back(line.name + u" = " + line.value);
  }
  return texts;
}

std::vector<std::u16string> Texts(const std::vector<Figure>& figures, const ComputeRecord& record,
                                  std::u16string_view separator) {
  std::vector<FigureLine> lines;
  for (const Figure figure : figures) {
    if (std::optional<FigureLine> line = LineOf(figure, record, separator)) {
      lines.push_back(*line);
    }
  }
  return Texts(lines);
}

struct ScreenTextsCase {
  Entries entries;
  std::u16string separator;
  std::vector<std::u16string> distance;
  std::vector<std::u16string> desktops;
};

TEST(FigureTextsTest, DistanceAndDesktops) {
  const ScreenTextsCase cases[] = {
      {{u"27", u"2560", u"1440"},
       u",",
       {u"distanza oltre cui i pixel non si distinguono = 80 cm"},
       {u"GNOME 43 = 100 %, 2560×1440",
        u"GNOME 48 = 100 %, 2560×1440 (frazionaria: 100 %, 2560×1440)",
        u"GNOME 49 = 100 %, 2560×1440 (frazionaria: 100 %, 2560×1440)",
        u"GNOME 50 = 100 %, 2560×1440", u"Plasma 5.27 = 100 %, 2560×1440",
        u"Plasma 6.3 = 115 %, 2226×1252", u"Plasma 6.7 = 100 %, 2560×1440",
        u"sway = 100 %, 2560×1440"}},
      {{u"13.3", u"2560", u"1600"},
       u".",
       {u"distanza oltre cui i pixel non si distinguono = 38 cm"},
       {u"GNOME 43 = 200 %, 1280×800",
        u"GNOME 48 = 200 %, 1280×800 (frazionaria: 174.86 %, 1464×915)",
        u"GNOME 49 = 200 %, 1280×800 (frazionaria: 166 %, 1536×960)", u"GNOME 50 = 166 %, 1536×960",
        u"Plasma 5.27 = 175 %, 1463×914", u"Plasma 6.3 = 180 %, 1422×889",
        u"Plasma 6.7 = 180 %, 1422×889", u"sway = 200 %, 1280×800"}},
      {{u"32", u"3840", u"2160"},
       u",",
       {u"distanza oltre cui i pixel non si distinguono = 63 cm"},
       {u"GNOME 43 = 100 %, 3840×2160",
        u"GNOME 48 = 100 %, 3840×2160 (frazionaria: 125 %, 3072×1728)",
        u"GNOME 49 = 100 %, 3840×2160 (frazionaria: 125 %, 3072×1728)",
        u"GNOME 50 = 125 %, 3072×1728", u"Plasma 5.27 = 150 %, 2560×1440",
        u"Plasma 6.3 = 145 %, 2648×1490", u"Plasma 6.7 = 145 %, 2648×1490",
        u"sway = 100 %, 3840×2160"}},
      {{u"15.6", u"1920", u"1080"},
       u",",
       {u"distanza oltre cui i pixel non si distinguono = 62 cm"},
       {u"GNOME 43 = 100 %, 1920×1080",
        u"GNOME 48 = 100 %, 1920×1080 (frazionaria: 100 %, 1920×1080)",
        u"GNOME 49 = 100 %, 1920×1080 (frazionaria: 100 %, 1920×1080)",
        u"GNOME 50 = 100 %, 1920×1080", u"Plasma 5.27 = 125 %, 1536×864",
        u"Plasma 6.3 = 115 %, 1670×939", u"Plasma 6.7 = 100 %, 1920×1080",
        u"sway = 100 %, 1920×1080"}},
      // No display mode has half a pixel; the distance still has a meaning.
      {{u"15.6", u"1366.5", u"768"},
       u",",
       {u"distanza oltre cui i pixel non si distinguono = 87 cm"},
       {}},
      // 16:9 has no resolution.
      {{u"27", u"", u""}, u",", {}, {}},
      // Nor has a negative diagonal a density.
      {{u"-27", u"2560", u"1440"}, u",", {}, {}},
  };
  for (const ScreenTextsCase& c : cases) {
    SCOPED_TRACE(c.entries.Text() + " " + testing::PrintToString(c.separator));
    const ComputeRecord record = RecordOfCompute(c.entries);
    EXPECT_EQ(Texts({Figure::BlendDistance}, record, c.separator), c.distance);
    const std::vector<std::u16string> lines = Texts(DesktopLines(record, c.separator));
    if (c.desktops.empty()) {
      EXPECT_TRUE(lines.empty());
      continue;
    }
    std::u16string text;
    for (const std::u16string& line : lines) {
      text += (text.empty() ? u"" : u"\n") + line;
    }
    ExpectDesktopsAtTheEnd(text, u"", c.desktops);
  }
}

struct ComparisonTextsCase {
  Entries now, before;
  std::u16string separator;
  std::vector<std::u16string> lines;
};

TEST(FigureTextsTest, Comparison) {
  const std::vector<Figure> differences = {Figure::WidthDifference, Figure::HeightDifference,
                                           Figure::AreaDifference, Figure::DensityDifference};
  const ComparisonTextsCase cases[] = {
      {{u"27", u"2560", u"1440"},
       {u"24", u"1920", u"1080"},
       u",",
       {u"differenza larghezza = +6,64 cm (+12,5 %)", u"differenza altezza = +3,74 cm (+12,5 %)",
        u"differenza area = +421,79 cm² (+26,6 %)", u"differenza densità = +17,0 PPI (+18,5 %)"}},
      {{u"24", u"1920", u"1080"},
       {u"27", u"2560", u"1440"},
       u".",
       {u"differenza larghezza = -6.64 cm (-11.1 %)", u"differenza altezza = -3.74 cm (-11.1 %)",
        u"differenza area = -421.79 cm² (-21.0 %)", u"differenza densità = -17.0 PPI (-15.6 %)"}},
      {{u"13.3", u"2560", u"1600"},
       {u"15.6", u"1920", u"1080"},
       u",",
       {u"differenza larghezza = -5,89 cm (-17,0 %)", u"differenza altezza = -1,52 cm (-7,8 %)",
        u"differenza area = -157,98 cm² (-23,5 %)", u"differenza densità = +85,8 PPI (+60,7 %)"}},
      // No sign on what shows as nothing.
      {{u"27", u"2560", u"1440"},
       {u"27", u"2560", u"1440"},
       u",",
       {u"differenza larghezza = 0,00 cm (0,0 %)", u"differenza altezza = 0,00 cm (0,0 %)",
        u"differenza area = 0,00 cm² (0,0 %)", u"differenza densità = 0,0 PPI (0,0 %)"}},
      // 16:9 has no density to compare.
      {{u"27", u"", u""},
       {u"24", u"1920", u"1080"},
       u",",
       {u"differenza larghezza = +6,64 cm (+12,5 %)", u"differenza altezza = +3,74 cm (+12,5 %)",
        u"differenza area = +421,79 cm² (+26,6 %)"}},
      // The sides of a negative diagonal compare to nothing.
      {{u"27", u"2560", u"1440"}, {u"-27", u"2560", u"1440"}, u",", {}},
      // Beside sides too small for a double to take a percentage of, an area too small for a
      // double and a density past its range.
      {{u"1", u"1920", u"1080"},
       {u"1e-307", u"1920", u"1080"},
       u",",
       {u"differenza larghezza = +2,21 cm", u"differenza altezza = +1,25 cm"}},
  };
  for (const ComparisonTextsCase& c : cases) {
    SCOPED_TRACE(c.now.Text() + " against " + c.before.Text());
    const ComputeRecord record = RecordOfComputes({c.before, c.now});
    EXPECT_EQ(Texts(differences, record, c.separator), c.lines);
  }
}

// What "Altri dati", the tooltips and the copied text say of figures far from a screen's.
TEST(FigureTextsTest, FiguresTooSmallOrTooLargeToShowAsTheyCome) {
  const struct {
    Entries entries;
    Figure figure;
    std::u16string value;
  } cases[] = {
      {{u"1e100", u"1366", u"768"}, Figure::Density, u"< 0,1 PPI"},
      {{u"1e100", u"1366", u"768"}, Figure::SideBInches, u"8,717 × 10⁹⁹ pollici"},
      {{u"1e100", u"1366", u"768"}, Figure::BlendDistance, u"5,572 × 10¹⁰⁰ cm"},
      {{u"27", u"1e-308", u"1e308"}, Figure::BlendDistance, u"< 1 cm"},
      {{u"1e-5", u"1e5", u"1e-5"}, Figure::BlendDistance, u"< 1 cm"},
      {{u"1e-5", u"1e5", u"1e-5"}, Figure::Aspect, u"1,000 × 10¹⁰:1"},
      {{u"1e-5", u"1e5", u"1e-5"}, Figure::PitchWidth, u"< 0,0001 mm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entries.Text());
    EXPECT_EQ(FigureValue(c.figure, RecordOfCompute(c.entries), u","), c.value);
  }
  // The result boxes show the figure as it is, and so does the copied text.
  EXPECT_EQ(FigureNumber(Figure::SideB, RecordOfCompute({u"1e-5", u"1e5", u"1e-5"}), u","),
            u"0,00");
}

TEST(FigureTextsTest, NoComparisonWithoutAComputeBefore) {
  const ComputeRecord record = RecordOfCompute({u"27", u"2560", u"1440"});
  EXPECT_EQ(LineOf(Figure::WidthDifference, record, u","), std::nullopt);
}

// As each desktop's settings show a scale: GNOME 49 and later cut to whole percent.
TEST(FigureTextsTest, ScalesAsTheSettingsShowThem) {
  const struct {
    std::u16string_view desktop;
    double scale;
    std::u16string separator, expected;
  } cases[] = {
      {u"GNOME 48", 1, u",", u"100 %"},       {u"Plasma 6.3", 2.25, u".", u"225 %"},
      {u"Plasma 6.3", 1.15, u",", u"115 %"},  {u"GNOME 48", 1.125, u",", u"112,5 %"},
      {u"GNOME 48", 1.125, u".", u"112.5 %"}, {u"GNOME 48", 1.748634, u",", u"174,86 %"},
      {u"GNOME 48", 1.74999, u",", u"175 %"}, {u"GNOME 43", 1.0001, u",", u"100,01 %"},
      {u"GNOME 48", 1.105, u"٫", u"110٫5 %"}, {u"GNOME 49", 5.0 / 3, u",", u"166 %"},
      {u"GNOME 50", 4.0 / 3, u",", u"133 %"}, {u"GNOME 50", 8.0 / 3, u",", u"266 %"},
      {u"GNOME 50", 1.25, u",", u"125 %"},    {u"GNOME 49", 2.25, u",", u"225 %"},
      {u"GNOME 50", 1.4, u",", u"140 %"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScaleText(Named(c.desktop), c.scale, c.separator), c.expected)
        << Printed(c.desktop) << " " << c.scale;
  }
}

}  // namespace
}  // namespace zendaro
