#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "extra_figures.h"
#include "form1.h"
#include "form1_model.h"
#include "headless_program.h"
#include "module1.h"
#include "number_text.h"
#include "recording_message_box.h"
#include "results_text.h"
#include "screen_entries.h"

namespace zendaro {
namespace {

// Entries typed and computed as the user does it, then read back as the extra figures.
class ExtraFiguresTest : public testing::Test {
 protected:
  void Compute(std::u16string diagonal, std::u16string pixelsH, std::u16string pixelsV) {
    model.SetText(Control::Text1, std::move(diagonal));
    model.SetText(Control::Text2, std::move(pixelsH));
    model.SetText(Control::Text3, std::move(pixelsV));
    form.Command1_Click();
  }
  void Widescreen() {
    model.Select(Control::Option1);
    form.Option1_Click();
  }

  HeadlessProgram program{u","};
  Form1Model& model = program.model;
  Form1& form = program.form;
};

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
    ASSERT_TRUE(form.LastFigures()) << testing::PrintToString(c.diagonal);
    const ExtraFigures extras = ExtrasOf(*form.LastFigures(), u",");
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
  const ExtraFigures extras = ExtrasOf(*form.LastFigures(), u".");
  EXPECT_EQ(extras.sideBInches, u"13.60");
  EXPECT_EQ(extras.sideAInches, u"7.65");
  EXPECT_EQ(extras.aspect, u"16:9");
  EXPECT_EQ(extras.pixelsPerInch, std::nullopt);
  EXPECT_EQ(extras.pixelWidthMm, std::nullopt);
}

TEST_F(ExtraFiguresTest, ComeFromTheLastComputeNotFromWhatWasTypedSince) {
  Compute(u"27", u"2560", u"1440");
  model.SetText(Control::Text1, u"15.6");
  model.SetText(Control::Text2, u"1024");
  EXPECT_EQ(ResultDetails(Control::Label23, model, form), u"formato = 16:9");
  EXPECT_EQ(ResultDetails(Control::Label11, model, form), u"b = 23,53 pollici");
  Compute(u"", u"1", u"1");  // refused: the figures on screen stay those of the last compute
  EXPECT_EQ(ResultDetails(Control::Label23, model, form), u"formato = 16:9");
  EXPECT_EQ(ResultDetails(Control::Label11, model, form), u"b = 23,53 pollici");
}

TEST_F(ExtraFiguresTest, AllResultsTextHasTheShownResultsThenTheExtras) {
  EXPECT_EQ(AllResultsText(model, form), u"") << "before any compute";

  Compute(u"27", u"2560", u"1440");
  EXPECT_EQ(AllResultsText(model, form),
            u"b = 59,77 cm\n"
            u"a = 33,62 cm\n"
            u"larghezza pixel = 0,23 mm\n"
            u"altezza pixel = 0,23 mm\n"
            u"b/a = 1,77778\n"
            u"\n"
            u"b = 23,53 pollici\n"
            u"a = 13,24 pollici\n"
            u"larghezza pixel = 0,2335 mm\n"
            u"altezza pixel = 0,2335 mm\n"
            u"densità = 108,8 PPI\n"
            u"formato = 16:9");

  Widescreen();
  EXPECT_EQ(AllResultsText(model, form), u"") << "the mode change cleared the results";
  form.Command1_Click();
  EXPECT_EQ(AllResultsText(model, form),
            u"b = 59,77 cm\n"
            u"a = 33,62 cm\n"
            u"b/a = 1,77778\n"
            u"\n"
            u"b = 23,53 pollici\n"
            u"a = 13,24 pollici\n"
            u"formato = 16:9");
}

TEST_F(ExtraFiguresTest, EachResultBoxTellsItsOwnDetails) {
  EXPECT_EQ(ResultDetails(Control::Label11, model, form), u"");
  Compute(u"15.6", u"1366", u"768");
  EXPECT_EQ(ResultDetails(Control::Label11, model, form), u"b = 13,60 pollici");
  EXPECT_EQ(ResultDetails(Control::Label12, model, form), u"a = 7,65 pollici");
  EXPECT_EQ(ResultDetails(Control::Label17, model, form),
            u"larghezza pixel = 0,2529 mm\ndensità = 100,5 PPI");
  EXPECT_EQ(ResultDetails(Control::Label18, model, form),
            u"altezza pixel = 0,2529 mm\ndensità = 100,5 PPI");
  EXPECT_EQ(ResultDetails(Control::Label23, model, form), u"formato = ≈ 16:9");
  Widescreen();
  EXPECT_EQ(ResultDetails(Control::Label23, model, form), u"");
}

TEST(PixelAspectTest, NoneWhenTheRatioIsNotAPositiveNumberEitherWayRound) {
  const struct {
    double countH, countV;
  } cases[] = {{0, 1080}, {1920, 0}, {-1920, 1080}, {1e300, 1e-10}, {1e-10, 1e300}};
  for (const auto& c : cases) {
    EXPECT_EQ(PixelAspect(c.countH, c.countV, u","), u"") << c.countH << " x " << c.countV;
  }
}

TEST(ThisScreenTest, FillsTheDiagonalOnlyFromAPlausibleSize) {
  const struct {
    double widthMm, heightMm;
    int pixelsH, pixelsV;
    std::optional<std::u16string> diagonal;
  } cases[] = {
      {597.7, 336.2, 2560, 1440, u"27.0"},
      {487.68, 274.32, 1920, 1080, u"22.0"},
      {344, 194, 1920, 1080, u"15.5"},
      {0, 0, 1920, 1080, std::nullopt},        // no size reported
      {1, 1, 1920, 1080, std::nullopt},        // far too small
      {4000, 2250, 1920, 1080, std::nullopt},  // far too large
      {500, 500, 1920, 1080, std::nullopt},    // not the resolution's shape
      {344, 194, 0, 0, std::nullopt},          // no resolution either
      {0, 194, 1920, 1080, std::nullopt},
      {344, 0, 1920, 1080, std::nullopt},
      // The aspect written as a size, in millimetres or centimetres, either way up.
      {1600, 900, 1920, 1080, std::nullopt},
      {1600, 1000, 1920, 1200, std::nullopt},
      {160, 90, 1920, 1080, std::nullopt},
      {160, 100, 1920, 1200, std::nullopt},
      {16, 9, 1920, 1080, std::nullopt},
      {16, 10, 1920, 1200, std::nullopt},
      {900, 1600, 1080, 1920, std::nullopt},
      {90, 160, 1080, 1920, std::nullopt},
      // A millimetre to the pixel, as servers with no display report, at a whole scale too.
      {1920, 1080, 1920, 1080, std::nullopt},
      {1366, 768, 1366, 768, std::nullopt},
      {1920, 1080, 3840, 2160, std::nullopt},
      {1280, 720, 3840, 2160, std::nullopt},
      {960, 540, 3840, 2160, std::nullopt},
      // Near those, real sizes.
      {768, 432, 3840, 2160, u"34.7"},
      {161, 90, 1920, 1080, u"7.3"},
      {1600, 901, 1920, 1080, u"72.3"},
      {1080, 1920, 1920, 1080, std::nullopt},  // turned over: not the resolution's shape
      {345, 194, 1920, 1080, u"15.6"},
      {194, 345, 1080, 1920, u"15.6"},
  };
  for (const auto& c : cases) {
    const ScreenEntries entries = ThisScreen(c.widthMm, c.heightMm, c.pixelsH, c.pixelsV);
    EXPECT_EQ(entries.diagonal, c.diagonal) << c.widthMm << " x " << c.heightMm;
    EXPECT_EQ(entries.pixelsH, WholeNumber(c.pixelsH));
    EXPECT_EQ(entries.pixelsV, WholeNumber(c.pixelsV));
  }
}

TEST(ThisScreenTest, NativePixelCountUndoesQtsRounding) {
  const struct {
    int logical;
    double ratio;
    int native;
  } cases[] = {
      {1920, 1, 1920},    {960, 2, 1920},     {1707, 1.5, 2560},  {911, 1.5, 1366}, {512, 1.5, 768},
      {2048, 1.25, 2560}, {1093, 1.25, 1366}, {1097, 1.75, 1920}, {0, 1.5, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NativePixelCount(c.logical, c.ratio), c.native) << c.logical << " at " << c.ratio;
  }
}

}  // namespace
}  // namespace zendaro
