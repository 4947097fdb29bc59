/*
 * Checks how bars matched on screen against objects of known length become a physical size, and
 * how that size is put into words. CalibratedSize takes one bar or two and gives a TrueSize;
 * CalibrationLines and OfferedDiagonal then turn it into text. Each test walks a table of cases
 * worked out by hand, mostly on a 2560 by 1440 screen.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "calibration.h"
#include "calibration_texts.h"
#include "record_of_compute.h"

namespace zendaro {
namespace {

// NaN compares false with everything, so a test for lengths of zero or less would let it through;
// a case below covers that.
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// A card's long side on a 27" 2560×1440, whose true 4,28290 pixels to the millimetre make
// 85,60 mm span 366,6 pixels: the bar matched at 367. Then 367 / 85,60 = 4,28738 pixels to the
// millimetre, 2560 / 4,28738 = 597,10 mm across and, pixels taken as square, 1440 / 4,28738 =
// 335,87 mm down; √(597,10² + 335,87²) = 685,08 mm = 26,972".
constexpr BarMatch kCardAcross{367, 85.60};
// Its short side down: 53,98 mm span 231,2 pixels, the bar at 231; 1440 / (231 / 53,98) =
// 336,50 mm, √(597,10² + 336,50²) = 685,39 mm = 26,984".
constexpr BarMatch kCardDown{231, 53.98};

// squareAssumed is true where only one bar was usable and its pixels per millimetre stand for both
// directions.
struct Expected {
  double perMmAcross, perMmDown, widthMm, heightMm, diagonalInches;
  bool squareAssumed;
};

// A bar of no pixels or no length is dropped and the other serves alone: the card down gives 231 /
// 53.98 = 4.27936 both ways, and 2560 / 4.27936 = 598.219 mm. With no usable bar left there is no
// size. In the last case 1e300 / 1e-300 overflows to infinity, which must give no size either.
TEST(CalibratedSizeTest, TheTrueSizeFromWhatTheBarsSpan) {
  const struct {
    const char* what;
    int pixelsH, pixelsV;
    std::optional<BarMatch> across, down;
    std::optional<Expected> expected;
  } cases[] = {
      {"a card across", 2560, 1440, kCardAcross, std::nullopt,
       Expected{4.28738, 4.28738, 597.101, 335.869, 26.9717, true}},
      {"a card both ways", 2560, 1440, kCardAcross, kCardDown,
       Expected{4.28738, 4.27936, 597.101, 336.499, 26.9839, false}},
      // 900 / 210 = 4,28571: 2560 / 4,28571 = 597,33 mm, 1440 / 4,28571 = 336 mm; 685,33 mm.
      {"an A4 sheet down alone", 2560, 1440, std::nullopt, BarMatch{900, 210},
       Expected{4.28571, 4.28571, 597.333, 336, 26.9822, true}},
      // 10 cm over 400 pixels across and 300 down: 480 by 360 mm, 600 mm = 23,622".
      {"pixels taller than wide", 1920, 1080, BarMatch{400, 100}, BarMatch{300, 100},
       Expected{4, 3, 480, 360, 23.6220, false}},
      {"a bar of one pixel", 2560, 1440, BarMatch{1, 0.25}, std::nullopt,
       Expected{4, 4, 640, 360, 28.9095, true}},
      {"no length typed across, a card down", 2560, 1440, BarMatch{367, 0}, kCardDown,
       Expected{4.27936, 4.27936, 598.219, 336.499, 27.0223, true}},
      {"a bar of no pixels, a card down", 2560, 1440, BarMatch{0, 85.60}, kCardDown,
       Expected{4.27936, 4.27936, 598.219, 336.499, 27.0223, true}},
      {"nothing matched", 2560, 1440, std::nullopt, std::nullopt, std::nullopt},
      {"a bar of no pixels alone", 2560, 1440, BarMatch{0, 85.60}, std::nullopt, std::nullopt},
      {"a negative length", 2560, 1440, BarMatch{367, -85.60}, std::nullopt, std::nullopt},
      {"a NaN length", 2560, 1440, BarMatch{367, kNan}, std::nullopt, std::nullopt},
      {"a screen of no pixels across", 0, 1440, kCardAcross, kCardDown, std::nullopt},
      {"a screen of no pixels down", 2560, 0, kCardAcross, kCardDown, std::nullopt},
      {"too small for a double", 2560, 1440, BarMatch{1e300, 1e-300}, std::nullopt, std::nullopt},
  };
  // A failed ASSERT leaves the whole test, so the rows after it are not run.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<TrueSize> size = CalibratedSize(c.pixelsH, c.pixelsV, c.across, c.down);
    // Comes before any dereference: past this line the size and the expected values are both there
    // or both missing.
    ASSERT_EQ(size.has_value(), c.expected.has_value());
    if (!size) {
      continue;
    }
    // Each tolerance is one unit in the last decimal written in the table: five decimals for the
    // densities, three for the millimetres, four for the inches.
    EXPECT_NEAR(size->perMm.across, c.expected->perMmAcross, 1e-5);
    EXPECT_NEAR(size->perMm.down, c.expected->perMmDown, 1e-5);
    EXPECT_NEAR(size->widthMm, c.expected->widthMm, 1e-3);
    EXPECT_NEAR(size->heightMm, c.expected->heightMm, 1e-3);
    EXPECT_NEAR(size->diagonalInches, c.expected->diagonalInches, 1e-4);
    EXPECT_EQ(size->squareAssumed, c.expected->squareAssumed);
  }
}

// The card across is the same in each case; what changes is the size the screen reports, the
// second bar and the last compute. Differences are the true diagonal less the other one, with
// percentages taken of the other: 26.98 against 24 is +2.98, and 2.98 / 24 = 12.4 %.
TEST(CalibrationTextsTest, TellTheTrueSizeAndHowFarTheOthersAre) {
  constexpr ScreenReport kReporting{2560, 1440, 597, 336};
  // As many millimetres as pixels, a size the text must call out as no real screen's.
  constexpr ScreenReport kMillimetreToThePixel{2560, 1440, 2560, 1440};
  // Zeros stand for a screen that reports no size.
  constexpr ScreenReport kSilent{2560, 1440, 0, 0};
  // The values stand in the order of the names below. A compute for 1920 by 1080 must read the
  // same as no compute at all, since its resolution is not this screen's.
  const struct {
    const char* what;
    ScreenReport screen;
    std::optional<BarMatch> down;
    std::optional<Entries> compute;
    std::vector<std::u16string> values;
  } cases[] = {
      // 597 × 336 mm is 26,971": less than a hundredth from the true 26,972"; 27" is 0,028" more.
      {"a card across on a screen that reports its size",
       kReporting,
       std::nullopt,
       Entries{u"27", u"2560", u"1440"},
       {u"4,287 (pixel supposti quadrati: abbina anche l'altra barra per saperlo)", u"597,1 mm",
        u"335,9 mm", u"26,97\" = 68,51 cm",
        u"597 × 336 mm, 26,97\"; quella vera < 0,01\" (< 0,1 %)",
        u"27,00\"; quella vera -0,03\" (-0,1 %)"}},
      // 2560 × 1440 mm is 115,64": the true diagonal is 88,65" (76,7 %) less.
      {"both ways on a screen of a millimetre to the pixel",
       kMillimetreToThePixel,
       kCardDown,
       Entries{u"24", u"2560", u"1440"},
       {u"4,287 in larghezza, 4,279 in altezza", u"597,1 mm", u"336,5 mm", u"26,98\" = 68,54 cm",
        u"2560 × 1440 mm, 115,64\" (un millimetro per pixel, nessuno schermo vero dietro); quella "
        u"vera -88,65\" (-76,7 %)",
        u"24,00\"; quella vera +2,98\" (+12,4 %)"}},
      {"no size, another screen computed",
       kSilent,
       std::nullopt,
       Entries{u"27", u"1920", u"1080"},
       {u"4,287 (pixel supposti quadrati: abbina anche l'altra barra per saperlo)", u"597,1 mm",
        u"335,9 mm", u"26,97\" = 68,51 cm", u"nessuna dimensione dichiarata",
        u"nessun calcolo con la risoluzione di questo schermo"}},
      {"nothing computed",
       kSilent,
       std::nullopt,
       std::nullopt,
       {u"4,287 (pixel supposti quadrati: abbina anche l'altra barra per saperlo)", u"597,1 mm",
        u"335,9 mm", u"26,97\" = 68,51 cm", u"nessuna dimensione dichiarata",
        u"nessun calcolo con la risoluzione di questo schermo"}},
  };
  // The same six names are expected in each case: a missing size or compute is said in its line's
  // value, and the line stays.
  const std::vector<std::u16string> names = {u"pixel per millimetro",
                                             u"larghezza",
                                             u"altezza",
                                             u"diagonale",
                                             u"rispetto alla dimensione dichiarata",
                                             u"rispetto al calcolo"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<TrueSize> size = CalibratedSize(2560, 1440, kCardAcross, c.down);
    ASSERT_TRUE(size);
    // Held in a local so that the pointer passed below stays valid during the call; with no
    // compute that pointer is null.
    const std::optional<ComputeRecord> record =
        c.compute ? std::optional(RecordOfCompute(*c.compute)) : std::nullopt;
    const std::vector<FigureLine> lines =
        CalibrationLines(*size, c.screen, record ? &*record : nullptr, u",");
    std::vector<std::u16string> shownNames;
    std::vector<std::u16string> values;
    for (const FigureLine& line : lines) {
      shownNames.push_back(line.name);
      values.push_back(line.value);
    }
    // Whole lists are compared, so a missing, extra or misplaced line fails as well.
    EXPECT_EQ(shownNames, names);
    EXPECT_EQ(values, c.values);
  }
}

// The diagonal the ruler offers the main window after a card's 85,60 mm on a 27" 2560×1440,
// as the entry takes it: within a tenth of an inch of 27".
TEST(CalibrationTextsTest, OffersTheDiagonalAsAnEntry) {
  // One pixel more or less on the bar moves the diagonal by about 0.07", which may change the one
  // decimal offered. The offer has a decimal point, whereas the lines above are given a comma.
  const struct {
    BarMatch across;
    std::u16string offered;
  } cases[] = {
      {kCardAcross, u"27.0"},   // 26,972"
      {{366, 85.60}, u"27.0"},  // a pixel short: 27,045"
      {{368, 85.60}, u"26.9"},  // a pixel long: 26,898"
      {{100, 10}, u"11.6"},     // 10 pixels to the millimetre: 11,565"
  };
  for (const auto& c : cases) {
    const std::optional<TrueSize> size = CalibratedSize(2560, 1440, c.across, std::nullopt);
    ASSERT_TRUE(size);
    // The bar's pixels name the failing row, since these cases carry no description.
    EXPECT_EQ(OfferedDiagonal(*size), c.offered) << c.across.pixels;
  }
}

}  // namespace
}  // namespace zendaro
