/*
 * Checks the Italian texts for viewing distance, desktop scales, the comparison of two screens and
 * scale percentages. Apart from the percentages, each case gives screens as typed; FiguresOf turns
 * them into figures, the function under test turns those into lines, and Texts joins name and
 * value so that whole lists compare at once. An empty list means that no line is made, not lines
 * with empty values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figures_of_compute.h"
#include "more_figures_text.h"

namespace zendaro {
namespace {

// "name = value", so that a failure shows both.
std::vector<std::u16string> Texts(const std::vector<FigureLine>& lines) {
  std::vector<std::u16string> texts;
  for (const FigureLine& line : lines) {
    texts.push_back(line.name + u" = " + line.value);
  }
  return texts;
}

// Holds the entries as text, so that a case can leave the pixel counts empty and get a 16:9 screen
// without a resolution.
struct Screen {
  std::u16string diagonal, pixelsH, pixelsV;
};

// The two lists are independent: 1366.5×768 has a viewing distance but no desktop lines.
struct ScreenTextsCase {
  Screen screen;
  std::u16string separator;
  std::vector<std::u16string> distance;
  std::vector<std::u16string> desktops;
};

TEST(MoreFiguresTextTest, DistanceAndDesktops) {
  // The distances agree with a pixel seen under one minute of arc: at 108,8 PPI a pixel is 0,02335
  // cm wide, and divided by 0,000291 that gives 80 cm. The sizes after a scale are the pixel
  // counts divided by it and rounded to the nearest: 2560 / 1,15 is 2226,1 and shows as 2226, 1600
  // / 1,8 is 888,9 and shows as 889. The fractional 174,86 % stands for 1,748634, which takes
  // 2560×1600 to 1464×915.
  const ScreenTextsCase cases[] = {
      {{u"27", u"2560", u"1440"},
       u",",
       {u"distanza oltre cui i pixel non si distinguono = 80 cm"},
       {u"GNOME 43 = 100 %, 2560×1440",
        u"GNOME 48 = 100 %, 2560×1440 (frazionaria: 100 %, 2560×1440)",
        u"Plasma 5.27 = 100 %, 2560×1440", u"Plasma 6.3 = 115 %, 2226×1252"}},
      {{u"13.3", u"2560", u"1600"},
       u".",
       {u"distanza oltre cui i pixel non si distinguono = 38 cm"},
       {u"GNOME 43 = 200 %, 1280×800",
        u"GNOME 48 = 200 %, 1280×800 (frazionaria: 174.86 %, 1464×915)",
        u"Plasma 5.27 = 175 %, 1463×914", u"Plasma 6.3 = 180 %, 1422×889"}},
      {{u"32", u"3840", u"2160"},
       u",",
       {u"distanza oltre cui i pixel non si distinguono = 63 cm"},
       {u"GNOME 43 = 100 %, 3840×2160",
        u"GNOME 48 = 100 %, 3840×2160 (frazionaria: 125 %, 3072×1728)",
        u"Plasma 5.27 = 150 %, 2560×1440", u"Plasma 6.3 = 145 %, 2648×1490"}},
      {{u"15.6", u"1920", u"1080"},
       u",",
       {u"distanza oltre cui i pixel non si distinguono = 62 cm"},
       {u"GNOME 43 = 100 %, 1920×1080",
        u"GNOME 48 = 100 %, 1920×1080 (frazionaria: 100 %, 1920×1080)",
        u"Plasma 5.27 = 125 %, 1536×864", u"Plasma 6.3 = 115 %, 1670×939"}},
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
    // Names the screen in a failure, since the lists compared below do not contain it.
    SCOPED_TRACE(testing::PrintToString(c.screen.diagonal + u" " + c.screen.pixelsH + u"x" +
                                        c.screen.pixelsV + u" " + c.separator));
    const Figures figures = FiguresOf(c.screen.diagonal, c.screen.pixelsH, c.screen.pixelsV);
    EXPECT_EQ(Texts(ViewingDistanceLines(figures, c.separator)), c.distance);
    EXPECT_EQ(Texts(DesktopScaleLines(figures, c.separator)), c.desktops);
  }
}

// A difference is now less before, and its percentage is taken of before, so swapping the screens
// changes more than the sign: 27 against 24 inches is 3/24 or +12,5 %, 24 against 27 is -3/27 or
// -11,1 %. Area grows with the square: 1,125² is 1,266, hence +26,6 %.
struct ComparisonTextsCase {
  Screen now, before;
  std::u16string separator;
  std::vector<std::u16string> lines;
};

TEST(MoreFiguresTextTest, Comparison) {
  // A line, or just its percentage, is left out when it has no usable value. In the last case the
  // sides differ by a factor of 10³⁰⁷; times 100 that passes the largest double, about 1,8 ×
  // 10³⁰⁸, so the differences in cm stay and the percentages go.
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
    SCOPED_TRACE(testing::PrintToString(c.now.diagonal + u" " + c.now.pixelsH + u"x" +
                                        c.now.pixelsV + u" against " + c.before.diagonal + u" " +
                                        c.before.pixelsH + u"x" + c.before.pixelsV));
    const Figures now = FiguresOf(c.now.diagonal, c.now.pixelsH, c.now.pixelsV);
    const Figures before = FiguresOf(c.before.diagonal, c.before.pixelsH, c.before.pixelsV);
    EXPECT_EQ(Texts(ComparisonLines(now, before, c.separator)), c.lines);
  }
}

TEST(MoreFiguresTextTest, ScalePercentHasTheDecimalsItNeeds) {
  // The percentage is rounded to two decimals and then loses its trailing zeros: 1.74999 is
  // 174,999 %, which rounds to 175,00 and shows as 175 %, while 1.125 keeps one decimal. The last
  // case passes the Arabic decimal separator, to show that the given text is used as it is.
  const struct {
    double scale;
    std::u16string separator, expected;
  } cases[] = {
      {1, u",", u"100 %"},       {2.25, u".", u"225 %"},      {1.15, u",", u"115 %"},
      {1.125, u",", u"112,5 %"}, {1.125, u".", u"112.5 %"},   {1.748634, u",", u"174,86 %"},
      {1.74999, u",", u"175 %"}, {1.0001, u",", u"100,01 %"}, {1.105, u"٫", u"110٫5 %"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScalePercentText(c.scale, c.separator), c.expected) << c.scale;
  }
}

}  // namespace
}  // namespace zendaro
