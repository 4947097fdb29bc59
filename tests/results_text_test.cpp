/*
 * Pins the exact Italian wording and rounding of the result texts: ResultDetails gives the text of
 * one box, AllResultsText the text of them all. Each test computes through the fixture, then hands
 * model.Results() to these functions, so they work from the stored results and not from the
 * entries. With no results stored, before a compute or after a mode change, the texts checked are
 * empty.
 */
#include <gtest/gtest.h>

#include "compute_fixture.h"
#include "control.h"
#include "results_text.h"
#include "scale_expectations.h"

namespace zendaro {
namespace {

// The texts the result boxes show and copy, after computes as the user does them.
class ResultsTextTest : public ComputeFixture {};

TEST_F(ResultsTextTest, ComeFromTheLastComputeNotFromWhatWasTypedSince) {
  Compute(u"27", u"2560", u"1440");
  // Both entries would show if the texts read them: 1024×1440 reduces to 32:45 instead of 16:9,
  // and a diagonal of 15.6 gives another b.
  model.SetText(Control::Text1, u"15.6");
  model.SetText(Control::Text2, u"1024");
  EXPECT_EQ(ResultDetails(Control::Label23, model.Results()), u"formato = 16:9");
  // 27 · 16 / √(16² + 9²) = 23,53.
  EXPECT_EQ(ResultDetails(Control::Label11, model.Results()), u"b = 23,53 pollici");
  Compute(u"", u"1", u"1");  // refused: the figures on screen stay those of the last compute
  EXPECT_EQ(ResultDetails(Control::Label23, model.Results()), u"formato = 16:9");
  EXPECT_EQ(ResultDetails(Control::Label11, model.Results()), u"b = 23,53 pollici");
}

TEST_F(ResultsTextTest, AllResultsTextHasTheShownResultsThenTheExtras) {
  EXPECT_EQ(AllResultsText(model.Results()), u"") << "before any compute";

  Compute(u"27", u"2560", u"1440");
  // The pixel width comes twice, 0,23 mm as a shown result and 0,2335 mm among the extras after
  // the empty line. The angle of 40,8° needs the distance before rounding: with exactly 80 cm the
  // formula gives 41,0°.
  ExpectDesktopsAtTheEnd(
      AllResultsText(model.Results()),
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
      u"formato = 16:9\n"
      u"distanza oltre cui i pixel non si distinguono = 80 cm\n"
      u"distanza massima per una vista da cinema = 111,5 cm: la larghezza b, "
      u"59,77 cm, da qui occupa 30° della vista, b / (2 · tan 15°)\n"
      u"distanza consigliata per l'home theatre = 82,1 cm: la larghezza b, "
      u"59,77 cm, da qui occupa 40° della vista, b / (2 · tan 20°)\n"
      u"angolo di vista dove i pixel non si distinguono = 40,8°: la larghezza b, "
      u"59,77 cm, vista da 80 cm, 2 · arctan(b / (2 · 80 cm))\n",
      {u"GNOME 43 = 100 %, 2560×1440",
       u"GNOME 48 = 100 %, 2560×1440 (frazionaria: 100 %, 2560×1440)",
       u"GNOME 49 = 100 %, 2560×1440 (frazionaria: 100 %, 2560×1440)",
       u"GNOME 50 = 100 %, 2560×1440", u"Plasma 5.27 = 100 %, 2560×1440",
       u"Plasma 6.3 = 115 %, 2226×1252", u"Plasma 6.7 = 100 %, 2560×1440",
       u"sway = 100 %, 2560×1440"});

  Widescreen();
  EXPECT_EQ(AllResultsText(model.Results()), u"") << "the mode change cleared the results";
  // Nothing is typed again, yet b is 59,77 cm as before: the mode change clears the results but
  // keeps what this compute needs.
  form.Command1_Click();
  // What rests on the pixel size is gone here: the pixel's width and height, the density, the 80
  // cm distance with its angle, and the desktops' scales.
  EXPECT_EQ(AllResultsText(model.Results()),
            u"b = 59,77 cm\n"
            u"a = 33,62 cm\n"
            u"b/a = 1,77778\n"
            u"\n"
            u"b = 23,53 pollici\n"
            u"a = 13,24 pollici\n"
            u"formato = 16:9\n"
            u"distanza massima per una vista da cinema = 111,5 cm: la larghezza b, 59,77 cm, da "
            u"qui occupa 30° della vista, b / (2 · tan 15°)\n"
            u"distanza consigliata per l'home theatre = 82,1 cm: la larghezza b, 59,77 cm, da qui "
            u"occupa 40° della vista, b / (2 · tan 20°)");
}

TEST_F(ResultsTextTest, EachResultBoxTellsItsOwnDetails) {
  EXPECT_EQ(ResultDetails(Control::Label11, model.Results()), u"");
  Compute(u"15.6", u"1366", u"768");
  EXPECT_EQ(ResultDetails(Control::Label11, model.Results()), u"b = 13,60 pollici");
  EXPECT_EQ(ResultDetails(Control::Label12, model.Results()), u"a = 7,65 pollici");
  // Width and height boxes both carry the density, which agrees with the pixel size: 25,4 / 0,2529
  // ≈ 100,4, within rounding of 100,5.
  EXPECT_EQ(ResultDetails(Control::Label17, model.Results()),
            u"larghezza pixel = 0,2529 mm\ndensità = 100,5 PPI");
  EXPECT_EQ(ResultDetails(Control::Label18, model.Results()),
            u"altezza pixel = 0,2529 mm\ndensità = 100,5 PPI");
  // 1366×768 reduces only to 683:384, or 1,7786 against 1,7778 for 16:9, hence the ≈.
  EXPECT_EQ(ResultDetails(Control::Label23, model.Results()), u"formato = ≈ 16:9");
  Widescreen();
  EXPECT_EQ(ResultDetails(Control::Label23, model.Results()), u"");
}

}  // namespace
}  // namespace zendaro
