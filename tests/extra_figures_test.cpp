#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "compute_fixture.h"
#include "extra_figures.h"
#include "figures.h"

namespace zendaro {
namespace {

// The extra figures as read back after a compute.
class ExtraFiguresTest : public ComputeFixture {};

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

struct ExtrasCase {
  std::u16string diagonal, pixelsH, pixelsV;
  ExpectedText pixelsPerInch, pixelWidthMm, pixelHeightMm, sideBInches, sideAInches, aspect;
};

TEST_F(ExtraFiguresTest, FromAResolution) {
  const ExtrasCase cases[] = {
      {u"15.6", u"1366", u"768", u"100,5", u"0,2529", u"0,2529", u"13,60", u"7,65", u"≈ 16:9"},
      {u"27", u"2560", u"1440", u"108,8", u"0,2335", u"0,2335", u"23,53", u"13,24", u"16:9"},
      {u"24", u"1920", u"1200", u"94,3", u"0,2692", u"0,2692", u"20,35", u"12,72", u"16:10"},
      {u"29", u"2560", u"1080", u"95,8", u"0,2651", u"0,2651", u"26,72", u"11,27", u"64:27 (21:9)"},
      {u"34", u"3440", u"1440", u"109,7", u"0,2316", u"0,2316", u"31,36", u"13,13",
       u"43:18 (21:9)"},
      {u"19", u"1280", u"1024", u"86,3", u"0,2944", u"0,2944", u"14,84", u"11,87", u"5:4"},
      {u"10", u"1080", u"1920", u"220,3", u"0,1153", u"0,1153", u"4,90", u"8,72", u"9:16"},
      {u"10", u"3", u"2000", u"200,0", u"0,1270", u"0,1270", u"0,01", u"10,00", u"1:666,67"},
      // Whole counts whose reduced terms are too large, near a name or not.
      {u"10", u"1000", u"418", u"108,4", u"0,2344", u"0,2344", u"9,23", u"3,86", u"≈ 21:9"},
      {u"10", u"1001", u"1000", u"141,5", u"0,1795", u"0,1795", u"7,07", u"7,07", u"1,00:1"},
      // Counts that are not whole.
      {u"15.6", u"1366.5", u"768", u"100,5", u"0,2528", u"0,2528", u"13,60", u"7,64", u"≈ 16:9"},
      {u"10", u"1234.5", u"1000", u"158,9", u"0,1599", u"0,1599", u"7,77", u"6,29", u"1,23:1"},
      // Far ends the compute accepts: a density past a double's range is left out, and counts
      // past the whole numbers a double holds have no exact ratio. (The lengths of the second
      // run to hundreds of digits and are not compared.)
      {u"1e-300", u"1e300", u"1e300", std::nullopt, u"0,0000", u"0,0000", u"0,00", u"0,00",
       u"1,00:1"},
      {u"1e300", u"1920", u"1080", u"0,0", ExpectedText::NotCompared(), ExpectedText::NotCompared(),
       ExpectedText::NotCompared(), ExpectedText::NotCompared(), u"16:9"},
      // A density of a negative diagonal means nothing.
      {u"-27", u"2560", u"1440", std::nullopt, u"-0,2335", u"-0,2335", u"-23,53", u"-13,24",
       u"16:9"},
  };
  for (const ExtrasCase& c : cases) {
    Compute(c.diagonal, c.pixelsH, c.pixelsV);
    ASSERT_TRUE(model.Results().Shown()) << testing::PrintToString(c.diagonal);
    const ExtraFigures extras = ExtrasOf(*model.Results().Shown(), u",");
    SCOPED_TRACE(testing::PrintToString(c.diagonal + u" " + c.pixelsH + u"x" + c.pixelsV));
    ExpectFigure(extras.pixelsPerInch, c.pixelsPerInch, "PPI");
    ExpectFigure(extras.pixelWidthMm, c.pixelWidthMm, "pixel width");
    ExpectFigure(extras.pixelHeightMm, c.pixelHeightMm, "pixel height");
    ExpectFigure(extras.sideBInches, c.sideBInches, "b in inches");
    ExpectFigure(extras.sideAInches, c.sideAInches, "a in inches");
    ExpectFigure(extras.aspect, c.aspect, "aspect");
  }
}

TEST_F(ExtraFiguresTest, AtSixteenByNineOnlyTheSidesAndTheAspect) {
  Widescreen();
  Compute(u"15.6", u"", u"");
  const ExtraFigures extras = ExtrasOf(*model.Results().Shown(), u".");
  EXPECT_EQ(extras.sideBInches, u"13.60");
  EXPECT_EQ(extras.sideAInches, u"7.65");
  EXPECT_EQ(extras.aspect, u"16:9");
  EXPECT_EQ(extras.pixelsPerInch, std::nullopt);
  EXPECT_EQ(extras.pixelWidthMm, std::nullopt);
}

TEST(ExtrasOfTest, NoAspectWhenTheRatioIsNotAPositiveNumberEitherWayRound) {
  const struct {
    double countH, countV;
  } cases[] = {{0, 1080}, {1920, 0}, {-1920, 1080}, {1e300, 1e-10}, {1e-10, 1e300}};
  for (const auto& c : cases) {
    const Figures figures{1, kCentimetresPerInch, 1, 1, 1, PixelFigures{c.countH, c.countV, 1, 1}};
    EXPECT_EQ(ExtrasOf(figures, u",").aspect, u"") << c.countH << " x " << c.countV;
  }
}

}  // namespace
}  // namespace zendaro
